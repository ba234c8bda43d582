/*
 * Paints the block editor in two layers: rows, blocks, waves and marker lines go into a cached
 * pixmap, m_background, while the drop highlight, the time cursor and the rubber band are drawn
 * over it on the widget itself. A change of content needs UpdateBackground, because a plain
 * update() only shows the cached picture again. paintEvent rebuilds the cache by itself only when
 * its size no longer matches the widget. Painting reads the blocks' rectangles and computes none,
 * so the layout has to be done before.
 */
#include "timeline/TimeLineCtrl.h"

#include <QPainter>
#include <QPainterPath>

#include "playback/Scene.h"
#include "show/MediaTimeBlock.h"
#include "show/SceneTimeBlock.h"
#include "show/TimeMarker.h"
#include "timeline/TimeLineSkin.h"
#include "timeline/TimeScaleCtrl.h"

using namespace TimeLineSkin;

namespace {
// A small circling arrow: the block's media repeats.
void DrawLoop(QPainter& p, const QPoint& at, const QColor& color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(color, 1.5);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QRectF circle(at.x() + 2, at.y() + 2, 8, 8);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock: the
    // arc starts at the top and leaves the upper right quarter open for the arrow head.
    p.drawArc(circle, 90 * 16, 270 * 16);
    p.setBrush(color);
    const QPointF tip(at.x() + 6, at.y() + 2);
    p.drawPolygon(QPolygonF({tip + QPointF(3, 0), tip + QPointF(-1, -3), tip + QPointF(-1, 3)}));
    p.restore();
}
}

void CTimeLineCtrl::UpdateBackground()
{
    // Outside 1 to 65535 pixels a side no cache is kept. paintEvent tests the same bounds, so it
    // then draws its overlays without a background.
    if (width() <= 0 || height() <= 0 || width() > 65535 || height() > 65535) {
        m_background = QPixmap();
        update();
        return;
    }
    m_background = QPixmap(size());
    QPainter p(&m_background);
    PaintLines(p);
    update();
}

void CTimeLineCtrl::PaintLines(QPainter& p)
{
    p.fillRect(rect(), Color(HEADER_BACKGROUND, QColor(200, 200, 200)));
    const QColor lineColor = Color(LINE, Qt::darkGray);
    // Counts scene lines only, so a media line in between does not upset the alternation: scene,
    // music, scene gives SCENE_ROW, MUSIC_ROW, SCENE_ROW_ALT.
    int sceneLines = 0;
    for (const CTimeLine* line : qAsConst(lines)) {
        QColor band;
        if (line->type == LINE_MUSIC)
            band = Color(MUSIC_ROW);
        else if (line->type == LINE_VIDEO)
            band = Color(VIDEO_ROW);
        else
            band = Color(sceneLines++ % 2 ? SCENE_ROW_ALT : SCENE_ROW);
        p.fillRect(line->rect, band);
        p.setPen(lineColor);
        // A pen's rectangle reaches one pixel past its size, so it is shrunk by one to keep the
        // right and bottom edges inside the row.
        p.drawRect(line->rect.adjusted(0, 0, -1, -1));
        for (const CTimeBlock* block : line->blocks) {
            if (block->rect.isNull())
                continue;
            const bool selected = SelectedIndex(block) >= 0;
            // The line's kind alone decides the casts, with no check at run time: a media line may
            // hold only media blocks, any other line only scene blocks.
            if (line->IsMedia())
                PaintMediaBlock(p, static_cast<const CMediaTimeLine*>(line), static_cast<const CMediaTimeBlock*>(block),
                                selected);
            else
                PaintSceneBlock(p, static_cast<const CSceneTimeBlock*>(block), selected);
        }
    }

    for (const CTimeMarker* marker : ruler->GetMarkers()) {
        if (marker->x < 0)
            continue;
        // The cast only allows the lookup in a list of non-const pointers; the marker is not
        // changed.
        const bool selected = ruler->GetSelectedMarkers().contains(const_cast<CTimeMarker*>(marker));
        QPen pen(selected ? Color(SELECTION, Qt::blue) : Color(MARKER_COLOR, Qt::darkYellow));
        pen.setStyle(Qt::DashLine);
        p.setPen(pen);
        p.drawLine(marker->x, 0, marker->x, height());
    }
    // This guide line is part of the cached picture, so a new curBlock shows only after the
    // background is rebuilt.
    if (curBlock && !curBlock->rect.isNull()) {
        QPen pen(Qt::blue);
        pen.setStyle(Qt::DashLine);
        p.setPen(pen);
        p.drawLine(curBlock->rect.left(), 0, curBlock->rect.left(), height());
    }
}

void CTimeLineCtrl::PaintSceneBlock(QPainter& p, const CSceneTimeBlock* block, bool selected)
{
    const QRect r = block->rect;
    // Red marks a block without a scene; a scene whose colour is invalid gets gray.
    const QColor fill = block->scene ? block->scene->displayColor : QColor(Qt::red);
    p.fillRect(r, fill.isValid() ? fill : QColor(Qt::gray));
    const QPixmap overlay = Picture(selected ? BLOCK_SEL : BLOCK);
    if (!overlay.isNull())
        p.drawPixmap(r, overlay);
    const QRect text = r.adjusted(4, 0, -4, 0);
    // With 4 pixels of margin on each side, a title appears from a block width of 27 pixels on.
    if (text.width() > 18) {
        p.setPen(Color(TEXT, Qt::black));
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, p.fontMetrics().elidedText(block->title, Qt::ElideRight, text.width()));
    }
    p.setPen(selected ? Color(SELECTION, Qt::blue) : Color(BLOCK_FRAME, Qt::black));
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

void CTimeLineCtrl::PaintMediaBlock(QPainter& p, const CMediaTimeLine* line, const CMediaTimeBlock* block,
                                    bool selected)
{
    const QRect r = block->rect;
    const bool video = line->type == LINE_VIDEO;
    const QColor fill = selected ? Color(SELECTED_BLOCK) : Color(video ? VIDEO_BLOCK : MEDIA_BLOCK);
    p.fillRect(r, fill);
    if (line->wave) {
        if (block->stereo && !video) {
            // An odd pixel goes to the second channel: a height of 45 is split into 22 and 23.
            const int half = r.height() / 2;
            PaintWave(p, block, QRect(r.left(), r.top(), r.width(), half), 0);
            PaintWave(p, block, QRect(r.left(), r.top() + half, r.width(), r.height() - half), 1);
        } else {
            PaintWave(p, block, r, 0);
        }
    } else if (video) {
        // The film strip along the top and the bottom, the last tile cut to fit.
        const QPixmap tile = Picture(FILM_STRIP);
        // The tiles stop one pixel short of the right edge, which the frame drawn last covers.
        for (int x = r.left(); x < r.right(); x += 40) {
            const int w = qMin(40, r.right() - x);
            p.drawPixmap(QRect(x, r.top(), w, 12), tile, QRect(0, 0, w, 12));
            p.drawPixmap(QRect(x, r.bottom() - 11 - 12, w, 12), tile, QRect(0, 0, w, 12));
        }
    }
    QRect text(QPoint(r.left() + (block->loop ? 20 : 4), r.top()), QPoint(r.right() - 4, r.bottom()));
    // With the wave shown, the title keeps to the upper half of the block.
    if (line->wave)
        text.setBottom(r.top() + r.height() / 2);
    if (text.width() > 18) {
        p.setPen(Color(TEXT, Qt::black));
        p.drawText(text, Qt::AlignCenter, p.fontMetrics().elidedText(block->title, Qt::ElideRight, text.width()));
    }
    if (block->loop && r.width() > 14)
        DrawLoop(p, QPoint(r.left() + 2, r.top() + (video ? 12 : 0) + 2), Color(TEXT, Qt::black));
    p.setPen(Color(BLOCK_FRAME, Qt::black));
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

// Draws one bar for each pixel column from a single sample, without averaging. With 10000 samples
// for 100000 ms, perMs is 0.1; 20000 visible ms on 500 pixels then make perPixel 4, so every
// fourth sample is drawn.
void CTimeLineCtrl::PaintWave(QPainter& p, const CMediaTimeBlock* block, const QRect& area, int channel)
{
    const QVector<float>& samples = block->filter ? block->filteredSamples[channel] : block->samples[channel];
    const float peak = block->filter ? block->filteredPeak[channel] : block->peak[channel];
    // Also guards the divisions below by the peak, the media length, the width and the sample
    // count.
    if (samples.isEmpty() || peak <= 0 || block->mediaLength <= 0 || area.width() <= 0)
        return;
    // The visible part of the media fills the visible part of the block.
    const int first = qMax(block->start, ruler->GetFirstTime());
    // A stop of 0 or less sets no limit, so the wave runs on to the last visible time.
    const int last = block->stop > 0 ? qMin(block->stop, ruler->GetLastTime()) : ruler->GetLastTime();
    if (last <= first)
        return;
    const double perMs = double(samples.size()) / block->mediaLength;
    const double perPixel = (last - first) * perMs / area.width();
    double index = (first - block->start) * perMs;
    p.setPen(Color(WAVE, Qt::green));
    const int n = samples.size();
    // Starts from the pass already under way, so a loop scrolled into its second pass gets no
    // separator at the left edge.
    int lastCycle = int(index) / n;
    for (int x = area.left(); x <= area.right(); ++x, index += perPixel) {
        // Whole passes through the media: with 1000 samples, index 2300 is pass 2, sample 300.
        const int cycle = int(index) / n;
        // Without looping the rest of the block stays plain once the media has ended.
        if (cycle > 0 && !block->loop)
            break;
        if (cycle != lastCycle) {
            // The media starts again: a separator over the full height.
            p.setPen(Color(TEXT, Qt::black));
            p.drawLine(x, area.top(), x, area.bottom());
            p.setPen(Color(WAVE, Qt::green));
            lastCycle = cycle;
            continue;
        }
        const int i = int(index) % n;
        // Bars grow upward for negative samples too: half the peak in an area 40 pixels high gives
        // 20 pixels, and samples beyond the peak are cut to the full height.
        const int h = int(qMin(1.0f, qAbs(samples.at(i)) / peak) * area.height());
        if (h > 0)
            p.drawLine(x, area.bottom(), x, area.bottom() - h + 1);
    }
}

void CTimeLineCtrl::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    // Paints the cache directly, since UpdateBackground would call update() and ask for another
    // paint from inside this one.
    if (m_background.size() != size() && width() > 0 && height() > 0 && width() <= 65535 && height() <= 65535) {
        m_background = QPixmap(size());
        QPainter bp(&m_background);
        PaintLines(bp);
    }
    QPainter p(this);
    if (!m_background.isNull())
        p.drawPixmap(0, 0, m_background);
    if (m_dropHighlight && !m_dropTarget.isNull())
        p.fillRect(m_dropTarget, Color(DROP_ROW, QColor(255, 200, 60)));
    // Made once: a pen set from a colour is a new pen on every follow step.
    static const QPen cursor(Qt::red);
    p.setPen(cursor);
    p.drawLine(ruler->GetCurX(), 1, ruler->GetCurX(), height());
    if (m_band && !m_bandRect.isNull()) {
        const QPixmap band = Picture(RUBBER_BAND);
        if (!band.isNull()) {
            p.setOpacity(0.3);
            p.drawPixmap(m_bandRect, band);
            // Back to full opacity, so that the band's frame is drawn solid.
            p.setOpacity(1);
        }
        p.setPen(Color(SELECTION, Qt::blue));
        p.drawRect(m_bandRect);
    }
}
