#ifndef PRESETVALUELISTS_H
#define PRESETVALUELISTS_H

#include <QString>
#include <QStringList>

// The value lists of a preset's 3D parameters: the entries of its type, their label, and
// how an entry and a stored value map onto each other.
struct SPresetValueList {
    QString label;          // "Freq :", "Angle :", "% :"; empty: the type has no list
    QStringList entries;
    int factor = 1;         // stored value = factor × entry index

    bool IsEmpty() const { return label.isEmpty(); }
    int Stored(int entry) const { return factor * entry; }
    // The entry of a stored value; -1 past the list (no entry is then current).
    int Entry(int value) const
    {
        const int e = value / factor;
        return value >= 0 && e < entries.size() ? e : -1;
    }
};

SPresetValueList GetPresetValueList(int presetType);
// Entries k / 10 Hz for k = 0 .. last.
QStringList TenthsOfHertz(int last);
QStringList Degrees(int last, int step);

#endif
