/*
 * Edits a colour gradient as a row of pegs between a time ruler and a preview bar. Colours,
 * positions (0 to 1) and peg rectangles are three lists sharing one index, so inserting or
 * removing a peg must touch all of them. UpdateFromEffect loads the lists and the length from an
 * effect, and UpdateEffect writes the colours and positions back. Mouse actions change the lists,
 * report through pegChanged and pegMoved, and ask for a repaint. The ruler is kept as a pixmap and
 * redrawn when it has been cleared.
 */
#include "widgets/GradientCtrl.h"

#include <algorithm>
#include <cmath>

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include "effects/Effect.h"
#include "widgets/ColorMix.h"
#include "widgets/SkinManager.h"

namespace {

QColor SkinColor(int n)
{
    return pSkinManager ? pSkinManager->m_listColors.value(n) : QColor(Qt::gray);
}

} // namespace

CGradientCtrl::CGradientCtrl(bool withWhite, QWidget* parent) : QWidget(parent), m_bWhite(withWhite)
{
    setMinimumHeight(100);
    setMaximumHeight(140);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Two end pegs, black at 0 and white at 1; their rectangles stay empty until the first resize
    // places them.
    m_listColors = {COBColor(0, 0, 0, 0), COBColor(255, 255, 255, 0)};
    m_listPositions = {0.0, 1.0};
    m_listPegRects = {QRect(), QRect()};
}

// A peg is 10 pixels wide around x: for x = 100 it covers 95 to 104.
QRect CGradientCtrl::PegRect(int x) const
{
    return QRect(QPoint(x - 5, 41), QPoint(x + 4, 50));
}

// With the peg row from 10 to 209, which is 200 pixels, position 0.5 gives 110. Position 1.0 would
// give 210, one past the row, which is why resizeEvent sets the last peg to the right edge itself.
int CGradientCtrl::PegX(double position) const
{
    return m_rectPegs.left() + int((m_rectPegs.right() - m_rectPegs.left() + 1) * position);
}

void CGradientCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w1 = width() - 1;
    const int h1 = height() - 1;
    m_rectTime = QRect(QPoint(10, 10), QPoint(w1 - 10, 30));
    m_rectPegs = QRect(QPoint(10, 31), QPoint(w1 - 10, 51));
    m_rectGradient = QRect(QPoint(10, 52), QPoint(w1 - 10, h1 - 10));
    const int count = m_listPegRects.size();
    for (int i = 0; i < count; i++) {
        int x = PegX(m_listPositions.at(i));
        if (i == 0)
            x = m_rectPegs.left();
        if (i == count - 1)
            x = m_rectPegs.right();
        m_listPegRects[i] = PegRect(x);
    }
    UpdateScale();
    // An empty pixmap makes the next paint draw the ruler at its new width.
    m_pixTime = QPixmap();
}

void CGradientCtrl::AddPeg(double position, const COBColor& color)
{
    // A new peg must lie before the last one and not before the first, so the end pegs keep their
    // places in the lists.
    if (m_listPositions.isEmpty() || position >= m_listPositions.last() || position < m_listPositions.first())
        return;
    int index = 1;
    // Goes past pegs at the same position: adding 0.5 to 0, 0.5, 1 inserts at index 2.
    while (index < m_listPositions.size() && m_listPositions.at(index) <= position)
        index++;
    m_listColors.insert(index, color);
    m_listPositions.insert(index, position);
    m_listPegRects.insert(index, PegRect(PegX(position)));
    m_iSelPeg = index;
    // Both signals follow once the three lists and the selection agree, so a receiver can read the
    // new peg at once.
    emit pegMoved(index);
    emit pegChanged(index);
    update();
}

void CGradientCtrl::UpdateFromEffect(const CGradientEffect* effect)
{
    // A damaged effect may bring lists of different lengths: keep the pegs both describe.
    const int count = std::min(effect->pegColors.size(), effect->pegPositions.size());
    m_listColors = effect->pegColors.mid(0, count);
    m_listPositions = effect->pegPositions.mid(0, count);
    m_listPegRects.clear();
    for (int i = 0; i < count; i++)
        m_listPegRects.append(PegRect(PegX(m_listPositions.at(i))));
    // The selection survives a reload if its index still exists, even though the peg there may now
    // be a different one.
    if (m_iSelPeg >= count)
        m_iSelPeg = -1;
    m_iLength = effect->length;
    UpdateTimeRange();
}

bool CGradientCtrl::IsInnerPeg(int peg) const
{
    return peg > 0 && peg < m_listPositions.size() - 1;
}

// Gives black when no peg is selected.
COBColor CGradientCtrl::SelectedColor() const
{
    return m_iSelPeg >= 0 && m_iSelPeg < m_listColors.size() ? m_listColors.at(m_iSelPeg) : COBColor(0, 0, 0, 0);
}

// Emits no signal; without a selection it does nothing.
void CGradientCtrl::SetSelectedColor(const COBColor& color)
{
    if (m_iSelPeg < 0 || m_iSelPeg >= m_listColors.size())
        return;
    m_listColors[m_iSelPeg] = color;
    update();
}

// Removes the selected peg unless it is an end peg or none is selected. It emits no signal, so the
// caller learns of the change from the result.
bool CGradientCtrl::DeleteSelectedPeg()
{
    const int peg = m_iSelPeg;
    if (!IsInnerPeg(peg))
        return false;
    m_iSelPeg = -1;
    m_listPositions.removeAt(peg);
    if (peg < m_listColors.size())
        m_listColors.removeAt(peg);
    if (peg < m_listPegRects.size())
        m_listPegRects.removeAt(peg);
    update();
    return true;
}

// Writes colours and positions only; the effect's length is left alone.
void CGradientCtrl::UpdateEffect(CGradientEffect* effect) const
{
    effect->pegColors = m_listColors;
    effect->pegPositions = m_listPositions;
}

void CGradientCtrl::StepFor(int length, int& step, int& subdivisions)
{
    static const struct { int below; int step; int subdivisions; } table[] = {
        {5000, 200, 5}, {10000, 400, 5}, {20000, 1000, 5}, {120000, 5000, 5}, {360000, 15000, 5},
        {1200000, 60000, 6}, {7200000, 300000, 5}, {21600000, 900000, 5},
    };
    // The first row whose limit lies above the length wins, so the limits must stay in ascending
    // order. A length of 15000 ms takes the 20000 row: a step of 1000 ms in 5 parts. From 21600000
    // ms on, the hourly step after the loop applies.
    for (const auto& row : table) {
        if (length < row.below) {
            step = row.step;
            subdivisions = row.subdivisions;
            return;
        }
    }
    step = 3600000;
    subdivisions = 6;
}

void CGradientCtrl::UpdateScale()
{
    StepFor(m_iLength, m_iStep, m_iSubdivisions);
    // A length below a millisecond is drawn as one: the scale divides by it.
    const int length = std::max(m_iLength, 1);
    // For a ruler 200 pixels wide and 10000 ms long, the step of 1000 ms takes 20 pixels and each
    // of its 5 parts takes 4.
    m_fStepPixels = float(double(m_rectTime.width()) * m_iStep / length);
    m_fSubPixels = m_fStepPixels / m_iSubdivisions;
}

void CGradientCtrl::UpdateTimeRange()
{
    UpdateScale();
    RefreshTime();
}

// Drops the stored ruler picture, so it is drawn afresh even when the scale has not changed.
void CGradientCtrl::RefreshTime()
{
    m_pixTime = QPixmap();
    update();
}

// Leaves out parts that are zero: 3725 gives "1h 2m 5s", 3720 gives "1h 2m" and 3605 gives "1h
// 5s".
void CGradientCtrl::FormatTime(QString& text, int s)
{
    if (s < 60) {
        text = tr("%1s").arg(s);
    } else if (s < 3600) {
        const int m = s / 60, r = s % 60;
        text = r == 0 ? tr("%1m").arg(m) : tr("%1m %2s").arg(m).arg(r);
    } else {
        const int h = s / 3600, r = s % 3600;
        if (r == 0)
            text = tr("%1h").arg(h);
        else if (r < 60)
            text = tr("%1h %2s").arg(h).arg(r);
        else if (r % 60 == 0)
            text = tr("%1h %2m").arg(h).arg(r / 60);
        else
            text = tr("%1h %2m %3s").arg(h).arg(r / 60).arg(r % 60);
    }
}

// The same layout for fractions of a second, needed when the ruler step is below 1000 ms. Whole
// hours and minutes are split off first and the rest keeps its decimals: 90.5 gives "1m 30.5s".
void CGradientCtrl::FormatTime(QString& text, float s)
{
    const int whole = int(s);
    auto number = [](float v) { return QString::number(double(v), 'g', 6); };
    if (s < 60) {
        text = tr("%1s").arg(number(s));
    } else if (whole < 3600) {
        const int m = whole / 60;
        const float r = s - m * 60;
        text = r == 0 ? tr("%1m").arg(m) : tr("%1m %2s").arg(m).arg(number(r));
    } else {
        const int h = whole / 3600;
        const float r = s - h * 3600;
        if (r == 0) {
            text = tr("%1h").arg(h);
        } else if (r < 60) {
            text = tr("%1h %2s").arg(h).arg(number(r));
        } else {
            const int m = int(r) / 60;
            const float c = r - m * 60;
            text = c == 0 ? tr("%1h %2m").arg(h).arg(m) : tr("%1h %2m %3s").arg(h).arg(m).arg(number(c));
        }
    }
}

// Gives each label a box one step wide, centred on its mark, in coordinates of the ruler picture.
// With steps of 20 pixels the mark at x = 20 gets a box from 10 to 29.
QList<QPair<QRect, QString>> CGradientCtrl::RulerLabels() const
{
    QList<QPair<QRect, QString>> labels;
    const int w = m_rectTime.width();
    const int h1 = m_rectTime.height() - 1;
    // A ruler without width has no step to divide by.
    if (m_fStepPixels <= 0)
        return labels;
    const int n = int(w / m_fStepPixels);
    float x = 0;
    for (int i = 0; i <= n + 1; i++, x += m_fStepPixels) {
        const int x1 = int(x - m_fStepPixels / 2);
        const QRect box(QPoint(x1, 2), QPoint(x1 - 1 + int(m_fStepPixels), h1 - 5));
        // Labels whose box sticks out of the ruler are left out (0 usually is).
        if (x1 < 0 || box.right() > w - 1)
            continue;
        QString text;
        if (m_iStep < 1000)
            FormatTime(text, float(i * m_iStep) / 1000.0f);
        else
            FormatTime(text, int((long long)i * m_iStep / 1000));
        labels.append(qMakePair(box, text));
    }
    return labels;
}

void CGradientCtrl::DrawTime()
{
    // At least one pixel each way, since a painter cannot draw on an empty pixmap.
    const int w = std::max(m_rectTime.width(), 1);
    const int h = std::max(m_rectTime.height(), 1);
    const int w1 = w - 1, h1 = h - 1;
    m_pixTime = QPixmap(w, h);
    m_pixTime.fill(SkinColor(3));
    QPainter p(&m_pixTime);
    p.setPen(SkinColor(8));
    p.setFont(QFont("Arial", 7));
    for (const auto& label : RulerLabels())
        p.drawText(label.first, Qt::AlignCenter, label.second);
    if (m_fStepPixels > 0) {
        const int n = int(w / m_fStepPixels);
        float x = 0;
        for (int i = 0; i <= n + 1; i++, x += m_fStepPixels) {
            const int x1 = int(x - m_fStepPixels / 2);
            // The same test as in RulerLabels, so a long mark is drawn just where its label is;
            // the short marks between are not tested.
            if (x1 >= 0 && x1 - 1 + int(m_fStepPixels) <= w1)
                p.drawLine(QPointF(x, h1 - 5), QPointF(x, h1));
            for (int j = 1; j < m_iSubdivisions; j++) {
                const float xs = x + j * m_fSubPixels;
                p.drawLine(QPointF(xs, h1 - 3), QPointF(xs, h1));
            }
        }
    }
    p.drawRect(QRect(QPoint(0, 0), QPoint(w1 - 1, h1 - 1)).adjusted(0, 0, -1, -1));
}

QColor CGradientCtrl::DisplayColor(const COBColor& c) const
{
    return m_bWhite ? WhiteMixedColor(c) : QColor(c.r, c.g, c.b);
}

void CGradientCtrl::paintEvent(QPaintEvent*)
{
    if (m_pixTime.isNull())
        DrawTime();
    QPainter p(this);
    p.fillRect(rect(), SkinColor(3));
    p.drawPixmap(m_rectTime.topLeft(), m_pixTime);

    const QPen border(SkinColor(12));
    p.setPen(border);
    const int count = std::min(m_listPegRects.size(), m_listColors.size());
    for (int i = 0; i < count; i++) {
        // The selected peg is left for later, so that it lies above its neighbours.
        if (i == m_iSelPeg)
            continue;
        p.setBrush(DisplayColor(m_listColors.at(i)));
        p.drawEllipse(m_listPegRects.at(i));
    }

    QLinearGradient gradient(m_rectGradient.left(), 0, m_rectGradient.right(), 0);
    // Positions are held within 0 to 1 because the gradient does not accept stops outside that
    // range.
    for (int i = 0; i < count && i < m_listPositions.size(); i++)
        gradient.setColorAt(std::max(0.0, std::min(1.0, m_listPositions.at(i))), DisplayColor(m_listColors.at(i)));
    if (count > 0)
        p.fillRect(m_rectGradient, gradient);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(m_rectGradient.topLeft(), m_rectGradient.bottomRight() - QPoint(1, 1)).adjusted(0, 0, -1, -1));

    if (m_iSelPeg >= 0 && m_iSelPeg < count) {
        const QRect& peg = m_listPegRects.at(m_iSelPeg);
        // Recovers the peg's x from its rectangle: 95 to 104 gives 99 + 1 = 100. The line there
        // runs from the ruler down through the preview.
        const int x = (peg.left() + peg.right()) / 2 + 1;
        p.setPen(QPen(SkinColor(15)));
        p.drawLine(x, m_rectTime.top() + 1, x, m_rectGradient.bottom() - 1);
        p.setBrush(DisplayColor(m_listColors.at(m_iSelPeg)));
        p.drawEllipse(peg);
    }

    p.setPen(border);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(QPoint(0, 0), QPoint(width() - 2, height() - 2)).adjusted(0, 0, -1, -1));
}

void CGradientCtrl::mousePressEvent(QMouseEvent* event)
{
    const QPoint pt = event->pos();
    // Where pegs overlap, the one with the lower index is taken.
    for (int i = 0; i < m_listPegRects.size(); i++) {
        if (!m_listPegRects.at(i).contains(pt))
            continue;
        m_iSelPeg = i;
        emit pegChanged(i);
        // The end pegs stay at the ends.
        if (i > 0 && i < m_listPegRects.size() - 1) {
            m_bDragging = true;
            // The limits keep one free pixel between pegs. A left neighbour at 100 ends at 104, so
            // the dragged peg stops at x = 111 and starts at 106. They are worked out once, at the
            // press, as the neighbours stay put during a drag.
            m_iDragLeft = m_listPegRects.at(i - 1).right() + 7;
            m_iDragRight = m_listPegRects.at(i + 1).left() - 6;
        }
        update();
        return;
    }
    // A press beside the pegs clears the selection, reported as -1 and only if there was one.
    if (m_iSelPeg != -1) {
        m_iSelPeg = -1;
        emit pegChanged(-1);
        update();
    }
}

void CGradientCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bDragging || m_iSelPeg <= 0 || m_iSelPeg >= m_listPositions.size())
        return;
    const int x = std::max(m_iDragLeft, std::min(event->pos().x(), m_iDragRight));
    // The reverse of PegX: in a row from 10 to 209, x = 110 gives 0.5.
    m_listPositions[m_iSelPeg] = double(x - m_rectPegs.left()) / (m_rectPegs.right() - m_rectPegs.left() + 1);
    m_listPegRects[m_iSelPeg] = PegRect(x);
    emit pegMoved(m_iSelPeg);
    update();
}

void CGradientCtrl::mouseReleaseEvent(QMouseEvent*)
{
    // Ends the drag but keeps the peg selected.
    m_bDragging = false;
    update();
}

void CGradientCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int x = event->pos().x();
    // Only x is tested, so a double click at any height adds a white peg, provided it lies
    // strictly between the ends of the row.
    if (x <= m_rectPegs.left() || x >= m_rectPegs.right())
        return;
    AddPeg(double(x - m_rectPegs.left()) / (m_rectPegs.right() - m_rectPegs.left() + 1), COBColor(255, 255, 255, 0));
}
