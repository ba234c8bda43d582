// The page grid's painting: the whole grid rendered once into pBackground after every
// layout or change of look, and on every repaint only what moves from tick to tick (the
// running times, the blinking fade marks, the preset sliders' knobs, the drop target).

#include "pages/PageWnd.h"

#include <QPainter>
#include <QPaintEvent>

#include "effects/PresetEffect.h"
#include "pages/PageSkin.h"
#include "playback/EffectScene.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/Show.h"
#include "widgets/OBHelpers.h"

namespace {

enum {
    COLOR_BACKGROUND = 3, COLOR_EFFECT_TEXT = 10,
    PIECE_DROP = 4, PIECE_EMPTY_CELL = 5,
    ICON_FADE_IN_RUNNING = 98, ICON_FADE_OUT_RUNNING = 99,
    SLIDER_KNOB = 25, BLINK_SHOWN = 4, BLINK_PERIOD = 10, MARK_STEP = 17
};

// The preset effect of an effect scene that shows a slider: a cursor and something to
// drive (a preset effect without preset or channel shows neither icon nor slider).
CPresetEffect* SliderPreset(const CEffectScene* scene)
{
    if (scene->effects.isEmpty() || scene->effects.first()->type != EFFECT_PRESET)
        return nullptr;
    auto* preset = static_cast<CPresetEffect*>(scene->effects.first());
    if (!preset->cursor || (preset->presetTypes.isEmpty() && preset->channelTypes.isEmpty()))
        return nullptr;
    return preset;
}

} // namespace

QString CPageWnd::FormatTime(int ms)
{
    ms = std::max(ms, 0);
    return QString::asprintf("%.2d:%.2d:%.2d", ms / 60000, (ms % 60000) / 1000, (ms % 1000) / 10);
}

void CPageWnd::UpdateBackground()
{
    delete pBackground;
    pBackground = new QPixmap(std::max(width(), 1), std::max(height(), 1));
    pBackground->fill(PageSkin::Color(COLOR_BACKGROUND, Qt::darkGray));
    QPainter painter(pBackground);

    const QRect pictureRect(QPoint(0, 0), minimumSize());
    if (bEffectMode) {
        if (m_show.drawEffectsPicture && !m_show.effectsPicture.isNull())
            DisplayPicture(&painter, pictureRect, m_show.effectsPicture, eDisplayMode(m_show.effectsPictureMode));
    } else if (pPage && pPage->drawPicture && !pPage->picture.isNull()) {
        DisplayPicture(&painter, pictureRect, pPage->picture, eDisplayMode(pPage->pictureMode));
    }

    if (bDragging) {
        const QPixmap empty = PageSkin::Piece(PIECE_EMPTY_CELL);
        for (int c = 0; c < width() / CELL_WIDTH; ++c)
            for (int r = 0; r < height() / CELL_HEIGHT; ++r)
                painter.drawPixmap(c * CELL_WIDTH, r * CELL_HEIGHT, empty);
    }

    if (!bEffectMode && pPage) {
        if (!listSceneRects.isEmpty() && pPage->scenes.size() == listSceneRects.size())
            for (int i = 0; i < listSceneRects.size(); ++i)
                DrawScene(&painter, i, listPlaying.contains(i));
        if (!listTriggerRects.isEmpty() && pPage->triggerButtons.size() == listTriggerRects.size())
            for (int k = 0; k < listTriggerRects.size(); ++k)
                DrawTriggerButton(&painter, k,
                                  pPage->litStartStopButtons.contains(k) || pPage->litOnOffButtons.contains(k)
                                      || pPage->litAutoReleaseButtons.contains(k));
    } else if (bEffectMode) {
        if (!listSceneRects.isEmpty() && m_show.effectScenes.size() == listSceneRects.size())
            for (int i = 0; i < listSceneRects.size(); ++i)
                DrawEffect(&painter, i, listPlaying.contains(i));
    }
    painter.end();
    update();
}

void CPageWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The buttons keep their cells; only the picture follows the new size.
    UpdateBackground();
}

void CPageWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (pBackground)
        painter.drawPixmap(0, 0, *pBackground);
    if (bDragging && rectDrop.left() <= rectDrop.right() && rectDrop.top() <= rectDrop.bottom())
        DrawButton(&painter, rectDrop, PIECE_DROP, eDragSize);

    if (!bEffectMode) {
        for (int i : qAsConst(listPlaying))
            DrawCurTime(&painter, i);
        return;
    }

    painter.setFont(fontButton);
    painter.setPen(PageSkin::Color(COLOR_EFFECT_TEXT));
    const bool skin2 = PageSkin::IsSkin2();
    const QPixmap knob = PageSkin::Slider(SLIDER_KNOB);
    for (int i = 0; i < m_show.effectScenes.size() && i < listSceneRects.size(); ++i) {
        const CPresetEffect* preset = SliderPreset(m_show.effectScenes.at(i));
        if (!preset)
            continue;
        const QRect span = GetPresetEffectSliderRect(i, false);
        const int x = span.left() + (span.width() * preset->value) / 100;
        if (skin2) {
            if (preset->value > 0)
                painter.fillRect(QRect(QPoint(span.left() - 14, span.top() + 8), QPoint(x, span.bottom() - 10)),
                                 QColor(85, 110, 255));
            painter.drawPixmap(x - 19, span.top(), knob);
            continue;
        }
        painter.drawPixmap(x - 12, span.top(), knob);
        QRect text = span;
        // The value sits on the side of the track away from the knob.
        if (x > (span.left() + span.right()) / 2)
            text.setRight(x - 12);
        else
            text.setLeft(x + 12);
        const QString value = preset->percent ? QStringLiteral("%1 %").arg(preset->value)
                                              : QString::number(preset->value);
        painter.drawText(text, Qt::AlignCenter, value);
    }
}

void CPageWnd::DrawButton(QPainter* painter, const QRect& rect, int piece, int size) const
{
    const QPixmap pixmap = PageSkin::Piece(piece);
    if (pixmap.isNull())
        return;
    if (size == 0) {
        painter->drawPixmap(rect.topLeft(), pixmap);
        return;
    }
    // Nine parts of the 140 x 60 piece: unscaled 10-pixel corners, stretched edges and centre.
    const int l = rect.left();
    const int t = rect.top();
    const int r = rect.right();
    const int b = rect.bottom();
    const int w = r - l - 19;
    const int h = b - t - 19;
    painter->drawPixmap(QPoint(l, t), pixmap, QRect(0, 0, 10, 10));
    painter->drawPixmap(QPoint(r - 9, t), pixmap, QRect(130, 0, 10, 10));
    painter->drawPixmap(QPoint(l, b - 9), pixmap, QRect(0, 50, 10, 10));
    painter->drawPixmap(QPoint(r - 9, b - 9), pixmap, QRect(130, 50, 10, 10));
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
    if (bEffectMode || !pPage || i < 0 || i >= pPage->scenes.size() || i >= listNameRects.size())
        return;
    CScene* scene = pPage->scenes.at(i);
    if (!scene->displayInfos)
        return;
    QRect timeRect;
    GetTimeRect(listNameRects.at(i), timeRect);
    QRect marks(listBottomRects.at(i).topLeft() + QPoint(MARK_STEP, 0), QSize(16, 16));
    QRect fadeIn;
    QRect fadeOut;
    GetFadingRects(scene, marks, fadeIn, fadeOut);

    int time = scene->sceneTime;
    if (scene->fadingIn || scene->fadingOut) {
        if (++scene->blinkCount <= BLINK_SHOWN)
            painter->drawPixmap(scene->fadingIn ? fadeIn.topLeft() : fadeOut.topLeft(),
                                PageSkin::Icon16(scene->fadingIn ? ICON_FADE_IN_RUNNING : ICON_FADE_OUT_RUNNING));
        if (scene->blinkCount >= BLINK_PERIOD)
            scene->blinkCount = 0;
        time = scene->fadingIn ? scene->fadeInElapsed : scene->fadeOutElapsed;
    }
    painter->setFont(fontButton);
    painter->setPen(palette().color(QPalette::WindowText));
    painter->drawText(timeRect, Qt::AlignRight | Qt::AlignVCenter, FormatTime(time));
}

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
