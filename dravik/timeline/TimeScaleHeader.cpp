/*
 * Draws the fixed cell with the zoom slider and relays the slider's moves unchanged; turning them
 * into the ruler's opposite direction is left to the receiver.
 */
#include "timeline/TimeScaleHeader.h"

#include <QPainter>
#include <QVBoxLayout>

#include "timeline/TimeLineSkin.h"
#include "widgets/HSlider.h"

CTimeScaleHeader::CTimeScaleHeader(CTimeScaleCtrl* ruler, QWidget* parent)
    : QWidget(parent), m_ruler(ruler), m_slider(new CHSlider(this))
{
    // As high as the ruler's HEIGHT, so the two line up.
    setFixedSize(200, 61);
    m_slider->m_nMin = 0;
    m_slider->m_nMax = 100;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_slider);
    connect(m_slider, &CHSlider::sliderMoved, this, &CTimeScaleHeader::OnSliderMoved);
}

void CTimeScaleHeader::SetZoom(int value)
{
    m_slider->SetValue(value, false);
}

void CTimeScaleHeader::OnSliderMoved(int value)
{
    emit zoomChanged(value);
}

void CTimeScaleHeader::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter p(this);
    p.fillRect(rect(), TimeLineSkin::Color(TimeLineSkin::SCENE_ROW));
    p.setPen(TimeLineSkin::Color(TimeLineSkin::LINE));
    // An outline one pixel wide reaches one pixel past the rectangle's size, so without the
    // adjustment the right and bottom edges would be cut off.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
