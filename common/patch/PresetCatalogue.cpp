/*
 * Supplies the fixed lists of preset items offered for laser beams and for the sub-tabs of the
 * "other" tab. Each list is written as a table of rows built with One and Run, and Expand turns
 * the table into items with finished names and picture paths. The order of the rows is the order
 * of the items. No state is kept between calls: a list is built anew each time and returned by
 * value, so a caller may change its copy. A new preset needs just a row in the right table and a
 * picture under System/Presets/.
 */
#include "patch/PresetCatalogue.h"

namespace {

// One table row before its texts become QStrings. The pointers are not copied, so they must point
// to string literals or other text that outlives the call. `effect` tells apart items of the same
// type, and `picture` is relative to the presets folder that Expand puts in front.
struct SRow {
    const char* name;
    obPresetType type;
    int effect;
    const char* picture;
};

// A row whose name and picture hold "%1" stands for a run of items numbered from `first`
// to `last` by `step`.
struct SRun {
    SRow row;
    // The defaults form an empty range, and that is how Expand knows a row for a single item. A
    // real run needs `last` at or above `first`.
    int first = 0, last = -1, step = 1;
};

// These two are named because each list of OtherTabItems opens with them; a change here shows in
// all five. The laser list does not use them.
const SRow kShutterOpen = {"Shutter open", PRESET_SHUTTER_OPEN, 0, "Shutter/ShutterOpen.png"};
const SRow kShutterClosed = {"Shutter closed", PRESET_SHUTTER_CLOSED, 0, "Shutter/ShutterClose.png"};

// Turns table rows into items, in the order given. A row without a range gives one item, a run
// gives one for each number.
QList<SCatalogueItem> Expand(std::initializer_list<SRun> runs)
{
    QList<SCatalogueItem> items;
    const QString folder = QStringLiteral("System/Presets/");
    for (const SRun& run : runs) {
        const QString name = QString::fromLatin1(run.row.name);
        // Only the path is put together, such as "System/Presets/Laser/LaserPoint.png"; no file is
        // opened. The path is relative, so it is resolved against the working folder wherever it
        // gets used.
        const QString picture = folder + QString::fromLatin1(run.row.picture);
        // Single items skip arg(), since Qt prints a warning when a text has no place marker to
        // fill.
        if (run.last < run.first) {
            items.append({name, run.row.type, run.row.effect, picture});
            continue;
        }
        // `last` is included: 1000 to 12000 by 1000 gives twelve items. `step` must be above zero,
        // or the loop would not move towards its end. The same number goes into name and picture,
        // so "Group #%1" at 3 is paired with "Group/Group3.png".
        for (int n = run.first; n <= run.last; n += run.step)
            items.append({name.arg(n), run.row.type, run.row.effect, picture.arg(n)});
    }
    return items;
}

// A row for one item. The range is left at its defaults, which marks it as single.
SRun One(const char* name, obPresetType type, int effect, const char* picture)
{
    // The inner braces fill the row alone. Initialising SRun this way needs C++14 or later, since
    // it has default member values.
    return SRun{{name, type, effect, picture}};
}

// The same for a row that is already made, so the shutter rows can be shared between lists.
SRun One(const SRow& row)
{
    return SRun{row};
}

// A row for a numbered run, with `last` included. Mind the order of the arguments: the picture
// comes straight after the name, unlike in One. Both texts need a "%1".
SRun Run(const char* name, const char* picture, int first, int last, int step = 1)
{
    // Runs have no type of their own: the items all carry PRESET_UNDEF with effect 0 and differ
    // just in name and picture.
    return SRun{{name, PRESET_UNDEF, 0, picture}, first, last, step};
}

} // namespace

// The laser list: 16 single items followed by ten groups, 26 in all.
QList<SCatalogueItem> LaserBeamItems()
{
    // For the X, Y and Z rolling types the effect is the direction, 0 clockwise and 1 counter
    // clockwise, while the index position has a type of its own. "DMX Mode" and the groups are of
    // the undefined type.
    return Expand({
        One("Point", PRESET_LASER, 0, "Laser/LaserPoint.png"),
        One("Line", PRESET_LASER, 1, "Laser/LaserLine.png"),
        One("Dbl Line", PRESET_LASER, 2, "Laser/LaserDblLine.png"),
        One("Grating", PRESET_LASER, 3, "Laser/LaserGrating.png"),
        One("Color Rolling", PRESET_COLOR_ROLLING, 0, "Laser/ColorRolling.png"),
        One("Color Jumping", PRESET_COLOR_ROLLING, 1, "Laser/ColorJumping.png"),
        One("Clockwise X Rolling", PRESET_X_ROLLING, 0, "Laser/XRollingRight.png"),
        One("Counter clockwise X Rolling", PRESET_X_ROLLING, 1, "Laser/XRollingLeft.png"),
        One("X Rolling Index", PRESET_X_ROLLING_INDEX, 0, "Laser/XRollingIndex.png"),
        One("Clockwise Y Rolling", PRESET_Y_ROLLING, 0, "Laser/YRollingRight.png"),
        One("Counter clockwise Y Rolling", PRESET_Y_ROLLING, 1, "Laser/YRollingLeft.png"),
        One("Y Rolling Index", PRESET_Y_ROLLING_INDEX, 0, "Laser/YRollingIndex.png"),
        One("Clockwise Z Rolling", PRESET_Z_ROLLING, 0, "Laser/ZRollingRight.png"),
        One("Counter clockwise Z Rolling", PRESET_Z_ROLLING, 1, "Laser/ZRollingLeft.png"),
        One("Z Rolling Index", PRESET_Z_ROLLING_INDEX, 0, "Laser/ZRollingIndex.png"),
        One("DMX Mode", PRESET_UNDEF, 0, "Laser/DMXMode.png"),
        Run("Group #%1", "Group/Group%1.png", 1, 10),
    });
}

// The list for one sub-tab. Every branch returns, so no case falls into the next and a table can
// be edited without touching the others.
QList<SCatalogueItem> OtherTabItems(eOtherSubTab subTab)
{
    switch (subTab) {
    case OTHER_BEAM:
        // In the pulse types for dimmer, iris, zoom and frost the effect is 0 for open, 1 for
        // close and 2 for double. PRESET_BLACKOUT_MOVING uses 0 for the plain row, 1 for X and 2
        // for Y. The "Off" rows are all PRESET_UNDEF with effect 0, so type and effect cannot tell
        // them apart; name and picture do.
        return Expand({
            One(kShutterOpen), One(kShutterClosed),
            One("Blackout Off", PRESET_UNDEF, 0, "Shutter/BlackOutOff.png"),
            One("Blackout while moving", PRESET_BLACKOUT_MOVING, 0, "Shutter/BlackOutMoving.png"),
            One("Blackout while moving Off", PRESET_UNDEF, 0, "Shutter/BlackOutMovingOff.png"),
            One("Blackout while moving X", PRESET_BLACKOUT_MOVING, 1, "Shutter/BlackOutMovingX.png"),
            One("Blackout while moving X Off", PRESET_UNDEF, 0, "Shutter/BlackOutMovingXOff.png"),
            One("Blackout while moving Y", PRESET_BLACKOUT_MOVING, 2, "Shutter/BlackOutMovingY.png"),
            One("Blackout while moving Y Off", PRESET_UNDEF, 0, "Shutter/BlackOutMovingYOff.png"),
            One("Blackout while color changing", PRESET_BLACKOUT_COLOR, 0, "Shutter/BlackOutColor.png"),
            One("Blackout while color changing Off", PRESET_UNDEF, 0, "Shutter/BlackOutColorOff.png"),
            One("Blackout while gobo changing", PRESET_BLACKOUT_GOBO, 0, "Shutter/BlackOutGobo.png"),
            One("Blackout while gobo changing Off", PRESET_UNDEF, 0, "Shutter/BlackOutGoboOff.png"),
            One("Strobe", PRESET_STROBE, 0, "Shutter/ShutterStrob.png"),
            One("Strobe Off", PRESET_UNDEF, 0, "Shutter/ShutterStrobOff.png"),
            One("Flash", PRESET_FLASH, 0, "Shutter/ShutterStrobFlash.png"),
            One("Dimmer", PRESET_DIMMER, 0, "Dimmer/Dimmer.png"),
            One("Dimmer pulse open", PRESET_DIMMER_PULSE, 0, "Dimmer/DimOpen.png"),
            One("Dimmer pulse close", PRESET_DIMMER_PULSE, 1, "Dimmer/DimClose.png"),
            One("Double Dimmer pulse", PRESET_DIMMER_PULSE, 2, "Dimmer/DimDouble.png"),
            One("Iris", PRESET_IRIS, 0, "Iris/Iris.png"),
            One("Iris pulse open", PRESET_IRIS_PULSE, 0, "Iris/IrisPulsOp.png"),
            One("Iris pulse close", PRESET_IRIS_PULSE, 1, "Iris/IrisPulsCl.png"),
            One("Double Iris pulse", PRESET_IRIS_PULSE, 2, "Iris/IrisPulsDouble.png"),
            One("Zoom", PRESET_ZOOM, 0, "Zoom/Zoom.png"),
            One("Zoom pulse open", PRESET_ZOOM_PULSE, 0, "Zoom/ZoomPulsOp.png"),
            One("Zoom pulse close", PRESET_ZOOM_PULSE, 1, "Zoom/ZoomPulsCl.png"),
            One("Double Zoom pulse", PRESET_ZOOM_PULSE, 2, "Zoom/ZoomPulsDouble.png"),
            One("Focus", PRESET_FOCUS, 0, "Focus/Focus.png"),
            One("Frost", PRESET_FROST, 0, "Frost/Frost.png"),
            One("Frost pulse open", PRESET_FROST_PULSE, 0, "Frost/FrostPulsOp.png"),
            One("Frost pulse close", PRESET_FROST_PULSE, 1, "Frost/FrostPulsCl.png"),
            One("Double Frost pulse", PRESET_FROST_PULSE, 2, "Frost/FrostPulsDouble.png"),
        });
    case OTHER_ROTATION:
        // For colour wheel, gobo wheel, gobo, prism and roller the effect is 0 clockwise, 1
        // counter clockwise and 2 double. The index is effect 3 for the two wheels and the roller,
        // but a separate type for gobo and prism. "Half color Index" is effect 1 of a type whose
        // effect 0, "Half color Jump", stands in the last list. The X and Y rolling rows repeat
        // those of LaserBeamItems and must be changed in both places.
        return Expand({
            One(kShutterOpen), One(kShutterClosed),
            One("Clockwise Color wheel Rotation", PRESET_COLOR_WHEEL_ROT, 0, "Rotation/ColorRotRight.png"),
            One("Counter clockwise Color wheel Rotation", PRESET_COLOR_WHEEL_ROT, 1, "Rotation/ColorRotLeft.png"),
            One("Double Color wheel Rotation", PRESET_COLOR_WHEEL_ROT, 2, "Rotation/ColorRot.png"),
            One("Color wheel Index", PRESET_COLOR_WHEEL_ROT, 3, "Rotation/ColorIndex.png"),
            One("Half color Index", PRESET_HALF_COLOR_JUMP, 1, "Rotation/HalfColorIndex.png"),
            One("Clockwise Gobo wheel Rotation", PRESET_GOBO_WHEEL_ROT, 0, "Rotation/GoboWheelRotRight.png"),
            One("Counter clockwise Gobo wheel Rotation", PRESET_GOBO_WHEEL_ROT, 1, "Rotation/GoboWheelRotLeft.png"),
            One("Double Gobo wheel Rotation", PRESET_GOBO_WHEEL_ROT, 2, "Rotation/GoboWheelRot.png"),
            One("Gobo wheel Index", PRESET_GOBO_WHEEL_ROT, 3, "Rotation/GoboWheelIndex.png"),
            One("Clockwise Gobo Rotation", PRESET_GOBO_ROT, 0, "Rotation/GoboRotRight.png"),
            One("Counter clockwise Gobo Rotation", PRESET_GOBO_ROT, 1, "Rotation/GoboRotLeft.png"),
            One("Double Gobo Rotation", PRESET_GOBO_ROT, 2, "Rotation/GoboRot.png"),
            One("Gobo Index", PRESET_GOBO_INDEX, 0, "Rotation/GoboIndex.png"),
            One("Gobo Shake", PRESET_GOBO_SHAKE, 0, "Rotation/GoboShake.png"),
            One("Clockwise Prism Rotation", PRESET_PRISM_ROT, 0, "Rotation/PrismRotRight.png"),
            One("Counter clockwise Prism Rotation", PRESET_PRISM_ROT, 1, "Rotation/PrismRotLeft.png"),
            One("Double Prism Rotation", PRESET_PRISM_ROT, 2, "Rotation/PrismRot.png"),
            One("Prism Index", PRESET_PRISM_INDEX, 0, "Rotation/PrismIndex.png"),
            One("Clockwise Roller Rotation", PRESET_ROLLER, 0, "Rotation/RollerRight.png"),
            One("Counter clockwise Roller Rotation", PRESET_ROLLER, 1, "Rotation/RollerLeft.png"),
            One("Double Roller Rotation", PRESET_ROLLER, 2, "Rotation/Roller.png"),
            One("Roller Index", PRESET_ROLLER, 3, "Rotation/RollerIndex.png"),
            One("Clockwise X Rolling", PRESET_X_ROLLING, 0, "Laser/XRollingRight.png"),
            One("Counter clockwise X Rolling", PRESET_X_ROLLING, 1, "Laser/XRollingLeft.png"),
            One("Clockwise Y Rolling", PRESET_Y_ROLLING, 0, "Laser/YRollingRight.png"),
            One("Counter clockwise Y Rolling", PRESET_Y_ROLLING, 1, "Laser/YRollingLeft.png"),
            One("Clockwise Rotation", PRESET_UNDEF, 0, "Rotation/RotRight.png"),
            One("Counter clockwise Rotation", PRESET_UNDEF, 0, "Rotation/RotLeft.png"),
            One("Double Rotation", PRESET_UNDEF, 0, "Rotation/Rotation.png"),
            One("Rotation Index", PRESET_UNDEF, 0, "Rotation/RotIndex.png"),
            One("Rotation Off", PRESET_UNDEF, 0, "Rotation/RotOff.png"),
        });
    case OTHER_PRISM:
        // One type with effects 1 to 11; 0 is not used here. The number does not follow the name:
        // 3F is 2, while 3FC is 6 and 3FL is 7. Since each row states its effect, rows can be
        // reordered without changing what they stand for.
        return Expand({
            One(kShutterOpen), One(kShutterClosed),
            One("Prism 2F", PRESET_PRISM, 1, "Prism/Prism2F.png"),
            One("Prism 3F", PRESET_PRISM, 2, "Prism/Prism3F.png"),
            One("Prism 4F", PRESET_PRISM, 3, "Prism/Prism4F.png"),
            One("Prism 5F", PRESET_PRISM, 4, "Prism/Prism5F.png"),
            One("Prism 5FC", PRESET_PRISM, 5, "Prism/Prism5FC.png"),
            One("Prism 3FC", PRESET_PRISM, 6, "Prism/Prism3FC.png"),
            One("Prism 3FL", PRESET_PRISM, 7, "Prism/Prism3FL.png"),
            One("Prism 4FC", PRESET_PRISM, 8, "Prism/Prism4FC.png"),
            One("Prism 4FL", PRESET_PRISM, 9, "Prism/Prism4FL.png"),
            One("Prism 5FCL", PRESET_PRISM, 10, "Prism/Prism5FCL.png"),
            One("Prism 5FL", PRESET_PRISM, 11, "Prism/Prism5FL.png"),
        });
    case OTHER_COLORS:
        // Two runs make up most of this list: twelve temperatures, from "Temp. Color 1000K" with
        // Colors/1000K.png to 12000K, then twenty numbered colours such as "Undef Color #1" with
        // Colors/Color1.png. With the shutter rows that is 34 items.
        return Expand({
            One(kShutterOpen), One(kShutterClosed),
            Run("Temp. Color %1K", "Colors/%1K.png", 1000, 12000, 1000),
            Run("Undef Color #%1", "Colors/Color%1.png", 1, 20),
        });
    case OTHER_OTHER:
    // Shares the branch above, so a value outside the named sub-tabs still gets a list and the
    // function has a result on every path.
    default:
        // Rows with a type of their own stand next to many of PRESET_UNDEF, which are known by
        // name and picture alone. Several pictures, such as Pan.png, lie directly in the presets
        // folder. "Color Jumping" is the same row as in the laser list, so the two should be kept
        // alike.
        return Expand({
            One(kShutterOpen), One(kShutterClosed),
            One("Pan", PRESET_PAN, 0, "Pan.png"),
            One("Tilt", PRESET_TILT, 0, "Tilt.png"),
            One("Clockwise Pan Rotation", PRESET_PAN_ROT, 0, "PanRotRight.png"),
            One("Counter clockwise Pan Rotation", PRESET_PAN_ROT, 1, "PanRotLeft.png"),
            One("Clockwise Tilt Rotation", PRESET_TILT_ROT, 0, "TiltRotRight.png"),
            One("Counter clockwise Tilt Rotation", PRESET_TILT_ROT, 1, "TiltRotLeft.png"),
            One("DMX", PRESET_UNDEF, 0, "DMX.png"),
            One("Lamp On", PRESET_LAMP_ON, 0, "Lamp/LampOn.png"),
            One("Lamp Off", PRESET_LAMP_OFF, 0, "Lamp/LampOff.png"),
            One("Reset", PRESET_UNDEF, 0, "Lamp/Reset.png"),
            One("Filter", PRESET_FILTER, 0, "Filter/Filter.png"),
            One("Speed", PRESET_SPEED, 0, "Speed/Speed.png"),
            One("Smoke", PRESET_SMOKE, 0, "Smoke/Smoke.png"),
            One("Smoke Off", PRESET_UNDEF, 0, "Smoke/SmokeOff.png"),
            One("Sound", PRESET_UNDEF, 0, "Sound.png"),
            One("Color", PRESET_UNDEF, 0, "Color.png"),
            One("Color Jumping", PRESET_COLOR_ROLLING, 1, "Laser/ColorJumping.png"),
            One("Half color Jump", PRESET_HALF_COLOR_JUMP, 0, "HalfColorJump.png"),
            One("Left Right", PRESET_UNDEF, 0, "LeftRight.png"),
            One("Right Left", PRESET_UNDEF, 0, "RightLeft.png"),
            One("Left Right Left", PRESET_UNDEF, 0, "LeftRightLeft.png"),
            One("UpDown", PRESET_UNDEF, 0, "UpDown.png"),
            One("DownUp", PRESET_UNDEF, 0, "DownUp.png"),
            One("DownUpDown", PRESET_UNDEF, 0, "DownUpDown.png"),
            One("Movement", PRESET_UNDEF, 0, "Movement.png"),
            One("Fan 10", PRESET_UNDEF, 0, "Fan10.png"),
            One("Fan 100", PRESET_UNDEF, 0, "Fan100.png"),
            One("Fan Off", PRESET_UNDEF, 0, "FanOff.png"),
            One("On", PRESET_UNDEF, 0, "On.png"),
            One("Off", PRESET_UNDEF, 0, "Off.png"),
            Run("Auto #%1", "Auto/Auto%1.png", 1, 20),
            One("Undef", PRESET_UNDEF, 0, "Undef.png"),
        });
    }
}
