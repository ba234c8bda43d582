/*
 * Fits the number box exactly between the tile's minus and plus buttons.
 */
#include "widgets/EffectSliderSpinBox.h"

CEffectSliderSpinBox::CEffectSliderSpinBox(QWidget* parent) : CSliderSpinBox(parent)
{
    setGeometry(QRect(QPoint(28, 43), QPoint(51, 66)));
}
