/*
 * Shows one curve with a moving play cursor in a 200 by 82 pixel box. UpdateBackground draws the
 * grid and the curve into a kept pixmap; a repaint only copies that and adds the cursor and the
 * frame. The samples are read in UpdateBackground alone, so it has to be called again after the
 * samples or the step count change. SetCurPos has an effect only between StartPlaying and
 * StopPlaying.
 */
#include "widgets/DrawCurveCtrl.h"

#include <QLinearGradient>
#include <QPainter>

#include "frame/OBOem.h"
#include "widgets/PaintedFace.h"

namespace {

const QColor background(50, 50, 50);
const QColor backgroundEdges(100, 100, 100);
const QColor gridColor(120, 120, 120);

// The same frame colour, numbered by each program's skin table.
int FrameSkinColor()
{
    return IsOrbena() ? 11 : 12;
}
const QColor curveColor(0, 255, 0);
const QColor cursorColor(160, 160, 160);

} // namespace

// 74 pixels is bottom minus top (78 - 4), so the values 0 to 65535 fill the room between the two
// lines.
CDrawCurveCtrl::CDrawCurveCtrl(QWidget* parent) : QWidget(parent), scale(74.0f / float(65535 - 0))
{
    setFixedSize(200, 82);
}

void CDrawCurveCtrl::StartPlaying()
{
    // A second start while playing must not send the cursor back to 0.
    if (playing)
        return;
    curPos = 0;
    playing = true;
    update();
}

void CDrawCurveCtrl::StopPlaying()
{
    if (!playing)
        return;
    playing = false;
    update();
}

void CDrawCurveCtrl::SetCurPos(int pos)
{
    if (!playing || pos == curPos)
        return;
    curPos = pos;
    update();
}

int CDrawCurveCtrl::LevelY(unsigned int value) const
{
    // Larger values lie higher: 0 gives 78, 65535 gives 4, and 32768 gives 78 - 37.0006, cut to
    // 40.
    const int y = int(float(bottom) - float(int(value) - minValue) * scale);
    return qBound(top, y, bottom);
}

void CDrawCurveCtrl::UpdateBackground()
{
    m_background = QPixmap(width() + 1, height() + 1);
    QPainter p(&m_background);
    QLinearGradient gradient(0, 0, 1, height());
    gradient.setColorAt(0, backgroundEdges);
    gradient.setColorAt(0.5, background);
    gradient.setColorAt(1, backgroundEdges);
    p.fillRect(m_background.rect(), gradient);
    p.setPen(QPen(gridColor, 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
    p.drawLine(0, height() / 2, width(), height() / 2);
    p.setPen(QPen(gridColor, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.drawLine(0, top, width(), top);
    p.drawLine(0, bottom, width(), bottom);
    const int n = nbSteps;
    // A sample's index is also its x, up to 199, hence the 200 samples required; otherwise only
    // the grid is drawn.
    if (samples && n > 0 && samples->size() >= 200) {
        p.setPen(curveColor);
        // With n = 4 the lines start at x 0, 50, 100 and 150; the last ends at x 199 on the level
        // of sample 0, which closes the period.
        for (int i = 0; i < n; i++) {
            const int x0 = i * 200 / n;
            const bool last = i == n - 1;
            const int x1 = last ? 199 : (i + 1) * 200 / n;
            const unsigned int v1 = last ? samples->at(0) : samples->at(x1);
            p.drawLine(x0, LevelY(samples->at(x0)), x1, LevelY(v1));
        }
    }
    p.end();
    update();
}

void CDrawCurveCtrl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_background.isNull())
        p.drawPixmap(0, 0, m_background);
    if (playing) {
        p.setPen(cursorColor);
        p.drawLine(curPos, 0, curPos, height());
    }
    p.setPen(KitColor(FrameSkinColor()));
    p.drawRect(0, 0, width() - 1, height() - 1);
}
