/*
 * Draws the current group's sub-groups as buttons on a fixed grid and turns presses and drags into
 * edits, moves and selection signals. UpdateRects gives each sub-group a cell, the selection pass
 * decides which cells are lit, and UpdateBackground renders both into a cached pixmap that
 * painting just copies. The rectangle, light and container lists are parallel, indexed by
 * sub-group, so they must be rebuilt after the group changes and before the selection is worked
 * out. The menu, the editor and the drag share the index of the last pressed button.
 */
#include "fixtureplan/SubGroupView.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include "plan/FixtureItem.h"
#include "fixtureplan/SubGroupOptionsDlg.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/Matrix.h"
#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "options/DravikIniFile.h"
#include "show/Group.h"
#include "show/Show.h"
#include "widgets/OBHelpers.h"
#include "widgets/SkinManager.h"

const char* const CSubGroupView::MIME_TYPE = "ob-subgroupbut";

namespace {
const int SKIN_BACKGROUND = 3;
const int SKIN_TEXT = 8;
const int BUTTON_DROP = 4;
const int BUTTON_EMPTY = 5;
const int BUTTON_FACE = 10;
const int BUTTON_SELECTED = 11;

QPixmap ButtonPicture(int n)
{
    return pSkinManager ? pSkinManager->m_listButtons.value(n) : QPixmap();
}

const QFont& ButtonFont()
{
    static const QFont font(QStringLiteral("Arial"), 8);
    return font;
}

// The options dialog's geometry, kept for the run.
QRect& EditGeometry()
{
    static QRect geometry;
    return geometry;
}
}

CSubGroupView::CSubGroupView(CShow& show, QWidget* parent) : QWidget(parent), m_show(show)
{
    setMinimumWidth(CELL_WIDTH);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAcceptDrops(true);
}

CSubGroupView::~CSubGroupView()
{
    delete m_pBackground;
}

CGroup* CSubGroupView::Group() const
{
    return m_show.curGroup;
}

bool CSubGroupView::ReleaseMode()
{
    // The cast is unchecked: a non-null pIniFile must really be a CDravikIniFile. With no ini
    // object the mode is off.
    const auto* ini = static_cast<CDravikIniFile*>(pIniFile);
    return ini && ini->m_bSubGroupsRelease;
}

void CSubGroupView::SetModified()
{
    m_show.mainWndFlags.modified = true;
}

// Width in whole cells, at least one: 250 pixels give 250 / 80 = 3, while 50 pixels are raised to
// 80 and give 1.
int CSubGroupView::GetNbButPerRow() const
{
    return std::max(width(), int(CELL_WIDTH)) / CELL_WIDTH;
}

void CSubGroupView::UpdateGroup()
{
    // The old index may name a different sub-group, or none, once the group has changed, so it is
    // forgotten.
    m_iPressed = -1;
    UpdateRects();
}

// Rebuilds the three parallel lists from the stored columns and rows. All lights go out here and
// stay out until UpdateSelection runs.
void CSubGroupView::UpdateRects()
{
    m_Rects.clear();
    m_ShownSelected.clear();
    m_Containing.clear();
    CGroup* group = Group();
    if (!group || group->subGroups.isEmpty()) {
        setMinimumSize(CELL_WIDTH, CELL_HEIGHT);
        UpdateBackground();
        return;
    }
    int right = CELL_WIDTH, bottom = CELL_HEIGHT;
    for (int i = 0; i < group->subGroups.size(); ++i) {
        CSubGroup* sub = group->subGroups.at(i);
        // A negative column or row means not placed yet. The group is asked to place it first,
        // because the rectangle below is computed from these fields.
        if (sub->column < 0 || sub->row < 0)
            group->InitSubGroupPos(i, GetNbButPerRow(), true);
        const QRect cell(sub->column * CELL_WIDTH, sub->row * CELL_HEIGHT, CELL_WIDTH, CELL_HEIGHT);
        m_Rects.append(cell);
        m_ShownSelected.append(false);
        m_Containing.append(-1);
        // The minimum size grows to the farthest cell: column 3, row 1 needs 4 * 80 = 320 by 2 *
        // 40 = 80 pixels.
        right = std::max(right, cell.left() + CELL_WIDTH);
        bottom = std::max(bottom, cell.top() + CELL_HEIGHT);
    }
    setMinimumSize(right, bottom);
    UpdateBackground();
}

// First pass of the beam-aware mode: a sub-group is lit when each of its fixtures is selected and
// has on at least the beams the sub-group wants. Wanted {1,0,1} accepts {1,1,1} and refuses
// {1,0,0}; a different beam count refuses too. With no fixtures it stays lit.
void CSubGroupView::UpdateFixturesSelection(CGroup* pGroup, int nSubGroup)
{
    const CSubGroup* sub = pGroup->subGroups.at(nSubGroup);
    m_ShownSelected[nSubGroup] = true;
    m_Containing[nSubGroup] = -1;
    for (int k = 0; k < sub->fixtures.size(); ++k) {
        const CFixture* f = sub->fixtures.at(k);
        const QList<bool>& own = f->selectedBeam.Beams();
        const QList<bool> wanted = sub->beams.value(k).Beams();
        bool ok = pGroup->selectedFixtures.contains(const_cast<CFixture*>(f)) && own.size() == wanted.size();
        for (int b = 0; ok && b < wanted.size(); ++b)
            if (wanted.at(b) && !own.at(b))
                ok = false;
        if (!ok) {
            m_ShownSelected[nSubGroup] = false;
            return;
        }
    }
}

// Second pass: puts out a lit sub-group that another lit one contains, and records which in
// m_Containing. Unlit ones are skipped as containers, so two that contain each other lose just one
// light, that of the lower index.
void CSubGroupView::UpdateSubGroupsSelection(CGroup* pGroup, int nSubGroup, int nCount)
{
    for (int j = 0; j < nCount; ++j) {
        if (j == nSubGroup || !m_ShownSelected.at(j))
            continue;
        if (pGroup->subGroups.at(j)->Contains(pGroup->subGroups.at(nSubGroup))) {
            m_ShownSelected[nSubGroup] = false;
            m_Containing[nSubGroup] = j;
            break;
        }
    }
    m_bAnySelected = m_bAnySelected || m_ShownSelected.at(nSubGroup);
}

void CSubGroupView::UpdateSelection()
{
    CGroup* group = Group();
    const int n = group ? std::min(group->subGroups.size(), m_Rects.size()) : 0;
    m_bAnySelected = false;
    if (!ReleaseMode()) {
        for (int i = 0; i < n; ++i) {
            bool all = true;
            for (CFixture* f : group->subGroups.at(i)->fixtures)
                all = all && group->selectedFixtures.contains(f);
            m_ShownSelected[i] = all;
            m_Containing[i] = -1;
            m_bAnySelected = m_bAnySelected || all;
        }
    } else {
        // Two separate loops, because containment is tested against the lights of the other
        // sub-groups, which must be settled first.
        for (int i = 0; i < n; ++i)
            UpdateFixturesSelection(group, i);
        for (int i = 0; i < n; ++i)
            if (m_ShownSelected.at(i))
                UpdateSubGroupsSelection(group, i, n);
    }
    UpdateBackground();
}

// Renders the whole picture anew at the widget's present size. An empty size leaves no pixmap,
// since a painter cannot open on one.
void CSubGroupView::UpdateBackground()
{
    delete m_pBackground;
    m_pBackground = nullptr;
    if (size().isEmpty()) {
        update();
        return;
    }
    m_pBackground = new QPixmap(size());
    m_pBackground->fill(PlanSkinColor(SKIN_BACKGROUND, Qt::lightGray));
    QPainter painter(m_pBackground);
    // During a drag the empty cells are laid out first, so that the buttons cover theirs and the
    // free places show.
    if (m_bDragging) {
        const QPixmap empty = ButtonPicture(BUTTON_EMPTY);
        for (int r = 0; r < height() / CELL_HEIGHT; ++r)
            for (int c = 0; c < width() / CELL_WIDTH; ++c)
                painter.drawPixmap(QRect(c * CELL_WIDTH, r * CELL_HEIGHT, CELL_WIDTH, CELL_HEIGHT), empty);
    }
    painter.setFont(ButtonFont());
    CGroup* group = Group();
    const int n = group ? std::min(m_Rects.size(), group->subGroups.size()) : 0;
    for (int i = 0; i < n; ++i) {
        const CSubGroup* sub = group->subGroups.at(i);
        const QRect& cell = m_Rects.at(i);
        if (m_ShownSelected.value(i)) {
            painter.drawPixmap(cell.topLeft(), ButtonPicture(BUTTON_SELECTED));
        } else {
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setPen(sub->color);
            painter.setBrush(sub->color);
            painter.drawRoundedRect(QRect(cell.left() + 2, cell.top() + 2, cell.width() - 5, cell.height() - 5), 4, 4);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.drawPixmap(cell.topLeft(), ButtonPicture(BUTTON_FACE));
        }
        painter.setPen(PlanSkinColor(SKIN_TEXT, Qt::black));
        // Text keeps 8 pixels from each edge, leaving 64 x 24. An unnamed sub-group shows its
        // one-based position, so index 0 reads 1.
        painter.drawText(cell.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWrapAnywhere,
                         sub->name.isEmpty() ? QString::number(i + 1) : sub->name);
    }
    painter.end();
    update();
}

// The drop target is drawn over the cached picture, so moving the drag needs just a repaint and no
// new pixmap.
void CSubGroupView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_pBackground)
        painter.drawPixmap(0, 0, *m_pBackground);
    if (m_bDragging && !m_DropTarget.isNull())
        painter.drawPixmap(m_DropTarget, ButtonPicture(BUTTON_DROP));
}

void CSubGroupView::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->pos();
    int hit = -1;
    for (int i = 0; i < m_Rects.size(); ++i) {
        if (m_Rects.at(i).contains(pos)) {
            hit = i;
            break;
        }
    }
    if (hit < 0)
        return;
    // Stored before the branches because Edit, Remove and StartDrag read the index from here. The
    // right button wins over the keys, and Ctrl over Shift.
    m_iPressed = hit;
    if (event->button() == Qt::RightButton) {
        auto* menu = new QMenu(this);
        // popup returns at once, so the menu lives on the heap and deletes itself when it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        QAction* edit = menu->addAction(GetOBWord(67), this, &CSubGroupView::Edit);
        QAction* remove = menu->addAction(GetOBWord(43), this, &CSubGroupView::Remove);
        if (pSkinManager) {
            edit->setIcon(pSkinManager->m_listIcons32.value(60));
            remove->setIcon(pSkinManager->m_listIcons16.value(21));
        }
        menu->popup(mapToGlobal(pos));
    } else if (event->modifiers() & Qt::ControlModifier) {
        Edit();
    } else if (event->modifiers() & Qt::ShiftModifier) {
        StartDrag(pos);
    } else {
        emit selectSubGroup(hit);
    }
}

void CSubGroupView::StartDrag(const QPoint& pos)
{
    auto* mime = new QMimeData;
    // The format name alone marks the drag; the payload is empty because the dragged button is
    // m_iPressed in this view.
    mime->setData(QString::fromLatin1(MIME_TYPE), QByteArray());
    m_bDragging = true;
    // Set before exec, which delivers dropEvent before it returns.
    m_bOwnDrag = true;
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    // Keeps the picture under the cursor where it was grabbed: a press at (170, 50) in the cell at
    // (160, 40) gives (10, 10).
    drag->setHotSpot(pos - m_Rects.at(m_iPressed).topLeft());
    drag->setPixmap(ButtonPicture(BUTTON_FACE));
    UpdateBackground();
    const Qt::DropAction result = drag->exec(Qt::MoveAction);
    m_bOwnDrag = false;
    // A drop this view accepts has already cleared the drag state in dropEvent; a cancelled or
    // refused one is cleaned up here.
    if (result != Qt::MoveAction) {
        m_DropTarget = QRect();
        m_bDragging = false;
        UpdateBackground();
    }
}

QRect CSubGroupView::TargetSquare(const QPoint& pt) const
{
    // Integer division truncates toward zero, so x = -5 would land in column 0 but for the sign
    // tests. In a view 200 wide, x = 170 gives the cell from 160 to 239, which sticks out and
    // returns null.
    const int column = pt.x() / CELL_WIDTH, row = pt.y() / CELL_HEIGHT;
    const QRect cell(column * CELL_WIDTH, row * CELL_HEIGHT, CELL_WIDTH, CELL_HEIGHT);
    return rect().contains(cell.bottomRight()) && pt.x() >= 0 && pt.y() >= 0 ? cell : QRect();
}

int CSubGroupView::FindItem(int nExcluded, const QRect& rc) const
{
    for (int i = 0; i < m_Rects.size(); ++i) {
        if (i == nExcluded || !m_Rects.at(i).intersects(rc))
            continue;
        // The first overlapping cell decides. Leaving out the dragged button makes its own cell
        // count as free.
        return m_Rects.at(i) == rc ? i : -2;
    }
    return -1;
}

void CSubGroupView::dragEnterEvent(QDragEnterEvent* event)
{
    if (!event->mimeData()->hasFormat(QString::fromLatin1(MIME_TYPE))) {
        event->ignore();
        return;
    }
    m_bDragging = true;
    UpdateBackground();
    event->accept();
}

void CSubGroupView::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(QString::fromLatin1(MIME_TYPE))) {
        // A cell that partly overlaps another button is given up as a target, so no mark shows
        // there. The move stays accepted even with no valid cell.
        m_DropTarget = TargetSquare(event->pos());
        if (!m_DropTarget.isNull() && FindItem(m_iPressed, m_DropTarget) == -2)
            m_DropTarget = QRect();
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        m_DropTarget = QRect();
        event->ignore();
    }
    update();
}

void CSubGroupView::dragLeaveEvent(QDragLeaveEvent* event)
{
    m_DropTarget = QRect();
    m_bDragging = false;
    UpdateBackground();
    event->accept();
}

void CSubGroupView::dropEvent(QDropEvent* event)
{
    m_DropTarget = QRect();
    m_bDragging = false;
    // Only a button this view is dragging moves: a drop from elsewhere names no button here.
    if (!m_bOwnDrag || !event->mimeData()->hasFormat(QString::fromLatin1(MIME_TYPE)) ||
        !MainWndHost().EnableAction(EA_BUTTONS_MOVE)) {
        UpdateBackground();
        event->ignore();
        return;
    }
    CGroup* group = Group();
    QRect target = TargetSquare(event->pos());
    if (group && m_iPressed >= 0 && m_iPressed < std::min(m_Rects.size(), group->subGroups.size()) &&
        !target.isNull()) {
        target.setSize(m_Rects.at(m_iPressed).size());
        const int column = target.left() / CELL_WIDTH, row = target.top() / CELL_HEIGHT;
        const int k = FindItem(m_iPressed, target);
        if (k == -2) {
            UpdateBackground();
            event->ignore();
            return;
        }
        CSubGroup* dragged = group->subGroups.at(m_iPressed);
        // The occupant takes the dragged button's old cell, which must be copied before it is
        // overwritten: dragging from column 0, row 0 onto a button at column 2, row 1 swaps the
        // two positions.
        if (k >= 0) {
            group->subGroups.at(k)->column = dragged->column;
            group->subGroups.at(k)->row = dragged->row;
        }
        dragged->column = column;
        dragged->row = row;
        SetModified();
    }
    // Reached with no valid target as well: nothing has moved then, and the drop is still
    // accepted.
    UpdateRects();
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CSubGroupView::AddSubGroup()
{
    CGroup* group = Group();
    if (!group || !group->AddSubGroup())
        return;
    UpdateGroup();
    UpdateSelection();
    SetModified();
}

void CSubGroupView::AddSingleFixtures()
{
    CGroup* group = Group();
    if (!group)
        return;
    for (CFixture* f : group->fixtures) {
        if (f->matrixId >= 0)
            continue;
        if (CSubGroup* sub = group->AddSubGroup(f))
            sub->name = f->name;
    }
    for (CMatrix* m : group->matrices) {
        if (CSubGroup* sub = group->AddSubGroup(m->fixtures))
            sub->name = QStringLiteral("Matrix #%1").arg(m->id);
    }
    UpdateGroup();
    UpdateSelection();
    SetModified();
}

void CSubGroupView::AddFixturesFamily()
{
    CGroup* group = Group();
    if (!group)
        return;
    QList<CFixture*> remaining = group->fixtures;
    // Each round takes out the fixtures that share the first one's profile, the first included, so
    // the list shrinks and the loop ends. Profiles A, B, A give {third, first}, then {second}.
    while (!remaining.isEmpty()) {
        CFixtureProfile* profile = remaining.first()->profile;
        QList<CFixture*> family;
        // Backwards, so takeAt does not shift the entries still to be looked at.
        for (int i = remaining.size() - 1; i >= 0; --i) {
            if (remaining.at(i)->profile == profile)
                family.append(remaining.takeAt(i));
        }
        // Fixtures with no profile form a family with an empty name, whose button then shows a
        // number.
        if (CSubGroup* sub = group->AddSubGroup(family))
            sub->name = profile ? profile->GetName() : QString();
    }
    UpdateGroup();
    UpdateSelection();
    SetModified();
}

void CSubGroupView::Remove()
{
    CGroup* group = Group();
    if (!group || m_iPressed < 0 || m_iPressed >= group->subGroups.size())
        return;
    group->RemoveSubGroup(m_iPressed);
    UpdateGroup();
    SetModified();
}

void CSubGroupView::RemoveSelected()
{
    CGroup* group = Group();
    if (group) {
        // From the end, since removing one shifts the later sub-groups and would put the flags out
        // of step with them.
        for (int i = std::min(m_ShownSelected.size(), group->subGroups.size()) - 1; i >= 0; --i)
            if (m_ShownSelected.at(i))
                group->RemoveSubGroup(i);
    }
    UpdateGroup();
    SetModified();
}

void CSubGroupView::Edit()
{
    CGroup* group = Group();
    if (!group || m_iPressed < 0 || m_iPressed >= group->subGroups.size())
        return;
    CSubGroupOptionsDlg dlg(group->subGroups.at(m_iPressed), this);
    dlg.setWindowModality(Qt::ApplicationModal);
    if (IsValidRect(EditGeometry()))
        dlg.setGeometry(EditGeometry());
    const int result = dlg.exec();
    // Kept on cancel too, so the next dialog opens where this one was left.
    EditGeometry() = dlg.geometry();
    if (result == QDialog::Accepted) {
        UpdateBackground();
        SetModified();
    }
}

void CSubGroupView::SwitchReleaseMode()
{
    if (auto* ini = static_cast<CDravikIniFile*>(pIniFile))
        ini->m_bSubGroupsRelease = !ini->m_bSubGroupsRelease;
    UpdateSelection();
}
