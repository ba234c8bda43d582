#include "widgets/SliderSpinBox.h"

#include <QLineEdit>

#include "widgets/SkinManager.h"

CSliderSpinBox::CSliderSpinBox(QWidget* parent) : QSpinBox(parent)
{
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    const bool skin2 = pSkinManager && pSkinManager->m_iSkin == 2;
    if (skin2)
        setStyleSheet("QSpinBox { border-style: outset; background: transparent; color: rgb(255, 255, 255); font: 12px }");
    else
        setStyleSheet("QSpinBox { border-style: outset; background: white; color: black; font: 11px }");
    // The box is as small as the slider above it: its value field keeps the sheet's pixel
    // size on a desktop set to larger texts, so "255" stays whole.
    QFont fixed = font();
    fixed.setPixelSize(skin2 ? 12 : 11);
    setFont(fixed);
    lineEdit()->setFont(fixed);
}
