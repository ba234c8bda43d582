#ifndef POINTERLISTS_H
#define POINTERLISTS_H

#include <QList>

#include <algorithm>

// Reference upkeep in the show's lists of pointers.

// The first `old` of `list` becomes `replacement`.
template <typename T>
void ReplaceFirst(QList<T*>& list, T* old, T* replacement)
{
    const int i = list.indexOf(old);
    if (i >= 0)
        list[i] = replacement;
}

// Every `old` of `list` becomes `replacement`.
template <typename T>
void ReplaceAll(QList<T*>& list, T* old, T* replacement)
{
    std::replace(list.begin(), list.end(), old, replacement);
}

#endif
