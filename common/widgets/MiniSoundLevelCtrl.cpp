#include "widgets/MiniSoundLevelCtrl.h"

CMiniSoundLevelCtrl::CMiniSoundLevelCtrl(QWidget* parent)
    : CSoundLevelCtrl(QSize(120, 16), GradientPicture(QSize(120, 4)), parent)
{
}

CSoundLevelCtrl::Geometry CMiniSoundLevelCtrl::PaintGeometry() const
{
    return {6, 6, 4, QRect(QPoint(0, 6), QPoint(width() - 2, height() - 8))};
}
