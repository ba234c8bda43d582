#include "widgets/SliderSpinBox.h"

#include "widgets/SkinManager.h"

CSliderSpinBox::CSliderSpinBox(QWidget* parent) : QSpinBox(parent)
{
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    if (pSkinManager && pSkinManager->m_iSkin == 2)
        setStyleSheet("QSpinBox { border-style: outset; background: transparent; color: rgb(255, 255, 255); font: 12px }");
    else
        setStyleSheet("QSpinBox { border-style: outset; background: white; color: black; font: 11px }");
}
