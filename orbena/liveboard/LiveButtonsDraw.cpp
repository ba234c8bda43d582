// The panel's drawing: the background, the empty cells of a drag and each button's face with
// its name, marks and information line.

#include <QFontMetrics>
#include <QPainter>
#include <QPaintEvent>

#include "engine/Show.h"
#include "frame/ShowSkin.h"
#include "liveboard/LiveButtonsWnd.h"
#include "widgets/OBHelpers.h"
#include "widgets/SkinManager.h"

namespace orbena {

namespace {

// Pictures of "Icons_16x16.png".
enum {
    ICON_KEY = 40, ICON_SA_BUTTON = 41, ICON_SA_REMOTE = 43, ICON_SA_CONTACT = 44, ICON_FADE = 46,
    ICON_JUMP_STOP = 51, ICON_JUMP_PAUSE = 52, ICON_LOOP = 53, ICON_JUMP_SCENE = 54, ICON_JUMP_NEXT = 55,
    ICON_BEAT = 57, ICON_HTP = 58, ICON_MIDI = 62, ICON_DMX = 61
};
// Within each size's group of "Buttons.png": the drop target and the empty cell.
enum { FACE_DROP_TARGET = 3, FACE_EMPTY = 4 };
// The panel's background in the skin's colour table.
constexpr int COLOR_BACKGROUND = 25;
// The marks a button shows, one bit each.
enum {
    MARK_BEAT = 1, MARK_KEY = 2, MARK_MIDI = 4, MARK_DMX = 8, MARK_SA_BUTTON = 16, MARK_SA_REMOTE = 32,
    MARK_SA_CONTACT = 64, MARK_HTP = 128
};
constexpr int ICON = 16;
constexpr int MARK_STEP = 20;
// Between the marks row and the name, and the name and the information band.
constexpr int NAME_MARGIN = 2;

// Made once: a repaint builds no font.
const QFont& NameFont()
{
    static const QFont font(QStringLiteral("Arial"), 14);
    return font;
}
// The information line's room for the fade, between its picture and the loop picture, in
// the narrowest cell that shows it; a gap of 3 pixels is kept before the loop picture.
constexpr int FADE_ROOM = CLiveButtonsWnd::CELL_WIDTH - 101;

// Arial 12 where the fade's widest text fits its room; a family that runs wider is made
// smaller until it does, so the time is never cut.
QFont MakeInfoFont()
{
    QFont font(QStringLiteral("Arial"), 12);
    const QString widest = QStringLiteral("00:00:000");
    while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(widest) > FADE_ROOM - 3)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    return font;
}
const QFont& InfoFont()
{
    static const QFont font = MakeInfoFont();
    return font;
}
const QFont& MarkFont()
{
    static const QFont font(QStringLiteral("Arial"), 8);
    return font;
}

QPixmap Icon16(int index)
{
    if (!pSkinManager || index < 0 || index >= pSkinManager->m_listIcons16.size())
        return QPixmap();
    return pSkinManager->m_listIcons16.at(index);
}

QColor SkinColor(int index, const QColor& fallback)
{
    if (!pSkinManager || index < 0 || index >= pSkinManager->m_listColors.size())
        return fallback;
    return pSkinManager->m_listColors.at(index);
}

void DrawIcon(QPainter& p, int x, int y, int index)
{
    const QPixmap icon = Icon16(index);
    if (!icon.isNull())
        p.drawPixmap(x, y, icon);
}

} // namespace

int CLiveButtonsWnd::FaceGroup(int size)
{
    return size == LIVE_BUTTON_SMALL ? 0 : size == LIVE_BUTTON_MEDIUM ? 10 : 5;
}

bool CLiveButtonsWnd::SFace::operator==(const SFace& o) const
{
    return scene == o.scene && lit == o.lit && infos == o.infos && useDefaultPic == o.useDefaultPic
           && picKey == o.picKey && name == o.name && key == o.key && marks == o.marks && button == o.button
           && fade == o.fade && loops == o.loops && jumpMode == o.jumpMode;
}

CLiveButtonsWnd::SFace CLiveButtonsWnd::Describe(const CScene* scene, bool playing) const
{
    SFace what;
    what.scene = scene;
    what.lit = playing || scene->onOffPlaying;
    what.infos = scene->displayInfos;
    what.useDefaultPic = scene->useDefaultPic;
    what.picKey = what.lit ? scene->picSel.cacheKey() : scene->pic.cacheKey();
    what.name = scene->name;
    const COBTrigger& t = scene->trigger;
    what.key = t.strShortCut;
    what.marks = (scene->htp ? MARK_HTP : 0) | (scene->beatMode != 0 ? MARK_BEAT : 0)
                 | (!t.strShortCut.isEmpty() ? MARK_KEY : 0) | (t.midiTrigger.eType > 0 ? MARK_MIDI : 0)
                 | (t.dmxTrigger.nMode > 0 ? MARK_DMX : 0) | (t.ucSaButton != 0 ? MARK_SA_BUTTON : 0)
                 | (t.ucSaRemote != 0 ? MARK_SA_REMOTE : 0) | (t.ucSaContact != 0 ? MARK_SA_CONTACT : 0);
    what.button = t.ucSaButton;
    what.fade = scene->fade;
    what.loops = scene->loops;
    what.jumpMode = scene->jumpMode;
    return what;
}

const QPixmap& CLiveButtonsWnd::Face(int i)
{
    // Each button keeps its unlit and its lit face: a start, a stop or a jump only picks.
    while (m_faces.size() < 2 * m_listButtons.size())
        m_faces.append(SCachedFace());
    const int index = m_listButtons.at(i);
    const CScene* scene = SceneAt(index);
    const SFace what = Describe(scene, m_listPlaying.contains(index));
    SCachedFace& cached = m_faces[2 * i + (what.lit ? 1 : 0)];
    const QSize cell(m_iCellWidth, m_iCellHeight);
    if (cached.face.size() != cell || !(cached.what == what)) {
        if (cached.face.size() != cell)
            cached.face = QPixmap(cell);
        cached.face.fill(Qt::transparent);
        QPainter p(&cached.face);
        DrawFace(p, scene, what);
        cached.what = what;
    }
    return cached.face;
}

void CLiveButtonsWnd::DrawFace(QPainter& p, const CScene* scene, const SFace& what) const
{
    const QRect b(4, 4, m_iCellWidth - 8, m_iCellHeight - 8);
    scene->DrawButton(&p, b, eLiveButtonSize(m_iButtonSize), what.lit);
    if (!what.infos)
        return;
    const QRect t = b.adjusted(6, 6, -6, -6);
    const int middle = t.top() + t.height() / 2;
    p.setPen(Qt::black);
    p.setFont(NameFont());
    if (!m_bInfoDisplay) {
        QRect text = t;
        if (what.useDefaultPic)
            text.setBottom(middle + 5);
        p.drawText(text, Qt::AlignCenter, what.name);
        return;
    }
    if (what.marks == 0) {
        p.drawText(QRect(QPoint(t.left(), t.top()), QPoint(t.right(), middle + 5)), Qt::AlignCenter, what.name);
    } else {
        // The upper quarter is lower than the name's line: a name there stood against the
        // button's top rim. The marks, 16 pixels high, take the quarter instead, and the name
        // is centred in the room between them and the information band.
        const int lower = m_iButtonSize == LIVE_BUTTON_MEDIUM ? 5 : 0;
        const int quarter = (middle - t.top()) / 2;
        const QRect row(t.left() + 6, t.top() + lower, t.width() - 6, quarter);
        const int nameTop = row.bottom() + 1 + NAME_MARGIN;
        const int nameBottom = t.top() + t.height() - 20 - NAME_MARGIN;
        p.drawText(QRect(t.left(), nameTop, t.width(), nameBottom - nameTop), Qt::AlignCenter, what.name);
        DrawMarks(p, scene, row, what);
    }
    DrawInfoLine(p, scene, t);
}

void CLiveButtonsWnd::DrawMarks(QPainter& p, const CScene* scene, const QRect& row, const SFace& what) const
{
    const int y = row.top() + (row.height() - ICON) / 2;
    int x = row.left();
    p.setFont(MarkFont());
    const auto mark = [&](int bit, int icon, const QString& inside) {
        if (!(what.marks & bit))
            return;
        DrawIcon(p, x, y, icon);
        if (!inside.isEmpty())
            p.drawText(QRect(x, y, ICON, ICON), Qt::AlignCenter, inside);
        x += MARK_STEP;
    };
    mark(MARK_BEAT, ICON_BEAT, QString());
    mark(MARK_KEY, ICON_KEY, what.key);
    mark(MARK_MIDI, ICON_MIDI, QString());
    mark(MARK_DMX, ICON_DMX, QString());
    mark(MARK_SA_BUTTON, ICON_SA_BUTTON, QString::number(what.button));
    mark(MARK_SA_REMOTE, ICON_SA_REMOTE, QString());
    mark(MARK_SA_CONTACT, ICON_SA_CONTACT, QString());
    // HTP sits at the row's right end, whatever precedes it.
    if (what.marks & MARK_HTP)
        DrawIcon(p, row.right() + 1 - MARK_STEP, y, ICON_HTP);
}

void CLiveButtonsWnd::DrawInfoLine(QPainter& p, const CScene* scene, const QRect& t) const
{
    const int top = t.top() + t.height() - 20;   // the band's last row is T's last row
    const int iconY = top + (20 - ICON) / 2;
    const QRect band(t.left(), top, t.width(), 20);
    p.setFont(InfoFont());
    DrawIcon(p, t.left() + 6, iconY, ICON_FADE);
    const int x = t.left() + 22 + m_iCellWidth - 63;
    p.drawText(QRect(t.left() + 22, band.top(), x - 38 - (t.left() + 22), band.height()),
               Qt::AlignLeft | Qt::AlignVCenter, scene->GetStrFadeLive());
    const QRect count(x - 22, band.top(), 22, band.height());
    if (scene->loops < 1) {
        p.drawText(count, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("oo"));
    } else {
        static const int jumps[] = {ICON_JUMP_STOP, ICON_JUMP_PAUSE, ICON_JUMP_NEXT, ICON_JUMP_SCENE};
        if (scene->jumpMode >= 0 && scene->jumpMode < 4)
            DrawIcon(p, x, iconY, jumps[scene->jumpMode]);
        p.drawText(count, Qt::AlignLeft | Qt::AlignVCenter, QString::number(scene->loops));
    }
    DrawIcon(p, x - 38, iconY, ICON_LOOP);
}

void CLiveButtonsWnd::UpdateBackground()
{
    const QSize size(std::max(width(), 1), std::max(height(), 1));
    if (m_rendered.size() != size)
        m_rendered = QPixmap(size);
    m_rendered.fill(SkinColor(COLOR_BACKGROUND, Qt::darkGray));
    QPainter p(&m_rendered);
    if (m_bHasBackground && !m_background.isNull())
        DisplayPicture(&p, rect(), m_background, eDisplayMode(m_iPictureMode));
    if (m_bReady) {
        if (m_bDragging) {
            const QPixmap empty = GetShowSkinButton(FaceGroup(m_iButtonSize) + FACE_EMPTY);
            if (!empty.isNull())
                for (int y = 0; y + m_iCellHeight <= size.height(); y += m_iCellHeight)
                    for (int x = 0; x + m_iCellWidth <= size.width(); x += m_iCellWidth)
                        p.drawPixmap(x + 4, y + 4, empty);
        }
        for (int i = 0; i < m_listButtons.size() && i < m_listRects.size(); ++i)
            p.drawPixmap(m_listRects.at(i).topLeft(), Face(i));
    }
    p.end();
    update();
}

void CLiveButtonsWnd::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.drawPixmap(event->rect(), m_rendered, event->rect());
    if (m_bDragging && m_rcDropTarget.isValid()) {
        const QPixmap target = GetShowSkinButton(FaceGroup(m_iButtonSize) + FACE_DROP_TARGET);
        if (!target.isNull())
            p.drawPixmap(m_rcDropTarget.topLeft() + QPoint(4, 4), target);
    }
}

} // namespace orbena
