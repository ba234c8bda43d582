/*
 * Shows one side of the crossfade as a table, with m_pages and m_scenes as parallel lists indexed
 * by table row. m_side selects the scene fields to read and write, so the same code serves either
 * side. UpdateShow rebuilds the table from the rows stored in the scenes, with AddScene filling
 * each line; DropScene and MoveEntry change the order and write the rows back. m_dragRow is shared
 * state: it marks a drag of this list's own row and also decides whether AddScene inserts or
 * places.
 */
#include "live/FadingSceneList.h"

#include <QCheckBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QHeaderView>

#include <utility>

#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/Show.h"
#include "widgets/ComboFadeDelegate.h"
#include "widgets/SkinManager.h"
#include "widgets/TableCheckBox.h"
#include "widgets/OBHelpers.h"
#include "widgets/TimeBoxDelegate.h"

namespace {
const int kRowHeight = 20;
// A scene button of a page grid, and a row moved inside one list.
const char* const kSceneButton = "ob-scenebut";
const char* const kListRow = "ob-fadingrow";
const int kPlayingColor = 26;

int SceneCount(const CShow& show)
{
    int count = 0;
    for (const CPage* page : show.pages)
        count += page->scenes.size();
    return count;
}
} // namespace

CFadingSceneList::CFadingSceneList(CShow& show, bool bIn, QWidget* parent)
    : QTableWidget(0, NB_COLUMNS, parent), m_show(show), m_side{bIn}, m_delayDelegate(new CTimeBoxDelegate(this)),
      m_fadeDelegate(new CTimeBoxDelegate(this)), m_typeDelegate(new CComboFadeDelegate(this))
{
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    setAlternatingRowColors(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setDragDropMode(QAbstractItemView::DragDrop);
    QHeaderView* header = horizontalHeader();
    // Set before the check column is sized, because the header does not make a section smaller
    // than its minimum.
    header->setMinimumSectionSize(21);
    header->setDefaultSectionSize(120);
    // The name column a little narrower and the type column's own width small before it
    // stretches (the header never shrinks a stretched section below it): the five columns
    // then fit the fixed width without a scroll bar, the times and types uncut.
    header->resizeSection(COL_CHECK, 21);
    // With 21 for the check box, 112 for the name and 120 each for delay and fade, about 87 of the
    // 460 pixels remain for the type, less the frame.
    header->resizeSection(COL_NAME, 112);
    header->resizeSection(COL_TYPE, 60);
    header->setStretchLastSection(true);
    setFixedWidth(460);
    setItemDelegateForColumn(COL_DELAY, m_delayDelegate);
    setItemDelegateForColumn(COL_FADE, m_fadeDelegate);
    setItemDelegateForColumn(COL_TYPE, m_typeDelegate);
    UpdateLanguage();
}

void CFadingSceneList::UpdateLanguage()
{
    setHorizontalHeaderLabels({QString(), GetOBWord(1), GetOBWord(253), GetOBWord(m_side.in ? 326 : 327),
                               GetOBWord(125)});
    FitHeaderTexts(horizontalHeader());
}

// Null for a row without a box, such as a placeholder left by AddScene.
QCheckBox* CFadingSceneList::CheckBoxAt(int row) const
{
    auto* cell = qobject_cast<CTableCheckBox*>(cellWidget(row, COL_CHECK));
    return cell ? cell->m_pCheckBox : nullptr;
}

// The row selects the mode: negative appends, otherwise the scene is placed at that row, or
// inserted there while m_dragRow is set. Effects and scenes already held are ignored.
void CFadingSceneList::AddScene(CPage* page, CScene* scene, int row)
{
    if (!page || !scene || scene->IsEffect() || Holds(scene))
        return;
    if (row < 0) {
        row = m_scenes.size();
        m_pages.append(page);
        m_scenes.append(scene);
        setRowCount(m_scenes.size());
    } else if (m_dragRow < 0) {
        // Scenes arrive in page order, not row order, so the lists are padded with null entries.
        // Placing row 4 in a list of 2 adds rows 2 to 4 and fills the last; the others wait for
        // their scenes. Code reading m_scenes must therefore expect null.
        while (m_scenes.size() <= row) {
            m_pages.append(nullptr);
            m_scenes.append(nullptr);
        }
        m_pages[row] = page;
        m_scenes[row] = scene;
        setRowCount(m_scenes.size());
    } else {
        // Clamped so that a target past the end inserts as the last row.
        row = std::min(row, int(m_scenes.size()));
        m_pages.insert(row, page);
        m_scenes.insert(row, scene);
        insertRow(row);
    }
    setRowHeight(row, kRowHeight);

    auto* box = new QCheckBox;
    // Ticked before the signal is connected, otherwise filling the table would run OnCheckFade and
    // mark the show as modified.
    box->setChecked(m_side.Checked(scene));
    box->setProperty("checkfade", row);
    connect(box, &QCheckBox::stateChanged, this, &CFadingSceneList::OnCheckFade);
    setCellWidget(row, COL_CHECK, new CTableCheckBox(box));
    auto* check = new QTableWidgetItem;
    check->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    setItem(row, COL_CHECK, check);
    auto* name = new QTableWidgetItem;
    name->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    setItem(row, COL_NAME, name);
    // Needs the item already in the table, as SetNameCell looks it up by row.
    SetNameCell(row);
    setItem(row, COL_DELAY, new QTableWidgetItem(CScene::GetStrTime(m_side.Delay(scene))));
    setItem(row, COL_FADE, new QTableWidgetItem(CScene::GetStrTime(m_side.Fade(scene))));
    setItem(row, COL_TYPE, new QTableWidgetItem(GetOBWord(m_side.Dynamic(scene) ? 127 : 126)));
    // An insertion moved the rows below it: their boxes name their new rows.
    for (int r = row + 1; r < rowCount(); ++r)
        if (QCheckBox* below = CheckBoxAt(r))
            below->setProperty("checkfade", r);
}

void CFadingSceneList::DropScene(CPage* page, CScene* scene)
{
    if (!page || !scene || scene->IsEffect() || Holds(scene))
        return;
    // Read before the next line overwrites it. As the box is then created ticked, OnCheckFade does
    // not run, and the signal is sent from here instead.
    const bool wasUnchecked = !m_side.Checked(scene);
    m_side.Checked(scene) = true;
    AddScene(page, scene, -1);
    m_side.Listed(scene) = true;
    const int last = m_scenes.size() - 1;
    m_side.Row(scene) = last;
    emit sceneChecked(last, wasUnchecked);
    MainWndHost().SetModified();
}

void CFadingSceneList::UpdateShow(bool renumber)
{
    // Closes gaps: with rows A, B, C and B no longer listed, A gets 0 and C gets 1. This must come
    // before the lists are cleared, since they hold the current order.
    if (renumber) {
        int next = 0;
        for (CScene* scene : qAsConst(m_scenes))
            if (scene && m_side.Listed(scene))
                m_side.Row(scene) = next++;
    }
    setRowCount(0);
    m_pages.clear();
    m_scenes.clear();
    // A stored row can only be trusted within the show's scene count: a damaged row would
    // otherwise make the list grow without bound. Such rows, and a second scene claiming
    // a row already taken, follow the placed rows.
    const int bound = SceneCount(m_show);
    QList<std::pair<CPage*, CScene*>> late;
    for (CPage* page : qAsConst(m_show.pages))
        for (CScene* scene : qAsConst(page->scenes)) {
            if (!scene || !m_side.Listed(scene))
                continue;
            const int row = m_side.Row(scene);
            // In a show of 5 scenes, rows 0 to 4 are accepted and a stored 7 goes to the late
            // ones. Those are added after the loop, so they cannot take a row that a later scene
            // rightly claims.
            if (row < 0 || row >= bound || (row < m_scenes.size() && m_scenes.at(row)))
                late.append({page, scene});
            else
                AddScene(page, scene, row);
        }
    for (const auto& entry : qAsConst(late))
        AddScene(entry.first, entry.second, -1);
}

QColor CFadingSceneList::NameColor(int row) const
{
    CPage* page = m_pages.value(row);
    CScene* scene = m_scenes.value(row);
    // The playing colour wins over the scene's own; an invalid colour makes SetNameCell fall back
    // to the table's normal background.
    if (page && scene && page->HasPlayingScene(scene) && pSkinManager)
        return pSkinManager->m_listColors.value(kPlayingColor);
    return scene ? scene->displayColor : QColor();
}

void CFadingSceneList::SetNameCell(int row)
{
    QTableWidgetItem* cell = item(row, COL_NAME);
    CScene* scene = m_scenes.value(row);
    if (!cell || !scene)
        return;
    CPage* page = m_pages.value(row);
    cell->setText((page ? page->name : QString()) + QStringLiteral(" - ") + scene->name);
    const QColor color = NameColor(row);
    cell->setBackground(color.isValid() ? QBrush(color) : QBrush());
}

void CFadingSceneList::UpdateSceneName(CScene* scene)
{
    const int row = scene ? m_scenes.indexOf(scene) : -1;
    if (row >= 0)
        SetNameCell(row);
}

void CFadingSceneList::UpdateScenePage(CScene* scene, CPage* page)
{
    const int row = scene ? m_scenes.indexOf(scene) : -1;
    if (row < 0)
        return;
    m_pages[row] = page;
    SetNameCell(row);
}

// Swaps the pointer only; the cells keep their text until the name is updated or the table
// rebuilt.
void CFadingSceneList::UpdateScene(CScene* old, CScene* replacement)
{
    if (!old)
        return;
    for (int i = 0; i < m_scenes.size(); ++i)
        if (m_scenes.at(i) == old)
            m_scenes[i] = replacement;
}

void CFadingSceneList::UpdatePlayingScene(CScene* scene, bool playing)
{
    const int row = scene ? m_scenes.indexOf(scene) : -1;
    QTableWidgetItem* cell = row >= 0 ? item(row, COL_NAME) : nullptr;
    if (!cell)
        return;
    // Uses the state passed in, whereas NameColor asks the page whether the scene is playing.
    const QColor color = playing && pSkinManager ? pSkinManager->m_listColors.value(kPlayingColor) : scene->displayColor;
    cell->setBackground(color.isValid() ? QBrush(color) : QBrush());
}

void CFadingSceneList::RemoveScene(CScene* scene)
{
    if (!Holds(scene))
        return;
    // Unlisted first, so that UpdateShow leaves the scene out of both the numbering and the
    // rebuilt table. Its check mark is kept.
    m_side.Listed(scene) = false;
    m_side.Row(scene) = -1;
    UpdateShow(true);
}

void CFadingSceneList::OnCheckFade(int state)
{
    QObject* box = sender();
    // The row comes from the box's property, so code that moves rows must renumber the boxes or a
    // click would change another scene.
    const int row = box ? box->property("checkfade").toInt() : -1;
    CScene* scene = m_scenes.value(row);
    if (!scene)
        return;
    const bool checked = state == Qt::Checked;
    m_side.Checked(scene) = checked;
    emit sceneChecked(row, checked);
    MainWndHost().SetModified();
}

void CFadingSceneList::startDrag(Qt::DropActions)
{
    const int row = currentRow();
    if (!SceneAt(row))
        return;
    // Stays set while exec runs, so that the drag and drop handlers recognise the row as their
    // own.
    m_dragRow = row;
    auto* mime = new QMimeData;
    mime->setData(QLatin1String(kListRow), QByteArray::number(row));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->exec(Qt::MoveAction);
    m_dragRow = -1;
}

bool CFadingSceneList::Accepts(const QMimeData* data) const
{
    // The row format is not tested: a row dragged from another list sets that list's m_dragRow,
    // not this one's, and is refused.
    return m_dragRow >= 0 || (data && data->hasFormat(QLatin1String(kSceneButton)));
}

void CFadingSceneList::dragEnterEvent(QDragEnterEvent* event)
{
    if (Accepts(event->mimeData()))
        event->accept();
    else
        event->ignore();
}

void CFadingSceneList::dragMoveEvent(QDragMoveEvent* event)
{
    if (Accepts(event->mimeData()))
        event->accept();
    else
        event->ignore();
}

void CFadingSceneList::dragLeaveEvent(QDragLeaveEvent* event)
{
    event->accept();
}

void CFadingSceneList::dropEvent(QDropEvent* event)
{
    if (event->mimeData()->hasFormat(QLatin1String(kSceneButton))) {
        // The scene the pages window's grid holds as current, on the page it shows.
        IPageWnd* grid = m_show.links.pageWnd;
        DropScene(m_show.curPage, grid ? grid->GetCurScene() : nullptr);
        event->accept();
    } else if (m_dragRow >= 0 && MoveEntry(m_dragRow, rowAt(event->pos().y()))) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
    m_dragRow = -1;
}

// The row ends at the target's index in either direction. From A, B, C, D, moving 1 to 3 gives A,
// C, D, B, and moving 3 to 1 gives A, D, B, C.
bool CFadingSceneList::MoveEntry(int from, int target)
{
    CScene* scene = SceneAt(from);
    CPage* page = PageAt(from);
    if (!scene || target == from)
        return false;
    // Removed before it is added again, because AddScene returns early for a scene the list still
    // holds.
    m_pages.removeAt(from);
    m_scenes.removeAt(from);
    removeRow(from);
    const int drag = m_dragRow;
    // A value of 0 or more makes AddScene insert instead of overwriting the entry at the target;
    // the former value is put back afterwards.
    m_dragRow = std::max(0, from);
    AddScene(page, scene, target);
    m_dragRow = drag;
    for (int i = 0; i < m_scenes.size(); ++i) {
        // The new order is stored in the scenes, since UpdateShow rebuilds the table from these
        // rows.
        if (m_scenes.at(i))
            m_side.Row(m_scenes.at(i)) = i;
        if (QCheckBox* box = CheckBoxAt(i))
            box->setProperty("checkfade", i);
    }
    MainWndHost().SetModified();
    return true;
}
