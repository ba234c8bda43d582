// The arrangement of the panels: the order the show keeps, minimising into the strip and
// restoring from it, and moving a panel by dragging its title.

#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QScrollArea>
#include <QStringList>

#include <utility>

#include "frame/MainWndHost.h"
#include "live/ColorWnd.h"
#include "live/CustomChannelWnd.h"
#include "live/DimmerWnd.h"
#include "live/LiveButtonsWnd.h"
#include "live/LiveCommandsWnd.h"
#include "live/MiniCmdList.h"
#include "live/ReleaseButtonsWnd.h"
#include "live/SpeedWnd.h"
#include "show/CustomChannel.h"
#include "show/Show.h"

namespace {

// Must equal the number of panels FixedPanels returns, as the layout string starts with that many
// positions.
constexpr int kFixedPanels = 5;

} // namespace

void CLiveCommandsWnd::UpdateShow()
{
    // Empties the window before rebuilding it from the show. The strip's list and the drop target
    // are cleared while the custom panels still exist, since SetDropTarget switches off the old
    // target's highlight.
    HideStrip();
    m_pMiniList->Clear();
    SetDropTarget(nullptr);
    for (CLiveCmdWnd* panel : FixedPanels())
        m_pPanelRow->removeWidget(panel);
    for (CCustomChannelWnd* panel : m_listCustom) {
        m_pPanelRow->removeWidget(panel);
        // Deleted at once, unlike in RemoveCustomChannel, so UpdateShow must not be called from a
        // signal of one of these panels.
        delete panel;
    }
    m_listCustom.clear();

    const QStringList parts = m_show.liveCommandsLayout.split(QLatin1Char('|'));
    const int count = m_show.customChannels.size();
    // A layout fits only with one position for each panel: two custom channels need 7 parts. With
    // any other number the stored order is dropped and all panels go into the row in their default
    // order.
    if (parts.size() != kFixedPanels + count) {
        for (CLiveCmdWnd* panel : FixedPanels()) {
            m_pPanelRow->addWidget(panel);
            panel->show();
        }
        for (int i = 0; i < count; i++)
            AddCustomChannel(i, true);
        UpdateActivChannels();
        return;
    }

    QList<CLiveCmdWnd*> panels = FixedPanels();
    for (int i = 0; i < count; i++) {
        AddCustomChannel(i, false);
        // Keeps this list in step with the string: panel i belongs to part i.
        panels.append(m_listCustom.last());
    }
    // Positions are only compared: gaps and repeats in the string do no harm, and on a tie
    // the panel queued first (fixed before custom, lower index first) goes first.
    QList<std::pair<CLiveCmdWnd*, int>> queued;
    for (int i = 0; i < panels.size(); i++) {
        CLiveCmdWnd* panel = panels.at(i);
        // Text that is not a number reads as 0, so such a panel lands near the front of the row
        // instead of in the strip.
        const int position = parts.at(i).toInt();
        if (position < 0) {
            panel->hide();
            m_pMiniList->AddCmd(panel);
            ShowStrip();
        } else {
            queued.append({panel, position});
        }
    }
    // Takes the lowest position left each time. For "2|0|1|-1|3" the row becomes speed, dimmer,
    // colour, release, and the live buttons are in the strip.
    while (!queued.isEmpty()) {
        int best = 0;
        for (int i = 1; i < queued.size(); i++)
            if (queued.at(i).second < queued.at(best).second)
                best = i;
        CLiveCmdWnd* panel = queued.takeAt(best).first;
        m_pPanelRow->addWidget(panel);
        panel->show();
    }
    UpdateActivChannels();
}

// indexOf gives -1 for a panel that is not in the row, which is just what UpdateShow reads as
// minimised. With the colour minimised and the other fixed panels in their usual order the result
// is "-1|0|1|2|3".
QString CLiveCommandsWnd::SaveWidgetPositions()
{
    QStringList positions;
    for (CLiveCmdWnd* panel : FixedPanels())
        positions << QString::number(m_pPanelRow->indexOf(panel));
    for (CCustomChannelWnd* panel : m_listCustom)
        positions << QString::number(m_pPanelRow->indexOf(panel));
    return positions.join(QLatin1Char('|'));
}

CLiveCmdWnd* CLiveCommandsWnd::GetCmdWnd(int nType) const
{
    switch (nType) {
    case CLiveCmdWnd::TYPE_COLOR: return m_pColorWnd;
    case CLiveCmdWnd::TYPE_SPEED: return m_pSpeedWnd;
    case CLiveCmdWnd::TYPE_DIMMER: return m_pDimmerWnd;
    case CLiveCmdWnd::TYPE_LIVE_BUTTONS: return m_pLiveButtonsWnd;
    case CLiveCmdWnd::TYPE_RELEASE: return m_pReleaseButtonsWnd;
    default: break;
    }
    if (nType < 0 || nType >= m_show.customChannels.size() || nType >= m_listCustom.size())
        return nullptr;
    return m_listCustom.at(nType);
}

CLiveCmdWnd* CLiveCommandsWnd::GetTargetWnd(const QPoint& point) const
{
    QList<CLiveCmdWnd*> panels = FixedPanels();
    for (CCustomChannelWnd* panel : m_listCustom)
        panels.append(panel);
    // The row has to be asked as well: a hidden, minimised panel keeps its last geometry and could
    // otherwise be found under the pointer.
    for (CLiveCmdWnd* panel : panels)
        if (m_pPanelRow->indexOf(panel) >= 0 && panel->geometry().contains(point))
            return panel;
    return nullptr;
}

// ---- The strip ----

void CLiveCommandsWnd::ShowStrip()
{
    if (m_bStripShown)
        return;
    m_pScrollArea->show();
    m_bStripShown = true;
}

void CLiveCommandsWnd::HideStrip()
{
    m_pScrollArea->hide();
    m_bStripShown = false;
}

void CLiveCommandsWnd::OnMinimizeCmd(int nType)
{
    CLiveCmdWnd* panel = GetCmdWnd(nType);
    if (!panel)
        return;
    // Leaving the row is what marks the panel as minimised for saving, dropping and hit testing;
    // hiding alone would not.
    m_pPanelRow->removeWidget(panel);
    panel->hide();
    m_pMiniList->AddCmd(panel);
    ShowStrip();
    MainWndHost().SetModified();
}

void CLiveCommandsWnd::OnMaximizeCmd(int nType)
{
    CLiveCmdWnd* panel = GetCmdWnd(nType);
    if (!panel)
        return;
    // Expects the list to have dropped the entry before it sends maximize; the strip closes with
    // the last one.
    if (m_pMiniList->Count() == 0)
        HideStrip();
    // The panel returns at the end of the row, as its former place is not kept.
    m_pPanelRow->addWidget(panel);
    panel->show();
    MainWndHost().SetModified();
}

// ---- Dragging a panel ----

QMimeData* CLiveCommandsWnd::CreateDragData(int nType)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // Written as a fixed 32-bit integer, and dropEvent must read the same type back.
    stream << qint32(nType);
    auto* data = new QMimeData;
    data->setData(QLatin1String(DragFormat()), bytes);
    return data;
}

void CLiveCommandsWnd::OnStartDragging(int nType)
{
    auto* drag = new QDrag(this);
    // The drag object takes ownership of the data.
    drag->setMimeData(CreateDragData(nType));
    drag->setPixmap(m_dragPicture);
    dragRunner(drag);
}

void CLiveCommandsWnd::SetDropTarget(CLiveCmdWnd* target)
{
    // Move events come in quick succession over the same panel; an unchanged target is not touched
    // again. Otherwise the old highlight goes off before the new one comes on, so at most one
    // panel is lit.
    if (m_pDropTarget == target)
        return;
    if (m_pDropTarget)
        m_pDropTarget->SetHighlighted(false);
    m_pDropTarget = target;
    if (m_pDropTarget)
        m_pDropTarget->SetHighlighted(true);
}

void CLiveCommandsWnd::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(QLatin1String(DragFormat())))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CLiveCommandsWnd::dragMoveEvent(QDragMoveEvent* event)
{
    if (!event->mimeData()->hasFormat(QLatin1String(DragFormat()))) {
        SetDropTarget(nullptr);
        event->ignore();
        return;
    }
    // Null where no panel lies under the pointer; the highlight then goes out, and a drop there
    // moves the panel to the end of the row.
    SetDropTarget(GetTargetWnd(event->pos()));
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CLiveCommandsWnd::dragLeaveEvent(QDragLeaveEvent* event)
{
    SetDropTarget(nullptr);
    event->accept();
}

void CLiveCommandsWnd::dropEvent(QDropEvent* event)
{
    const QByteArray bytes = event->mimeData()->data(QLatin1String(DragFormat()));
    // The right to change the arrangement is asked only at the drop, so dragging and highlighting
    // go on without it and the drop is then ignored.
    if (event->mimeData()->hasFormat(QLatin1String(DragFormat())) &&
        MainWndHost().EnableAction(EA_CHANNELS_CONFIG)) {
        QDataStream stream(bytes);
        qint32 type = 0;
        stream >> type;
        DropCmd(type, event->pos());
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
    // Needed on both paths, as Qt sends no leave event after a drop and the highlight would stay.
    SetDropTarget(nullptr);
}

void CLiveCommandsWnd::DropCmd(int nType, const QPoint& point)
{
    CLiveCmdWnd* panel = GetCmdWnd(nType);
    // A minimised panel has no title to drag: data naming one comes from elsewhere.
    if (!panel || m_pPanelRow->indexOf(panel) < 0)
        return;
    CLiveCmdWnd* target = GetTargetWnd(point);
    // Dropping a panel on itself changes nothing, so the show is not flagged as modified.
    if (target == panel)
        return;
    // The panel must leave the row before the target's index is read. In a row A B C D, dropping A
    // on C removes A, finds C at 1 and inserts at 2, giving B C A D; an index read earlier would
    // put A after D.
    m_pPanelRow->removeWidget(panel);
    if (target)
        m_pPanelRow->insertWidget(m_pPanelRow->indexOf(target) + 1, panel);
    else
        m_pPanelRow->addWidget(panel);
    MainWndHost().SetModified();
}
