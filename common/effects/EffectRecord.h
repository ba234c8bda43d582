#ifndef EFFECTRECORD_H
#define EFFECTRECORD_H

#include <functional>

#include <QRect>
#include <QString>

class CEffectsFile;

// Helpers shared by the effect records.

// Reads the list `listName` of the record element: for item 0, 1, ... of `itemName` makes
// the item current and calls `readItem`; stops at the first missing item and leaves the
// record element current. False, nothing read, when the record has no such list.
bool ReadEffectList(CEffectsFile& file, const QString& listName, const QString& itemName,
                    const std::function<void()>& readItem);

// Writes a list: `count` items named `itemName`, `writeItem(i)` with item i current.
void WriteEffectList(CEffectsFile& file, const QString& listName, const QString& itemName, int count,
                     const std::function<void(int)>& writeItem);

// A rectangle stored as "left|top|width|height"; any other part count leaves `rect` as it was.
void ReadEffectRect(CEffectsFile& file, const QString& name, QRect& rect);

// Fractions are stored as whole hundredths, truncated; the small bias keeps a value such
// as 0.29, whose binary form lies just below, from losing a hundredth.
int ToHundredths(double value);

#endif
