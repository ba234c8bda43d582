// The page grid's repaints. The whole grid is rendered into pBackground after every layout
// or change of look; a button that changes state is drawn again alone over its part of the
// backdrop; a repaint copies the picture and draws over it what moves from tick to tick
// (the running times, the blinking fade marks, the preset sliders' knobs, the drop
// target). A tick repaints only what changed since it was last painted.

#include "pages/PageWnd.h"

#include <QPaintEvent>
#include <QPainter>

#include "effects/PresetEffect.h"
#include "pages/PageSkin.h"
#include "playback/EffectScene.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/Show.h"
#include "widgets/OBHelpers.h"

namespace {

enum { COLOR_BACKGROUND = 3, COLOR_EFFECT_TEXT = 10, PIECE_DROP = 4, PIECE_EMPTY_CELL = 5, SLIDER_KNOB = 25 };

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

bool Intersects(const QRect* rects, int count, const QRect& r)
{
    for (int n = 0; n < count; ++n)
        if (rects[n].intersects(r))
            return true;
    return false;
}

} // namespace

void CPageWnd::UpdateBackground()
{
    const QSize size(std::max(width(), 1), std::max(height(), 1));
    m_backdropColor = PageSkin::Color(COLOR_BACKGROUND, Qt::darkGray);
    const QPixmap* picture = nullptr;
    int pictureMode = 0;
    if (bEffectMode) {
        if (m_show.drawEffectsPicture && !m_show.effectsPicture.isNull()) {
            picture = &m_show.effectsPicture;
            pictureMode = m_show.effectsPictureMode;
        }
    } else if (pPage && pPage->drawPicture && !pPage->picture.isNull()) {
        picture = &pPage->picture;
        pictureMode = pPage->pictureMode;
    }
    // Most pages lie on the plain colour alone: then no picture of it is kept, a button is
    // drawn again over the colour (one window-sized picture fewer per grid to make and hold).
    if (picture || bDragging) {
        if (m_backdrop.size() != size)
            m_backdrop = QPixmap(size);
        m_backdrop.fill(m_backdropColor);
        QPainter painter(&m_backdrop);
        if (picture)
            DisplayPicture(&painter, QRect(QPoint(0, 0), minimumSize()), *picture, eDisplayMode(pictureMode));
        if (bDragging) {
            const QPixmap empty = PageSkin::Piece(PIECE_EMPTY_CELL);
            for (int c = 0; c < width() / CELL_WIDTH; ++c)
                for (int r = 0; r < height() / CELL_HEIGHT; ++r)
                    painter.drawPixmap(c * CELL_WIDTH, r * CELL_HEIGHT, empty);
        }
    } else {
        m_backdrop = QPixmap();
    }

    delete pBackground;
    if (m_backdrop.isNull()) {
        pBackground = new QPixmap(size);
        pBackground->fill(m_backdropColor);
    } else {
        pBackground = new QPixmap(m_backdrop.copy());
    }
    QPainter painter(pBackground);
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
    ForgetPainted();
    update();
}

void CPageWnd::ForgetPainted()
{
    m_paintedTimes.fill(-1, listSceneRects.size());
    m_paintedSliders.fill(-1, listSceneRects.size());
}

bool CPageWnd::RedrawButton(const QRect& r, const std::function<void(QPainter*)>& draw)
{
    if (!pBackground || (!m_backdrop.isNull() && m_backdrop.size() != pBackground->size()))
        return false;
    QPainter painter(pBackground);
    painter.setClipRect(r);
    if (m_backdrop.isNull())
        painter.fillRect(r, m_backdropColor);
    else
        painter.drawPixmap(r.topLeft(), m_backdrop, r);
    draw(&painter);
    painter.end();
    update(r);
    return true;
}

void CPageWnd::RedrawScene(int i)
{
    const bool matches = bEffectMode ? m_show.effectScenes.size() == listSceneRects.size()
                                     : pPage && pPage->scenes.size() == listSceneRects.size();
    const bool drawn = matches && i >= 0 && i < listSceneRects.size()
                       && RedrawButton(listSceneRects.at(i), [this, i](QPainter* painter) {
                              if (bEffectMode)
                                  DrawEffect(painter, i, listPlaying.contains(i));
                              else
                                  DrawScene(painter, i, listPlaying.contains(i));
                          });
    if (!drawn) {
        UpdateBackground();
        return;
    }
    if (i < m_paintedTimes.size())
        m_paintedTimes[i] = -1;
    if (i < m_paintedSliders.size())
        m_paintedSliders[i] = -1;
}

void CPageWnd::RedrawTrigger(int k)
{
    const bool matches = !bEffectMode && pPage && pPage->triggerButtons.size() == listTriggerRects.size();
    const bool drawn = matches && k >= 0 && k < listTriggerRects.size()
                       && RedrawButton(listTriggerRects.at(k), [this, k](QPainter* painter) {
                              DrawTriggerButton(painter, k,
                                                pPage->litStartStopButtons.contains(k)
                                                    || pPage->litOnOffButtons.contains(k)
                                                    || pPage->litAutoReleaseButtons.contains(k));
                          });
    if (!drawn)
        UpdateBackground();
}

void CPageWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The buttons keep their cells; only the picture follows the new size.
    UpdateBackground();
}

QRect CPageWnd::TimeArea(int i) const
{
    QRect time;
    GetTimeRect(listNameRects.at(i), time);
    return time;
}

QRect CPageWnd::FadeMarksArea(int i) const
{
    // The two squares after the priority mark.
    return QRect(listBottomRects.at(i).topLeft() + QPoint(17, 0), QSize(16 + 17, 16));
}

QRect CPageWnd::KnobArea(int i) const
{
    const QRect span = GetPresetEffectSliderRect(i, false);
    const QPixmap knob = PageSkin::Slider(SLIDER_KNOB);
    // The knob reaches 19 pixels left of its position at most, its width right of it.
    const QRect reach(QPoint(span.left() - 19, span.top()), QSize(span.width() + 19 + knob.width(), knob.height()));
    return reach.united(GetPresetEffectSliderRect(i, true));
}

void CPageWnd::Tick()
{
    m_tickRects.clear();
    if (bEffectMode) {
        for (int i = 0; i < m_show.effectScenes.size() && i < m_paintedSliders.size(); ++i) {
            const CPresetEffect* preset = SliderPreset(m_show.effectScenes.at(i));
            if (preset && preset->value != m_paintedSliders.at(i))
                m_tickRects.push_back(KnobArea(i));
        }
    } else if (pPage) {
        for (int i : qAsConst(listPlaying)) {
            if (i < 0 || i >= pPage->scenes.size() || i >= m_paintedTimes.size())
                continue;
            const CScene* scene = pPage->scenes.at(i);
            if (!scene->displayInfos)
                continue;
            // A running fade's mark blinks by its repaints: it is painted on every tick.
            const bool fading = scene->fadingIn || scene->fadingOut;
            if (fading || ShownTime(scene) != m_paintedTimes.at(i))
                m_tickRects.push_back(TimeArea(i));
            if (fading)
                m_tickRects.push_back(FadeMarksArea(i));
        }
    }
    for (const QRect& r : m_tickRects)
        update(r);
}

void CPageWnd::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRegion& region = event->region();
    PaintRects(&painter, region.begin(), region.rectCount());
}

void CPageWnd::PaintRects(QPainter* painter, const QRect* rects, int count)
{
    if (pBackground)
        for (int n = 0; n < count; ++n)
            painter->drawPixmap(rects[n].topLeft(), *pBackground, rects[n]);
    if (bDragging && rectDrop.left() <= rectDrop.right() && rectDrop.top() <= rectDrop.bottom())
        DrawButton(painter, rectDrop, PIECE_DROP, eDragSize);

    if (!bEffectMode) {
        for (int i : qAsConst(listPlaying))
            if (i >= 0 && i < listSceneRects.size() && Intersects(rects, count, listSceneRects.at(i)))
                DrawCurTime(painter, i);
        return;
    }

    painter->setFont(fontButton);
    painter->setPen(PageSkin::Color(COLOR_EFFECT_TEXT));
    const bool skin2 = PageSkin::IsSkin2();
    const QPixmap knob = PageSkin::Slider(SLIDER_KNOB);
    for (int i = 0; i < m_show.effectScenes.size() && i < listSceneRects.size(); ++i) {
        const CPresetEffect* preset = SliderPreset(m_show.effectScenes.at(i));
        if (!preset || !Intersects(rects, count, listSceneRects.at(i)))
            continue;
        if (i < m_paintedSliders.size())
            m_paintedSliders[i] = preset->value;
        const QRect span = GetPresetEffectSliderRect(i, false);
        const int x = span.left() + (span.width() * preset->value) / 100;
        if (skin2) {
            if (preset->value > 0)
                painter->fillRect(QRect(QPoint(span.left() - 14, span.top() + 8), QPoint(x, span.bottom() - 10)),
                                  QColor(85, 110, 255));
            painter->drawPixmap(x - 19, span.top(), knob);
            continue;
        }
        painter->drawPixmap(x - 12, span.top(), knob);
        QRect text = span;
        // The value sits on the side of the track away from the knob.
        if (x > (span.left() + span.right()) / 2)
            text.setRight(x - 12);
        else
            text.setLeft(x + 12);
        const QString value = preset->percent ? QStringLiteral("%1 %").arg(preset->value)
                                              : QString::number(preset->value);
        painter->drawText(text, Qt::AlignCenter, value);
    }
}
