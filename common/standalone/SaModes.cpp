/*
 * Shows the chosen modes as a strip of places that the user fills, empties and reorders by menu
 * and drag. Each place holds a skin picture code, while the settings hold mode numbers, with 255
 * for an empty place. Init reads the settings into the places and writes the tidied result back.
 * User edits change m_places and then go through Sort, which closes gaps, stores the bytes by
 * Update and tells the owner window.
 */
#include "standalone/SaModes.h"

#include <QAction>
#include <QDrag>
#include <QDragEnterEvent>
#include <QLinearGradient>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

#include "frame/IniFile.h"
#include "frame/OBTranslate.h"
#include "standalone/SaPictures.h"
#include "standalone/StandAloneWnd.h"
#include "widgets/SkinManager.h"

namespace {

const char kMimeType[] = "ob-samode";
constexpr int kEmpty = -1;
constexpr unsigned char kNoMode = 255;
constexpr int kZones = 5;

// The modes in the add menu's order: number, picture and name word.
struct SModeRow
{
    int mode;
    eSaSkinRole picture;
    int word;
};
// There are as many places as rows here, so every mode fits once. The row order sets the menu
// order and need not follow the mode numbers.
const SModeRow kRows[CSaModes::NB_PLACES] = {
    {0, SA_ICON32_MODE_SCENES, 27}, {5, SA_ICON32_MODE_ZONES, 663}, {1, SA_ICON32_MODE_PAGES, 662},
    {2, SA_ICON32_MODE_COLORS, 113}, {3, SA_ICON32_MODE_SPEED, 111}, {4, SA_ICON32_MODE_DIMMER, 144},
};

const SModeRow* RowOfMode(int mode)
{
    const auto row = std::find_if(std::begin(kRows), std::end(kRows), [mode](const SModeRow& r) { return r.mode == mode; });
    return row != std::end(kRows) ? row : nullptr;
}

unsigned char* SettingsBytes() { return pIniFile ? pIniFile->m_ucSaModes : nullptr; }

// The skin's own pixmap (not a copy), so a painting shows which picture it drew.
QPixmap CodePixmap(int code) { return pSkinManager ? pSkinManager->m_listIcons32.value(code) : QPixmap(); }

} // namespace

CSaModes::CSaModes(CStandAloneWnd* owner, QWidget* parent) : QWidget(parent), m_owner(owner)
{
    // Gives m_places its full length, which Init relies on: it overwrites entries and adds none.
    for (const SModeRow& row : kRows)
        m_places.append(GetSaSkinIndex(row.picture));
    for (int i = 0; i < NB_PLACES; ++i)
        m_rects[i] = QRect(PLACE_SIZE * i, 0, PLACE_SIZE, PLACE_SIZE);
    setAcceptDrops(true);
    // Without tracking, move events would come only while a button is held, and the tips would not
    // show on hovering.
    setMouseTracking(true);
    dragRunner = [](QDrag* drag) { return drag->exec(Qt::MoveAction); };
}

int CSaModes::ModeCode(int mode)
{
    const SModeRow* row = RowOfMode(mode);
    return row ? GetSaSkinIndex(row->picture) : kEmpty;
}

// The reverse of ModeCode. It needs a different skin index for each picture: if two shared one,
// the earlier row's mode would be returned.
int CSaModes::CodeMode(int code)
{
    for (const SModeRow& row : kRows)
        if (GetSaSkinIndex(row.picture) == code)
            return row.mode;
    return kNoMode;
}

// Switching areas off drops the zones mode from the stored bytes too, since Init writes back what
// it kept. Switching them on again does not restore it, but the menu offers it once more.
void CSaModes::EnableAreas(bool areas)
{
    m_areas = areas;
    Init();
}

// Keeps the first of any duplicates, drops unknown modes and closes gaps. With areas off, bytes 0,
// 5, 5, 255, 1, 3 become modes 0, 1, 3 followed by empty places, and are stored that way.
void CSaModes::Init()
{
    std::fill(m_places.begin(), m_places.end(), kEmpty);
    const unsigned char* bytes = SettingsBytes();
    if (bytes) {
        QList<int> seen;
        int next = 0;
        for (int i = 0; i < NB_PLACES; ++i) {
            const int mode = bytes[i];
            if (seen.contains(mode))
                continue;
            seen.append(mode);
            if (mode > kZones || (mode == kZones && !m_areas))
                continue;
            m_places[next++] = ModeCode(mode);
        }
    }
    Update();
    update();
}

void CSaModes::Update()
{
    unsigned char* bytes = SettingsBytes();
    if (!bytes)
        return;
    for (int i = 0; i < NB_PLACES; ++i)
        bytes[i] = static_cast<unsigned char>(m_places[i] == kEmpty ? kNoMode : CodeMode(m_places[i]));
}

// Moves the held places to the front in their present order; it does not order them by mode. Held,
// empty, held becomes held, held, empty.
void CSaModes::Sort()
{
    QList<int> sorted;
    for (int code : m_places)
        if (code != kEmpty)
            sorted.append(code);
    while (sorted.size() < NB_PLACES)
        sorted.append(kEmpty);
    m_places = sorted;
    Update();
    if (m_owner)
        m_owner->EnableSaConfig(true);
}

QString CSaModes::TipFor(int place) const
{
    const unsigned char* bytes = SettingsBytes();
    if (place < 0 || place >= NB_PLACES || m_places[place] == kEmpty || !bytes)
        return QString();
    // The mode is read from the stored bytes rather than from the picture code, which works
    // because changes to the places are stored by Update.
    const SModeRow* row = RowOfMode(bytes[place]);
    return row ? GetOBWord(row->word) : QString();
}

// The menu deletes itself on closing, and mousePressEvent deletes it without resetting the
// pointer, so m_menu has to turn null by itself when its menu goes.
QMenu* CSaModes::NewMenu()
{
    delete m_menu;
    m_menu = new QMenu(this);
    m_menu->setAttribute(Qt::WA_DeleteOnClose);
    return m_menu;
}

void CSaModes::ShowMenu(const QPoint& position)
{
    QMenu* menu = NewMenu();
    for (const SModeRow& row : kRows) {
        const int code = GetSaSkinIndex(row.picture);
        if (m_places.contains(code) || (row.mode == kZones && !m_areas))
            continue;
        QAction* action = menu->addAction(QIcon(CodePixmap(code)), GetOBWord(row.word), this, &CSaModes::OnAddMode);
        // The action carries the picture code, the same value m_places holds, so OnAddMode can
        // store it unchanged.
        action->setData(code);
    }
    // popup() returns at once, so the target place must already be in m_menuPlace for the slot
    // that runs later.
    menu->popup(position);
}

// Sort may move the new mode: with two modes held, adding at the fifth place puts it in the third.
void CSaModes::OnAddMode()
{
    const auto* action = qobject_cast<const QAction*>(sender());
    if (m_menuPlace >= 0 && m_menuPlace < NB_PLACES && action)
        m_places[m_menuPlace] = action->data().toInt();
    Sort();
    update();
}

void CSaModes::OnRemoveMode()
{
    if (m_menuPlace >= 0 && m_menuPlace < NB_PLACES)
        m_places[m_menuPlace] = kEmpty;
    Sort();
    update();
}

int CSaModes::PlaceAt(const QPoint& position) const
{
    for (int i = 0; i < NB_PLACES; ++i)
        if (m_rects[i].contains(position))
            return i;
    return -1;
}

void CSaModes::mousePressEvent(QMouseEvent* event)
{
    const int place = PlaceAt(event->pos());
    if (place < 0)
        return;
    // The last remaining mode cannot be removed: the remove menu opens only if another place holds
    // one.
    bool othersHold = false;
    for (int i = 0; i < NB_PLACES; ++i)
        othersHold = othersHold || (i != place && m_places[i] != kEmpty);
    const bool holds = m_places[place] != kEmpty;
    // A menu of an earlier press goes, whether or not this one opens another.
    delete m_menu;
    if (event->button() == Qt::RightButton) {
        m_menuPlace = place;
        if (!holds) {
            ShowMenu(event->globalPos());
        } else if (othersHold) {
            QMenu* menu = NewMenu();
            menu->addAction(SaIcon(SA_ICON16_REMOVE), GetOBWord(43), this, &CSaModes::OnRemoveMode);
            menu->popup(event->globalPos());
        }
        return;
    }
    if (!holds) {
        m_menuPlace = place;
        ShowMenu(event->globalPos());
        return;
    }
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setData(QLatin1String(kMimeType), QByteArray());
    drag->setMimeData(data);
    drag->setPixmap(CodePixmap(m_places[place]));
    // Set before the drag runs, because dropEvent reads it while the runner is still waiting. The
    // mime data is empty and serves only to identify the drag by its format.
    m_dragSource = place;
    // After a drop on this strip dropEvent has already cleared the source. A cancelled or refused
    // drag has to be cleared here, or the place would stay highlighted.
    if (dragRunner(drag) != Qt::MoveAction) {
        m_dragSource = -1;
        update();
    }
}

void CSaModes::mouseMoveEvent(QMouseEvent* event)
{
    const QString tip = TipFor(PlaceAt(event->pos()));
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPos(), tip, this);
}

void CSaModes::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(QLatin1String(kMimeType)))
        event->accept();
    else
        event->ignore();
}

void CSaModes::dragMoveEvent(QDragMoveEvent* event)
{
    if (!event->mimeData()->hasFormat(QLatin1String(kMimeType))) {
        m_dropTarget = -1;
        event->ignore();
        return;
    }
    const int target = PlaceAt(event->pos());
    // Repaints only when the pointer enters another place, not on every move.
    if (target != m_dropTarget) {
        m_dropTarget = target;
        update();
    }
    event->accept();
}

void CSaModes::dragLeaveEvent(QDragLeaveEvent* event)
{
    if (m_dropTarget != -1) {
        m_dropTarget = -1;
        update();
    }
    event->accept();
}

void CSaModes::dropEvent(QDropEvent* event)
{
    // Only a place of this strip moves: the source is set by the press that started it.
    if (event->mimeData()->hasFormat(QLatin1String(kMimeType)) && m_dragSource >= 0 && m_dropTarget >= 0) {
        // Dropping on an empty place sends the mode behind the others: with A, B, C and an empty
        // fourth place, A dropped there gives B, C, A once Sort has closed the gap.
        std::swap(m_places[m_dragSource], m_places[m_dropTarget]);
        Sort();
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
    // Both ends are cleared after a refused drop as well, so no highlight remains and a later drop
    // cannot reuse an old source.
    m_dragSource = -1;
    m_dropTarget = -1;
    update();
}

void CSaModes::paintEvent(QPaintEvent*)
{
    static const QFont font(QStringLiteral("Arial"), 8);
    QPainter painter(this);
    painter.setFont(font);
    bool firstEmpty = true;
    for (int i = 0; i < NB_PLACES; ++i) {
        const QRect& r = m_rects[i];
        if (i == m_dragSource || i == m_dropTarget) {
            painter.fillRect(r, SaColor(SA_CLR_MODE_DROP));
        } else {
            QLinearGradient gradient(r.topLeft(), r.bottomRight());
            gradient.setColorAt(0, SaColor(SA_CLR_BUTTON_TOP));
            gradient.setColorAt(1, SaColor(SA_CLR_BUTTON_BOTTOM));
            painter.fillRect(r, gradient);
        }
        painter.setPen(SaColor(SA_CLR_FRAME));
        painter.drawRect(r.left(), r.top(), r.width() - 2, r.height() - 2);
        if (m_places[i] != kEmpty) {
            // Only the first empty place shows the add picture, since that is where Sort puts a
            // new mode; a press on another empty place opens the menu too.
            painter.drawPixmap(r.topLeft() + QPoint(8, 8), CodePixmap(m_places[i]));
        } else if (firstEmpty) {
            painter.drawPixmap(r.topLeft() + QPoint(8, 8), SaPixmap(SA_ICON32_ADD));
            firstEmpty = false;
        }
        painter.setPen(Qt::black);
        painter.drawText(r.adjusted(0, 0, -3, 0), Qt::AlignRight | Qt::AlignBottom, QString::number(i + 1));
    }
}
