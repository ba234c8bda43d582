// The presets panel's grid: a row of columns of two cells. A big control fills a column
// alone, two normal ones share it, and a spacer fills the empty half beside a normal one.
// The user rearranges the grid by drag and drop, minimising and the size toggle; every
// change is kept in the controls' presentation records so that the next panel for the same
// profiles puts each control back.
#include "presets/SelPresetsWnd.h"

#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include "frame/MainWndHost.h"
#include "presets/ChannelPresetCtrl.h"
#include "presets/ColorPresetCtrl.h"
#include "presets/MiniPresetList.h"
#include "presets/PanTiltPresetCtrl.h"
#include "show/Group.h"
#include "widgets/PaintedFace.h"

namespace {

// A spacer that leaves the grid may be the very one whose drop is running: it goes once
// the event is over.
void DiscardSpacer(QVBoxLayout* pColumn, CPresetCtrl* pSpacer)
{
    // The cell's pointer in m_listTop or m_listBottom is left as it is: the caller must clear or
    // overwrite it, or it would outlive the spacer.
    pColumn->removeWidget(pSpacer);
    // Deletion comes later, so the spacer is hidden now or it would still be seen in its old
    // place.
    pSpacer->hide();
    pSpacer->deleteLater();
}

constexpr int kMaxStoredColumn = 512;

bool HasDragFormat(const QMimeData* pData)
{
    return pData && pData->hasFormat(QString::fromLatin1(CPresetCtrl::kDragFormat));
}

} // namespace

// The stored column picks one of three ways: from 0 up the control goes back to its cell, below -1
// it goes to the strip, and at -1 or without a record it gets a new column at the end.
void CSelPresetsWnd::AddPreset(CPresetCtrl* pCtrl)
{
    CPresetConfig* config = pCtrl->GetConfig();
    int stored = config ? config->posX : -1;
    // A panel has fewer controls than a universe has channels: a column past that comes
    // from a damaged project, and would make that many empty columns first.
    if (stored >= kMaxStoredColumn)
        stored = -1;
    if (stored >= 0) {
        const bool bottom = config->posY == 1;
        QList<CPresetCtrl*>& cells = bottom ? m_listBottom : m_listTop;
        QList<CPresetCtrl*>& others = bottom ? m_listTop : m_listBottom;
        // The wanted cell may be taken by another control. The search then goes right along the
        // same row to the first cell that is empty or holds a spacer, making columns as needed:
        // with controls in columns 2 and 3, one stored in 2 lands in 4.
        int c = stored;
        CheckAvailableLayout(c);
        while (cells[c] && !cells[c]->IsSpacer())
            CheckAvailableLayout(++c);
        if (cells[c])
            DiscardSpacer(m_listColumns[c], cells[c]);
        cells[c] = pCtrl;
        if (bottom)
            m_listColumns[c]->addWidget(pCtrl);
        else
            m_listColumns[c]->insertWidget(0, pCtrl);
        // The first argument asks for a top spacer, so passing `bottom` fills the cell opposite
        // the control.
        if (pCtrl->GetDisplaySize() == CPresetCtrl::SIZE_NORMAL && !others[c])
            AddSpacer(bottom, c, pCtrl->width());
        // Null here means a big control alone in its column. Otherwise two cells share it, so both
        // must have the normal size and the greater width: 80 and 120 both become 120.
        if (CPresetCtrl* other = others[c]) {
            for (CPresetCtrl* ctrl : {pCtrl, other})
                if (ctrl->GetDisplaySize() != CPresetCtrl::SIZE_NORMAL)
                    ctrl->SetDisplaySize(CPresetCtrl::SIZE_NORMAL, true);
            const int width = qMax(pCtrl->width(), other->width());
            pCtrl->setFixedWidth(width);
            other->setFixedWidth(width);
        }
        return;
    }
    if (stored < -1) {
        m_pStrip->AddPreset(pCtrl);
        pCtrl->SetMinimized();
        return;
    }
    AddLayout(-1, pCtrl);
}

// Puts the control in the top cell of a new column; an index outside the grid, such as -1, means
// at the end.
void CSelPresetsWnd::AddLayout(int nColumn, CPresetCtrl* pCtrl)
{
    const int c = nColumn < 0 || nColumn > m_listColumns.size() ? m_listColumns.size() : nColumn;
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(pCtrl);
    // The three lists run in parallel and the main layout follows the same index, so a column has
    // to be inserted into all four at one position.
    m_listColumns.insert(c, column);
    m_listTop.insert(c, pCtrl);
    m_listBottom.insert(c, nullptr);
    m_pMainLayout->insertLayout(c, column);
    if (pCtrl->GetDisplaySize() == CPresetCtrl::SIZE_NORMAL)
        AddSpacer(false, c, pCtrl->width());
}

// Makes column nColumn exist, adding columns with two null cells up to it. Those that stay unused
// are left for RemoveEmptyLayouts.
void CSelPresetsWnd::CheckAvailableLayout(int nColumn)
{
    while (m_listColumns.size() <= nColumn) {
        auto* column = new QVBoxLayout;
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        m_pMainLayout->insertLayout(m_listColumns.size(), column);
        m_listColumns.append(column);
        m_listTop.append(nullptr);
        m_listBottom.append(nullptr);
    }
}

void CSelPresetsWnd::AddSpacer(bool bTop, int nColumn, int nWidth)
{
    if (nColumn < 0 || nColumn >= m_listColumns.size())
        return;
    // Spacer ids count down. GetPresetCtrl searches the grid only for ids below -4000, so the
    // counter has to stay under that.
    auto* spacer = new CPresetCtrl(m_nNextSpacerId--, nullptr, CHANNEL_UNDEF, 0, false, false, this);
    spacer->setFixedWidth(nWidth);
    spacer->setMinimumHeight(CPresetCtrl::NORMAL_HEIGHT);
    // The sole connection: a spacer is a place to drop on and can't be dragged, minimised or
    // resized.
    connect(spacer, &CPresetCtrl::dropPreset, this, &CSelPresetsWnd::OnDropPreset);
    if (bTop) {
        m_listTop[nColumn] = spacer;
        m_listColumns[nColumn]->insertWidget(0, spacer);
    } else {
        m_listBottom[nColumn] = spacer;
        m_listColumns[nColumn]->addWidget(spacer);
    }
    spacer->show();
}

// Takes the control out of its cell and notes in `param` where it was; placing it again is up to
// the caller. A real neighbour gets a spacer beside it, while a column with nothing else but a
// spacer goes away, which moves the columns to its right down by one. If that spacer is the drop
// target, the column stays with one null cell for OnDropPreset to fill.
void CSelPresetsWnd::TakeWidget(CPresetCtrl* pCtrl, CPresetCtrl* pTarget, dropPresetParam& param)
{
    int c = TopColumnOf(pCtrl);
    const bool top = c >= 0;
    if (!top)
        c = BottomColumnOf(pCtrl);
    // A control outside the grid leaves `param` untouched.
    if (c < 0)
        return;
    QList<CPresetCtrl*>& own = top ? m_listTop : m_listBottom;
    QList<CPresetCtrl*>& others = top ? m_listBottom : m_listTop;
    CPresetCtrl* rest = others[c];
    param.nColumn = c;
    param.bTop = top;
    param.pOther = rest;
    m_listColumns[c]->removeWidget(pCtrl);
    own[c] = nullptr;
    if (rest && !rest->IsSpacer()) {
        AddSpacer(top, c, rest->width());
    } else if (rest && rest != pTarget) {
        // The spacer is on its way out, so the caller must not get it as the neighbour to resize.
        param.pOther = nullptr;
        DiscardSpacer(m_listColumns[c], rest);
        others[c] = nullptr;
        RemoveLayout(c);
    } else if (!rest) {
        RemoveLayout(c);
    }
}

void CSelPresetsWnd::RemoveLayout(int nColumn)
{
    if (nColumn < 0 || nColumn >= m_listColumns.size())
        return;
    QVBoxLayout* column = m_listColumns.takeAt(nColumn);
    // removeItem hands the layout back without deleting it. Deleting it then leaves the widgets
    // alone, as they belong to the panel.
    m_pMainLayout->removeItem(column);
    delete column;
    if (nColumn < m_listTop.size())
        m_listTop.removeAt(nColumn);
    if (nColumn < m_listBottom.size())
        m_listBottom.removeAt(nColumn);
}

void CSelPresetsWnd::RemoveEmptyLayouts()
{
    // From the last column down, so that a removal doesn't shift those still to be checked.
    for (int c = m_listColumns.size() - 1; c >= 0; c--)
        if (!m_listTop.value(c) && !m_listBottom.value(c))
            RemoveLayout(c);
}

void CSelPresetsWnd::SaveWidgetPositions()
{
    // Empty columns go first, so the stored numbers run from 0 without gaps.
    RemoveEmptyLayouts();
    for (int c = 0; c < m_listColumns.size(); c++)
        for (int row = 0; row < 2; row++)
            if (CPresetCtrl* ctrl = (row == 0 ? m_listTop : m_listBottom).value(c))
                if (CPresetConfig* config = ctrl->GetConfig()) {
                    config->posX = c;
                    // Row 1 is the bottom, as AddPreset reads it back.
                    config->posY = row;
                }
    for (int i = 0; i < m_pStrip->GetCount(); i++)
        if (CPresetConfig* config = m_pStrip->GetPreset(i)->GetConfig())
            config->posX = -2;
    MainWndHost().SetModified();
}

// The id's range tells the kind of control, and its distance from the lower bound is the position
// in that kind's list: -1000 is the first master colour control, -999 the second, -2000 the first
// beam colour control. Ids below -4000 are looked up cell by cell, which is how spacers are found.
// An unknown id gives null.
CPresetCtrl* CSelPresetsWnd::GetPresetCtrl(int nId) const
{
    if (nId >= 0)
        return m_listChannelCtrls.value(nId);
    if (nId >= -1000)
        return m_listMasterColorCtrls.value(nId + 1000);
    if (nId >= -2000)
        return m_listColorCtrls.value(nId + 2000);
    if (nId >= -3000)
        return m_listMasterPanTiltCtrls.value(nId + 3000);
    if (nId >= -4000)
        return m_listPanTiltCtrls.value(nId + 4000);
    for (int c = 0; c < m_listColumns.size(); c++)
        for (CPresetCtrl* cell : {m_listTop.value(c), m_listBottom.value(c)})
            if (cell && cell->GetId() == nId)
                return cell;
    return nullptr;
}

// The result may be a spacer, and is null when the other cell is empty or the control is not in
// the grid.
CPresetCtrl* CSelPresetsWnd::GetNeighbour(CPresetCtrl* pCtrl)
{
    int c = TopColumnOf(pCtrl);
    if (c >= 0)
        return m_listBottom.value(c);
    c = BottomColumnOf(pCtrl);
    return c >= 0 ? m_listTop.value(c) : nullptr;
}

void CSelPresetsWnd::UpdateDraggingWidgetSizes(CPresetCtrl* pCtrl, CPresetCtrl* pOther)
{
    pCtrl->UpdateSize(true);
    if (pOther)
        pOther->UpdateSize(true);
}

// Goes column by column, top before bottom; spacers and the controls in the strip are left out.
QList<CPresetCtrl*> CSelPresetsWnd::PlacedCtrls() const
{
    QList<CPresetCtrl*> list;
    for (int c = 0; c < m_listColumns.size(); c++)
        for (CPresetCtrl* cell : {m_listTop.value(c), m_listBottom.value(c)})
            if (cell && !cell->IsSpacer())
                list.append(cell);
    return list;
}

// ---- User moves ----

void CSelPresetsWnd::OnStartDragging(int nType)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    // The id is all the drag carries; dropEvent reads it back as the same qint32.
    out << static_cast<qint32>(nType);
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(CPresetCtrl::kDragFormat), data);
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    if (!m_pixDrag.isNull())
        drag->setPixmap(m_pixDrag);
    // The panel may be destroyed while the drag runs, so the member is reset only if it still
    // exists.
    QPointer<CSelPresetsWnd> self(this);
    // Set before the drag starts, because dropEvent accepts no other id.
    m_iDraggedCtrl = nType;
    dragRunner(drag);
    if (self)
        m_iDraggedCtrl = NO_DRAG;
}

void CSelPresetsWnd::DropPreset(int nId, const QPoint&)
{
    CPresetCtrl* ctrl = GetPresetCtrl(nId);
    // A control in the strip has no cell to leave: it comes back only through the strip.
    if (!ctrl || ctrl->IsSpacer() || (TopColumnOf(ctrl) < 0 && BottomColumnOf(ctrl) < 0))
        return;
    dropPresetParam param;
    TakeWidget(ctrl, nullptr, param);
    // The size is read after TakeWidget, which may have removed the control's old column.
    AddLayout(m_listColumns.size(), ctrl);
    UpdateDraggingWidgetSizes(ctrl, param.pOther);
    SaveWidgetPositions();
}

// Dropped on a real control, the source gets a new column to the right of it; dropped on a spacer,
// it takes over the spacer's cell.
void CSelPresetsWnd::OnDropPreset(int nTypeSrc, int nTypeDest)
{
    if (nTypeSrc == nTypeDest)
        return;
    CPresetCtrl* src = GetPresetCtrl(nTypeSrc);
    CPresetCtrl* dest = GetPresetCtrl(nTypeDest);
    const auto placed = [this](const CPresetCtrl* ctrl) { return TopColumnOf(ctrl) >= 0 || BottomColumnOf(ctrl) >= 0; };
    if (!src || !dest || src->IsSpacer() || !placed(src) || !placed(dest))
        return;
    dropPresetParam param;
    TakeWidget(src, dest, param);
    if (!dest->IsSpacer()) {
        // Looked up only after TakeWidget, since columns may have moved: with the source alone in
        // column 1 and the target in 4, the target is now in 3 and the source goes into 4.
        int c = TopColumnOf(dest);
        if (c < 0)
            c = BottomColumnOf(dest);
        AddLayout(c + 1, src);
    } else {
        // A spacer's cell is half a column, so a big control has to shrink first.
        if (src->GetDisplaySize() != CPresetCtrl::SIZE_NORMAL)
            src->SetDisplaySize(CPresetCtrl::SIZE_NORMAL, true);
        int c = TopColumnOf(dest);
        const bool top = c >= 0;
        if (!top)
            c = BottomColumnOf(dest);
        // The source left the other cell of this very column: a spacer takes its place.
        if (param.pOther == dest) {
            // Dropping a control on the spacer below it thus swaps the two: the new spacer goes on
            // top and the control to the bottom.
            AddSpacer(!top, c, dest->width());
            param.pOther = nullptr;
        }
        DiscardSpacer(m_listColumns[c], dest);
        if (top) {
            m_listTop[c] = src;
            m_listColumns[c]->insertWidget(0, src);
        } else {
            m_listBottom[c] = src;
            m_listColumns[c]->addWidget(src);
        }
    }
    UpdateDraggingWidgetSizes(src, param.pOther);
    SaveWidgetPositions();
}

void CSelPresetsWnd::OnMinimizePreset(int nType)
{
    CPresetCtrl* ctrl = GetPresetCtrl(nType);
    if (!ctrl || ctrl->IsSpacer() || (TopColumnOf(ctrl) < 0 && BottomColumnOf(ctrl) < 0))
        return;
    dropPresetParam param;
    TakeWidget(ctrl, nullptr, param);
    m_pStrip->AddPreset(ctrl);
    if (!m_bStripShown) {
        m_pStripArea->show();
        m_bStripShown = true;
    }
    SaveWidgetPositions();
}

void CSelPresetsWnd::OnMaximizePreset(int nType)
{
    CPresetCtrl* ctrl = GetPresetCtrl(nType);
    if (!ctrl || ctrl->IsSpacer())
        return;
    ctrl->Maximize();
    if (m_pStrip->GetCount() == 0) {
        m_pStripArea->hide();
        m_bStripShown = false;
    }
    // It returns in a new last column, not its former cell, because its stored column became -2
    // when it was put in the strip.
    AddLayout(-1, ctrl);
    SaveWidgetPositions();
}

void CSelPresetsWnd::OnResizePreset(int nType)
{
    CPresetCtrl* ctrl = GetPresetCtrl(nType);
    int c = ctrl ? TopColumnOf(ctrl) : -1;
    const bool top = c >= 0;
    if (ctrl && !top)
        c = BottomColumnOf(ctrl);
    // Also covers a null control, for which c is still -1, so `ctrl` can be used below.
    if (c < 0)
        return;
    QList<CPresetCtrl*>& others = top ? m_listBottom : m_listTop;
    // The control already has its new size here: a normal one needs its other cell filled, a big
    // one needs it empty.
    if (ctrl->GetDisplaySize() == CPresetCtrl::SIZE_NORMAL) {
        if (!others[c])
            AddSpacer(!top, c, ctrl->width());
    } else if (CPresetCtrl* other = others[c]) {
        // A big control stands alone: its neighbour moves to a column of its own.
        others[c] = nullptr;
        if (other->IsSpacer()) {
            DiscardSpacer(m_listColumns[c], other);
        } else {
            m_listColumns[c]->removeWidget(other);
            other->UpdateSize(false);
            AddLayout(c + 1, other);
        }
    }
    SaveWidgetPositions();
}

// ---- Drops on the empty area, and the panel's own picture ----

void CSelPresetsWnd::ClearDropIndicator()
{
    // Right and bottom lie before left and top, which paintEvent takes as nothing to draw.
    m_rcDrop = QRect(QPoint(0, 0), QPoint(-1, -1));
}

void CSelPresetsWnd::dragEnterEvent(QDragEnterEvent* event)
{
    if (HasDragFormat(event->mimeData()))
        event->accept();
    else
        event->ignore();
}

void CSelPresetsWnd::dragMoveEvent(QDragMoveEvent* event)
{
    if (!HasDragFormat(event->mimeData())) {
        ClearDropIndicator();
        update();
        event->ignore();
        return;
    }
    // The marked area starts behind the last column, where DropPreset will append the control;
    // without columns it covers the whole panel.
    int left = 0;
    if (!m_listColumns.isEmpty()) {
        CPresetCtrl* last = m_listTop.last() ? m_listTop.last() : m_listBottom.last();
        if (last)
            left = last->geometry().right() + 1;
    }
    m_rcDrop = QRect(QPoint(left, 0), QPoint(width() - 1, height() - 1));
    update();
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CSelPresetsWnd::dragLeaveEvent(QDragLeaveEvent* event)
{
    ClearDropIndicator();
    update();
    event->accept();
}

void CSelPresetsWnd::dropEvent(QDropEvent* event)
{
    ClearDropIndicator();
    update();
    if (!HasDragFormat(event->mimeData())) {
        event->ignore();
        return;
    }
    QDataStream in(event->mimeData()->data(QString::fromLatin1(CPresetCtrl::kDragFormat)));
    qint32 id = 0;
    in >> id;
    // A failed read leaves id at 0, which is a valid channel id, so the stream's status is tested
    // too. Comparing with m_iDraggedCtrl limits drops to a drag this panel started itself.
    if (in.status() != QDataStream::Ok || id != m_iDraggedCtrl || !MainWndHost().EnableAction(EA_PRESETS_CONFIG)) {
        event->ignore();
        return;
    }
    DropPreset(id, event->pos());
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CSelPresetsWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_rcDrop.left() <= m_rcDrop.right() && m_rcDrop.top() <= m_rcDrop.bottom())
        painter.fillRect(m_rcDrop, KitColor(4));
    DrawKitFrame(painter, QPoint(0, 0), QPoint(width() - 2, height() - 2), KitColor(12));
}
