/*
 * Stacks a channel fader over room for an icon and passes the fader's sliderMoved on as its own
 * valueChanged. The layout places the fader, while the icon is painted by hand into the space left
 * below it.
 */
#include "widgets/DrvSliderCtrl.h"

#include <QPainter>
#include <QVBoxLayout>

#include "widgets/DrvSlider.h"
#include "widgets/SkinManager.h"

CDrvSliderCtrl::CDrvSliderCtrl(const QString& title, int icon, QWidget* parent)
    : QWidget(parent), m_iIcon(icon)
{
    setFixedWidth(34);
    // The fader's own minimum of 72 plus the 40 pixels kept for the icon.
    setMinimumHeight(112);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pSlider = new CDrvSlider(title, false, this);
    layout->addWidget(m_pSlider);
    // The room is reserved only here, so an icon number written later gets no space of its own.
    if (icon >= 0)
        layout->addSpacing(40);
    connect(m_pSlider, &CDrvSlider::sliderMoved, this, &CDrvSliderCtrl::OnSliderValueChanged);
}

void CDrvSliderCtrl::OnSliderValueChanged(int value)
{
    emit valueChanged(value);
}

void CDrvSliderCtrl::paintEvent(QPaintEvent*)
{
    if (m_iIcon < 0 || !pSkinManager)
        return;
    QPainter p(this);
    p.drawPixmap(0, height() - 1 - 32, pSkinManager->m_listIcons32.value(m_iIcon));
}
