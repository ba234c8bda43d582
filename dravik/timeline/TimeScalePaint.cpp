/*
 * Paints the time scale in two layers. The gradient, zoom thumb and ticks go into the m_background
 * pixmap, and each paint event copies that and draws the markers and then the cursor over it. The
 * paint event rebuilds the pixmap only when its size differs from the widget's, so a change of
 * thumb, zoom or length shows only after PaintBackground has run again.
 */
#include "timeline/TimeScaleCtrl.h"

#include <QLinearGradient>

#include <climits>
#include <QPainter>

#include "show/TimeMarker.h"
#include "timeline/TimeLineSkin.h"

using namespace TimeLineSkin;

void CTimeScaleCtrl::PaintBackground()
{
    m_background = QPixmap(size());
    QPainter p(&m_background);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, Color(RULER_TOP, QColor(220, 220, 220)));
    gradient.setColorAt(1, Color(RULER_BOTTOM, QColor(160, 160, 160)));
    p.fillRect(rect(), gradient);
    const QColor line = Color(LINE, Qt::darkGray);
    p.setPen(line);
    p.drawLine(0, 37, width(), 37);
    p.drawLine(0, height() - 1, width(), height() - 1);

    // The zoom thumb: grips at both ends, the middle stretched between them.
    const QPixmap left = Slider(THUMB_LEFT);
    const QPixmap middle = Slider(THUMB_MIDDLE);
    const QPixmap right = Slider(THUMB_RIGHT);
    // A thumb narrower than two grips gets no middle part; the right grip then follows directly
    // after the left one.
    const int inner = qMax(0, m_thumbWidth - 2 * GRIP);
    p.drawPixmap(QRect(m_thumbLeft, 0, GRIP, BAR_HEIGHT), left);
    p.drawPixmap(QRect(m_thumbLeft + GRIP, 0, inner, BAR_HEIGHT), middle);
    p.drawPixmap(QRect(m_thumbLeft + GRIP + inner, 0, GRIP, BAR_HEIGHT), right);

    // Ticks: from the first subdivision at or after the first visible time.
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(7);
    p.setFont(font);
    p.setPen(Color(TEXT, Qt::black));
    // This is the divisor below, so m_step must not be smaller than m_subdiv: the whole-number
    // division would give 0.
    const int unit = m_step / m_subdiv;
    const int bottom = height() - 1;
    // Rounds up to the next tick: with m_firstTime 1250 and unit 500, (1250 + 499) / 500 is 3, so
    // the first tick stands at 1500.
    const int firstUnit = (m_firstTime + unit - 1) / unit;
    for (qint64 n = firstUnit;; ++n) {
        // Worked out in 64 bits so that a tick past INT_MAX is caught by the test below instead of
        // overflowing.
        const qint64 t = n * unit;
        if (t > m_length || t > INT_MAX)
            break;
        const int x = GetTimeAbscisse(int(t));
        if (x >= width())
            break;
        const bool major = t % m_step == 0;
        p.drawLine(x, bottom - (major ? 5 : 3), x, bottom);
        if (major) {
            const QString label = TickLabel(int(t / 1000));
            // The box is centred on the tick and ends above the five pixels the tick itself takes.
            const QRect box(x - 40, bottom - 18, 80, 12);
            p.drawText(box, Qt::AlignCenter, label);
        }
    }
}

void CTimeScaleCtrl::PaintMarkerLine(QPainter& p, int x, bool selected)
{
    const QColor color = selected ? Color(SELECTION, Qt::blue) : Color(MARKER_COLOR, Qt::darkYellow);
    const auto draw = [&](QPainter& painter, int at) {
        QPen pen(color);
        pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        painter.drawLine(at, 25, at, height());
    };
    // A colour with transparency blends with what lies below: drawn in place.
    if (color.alpha() != 255) {
        draw(p, x);
        return;
    }
    // Drawing dashes is done once per state and the one-pixel-wide result copied for each marker.
    // A new height or colour makes the line anew.
    QPixmap& line = m_markerLines[selected ? 1 : 0];
    QColor& made = m_markerLineColors[selected ? 1 : 0];
    if (line.height() != height() || made != color) {
        line = QPixmap(1, height());
        line.fill(Qt::transparent);
        QPainter painter(&line);
        draw(painter, 0);
        made = color;
    }
    p.drawPixmap(x, 0, line);
}

void CTimeScaleCtrl::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    if (!m_shown || m_pxPerStep <= 0)
        return;
    if (m_background.size() != size())
        PaintBackground();
    QPainter p(this);
    p.drawPixmap(0, 0, m_background);

    for (const CTimeMarker* marker : qAsConst(m_markers)) {
        // A negative x marks a marker that is not to be drawn.
        if (marker->x < 0)
            continue;
        const bool selected = SelectedIndex(marker) >= 0;
        PaintMarkerLine(p, marker->x, selected);
        const int glyph = marker->pause ? (selected ? MARKER_PAUSE_SEL : MARKER_PAUSE)
                                        : (selected ? MARKER_SEL : MARKER);
        p.drawPixmap(marker->glyphRect.topLeft(), Slider(glyph));
    }
    p.drawPixmap(m_curX - 10, height() - 22, Slider(CURSOR));
}
