#include "widgets/DrvSlider.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>

#include "widgets/DrvSliderSpinBox.h"
#include "widgets/SkinManager.h"

namespace {

bool Skin2()
{
    return pSkinManager && pSkinManager->m_iSkin == 2;
}

} // namespace

CDrvSlider::CDrvSlider(const QString& title, bool showRange, QWidget* parent)
    : CPrecisionSlider(true, parent), m_bShowRange(showRange), m_strTitle(title.toUpper())
{
    setFixedWidth(34);
    setMinimumHeight(72);
    m_iMin = 0;
    m_iMax = 255;
    if (pSkinManager)
        m_colorTitle = pSkinManager->m_listColors.value(8);
    m_pSpinBox = new CDrvSliderSpinBox(this);
    m_pSpinBox->setRange(0, 255);
    connect(m_pSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &CDrvSlider::OnSpinBoxValueChanged);
}

void CDrvSlider::SetTitle(const QString& title)
{
    m_strTitle = title.toUpper();
    update();
}

QRect CDrvSlider::GetSliderRect() const
{
    const int h1 = height() - 1;
    int top, bottom;
    if (Skin2()) {
        top = m_bShowRange ? 68 : 58;
        bottom = h1 - (m_bShowRange ? 51 : 42);
    } else {
        top = m_bShowRange ? 49 : 41;
        bottom = h1 - (m_bShowRange ? 33 : 25);
    }
    return QRect(QPoint(0, top), QPoint(width() - 1, bottom));
}

void CDrvSlider::UpdateCurPos()
{
    VerticalCurPos(GetSliderRect());
}

void CDrvSlider::UpdateCurValue(int pos)
{
    VerticalCurValue(GetSliderRect(), pos);
    WriteSpinBoxLocked(m_iValue);
    emit sliderMoved(m_iValue);
    update();
}

void CDrvSlider::WriteSpinBoxLocked(int value)
{
    // The box repaints on every setValue, even of the value it shows.
    if (m_pSpinBox->value() == value)
        return;
    m_bLocked = true;
    m_pSpinBox->setValue(value);
    m_bLocked = false;
}

void CDrvSlider::WriteSpinBox(int value)
{
    if (m_pSpinBox->value() == value)
        OnSpinBoxValueChanged(value);  // the box would stay silent: notify as it would have
    else
        m_pSpinBox->setValue(value);
}

void CDrvSlider::SetValue(int value, bool bEmit)
{
    const int v = value < m_iMin ? m_iMin : std::min(value, m_iMax);
    if (!bEmit) {
        m_iValue = v;
        WriteSpinBoxLocked(v);
        UpdateCurPos();
    } else if (v == m_iValue) {
        emit sliderMoved(v);
    } else {
        WriteSpinBox(v);
    }
}

void CDrvSlider::SetMinMaxValue(int value, bool bEmit)
{
    const int v = m_iValue == value ? m_iMin : value;
    if (bEmit) {
        WriteSpinBox(v);
    } else {
        m_iValue = v;
        WriteSpinBoxLocked(v);
        UpdateCurPos();
    }
}

void CDrvSlider::SetRange(int min, int max)
{
    if (min == m_iMin && max == m_iMax)
        return;
    CPrecisionSlider::SetRange(min, max);
    // A box that must clamp its value reports it, and the fader follows as for a typed value.
    m_pSpinBox->setRange(min, max);
    if (m_bShowRange)
        update();
}

void CDrvSlider::OnSpinBoxValueChanged(int value)
{
    if (m_bLocked)
        return;
    m_iValue = value;
    UpdateCurPos();
    emit sliderMoved(value);
}

bool CDrvSlider::UpDown(const QPoint& point)
{
    const int h1 = height() - 1;
    if (QRect(QPoint(4, 0), QPoint(31, 15)).contains(point)) {
        m_bUpPressed = true;
        if (m_iValue < m_iMax)
            m_pSpinBox->setValue(m_iValue + 1);
        update();
        return true;
    }
    if (QRect(QPoint(4, h1 - 15), QPoint(31, h1)).contains(point)) {
        m_bDownPressed = true;
        if (m_iValue > m_iMin)
            m_pSpinBox->setValue(m_iValue - 1);
        update();
        return true;
    }
    return false;
}

void CDrvSlider::mousePressEvent(QMouseEvent* event)
{
    if (UpDown(event->pos()))
        return;
    // Above this line lies the number box: a press there belongs to it, not to the knob.
    if (event->pos().y() > 29)
        MousePress(event);
}

void CDrvSlider::mouseMoveEvent(QMouseEvent* event)
{
    MouseMove(event);
}

void CDrvSlider::mouseReleaseEvent(QMouseEvent*)
{
    if (m_bUpPressed || m_bDownPressed) {
        m_bUpPressed = m_bDownPressed = false;
        m_bSliding = false;
        update();
        return;
    }
    MouseRelease();
}

void CDrvSlider::PaintTitle(QPainter& p, bool skin2)
{
    const int h1 = height() - 1;
    const int n = m_strTitle.size();
    const int first = skin2 ? (m_bShowRange ? 48 : 38) : (m_bShowRange ? 44 : 34);
    const int limit = skin2 ? (m_bShowRange ? h1 - 32 : h1 - 24) : (m_bShowRange ? h1 - 30 : h1 - 22);
    // A high knob would cover the title: it moves to the bottom while there is room. So
    // does a title the knob sits on at the top, where the bottom is clear of it.
    const int knobTop = m_iCurPos - (skin2 ? 23 : 10);
    const int knobBottom = knobTop + (pSkinManager ? pSkinManager->m_listSliders.value(9).height() : 0);
    const auto clearOfKnob = [&](int from, int step) { return from + step * n <= knobTop || from >= knobBottom; };
    int top = first;
    int step = 8;
    const int bottom = limit - 8 * n;
    if (top + 8 * n < limit &&
        (m_iValue > (m_iMin + m_iMax) / 2 || (!clearOfKnob(top, 8) && clearOfKnob(bottom, 8))))
        top = bottom;
    // In a short fader neither end may clear the knob at full spacing: the letters close up,
    // down to 6 pixels, in the larger room beside the knob rather than run under it.
    if (n > 0 && !clearOfKnob(top, 8)) {
        const int above = (knobTop - first) / n;
        const int below = (limit - knobBottom) / n;
        if (std::max(above, below) >= 6) {
            step = std::min(8, std::max(above, below));
            top = above >= below ? first : limit - step * n;
        }
    }
    // The letters stand right of the groove (the middle fifth of the track pictures, and the
    // fill drawn over it), never on it.
    const int x0 = width() * 3 / 5 + 1;
    const int x1 = width() - 1;
    // A pixel taller than the row: the capitals keep a gap between them.
    QFont font(QStringLiteral("Arial"), 8, QFont::Bold);
    font.setPixelSize(step + 1);
    p.setFont(font);
    p.setPen(m_colorTitle);
    for (int i = 0; i < n; i++, top += step) {
        if (i > 0 && top + step > limit)
            break;
        // Not clipped to the letter's row: the font's line is taller than the row, and a
        // clipped capital loses its top.
        p.drawText(QRect(QPoint(x0, top), QPoint(x1, top + step - 1)), Qt::AlignCenter | Qt::TextDontClip,
                   m_strTitle.mid(i, 1));
    }
}

void CDrvSlider::paintEvent(QPaintEvent*)
{
    if (!pSkinManager)
        return;
    const QList<QPixmap>& pics = pSkinManager->m_listSliders;
    const bool skin2 = Skin2();
    const int w1 = width() - 1;
    const int h1 = height() - 1;
    QPainter p(this);
    if (!m_bShowRange) {
        p.drawPixmap(0, 0, pics.at(0));
        p.drawPixmap(0, h1 - 24, pics.at(2));
        p.drawPixmap(QRect(0, 38, 34, h1 - 61), pics.at(1));
    } else {
        p.setFont(QFont("Arial", 8, QFont::Bold));
        p.setPen(pSkinManager->m_listColors.value(8));
        p.drawPixmap(0, 0, pics.at(5));
        p.drawPixmap(0, h1 - 32, pics.at(6));
        p.drawPixmap(QRect(0, 48, 34, skin2 ? h1 - 80 : h1 - 79), pics.at(1));
        const QRect maxBox = skin2 ? QRect(QPoint(0, 34), QPoint(w1, 43)) : QRect(QPoint(0, 31), QPoint(33, 40));
        const QRect minBox = skin2 ? QRect(QPoint(0, h1 - 29), QPoint(w1, h1 - 20))
                                   : QRect(QPoint(0, h1 - 24), QPoint(33, h1 - 15));
        p.drawText(maxBox, Qt::AlignCenter, QString::number(m_iMax));
        p.drawText(minBox, Qt::AlignCenter, QString::number(m_iMin));
    }
    if (m_bUpPressed)
        p.drawPixmap(0, 0, pics.at(!skin2 && m_bShowRange ? 7 : 3));
    if (m_bDownPressed)
        p.drawPixmap(0, h1 - (!skin2 && m_bShowRange ? 32 : 24), pics.at(!skin2 && m_bShowRange ? 8 : 4));
    const int fill = m_iColorKind >= 0 && m_iColorKind <= 7 ? 10 + m_iColorKind : 10;
    const int gap = skin2 ? (m_bShowRange ? 32 : 23) : (m_bShowRange ? 25 : 17);
    p.drawPixmap(QRect(0, m_iCurPos, 20, h1 - m_iCurPos - gap), pics.at(fill));
    p.drawPixmap(0, m_iCurPos - (skin2 ? 23 : 10), pics.at(9));
    // Last, so that where the fader is too short for the title to clear the knob, the
    // letters still read over it.
    if (!m_strTitle.isEmpty())
        PaintTitle(p, skin2);
}
