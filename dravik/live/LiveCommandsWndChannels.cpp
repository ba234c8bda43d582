// The custom channels: adding, editing and removing them through their dialog, and the
// mode controls of the plain channels following what is being edited.

#include <QHBoxLayout>
#include <QMessageBox>

#include "customchannels/AddChannelDlg.h"
#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "live/CustomChannelWnd.h"
#include "live/LiveCommandsWnd.h"
#include "playback/Scene.h"
#include "show/CustomChannel.h"
#include "show/Show.h"
#include "widgets/OBBoxHook.h"
#include "widgets/OBMessageBox.h"
#include "widgets/PresetModeCtrl.h"
#include "widgets/ToolBarDragDrop.h"

namespace {

enum { WORD_WARNING = 71, WORD_REMOVE = 382 };

// True only when the user accepts. Adding and editing both stop on any other result, before the
// show is flagged as modified.
bool RunChannelDialog(CAddChannelDlg& dialog)
{
    dialog.setWindowModality(Qt::ApplicationModal);
    return RunOBBox(dialog, {OB_BOX_DIALOG, dialog.windowTitle(), QString()}) == QDialog::Accepted;
}

} // namespace

// A null channel opens the dialog for a new one. Once appended, the channel belongs to the show's
// list, from which RemoveCustomChannel later takes and deletes it.
void CLiveCommandsWnd::OnAddCustomChannel()
{
    CAddChannelDlg dialog(nullptr, this);
    if (!RunChannelDialog(dialog) || !dialog.pChannel)
        return;
    m_show.customChannels.append(dialog.pChannel);
    // The channel must be in the list before its panel is made, as the panel looks it up by index:
    // with three channels before, the new one has index 3.
    AddCustomChannel(m_show.customChannels.size() - 1, true);
    MainWndHost().SetModified();
}

// Index i is both the channel's place in the show and the panel's type number, so panels have to
// be added in channel order. With bAddToRow false the panel is left out of the row, and UpdateShow
// puts it there or in the strip.
void CLiveCommandsWnd::AddCustomChannel(int i, bool bAddToRow)
{
    auto* panel = new CCustomChannelWnd(m_show.customChannels.at(i), i, m_show, *m_host, this);
    connect(panel, &CCustomChannelWnd::remove, this, &CLiveCommandsWnd::OnRemoveCustomChannel);
    connect(panel, &CCustomChannelWnd::edit, this, &CLiveCommandsWnd::OnEditCustomChannel);
    ConnectPanel(panel);
    m_listCustom.append(panel);
    if (bAddToRow) {
        m_pPanelRow->addWidget(panel);
        panel->show();
    }
}

int CLiveCommandsWnd::SenderIndex() const
{
    // sender() is set only while a slot runs from a signal; on a direct call it is null and the
    // result is -1.
    const int n = std::min(m_show.customChannels.size(), m_listCustom.size());
    for (int i = 0; i < n; i++)
        if (m_listCustom.at(i) == sender())
            return i;
    return -1;
}

void CLiveCommandsWnd::OnEditCustomChannel()
{
    const int i = SenderIndex();
    if (i >= 0)
        EditCustomChannel(i);
}

// The index is not checked here, so the caller must pass a valid one. The dialog gets the show's
// own channel object, and after acceptance the panel is updated from that same object.
void CLiveCommandsWnd::EditCustomChannel(int i)
{
    CCustomChannel* channel = m_show.customChannels.at(i);
    CAddChannelDlg dialog(channel, this);
    if (!RunChannelDialog(dialog))
        return;
    m_listCustom.at(i)->Update(channel);
    MainWndHost().SetModified();
}

void CLiveCommandsWnd::OnRemoveCustomChannel()
{
    const int i = SenderIndex();
    // Any answer but Yes keeps the channel, and a sender that is not in the list raises no
    // question.
    if (i < 0 || OBQuestion(this, GetOBWord(WORD_WARNING), GetOBWord(WORD_REMOVE)) != QMessageBox::Yes)
        return;
    RemoveCustomChannel(i);
    MainWndHost().SetModified();
}

void CLiveCommandsWnd::RemoveCustomChannel(int i)
{
    if (i < 0 || i >= m_show.customChannels.size() || i >= m_listCustom.size())
        return;
    // The panel's own remove button is still inside its press: the panel goes at the next
    // turn of the event loop, hidden until then, as it must never show a deleted channel.
    CCustomChannelWnd* panel = m_listCustom.takeAt(i);
    // Forgotten here because a later SetDropTarget would switch off the highlight of a panel that
    // may be deleted by then.
    if (m_pDropTarget == panel)
        m_pDropTarget = nullptr;
    m_pPanelRow->removeWidget(panel);
    panel->hide();
    // A minimise signal still to come would carry the old type number, which after the renumbering
    // below can name a different panel.
    panel->disconnect(this);
    panel->deleteLater();
    delete m_show.customChannels.takeAt(i);
    // Type numbers must equal list indexes, as GetCmdWnd looks panels up by them. Removing index 1
    // of four turns types 2 and 3 into 1 and 2.
    for (int k = i; k < m_listCustom.size(); k++)
        m_listCustom.at(k)->SetType(k);
}

// ---- The plain channels' modes ----

void CLiveCommandsWnd::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    UpdateActivChannels();
}

void CLiveCommandsWnd::UpdateActivChannels()
{
    const QList<CCustomChannel*>& channels = m_show.customChannels;
    // Panels are reached by channel index below, so nothing is done while the show has more
    // channels than the window has panels.
    if (channels.isEmpty() || channels.size() > m_listCustom.size())
        return;
    const bool masks = m_show.links.IsMaskMode();
    const CScene* scene = m_show.editScene;
    const int universes = m_show.GetNbUniverses();
    // What one address counts as in what is being edited.
    const auto addressMode = [&](int u, int a) {
        // Mask mode takes precedence over an edited scene, and the live flags count only when
        // neither applies.
        if (masks)
            return m_show.maskFlags[u][a] ? CPresetModeCtrl::MODE_ON : CPresetModeCtrl::MODE_OFF;
        if (!scene)
            return m_show.liveFlags[u][a] ? CPresetModeCtrl::MODE_LIVE : CPresetModeCtrl::MODE_OFF;
        // The condition is the whole "or": an address is on if the scene holds it or if it is
        // flagged as edited.
        return scene->IsActivChannel(u, a) || m_show.editFlags[u][a] ? CPresetModeCtrl::MODE_ON
                                                                      : CPresetModeCtrl::MODE_OFF;
    };
    for (int i = 0; i < channels.size(); i++) {
        const CCustomChannel* channel = channels.at(i);
        if (channel->kind != CC_DMX)
            continue;
        // Every valid address of every entry together: one that differs from the first
        // makes the channel mixed, whichever entry holds it.
        int state = -1;
        // Entry j pairs one universe with its list of addresses; entries beyond the shorter of the
        // two lists have no partner and are left out.
        for (int j = 0; j < channel->universes.size() && j < channel->addresses.size(); j++) {
            const int u = channel->universes.at(j);
            if (u < 0 || u >= universes)
                continue;
            for (int a : channel->addresses.at(j)) {
                if (a < 0 || a >= CFlagTable::CHANNELS)
                    continue;
                const int mode = addressMode(u, a);
                // The first valid address sets the state. Once mixed it stays mixed, because
                // addressMode never returns the mixed mode: on, off, on ends as MODE_ON_OFF.
                if (state < 0)
                    state = mode;
                else if (state != mode)
                    state = CPresetModeCtrl::MODE_ON_OFF;
            }
        }
        CPresetModeCtrl* control = m_listCustom.at(i)->GetModeCtrl();
        // Left alone are channels without a valid address, controls that already show the state,
        // and controls in effect mode, which this refresh must not overwrite.
        if (state < 0 || control->m_nMode == state || control->m_nMode == CPresetModeCtrl::MODE_EFFECT)
            continue;
        control->m_nMode = state;
        control->update();
    }
}
