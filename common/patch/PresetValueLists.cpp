/*
 * Chooses, from a preset type, the texts to offer, their label and the factor between entry index
 * and stored value. Types with the same range share a case, and a type without a case gets
 * percentages.
 */
#include "patch/PresetValueLists.h"

#include "fixtures/OBTypes.h"

QStringList TenthsOfHertz(int last)
{
    QStringList entries;
    // Dividing a whole number each time avoids adding up rounding errors. The 'g' format drops
    // trailing zeros: k = 5 gives "0.5 Hz", k = 10 gives "1 Hz".
    for (int k = 0; k <= last; ++k)
        entries << QStringLiteral("%1 Hz").arg(QString::number(k / 10.0, 'g', 6));
    return entries;
}

QStringList Degrees(int last, int step)
{
    QStringList entries;
    // `step` must be above zero or the loop does not end. Degrees(720, 10) gives 73 entries, both
    // ends included.
    for (int d = 0; d <= last; d += step)
        entries << QStringLiteral("%1 d").arg(d);
    return entries;
}

SPresetValueList GetPresetValueList(int type)
{
    SPresetValueList list;
    switch (type) {
    case PRESET_STROBE:
    case PRESET_FLASH:
        list.label = QStringLiteral("Freq :");
        for (int hz = 0; hz <= 25; ++hz)
            list.entries << QStringLiteral("%1 Hz").arg(hz);
        // Stored in tenths of a hertz: entry 3, "3 Hz", becomes 30, just as entry 30 of a
        // TenthsOfHertz list does with factor 1.
        list.factor = 10;
        break;
    case PRESET_COLOR_WHEEL_ROT:
    case PRESET_GOBO_WHEEL_ROT:
        list.label = QStringLiteral("Freq :");
        list.entries = TenthsOfHertz(10);
        break;
    case PRESET_DIMMER_PULSE:
    case PRESET_GOBO_SHAKE:
    case PRESET_IRIS_PULSE:
    case PRESET_FROST_PULSE:
    case PRESET_ZOOM_PULSE:
        list.label = QStringLiteral("Freq :");
        list.entries = TenthsOfHertz(100);
        break;
    case PRESET_GOBO_ROT:
    case PRESET_PRISM_ROT:
    case PRESET_ROLLER:
    case PRESET_X_ROLLING:
    case PRESET_Y_ROLLING:
    case PRESET_Z_ROLLING:
    case PRESET_COLOR_ROLLING:
    case PRESET_PAN_ROT:
    case PRESET_TILT_ROT:
        list.label = QStringLiteral("Freq :");
        list.entries = TenthsOfHertz(50);
        break;
    case PRESET_GOBO_INDEX:
    case PRESET_PRISM_INDEX:
    case PRESET_X_ROLLING_INDEX:
    case PRESET_Y_ROLLING_INDEX:
    case PRESET_Z_ROLLING_INDEX:
        list.label = QStringLiteral("Angle :");
        list.entries = Degrees(720, 10);
        // The factor equals the step, so the stored value is the angle: entry 9, "90 d", is stored
        // as 90.
        list.factor = 10;
        break;
    case PRESET_ZOOM:
        list.label = QStringLiteral("Angle :");
        list.entries = Degrees(75, 1);
        break;
    // The label stays empty, which makes IsEmpty() true.
    case PRESET_FILTER:
        break;
    default:
        list.label = QStringLiteral("% :");
        for (int p = 0; p <= 100; p += 5)
            list.entries << QStringLiteral("%1 %").arg(p);
        // Entry 4, "20 %", is stored as 20. A stored 23 also maps to entry 4, as Entry() divides
        // whole numbers.
        list.factor = 5;
        break;
    }
    return list;
}
