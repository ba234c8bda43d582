/*
 * Plays a colour effect as a row of squares drawn into an off-screen pixmap, which paintEvent
 * copies to the widget. Each tick advances the effect, and DrawFrame goes through the records
 * once, painting a cell and handing the same colour to WriteRecord. PlaceCells sets the cell size,
 * drawing area and pixmap together, since DrawFrame places its cells relative to that pixmap.
 */
#include "widgets/TrichroPreviewWnd.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>

#include "effects/EffectGenerator.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "widgets/ColorMix.h"
#include "widgets/SkinManager.h"

namespace {

QColor Background()
{
    return pSkinManager ? pSkinManager->m_listColors.value(1) : QColor(Qt::black);
}

// What a fixture with a white channel looks like: its white mixed into the colour.
QColor DisplayColor(const CFixture* fixture, const COBColor& color)
{
    if (!fixture || !fixture->profile || !fixture->profile->hasWhite)
        return QColor(color.r, color.g, color.b);
    return WhiteMixedColor(color);
}

} // namespace

CTrichroPreviewWnd::CTrichroPreviewWnd(CEffectGenerator* gen, bool matrix, QWidget* parent)
    : QWidget(parent), CTrichroEffectManager(gen)
{
    if (matrix) {
        setMinimumSize(4 * gen->cols, 4 * gen->rows);
    } else {
        setMinimumWidth(4 * gen->colorFixtures.size());
        setFixedHeight(20);
    }
}

CTrichroPreviewWnd::~CTrichroPreviewWnd() = default;

void CTrichroPreviewWnd::UpdateFixtures()
{
    const int count = generator->colorFixtures.size();
    if (count < 1) {
        hide();
        return;
    }
    setMinimumWidth(count);
    setFixedHeight(20);
    show();
    UpdateBackground();
}

void CTrichroPreviewWnd::PlaceCells(int cols, int rows)
{
    if (cols < 1 || rows < 1) {
        drawArea = rect();
    } else {
        // A 200 x 20 widget with 30 cells in one row gets min(6, 20) = 6 pixel cells; the 180 x 6
        // area then starts at (10, 7).
        cellSize = std::max(std::min(width() / cols, height() / rows), 4);
        const int w = cols * cellSize;
        const int h = rows * cellSize;
        drawArea = QRect((width() - w) / 2, (height() - h) / 2, w, h);
    }
    frame = std::make_unique<QPixmap>(drawArea.size());
    if (!playing)
        frame->fill(Background());
}

void CTrichroPreviewWnd::UpdateBackground()
{
    PlaceCells(generator->colorFixtures.size(), 1);
}

void CTrichroPreviewWnd::DrawFrame(bool write, bool selectedOnly, int count, const std::function<QPoint(int)>& cellAt)
{
    // The fixtures play the effect even while the preview has no picture yet (never laid
    // out, or no room for it).
    const bool draw = frame && !frame->isNull();
    // Begun only when there is a picture, so the loop below can run without a paint device.
    QPainter painter;
    if (draw) {
        painter.begin(frame.get());
        painter.fillRect(frame->rect(), Background());
    }
    for (int i = 0; i < count; ++i) {
        const CColorEffectFixture* record = Record(i);
        // An index without a record is neither painted nor written; its cell keeps the background
        // colour.
        if (!record)
            continue;
        const COBColor color = RecordColor(record);
        if (draw) {
            const QPoint cell = cellAt(i);
            painter.fillRect(cell.x() * cellSize, cell.y() * cellSize, cellSize, cellSize,
                             DisplayColor(record->fixture, color));
        }
        WriteRecord(record, color, write, selectedOnly);
    }
    if (!draw)
        return;
    painter.end();
    update();
}

void CTrichroPreviewWnd::OnTimer(bool write, int elapsed)
{
    // When Advance returns false, this tick draws and writes nothing.
    if (!Advance(elapsed))
        return;
    DrawFrame(write, false, RecordCount(), [](int i) { return QPoint(i, 0); });
}

void CTrichroPreviewWnd::StopPlaying()
{
    CTrichroEffectManager::StopPlaying();
    update();
}

void CTrichroPreviewWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (frame)
        painter.drawPixmap(QRectF(drawArea.left(), drawArea.top(), drawArea.width(), drawArea.height()), *frame,
                           QRectF(frame->rect()));
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline covers one pixel more than the size given to drawRect; the -1 keeps it
    // inside the drawing area.
    painter.drawRect(drawArea.left(), drawArea.top(), drawArea.width() - 1, drawArea.height() - 1);
}

void CTrichroPreviewWnd::resizeEvent(QResizeEvent*)
{
    // The call is virtual, so a derived preview lays out its own cells on a resize.
    UpdateBackground();
}
