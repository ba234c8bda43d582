// One button of the page grid in its state: scene, trigger button and effect button,
// with their names, times, marks and the preset effects' icon and track.

#include "pages/PageWnd.h"

#include <QPainter>

#include "effects/Effect.h"
#include "effects/PresetEffect.h"
#include "fixtures/OBTypes.h"
#include "pages/PageSkin.h"
#include "playback/EffectScene.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/Show.h"
#include "show/TriggerButton.h"

namespace {

// Indexes into the skin's lists, with a prefix for each list, so they must follow the order of the
// skin's pictures and colours. The two MARK values are pixels: a mark is 16 wide and the next one
// starts 17 further on, which leaves a gap of one.
enum {
    COLOR_BACKGROUND = 3, COLOR_SCENE_TEXT = 8, COLOR_EFFECT_TEXT = 10, COLOR_TRIGGER_TEXT = 11,
    PIECE_EFFECT = 0, PIECE_SCENE = 1, PIECE_TRIGGER = 2, PIECE_PLAYING = 3, PIECE_LIVE_OPTIONS = 12,
    ICON_KEY = 90, ICON_SA_BUTTON = 91, ICON_TIME = 92, ICON_SA_REMOTE = 93, ICON_SA_CONTACT = 94,
    ICON_FADE_IN = 96, ICON_FADE_OUT = 97, ICON_LOOP = 103, ICON_BEAT = 107, ICON_HTP = 108, ICON_LTP = 109,
    ICON_MIDI = 111, ICON_DMX = 112,
    ICON24_TRIGGER = 57, ICON24_START_STOP = 58, PICTURE_MULTI_PRESETS = 19,
    SLIDER_LEFT = 22, SLIDER_MIDDLE = 23, SLIDER_RIGHT = 24,
    MARK_STEP = 17, MARK_SIZE = 16
};

// Jump modes 0 to 3.
const int JUMP_ICONS[] = {101, 102, 105, 104};
// Pan/tilt figures 0 to 8.
const int FIGURE_ICONS[] = {16, 12, 10, 17, 11, 15, 18, 13, 14};

// The characters drawn inside trigger marks, made once.
const QFont& fontShortcut()
{
    static const QFont font(QStringLiteral("Arial"), 10);
    return font;
}

// Reused for the icon of the preset effect being drawn.
QPixmap& iconEffect()
{
    // Built on the first call and not at program start, because a QPixmap needs the application
    // object to exist.
    static QPixmap icon;
    return icon;
}

QRect Mark(const QPoint& at)
{
    return QRect(at, QSize(MARK_SIZE, MARK_SIZE));
}

// The filled, outlined frame under a button's piece.
void DrawFrame(QPainter* painter, const QRect& r, const QColor& color)
{
    // The caller's pen, brush and render hints come back at the end, so texts drawn later are not
    // affected.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(color);
    painter->setBrush(color);
    // right() is left() + width() - 1, so a 140 x 60 button at (0, 0) gets a 135 x 55 frame at (2,
    // 2).
    painter->drawRoundedRect(QRect(r.left() + 2, r.top() + 2, r.right() - r.left() - 4, r.bottom() - r.top() - 4), 8, 8);
    painter->restore();
}

// The loop count after its icon: the number, or "oo" for endless.
void DrawLoops(QPainter* painter, const QRect& at, int loops)
{
    // Uses the font and pen the caller has set. Any count below 1 is shown as endless.
    const QRect text(at.topLeft(), QSize(30, MARK_SIZE));
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                      loops >= 1 ? QString::number(loops) : QStringLiteral("oo"));
}

} // namespace

// Paints in layers: the skin's piece or the scene's own picture, then the name and length, then
// the rows of marks. The name, bottom and live-options lists are read at the same i as
// listSceneRects without a test of their own, so the layout has to fill all four alike.
void CPageWnd::DrawScene(QPainter* painter, int i, bool bPlaying)
{
    if (!pPage || i < 0 || i >= pPage->scenes.size() || i >= listSceneRects.size())
        return;
    CScene* scene = pPage->scenes.at(i);
    const QRect r = listSceneRects.at(i);
    const QRect name = listNameRects.at(i);
    // A latched scene looks lit even when it is not playing. The length below depends on bPlaying
    // alone, so such a scene still shows it.
    const bool lit = bPlaying || scene->toggleLatch;
    if (scene->defaultButPic || scene->noCustomPic) {
        if (lit) {
            DrawButton(painter, r, PIECE_PLAYING, scene->buttonSize);
        } else {
            DrawFrame(painter, r, scene->displayColor);
            DrawButton(painter, r, PIECE_SCENE, scene->buttonSize);
        }
    } else {
        painter->drawPixmap(r.adjusted(2, 2, -2, -2), lit ? scene->butPixmapDimmed : scene->butPixmap);
    }
    // Without infos the button is its picture only: no name, no marks and no live-options corner.
    if (!scene->displayInfos)
        return;

    painter->setFont(fontButton);
    painter->setPen(PageSkin::Color(COLOR_SCENE_TEXT));
    const bool oneCell = scene->buttonSize == 0;
    if (oneCell)
        painter->drawText(QRect(QPoint(name.left() + 2, name.top()), QPoint(name.right() - 58, name.bottom())),
                          Qt::AlignLeft | Qt::AlignVCenter, scene->name);
    else
        painter->drawText(r, Qt::AlignCenter, scene->name);
    QRect marks = Mark(oneCell ? QPoint(r.left() + 6, r.top() + 21) : QPoint(r.left() + 6, r.top() + 6));

    // A playing scene shows its running time, which changes from tick to tick and is painted over
    // this picture on repaint. The fixed length would lie under it, so it is drawn only while the
    // scene is stopped.
    if (!bPlaying) {
        QRect time;
        GetTimeRect(name, time);
        painter->drawText(time, Qt::AlignRight | Qt::AlignVCenter, FormatTime(scene->loopLen));
    }
    if (scene->beatMode != 0) {
        painter->drawPixmap(marks.topLeft(), PageSkin::Icon16(ICON_BEAT));
        marks.translate(MARK_STEP, 0);
    }
    // The marks stop short of the live-options corner where they reach down to it.
    const QRect corner = listLiveOptRects.at(i);
    DrawTriggers(painter, scene->trigger, marks, marks.bottom() >= corner.top() ? corner.left() - 2 : r.right() - 2);

    QRect q = Mark(listBottomRects.at(i).topLeft());
    painter->drawPixmap(q.topLeft(), PageSkin::Icon16(scene->priority == 0 ? ICON_HTP : ICON_LTP));
    q.translate(MARK_STEP, 0);
    QRect fadeIn;
    QRect fadeOut;
    // The position before GetFadingRects moves q tells which marks got room. Say q enters at x =
    // 23: fadeOut still at 23 means no fade-in mark stands before it, fadeOut at 40 means one
    // does. In the same way, q left at fadeOut's own x means there is no fade-out mark.
    const QRect before = q;
    GetFadingRects(scene, q, fadeIn, fadeOut);
    // The marks show what GetFadingRects made room for.
    if (fadeOut.left() != before.left())
        painter->drawPixmap(fadeIn.topLeft(), PageSkin::Icon16(ICON_FADE_IN));
    if (q.left() != fadeOut.left())
        painter->drawPixmap(fadeOut.topLeft(), PageSkin::Icon16(ICON_FADE_OUT));
    // The range test also guards the four entries of JUMP_ICONS.
    if (scene->jumpMode >= 0 && scene->jumpMode <= 3)
        painter->drawPixmap(q.topLeft(), PageSkin::Icon16(JUMP_ICONS[scene->jumpMode]));
    // The step is taken even when no jump icon was drawn, so the loop mark keeps its place after
    // the fades.
    q.translate(MARK_STEP, 0);
    painter->drawPixmap(q.topLeft(), PageSkin::Icon16(ICON_LOOP));
    // MARK_SIZE and not MARK_STEP: the count starts right at the icon's edge, without the gap.
    q.translate(MARK_SIZE, 0);
    DrawLoops(painter, q, scene->loops);

    painter->drawPixmap(listLiveOptRects.at(i).topLeft(), PageSkin::Piece(PIECE_LIVE_OPTIONS));
}

// Layered like DrawScene, but bActive alone decides the lit look and there is no live-options
// corner. An active button with the skin's look gets no coloured frame, so its displayColor shows
// only while it is off.
void CPageWnd::DrawTriggerButton(QPainter* painter, int i, bool bActive)
{
    if (!pPage || i < 0 || i >= pPage->triggerButtons.size() || i >= listTriggerRects.size())
        return;
    CTriggerButton* button = pPage->triggerButtons.at(i);
    const QRect r = listTriggerRects.at(i);
    if (button->defaultButPic || button->noCustomPic) {
        if (bActive) {
            DrawButton(painter, r, PIECE_PLAYING, button->buttonSize);
        } else {
            DrawFrame(painter, r, button->displayColor);
            DrawButton(painter, r, PIECE_TRIGGER, button->buttonSize);
        }
    } else {
        painter->drawPixmap(r.adjusted(2, 2, -2, -2), bActive ? button->butPixmapDimmed : button->butPixmap);
    }
    if (!button->displayInfos)
        return;

    painter->setFont(fontButton);
    painter->setPen(PageSkin::Color(COLOR_TRIGGER_TEXT));
    // On a one-cell button the name leaves 36 pixels free on each side, which clears the icons
    // that end 31 pixels in from either edge.
    if (button->buttonSize == 0)
        painter->drawText(QRect(QPoint(r.left() + 36, r.top()), QPoint(r.right() - 36, r.bottom() - 16)),
                          Qt::AlignCenter, button->name);
    else
        painter->drawText(r, Qt::AlignCenter, button->name);
    // A QRect made of two points includes both, so left + 8 to left + 31 is 24 pixels wide.
    painter->drawPixmap(QRect(QPoint(r.left() + 8, r.top() + 8), QPoint(r.left() + 31, r.top() + 31)),
                        PageSkin::Icon24(ICON24_TRIGGER));
    if (button->mode == CTriggerButton::MODE_START_STOP)
        painter->drawPixmap(QRect(QPoint(r.right() - 31, r.top() + 8), QPoint(r.right() - 8, r.top() + 31)),
                            PageSkin::Icon24(ICON24_START_STOP));

    painter->setPen(Qt::black);
    QRect marks = Mark(QPoint(r.left() + 6, r.bottom() - 21));
    // The time trigger is not part of the binding that DrawTriggers reads, so its mark is drawn
    // here first and moves the binding's marks one step right.
    if (button->timeTrigger.bStart) {
        painter->drawPixmap(marks.topLeft(), PageSkin::Icon16(ICON_TIME));
        marks.translate(MARK_STEP, 0);
    }
    DrawTriggers(painter, button->trigger, marks, r.right() - 2);
}

// Works from the show's effect scenes, so it needs no page. The frame lies under the piece in both
// states, unlike a scene button's. A preset effect leaves through DrawPresetEffect and gets none
// of the bottom marks nor the live-options corner drawn below.
void CPageWnd::DrawEffect(QPainter* painter, int i, bool bPlaying)
{
    if (i < 0 || i >= m_show.effectScenes.size() || i >= listSceneRects.size())
        return;
    CEffectScene* scene = m_show.effectScenes.at(i);
    const QRect r = listSceneRects.at(i);
    const QRect name = listNameRects.at(i);
    DrawFrame(painter, r, PageSkin::Color(COLOR_BACKGROUND, Qt::darkGray));
    DrawButton(painter, r, bPlaying ? PIECE_PLAYING : PIECE_EFFECT, scene->buttonSize);

    painter->setFont(fontButton);
    painter->setPen(PageSkin::Color(COLOR_EFFECT_TEXT));
    if (scene->buttonSize == 0)
        painter->drawText(QRect(QPoint(name.left() + 30, name.top()), name.bottomRight()), Qt::AlignCenter,
                          scene->name);
    else
        painter->drawText(r, Qt::AlignCenter, scene->name);

    const QRect square(QPoint(name.left() + 2, name.top() + 2), QPoint(name.left() + 25, name.top() + 25));
    // Zero and up is an index into the 24-pixel icons. -1 draws an empty outlined square, for a
    // scene that cannot play or a type without a case here. -2 draws nothing, for a known type
    // whose kind or figure is out of range.
    int icon = -1;
    if (scene->CanPlay()) {
        // first() needs a non-empty list, so CanPlay must stay false for a scene without effects.
        const CEffect* effect = scene->effects.first();
        switch (effect->type) {
        case EFFECT_TRICHRO: icon = 0; break;
        case EFFECT_CURVE: icon = 1; break;
        case EFFECT_GRADIENT: icon = 2; break;
        case EFFECT_MATRIX_ANIM: icon = 3; break;
        case EFFECT_MATRIX_TEXT: icon = 4; break;
        case EFFECT_MATRIX_GIF: icon = 6; break;
        case EFFECT_MATRIX_VIDEO: icon = 7; break;
        case EFFECT_MATRIX_MEDIA: {
            const int kind = static_cast<const CMatrixMediaEffect*>(effect)->mediaType;
            // Kinds 0 to 2 give icons 5 to 7, so kinds 1 and 2 share the icons of the GIF and
            // video effects above.
            icon = kind >= 0 && kind <= 2 ? 5 + kind : -2;
            break;
        }
        case EFFECT_PANTILT: {
            const int figure = static_cast<const CPanTiltEffect*>(effect)->shapeType;
            // The figure picks its icon through the table: figure 3, for example, gives icon 17.
            icon = figure >= 0 && figure <= 8 ? FIGURE_ICONS[figure] : -2;
            break;
        }
        case EFFECT_PRESET:
            DrawPresetEffect(painter, static_cast<CPresetEffect*>(scene->effects.first()), i, bPlaying);
            return;
        default:
            break;
        }
    }
    if (icon >= 0) {
        painter->drawPixmap(square, PageSkin::Icon24(icon));
    } else if (icon == -1) {
        painter->save();
        painter->setPen(QColor(100, 100, 100));
        painter->setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel past the rectangle's width and height, so 23 x 23
        // is passed to stay inside the 24 x 24 square.
        painter->drawRect(square.adjusted(0, 0, -1, -1));
        painter->restore();
    }

    QRect q = Mark(listBottomRects.at(i).topLeft());
    painter->drawPixmap(q.topLeft(), PageSkin::Icon16(scene->priority == 0 ? ICON_HTP : ICON_LTP));
    q.translate(MARK_STEP, 0);
    QRect fadeIn;
    QRect fadeOut;
    GetFadingRects(scene, q, fadeIn, fadeOut);
    if (scene->fadeInTime > 0)
        painter->drawPixmap(fadeIn.topLeft(), PageSkin::Icon16(ICON_FADE_IN));
    if (scene->fadeOutTime > 0)
        painter->drawPixmap(fadeOut.topLeft(), PageSkin::Icon16(ICON_FADE_OUT));
    // Effects have no jump mark, so the loop icon comes straight after the fades.
    painter->drawPixmap(q.topLeft(), PageSkin::Icon16(ICON_LOOP));
    q.translate(MARK_SIZE, 0);
    DrawLoops(painter, q, scene->loops);

    painter->drawPixmap(listLiveOptRects.at(i).topLeft(), PageSkin::Piece(PIECE_LIVE_OPTIONS));
}

// Draws the icon of the single preset or channel type, or one common picture when either list has
// more than one entry. With one of each, the preset type wins; with neither, nothing is drawn, not
// even the track. The index i must be valid in effectScenes too, which DrawEffect has tested
// before it calls this.
void CPageWnd::DrawPresetEffect(QPainter* painter, CPresetEffect* effect, int i, bool)
{
    if (!effect || i < 0 || i >= listNameRects.size())
        return;
    const int presets = effect->presetTypes.size();
    const int channels = effect->channelTypes.size();
    // This pixmap is shared by all preset effects, so each path has to set it before it is drawn.
    // A failed load() leaves it null, and then nothing is painted instead of the icon of the
    // effect drawn before.
    QPixmap& icon = iconEffect();
    if (presets <= 1 && channels <= 1) {
        if (presets == 1)
            icon.load(GetPresetIconPath(PresetTypeOf(effect->presetTypes.first()), 2));
        else if (channels == 1)
            icon.load(GetChannelIconPath(ChannelTypeOf(effect->channelTypes.first()),
                                         pSkinManager ? pSkinManager->m_strChannelsPath : QString()));
        else
            return;
    } else {
        icon = PageSkin::Picture(PICTURE_MULTI_PRESETS);
    }
    const QRect name = listNameRects.at(i);
    const int size = m_show.effectScenes.at(i)->buttonSize == 0 ? 16 : 24;
    painter->drawPixmap(QRect(name.left() + 2, name.top() + 2, size, size), icon);

    if (!effect->cursor)
        return;
    // Only the track goes into the cached picture; the knob moves, so it is left to the repaint.
    // With a track from x = 10 to 133, the middle piece is stretched over 26 to 117 and the right
    // piece starts at 117. The middle is drawn last and takes that shared column.
    const QRect t = GetPresetEffectSliderRect(i, true);
    painter->drawPixmap(t.topLeft(), PageSkin::Slider(SLIDER_LEFT));
    painter->drawPixmap(t.right() - 16, t.top(), PageSkin::Slider(SLIDER_RIGHT));
    painter->drawPixmap(QRect(t.left() + 16, t.top(), t.right() - t.left() - 31, 24), PageSkin::Slider(SLIDER_MIDDLE));
}

// Draws one mark for each kind of binding that is set, in a fixed order and without holes for
// those that are not. Starting at x = 6 with right = 50, the marks take 6 to 21 and 23 to 38; a
// third would end at 55 and is left out.
void CPageWnd::DrawTriggers(QPainter* painter, const COBTrigger& trigger, QRect& rect, int right) const
{
    QRect p = Mark(rect.topLeft());
    // A mark that would run into what stands right of the marks (a scene's live-options
    // corner) is left out, and so are those after it.
    bool room = true;
    auto next = [&p, &room, right]() {
        // Runs after each mark drawn, so room always speaks of the place p stands on now. Once it
        // is false, no later mark is drawn and it stays false.
        p.translate(MARK_STEP, 0);
        room = p.right() <= right;
    };
    room = p.right() <= right;
    // Up to two characters are written into the mark: F1 is, F10 is not.
    if (room && (!trigger.strShortCut.isEmpty())) {
        painter->drawPixmap(p.topLeft(), PageSkin::Icon16(ICON_KEY));
        // Longer key names (F10, Space) do not fit: the key icon alone says it.
        if (trigger.strShortCut.size() <= 2) {
            painter->save();
            painter->setFont(fontShortcut());
            painter->setPen(Qt::black);
            painter->drawText(p, Qt::AlignCenter, trigger.strShortCut);
            painter->restore();
        }
        next();
    }
    // An input and an output binding share one icon, so a button with both shows a single MIDI
    // mark.
    if (room && (trigger.midiTrigger.eType >= 1 || trigger.midiOutTrigger.eType > 0)) {
        painter->drawPixmap(p.topLeft(), PageSkin::Icon16(ICON_MIDI));
        next();
    }
    if (room && (trigger.dmxTrigger.nMode > 0)) {
        painter->drawPixmap(p.topLeft(), PageSkin::Icon16(ICON_DMX));
        next();
    }
    if (room && (trigger.ucSaButton != 0)) {
        painter->drawPixmap(p.topLeft(), PageSkin::Icon16(ICON_SA_BUTTON));
        // DrawScene writes the loop count after this call, so its font and text colour must be
        // restored.
        painter->save();
        painter->setFont(fontShortcut());
        // The mark is light in every skin, as the key's: its number is black like the key's
        // name, whatever colour the button's texts take.
        painter->setPen(Qt::black);
        painter->drawText(p, Qt::AlignCenter, QString::number(trigger.ucSaButton));
        painter->restore();
        next();
    }
    // A remote or contact binding shows its icon without the number, unlike the button binding
    // above.
    if (room && (trigger.ucSaRemote != 0)) {
        painter->drawPixmap(p.topLeft(), PageSkin::Icon16(ICON_SA_REMOTE));
        next();
    }
    if (room && (trigger.ucSaContact != 0)) {
        painter->drawPixmap(p.topLeft(), PageSkin::Icon16(ICON_SA_CONTACT));
        next();
    }
    // Hands the caller the place after the last mark drawn, or the unchanged start when none was.
    rect.moveTopLeft(p.topLeft());
}
