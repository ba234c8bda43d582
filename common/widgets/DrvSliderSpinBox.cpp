/*
 * Places the number box at the top of its fader, at a spot chosen once, at construction, by the
 * skin then active.
 */
#include "widgets/DrvSliderSpinBox.h"

#include "widgets/SkinManager.h"

CDrvSliderSpinBox::CDrvSliderSpinBox(QWidget* parent) : CSliderSpinBox(parent)
{
    if (pSkinManager && pSkinManager->m_iSkin == 2)
        setGeometry(QRect(QPoint(0, 18), QPoint(33, 33)));
    else
        setGeometry(QRect(QPoint(2, 15), QPoint(31, 28)));  // "255" whole in its 11 pixels
}
