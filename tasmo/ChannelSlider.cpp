/*
 * Shows a slider with an OK and an Off button and paints the channel number in the corner. It
 * stores no result itself: the owner sets `channel` and the slider, and learns the outcome from
 * ok(), which carries the slider's value, or off().
 */
#include "ChannelSlider.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "SliderCtrl.h"

namespace tasmo {

CChannelSlider::CChannelSlider(QWidget* parent) : QWidget(parent)
{
    m_pLevel = new CSliderCtrl(SLIDER_BLUE, false, this);
    m_pLevel->SetShowPercent(false);
    m_pLevel->SetValue(0);
    auto* okButton = new QPushButton(QStringLiteral("OK"), this);
    auto* offButton = new QPushButton(QStringLiteral("Off"), this);
    // Connected to pressed, so the choice takes effect as the button goes down, not on release.
    connect(okButton, &QPushButton::pressed, this, &CChannelSlider::OnSliderOk);
    connect(offButton, &QPushButton::pressed, this, &CChannelSlider::OnSliderOff);

    auto* sliderRow = new QHBoxLayout;
    sliderRow->setContentsMargins(0, 0, 0, 0);
    sliderRow->addWidget(m_pLevel);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->addSpacing(10);
    column->addLayout(sliderRow);
    column->addSpacing(10);
    column->addWidget(okButton);
    column->addWidget(offButton);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(column);
}

void CChannelSlider::OnSliderOk() { emit ok(m_pLevel->GetValue()); }

void CChannelSlider::OnSliderOff() { emit off(); }

void CChannelSlider::paintEvent(QPaintEvent*)
{
    // Loaded at the first paint, when the application object that QPixmap needs exists, and kept
    // for later paints.
    static const QPixmap back(QStringLiteral(":/Tasmo/Images/MenuBack.png"));
    static const QFont font(QStringLiteral("Arial"), 12, QFont::Bold);
    QPainter painter(this);
    painter.drawPixmap(rect(), back);
    painter.setPen(QColor(60, 60, 60));
    // A one-pixel outline reaches one pixel past the rectangle's size, so without the -1 the right
    // and bottom edges would be cut off.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setFont(font);
    painter.setPen(Qt::red);
    painter.drawText(rect().adjusted(6, 6, 0, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("#%1").arg(channel));
}

} // namespace tasmo
