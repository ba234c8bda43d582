/*
 * Builds a live slider channel from its kind and picks the skin picture for it. The constructor
 * fixes the icon path, range and trigger once, while GetIcon looks at the kind on each call, so a
 * later change of kind moves the picture alone.
 */
#include "show/CustomChannel.h"

#include "frame/ShowSkin.h"

namespace {
enum { SKIN_NEW_CHANNEL = 22 };
enum { PIXMAP_DIMMER = 123, PIXMAP_SPEED = 124, PIXMAP_DMX = 127, PIXMAP_MASTER = 128 };
}

CCustomChannel::CCustomChannel(eCCType ccType)
    : color(GetShowSkinColor(SKIN_NEW_CHANNEL, QColor(Qt::gray))), kind(ccType)
{
    switch (kind) {
    case CC_DMX:
        icon = QStringLiteral("System/Presets/DMX.png");
        break;
    case CC_MASTER:
        icon = QStringLiteral("System/Presets/Undef.png");
        break;
    case CC_SPEED:
        icon = QStringLiteral("System/Presets/Speed/Speed.png");
        break;
    case CC_DIMMER:
        icon = QStringLiteral("System/Presets/Dimmer/Dimmer.png");
        break;
    }
    const bool dmx = kind == CC_DMX;
    minimum = 0;
    maximum = dmx ? 255 : 100;
    value = dmx ? 0 : 50;
    // The slider takes its limits here, so both must be assigned first.
    trigger.InitSlider(minimum, maximum);
}

QPixmap CCustomChannel::GetIcon() const
{
    switch (kind) {
    case CC_SPEED:
        return GetShowSkinPixmap(PIXMAP_SPEED);
    case CC_DIMMER:
        return GetShowSkinPixmap(PIXMAP_DIMMER);
    case CC_MASTER:
        return GetShowSkinPixmap(PIXMAP_MASTER);
    default:
        return GetShowSkinPixmap(PIXMAP_DMX);
    }
}
