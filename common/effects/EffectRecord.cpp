/*
 * Moves effect records between memory and the effects file: lists go through callbacks run with an
 * item current, while rectangles and fractions are converted here.
 */
#include "effects/EffectRecord.h"

#include <QStringList>
#include <QtMath>

#include "fixtures/EffectsFile.h"

bool ReadEffectList(CEffectsFile& file, const QString& listName, const QString& itemName,
                    const std::function<void()>& readItem)
{
    if (!file.Seek(listName, -1))
        return false;
    for (int i = 0; file.Seek(itemName, i); ++i) {
        readItem();
        // Steps back out of the item, so that the next search for item i + 1 starts from the list.
        file.Seek(QStringLiteral(".."), -1);
    }
    file.Seek(QStringLiteral(".."), -1);
    return true;
}

void WriteEffectList(CEffectsFile& file, const QString& listName, const QString& itemName, int count,
                     const std::function<void(int)>& writeItem)
{
    file.InsertEffectParams(count, listName);
    for (int i = 0; i < count; ++i) {
        file.InsertEffectParam(itemName);
        writeItem(i);
    }
}

void ReadEffectRect(CEffectsFile& file, const QString& name, QRect& rect)
{
    QString text;
    if (!file.GetParam(name, text))
        return;
    const QStringList parts = text.split(QLatin1Char('|'));
    if (parts.size() != 4)
        return;
    // A part that is not a number becomes 0.
    rect = QRect(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt());
}

int ToHundredths(double value)
{
    const double hundredths = value * 100.0;
    // 0.29 * 100 gives 28.999999999999996, which would truncate to 28; with the bias it becomes
    // 29.
    const double biased = hundredths + (hundredths >= 0 ? 1e-6 : -1e-6);
    // Clamped first, as converting an out-of-range double to int is undefined.
    return int(qBound(double(INT_MIN), biased, double(INT_MAX)));
}
