// The page grid's pieces that move from tick to tick: button pieces, the running times and
// blinking fade marks, the preset sliders' rectangles.

#include "pages/PageWnd.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cstdio>

#include "pages/PageSkin.h"
#include "playback/Scene.h"
#include "show/Page.h"

namespace {

// The two BLINK values count calls of DrawCurTime, not milliseconds. MARK_STEP is the 16-pixel
// mark plus one pixel of gap.
enum { ICON_FADE_IN_RUNNING = 98, ICON_FADE_OUT_RUNNING = 99, BLINK_SHOWN = 4, BLINK_PERIOD = 10, MARK_STEP = 17 };

// A time as "%.2d:%.2d:%.2d" (minutes, seconds, hundredths) into `text`, without a string:
// the running times are drawn on every tick. Minutes past 99 take more digits.
int FormatTimeInto(int ms, char (&text)[16])
{
    ms = std::max(ms, 0);
    const int minutes = ms / 60000;
    // 83456 ms gives 1 minute, 23 seconds and 45 hundredths, so "01:23:45". The last millisecond
    // digit is cut, not rounded.
    int n = std::snprintf(text, sizeof(text), "%.2d:%.2d:%.2d", minutes, (ms % 60000) / 1000, (ms % 1000) / 10);
    // snprintf returns the length the whole text would need, so the cap keeps the result within
    // the 15 characters the buffer can hold.
    return std::min(n, int(sizeof(text)) - 1);
}

} // namespace

QString CPageWnd::FormatTime(int ms)
{
    char text[16];
    const int length = FormatTimeInto(ms, text);
    return QString::fromLatin1(text, length);
}

// Gives hundredths of a second, the finest step the text shows. During a fade the fade's elapsed
// time replaces the scene time, and a fade in wins if both flags are set. 1234 ms becomes 123.
int CPageWnd::ShownTime(const CScene* scene)
{
    int time = scene->sceneTime;
    if (scene->fadingIn || scene->fadingOut)
        time = scene->fadingIn ? scene->fadeInElapsed : scene->fadeOutElapsed;
    return std::max(time, 0) / 10;
}

void CPageWnd::DrawButton(QPainter* painter, const QRect& rect, int piece, int size) const
{
    const QPixmap pixmap = PageSkin::Piece(piece);
    if (pixmap.isNull())
        return;
    // Size 0 draws the piece at its own size and takes just the top left corner from the
    // rectangle.
    if (size == 0) {
        painter->drawPixmap(rect.topLeft(), pixmap);
        return;
    }
    // Nine parts of the 140 x 60 piece: unscaled 10-pixel corners, stretched edges and centre.
    const int l = rect.left();
    const int t = rect.top();
    const int r = rect.right();
    const int b = rect.bottom();
    // QRect::right() is left + width - 1, so this is the width less the two 10-pixel corners. For
    // a 280-pixel button at 0, r is 279 and w is 260: the edge covers 10 to 269 and the right
    // corner starts at 270.
    const int w = r - l - 19;
    const int h = b - t - 19;
    painter->drawPixmap(QPoint(l, t), pixmap, QRect(0, 0, 10, 10));
    painter->drawPixmap(QPoint(r - 9, t), pixmap, QRect(130, 0, 10, 10));
    painter->drawPixmap(QPoint(l, b - 9), pixmap, QRect(0, 50, 10, 10));
    painter->drawPixmap(QPoint(r - 9, b - 9), pixmap, QRect(130, 50, 10, 10));
    // A rectangle of 20 pixels or less leaves no room between the corners, so the stretched parts
    // are left out.
    if (w > 0) {
        painter->drawPixmap(QRect(l + 10, t, w, 10), pixmap, QRect(10, 0, 120, 10));
        painter->drawPixmap(QRect(l + 10, b - 9, w, 10), pixmap, QRect(10, 50, 120, 10));
    }
    if (h > 0) {
        painter->drawPixmap(QRect(l, t + 10, 10, h), pixmap, QRect(0, 10, 10, 40));
        painter->drawPixmap(QRect(r - 9, t + 10, 10, h), pixmap, QRect(130, 10, 10, 40));
    }
    if (w > 0 && h > 0)
        painter->drawPixmap(QRect(l + 10, t + 10, w, h), pixmap, QRect(10, 10, 120, 40));
}

void CPageWnd::DrawCurTime(QPainter* painter, int i)
{
    // Effect mode shows no running times. UpdateRects fills the name and bottom rectangles
    // together, so the one size test also covers the bottom list read below.
    if (bEffectMode || !pPage || i < 0 || i >= pPage->scenes.size() || i >= listNameRects.size())
        return;
    CScene* scene = pPage->scenes.at(i);
    if (!scene->displayInfos)
        return;
    QRect timeRect;
    GetTimeRect(listNameRects.at(i), timeRect);
    // GetFadingRects moves this rectangle as well as setting the two fade marks, hence a local
    // copy. It starts one mark step in from the left of the bottom strip.
    QRect marks(listBottomRects.at(i).topLeft() + QPoint(MARK_STEP, 0), QSize(16, 16));
    QRect fadeIn;
    QRect fadeOut;
    GetFadingRects(scene, marks, fadeIn, fadeOut);

    if (scene->fadingIn || scene->fadingOut) {
        // The count goes up on each call during a fade: calls 1 to 4 draw the mark, 5 to 10 leave
        // it out, and the tenth sets the count back to 0. An extra call per tick would make the
        // mark blink faster.
        if (++scene->blinkCount <= BLINK_SHOWN)
            painter->drawPixmap(scene->fadingIn ? fadeIn.topLeft() : fadeOut.topLeft(),
                                PageSkin::Icon16(scene->fadingIn ? ICON_FADE_IN_RUNNING : ICON_FADE_OUT_RUNNING));
        if (scene->blinkCount >= BLINK_PERIOD)
            scene->blinkCount = 0;
    }
    // Kept in hundredths, the same unit as ShownTime, so the stored value can be compared with a
    // later result. Multiplying by 10 below gives the formatter its milliseconds.
    const int shown = ShownTime(scene);
    if (i < m_paintedTimes.size())
        m_paintedTimes[i] = shown;
    char text[16];
    const int length = FormatTimeInto(shown * 10, text);
    const QColor& color = palette().color(QPalette::WindowText);
    // Into the screen's pictures from the strip (setting a painter's font or pen allocates);
    // other devices (printing, recording) get the text itself.
    if (painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Raster) {
        m_digits.DrawRight(painter, timeRect, text, length, fontButton, color);
        return;
    }
    painter->setFont(fontButton);
    painter->setPen(color);
    painter->drawText(timeRect, Qt::AlignRight | Qt::AlignVCenter, QString::fromLatin1(text, length));
}

// Both forms are 24 pixels high, from 9 above the strip's top to 14 below it. For a strip from 7
// to 134, the track spans 7 to 133, and the inner rectangle 22 to 117 with skin 2 or 20 to 121
// otherwise. An unknown index gives a null rectangle.
QRect CPageWnd::GetPresetEffectSliderRect(int i, bool bTrack) const
{
    if (i < 0 || i >= listBottomRects.size())
        return QRect();
    const QRect b = listBottomRects.at(i);
    if (bTrack)
        return QRect(QPoint(b.left(), b.top() - 9), QPoint(b.right() - 1, b.top() + 14));
    if (PageSkin::IsSkin2())
        return QRect(QPoint(b.left() + 15, b.top() - 9), QPoint(b.right() - 17, b.top() + 14));
    return QRect(QPoint(b.left() + 13, b.top() - 9), QPoint(b.right() - 13, b.top() + 14));
}
