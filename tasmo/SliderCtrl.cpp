/*
 * Puts a CSlider between a label with a maximum button above and, if asked for, a 50% button
 * below. The level is held only in the slider's value, which the label reads at each paint. A drag
 * arrives through OnSliderValueChanged and a button through Press, and both end in valueChanged;
 * SetValue changes the level silently.
 */
#include "SliderCtrl.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace tasmo {

namespace {

const QFont& LabelFont()
{
    static const QFont font(QStringLiteral("Comic"), 12, QFont::Bold);
    return font;
}

} // namespace

CSliderCtrl::CSliderCtrl(eSliderLevelClr clr, bool bDefault, QWidget* parent)
    : QWidget(parent), m_bDefault(bDefault)
{
    setFixedWidth(54);
    switch (clr) {
    case SLIDER_RED:
        m_pen = QPen(QColor(255, 0, 0));
        m_button = QPixmap(QStringLiteral(":/Tasmo/Images/MaxRed.png"));
        break;
    case SLIDER_GREEN:
        m_pen = QPen(QColor(0, 255, 0));
        m_button = QPixmap(QStringLiteral(":/Tasmo/Images/MaxGreen.png"));
        break;
    case SLIDER_BLUE:
        m_pen = QPen(QColor(0, 0, 255));
        m_button = QPixmap(QStringLiteral(":/Tasmo/Images/MaxBlue.png"));
        break;
    default:
        m_pen = QPen(QColor(100, 100, 100));
        m_button = QPixmap(QStringLiteral(":/Tasmo/Images/MaxGrey.png"));
        break;
    }
    m_pSlider = new CSlider(clr, this);
    connect(m_pSlider, &CSlider::valueChanged, this, &CSliderCtrl::OnSliderValueChanged);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Keeps the slider clear of the label and the maximum button, which are painted here in rows 0
    // to 44 and are not widgets of the layout.
    layout->addSpacing(54);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_pSlider);
    layout->addLayout(row);
    if (m_bDefault)
        layout->addSpacing(60);
}

// Measured from the bottom edge, inside the 60 pixels the constructor leaves free there. The
// rectangle is returned even without a 50% button, so callers test m_bDefault first.
QRect CSliderCtrl::GetDefaultRect() const
{
    return QRect(QPoint(7, height() - 50), QPoint(45, height() - 31));
}

void CSliderCtrl::SetValue(int nValue)
{
    if (m_pSlider->value == nValue)
        return;
    // Written straight into the slider, not through UpdateValue, so that no signal is emitted.
    m_pSlider->value = nValue;
    m_pSlider->update();
    update();
}

void CSliderCtrl::SetShowPercent(bool bPercent) { m_bShowPercent = bPercent; }

void CSliderCtrl::SetIcon(const QString& path)
{
    m_icon = QPixmap(path);
    m_bIcon = true;
}

void CSliderCtrl::OnSliderValueChanged(int value)
{
    update();
    emit valueChanged(value);
}

void CSliderCtrl::Press(int value)
{
    // SetValue returns early for an equal value, but the signal below still goes out: pressing
    // maximum at 255 reports 255 again.
    SetValue(value);
    update();
    emit valueChanged(value);
}

void CSliderCtrl::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->localPos().toPoint();
    if (m_maxRect.contains(at))
        Press(255);
    else if (m_bDefault && GetDefaultRect().contains(at))
        Press(128);
}

QString CSliderCtrl::LabelText() const
{
    const int value = m_pSlider->value;
    // Whole division cuts the fraction: 128 gives 12800 / 255 = 50, while 127 would show 49, and
    // only 255 shows 100.
    return QString::number(m_bShowPercent ? value * 100 / 255 : value);
}

void CSliderCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setFont(LabelFont());
    painter.setPen(m_pen);
    int left = 0;
    if (m_bIcon) {
        painter.drawPixmap(0, 0, m_icon);
        left = 20;
    }
    painter.drawText(QRect(QPoint(left, 0), QPoint(53, 19)), Qt::AlignCenter, LabelText());
    painter.drawPixmap(m_maxRect.topLeft(), m_button);
    if (m_bDefault) {
        const QRect def = GetDefaultRect();
        painter.drawPixmap(def.topLeft(), m_button);
        painter.drawText(QRect(QPoint(7, height() - 25), QPoint(45, height() - 6)), Qt::AlignCenter, QStringLiteral("50%"));
    }
}

} // namespace tasmo
