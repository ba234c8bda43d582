/*
 * Shrinks the level meter to tool bar size.
 */
#include "widgets/MiniSoundLevelCtrl.h"

CMiniSoundLevelCtrl::CMiniSoundLevelCtrl(QWidget* parent)
    : CSoundLevelCtrl(QSize(120, 16), SkinPicture(12, 11, QSize(120, 4)), parent)
{
}

CSoundLevelCtrl::Geometry CMiniSoundLevelCtrl::PaintGeometry() const
{
    // Both corners are inclusive: at height 16 the strip covers y 6 to 8, three pixels.
    return {6, 6, 4, QRect(QPoint(0, 6), QPoint(width() - 2, height() - 8))};
}
