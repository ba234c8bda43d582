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

// Every entry `key` leaves `keys`, and the parallel lists lose their entries at the same
// positions (a shorter parallel list loses only what it holds there).
template <typename T, typename... Lists>
void RemoveParallel(QList<T*>& keys, const T* key, Lists&... parallel)
{
    for (int i = keys.size() - 1; i >= 0; --i) {
        if (keys.at(i) != key)
            continue;
        keys.removeAt(i);
        ((i < parallel.size() ? parallel.removeAt(i) : void()), ...);
    }
}

#endif
