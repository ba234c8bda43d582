// What the steps window changes in the current scene: new, delete, cut, copy, paste,
// reverse, the times of one or several steps and the level copy of the offset dialog.

#include "scenes/StepsWnd.h"

#include <QApplication>
#include <QComboBox>
#include <QTime>

#include "engine/Scene.h"
#include "engine/Step.h"
#include "scenes/OffsetStepsDlg.h"
#include "scenes/StepsHost.h"
#include "scenes/StepsTableWnd.h"
#include "widgets/OBBoxHook.h"
#include "widgets/TimeStepDlg.h"

namespace orbena {

// Carries out the step edits asked for by buttons, keys, cell editors and the offset dialog. An
// edit usually takes Scene(), gives up if it is null, changes the scene, brings the table into
// line and lets SelectRow carry the new selection back; the length and the modified flag follow.
// The clipboard belongs to the show, not to the window, and owns the steps in it. ActivChanged
// passes a change of a program's channels on to the host, if there is one.
void CStepsWnd::ActivChanged()
{
    if (pStepsHost)
        pStepsHost->UpdateActivChannels();
}

void CStepsWnd::NewStep()
{
    CScene* scene = Scene();
    if (!scene)
        return;
    // After the current step, or at row 0 when there is none.
    const int row = CurrentRow() + 1;
    scene->AddStep(row, scene->curStep);
    m_busy = true;
    m_table->insertRow(row);
    m_busy = false;
    // Fills the new row before it is selected: a row without items would be missing from the
    // selection OnSelChanged reads.
    UpdateStepItems(scene, row);
    m_table->clearSelection();
    SelectRow(row);
    UpdateSceneLen();
    if (m_programs && scene->steps.size() == 1)
        ActivChanged();
    Modified();
}

void CStepsWnd::PasteSteps()
{
    CScene* scene = Scene();
    if (!scene || m_show.clipSteps.isEmpty())
        return;
    const int current = CurrentRow();
    // Pastes after the current step, or at the end if there is none. With row 2 current, three
    // steps go to rows 3, 4 and 5; row then stands at 6, so row - 1 selects the last one pasted.
    int row = current >= 0 ? current + 1 : scene->steps.size();
    for (CStep* step : m_show.clipSteps)
        scene->AddStep(row++, step);
    if (scene->program)
        scene->SwitchToProgram();
    UpdateScene(row - 1);
    UpdateSceneLen();
    if (m_programs)
        ActivChanged();
    Modified();
}

void CStepsWnd::RemoveSteps(bool bDelete)
{
    CScene* scene = Scene();
    if (!scene)
        return;
    m_busy = true;
    QList<int> removed;
    scene->RemoveSelectedSteps(removed, bDelete);
    // From the bottom up, so that the remaining indexes stay valid: with rows 1 and 3 removed,
    // taking out 1 first would move 3 to 2. This needs the list in ascending order.
    for (int i = removed.size() - 1; i >= 0; --i)
        m_table->removeRow(removed.at(i));
    m_busy = false;
    UpdateStepItems(scene, 0);
    // Selects the row above the first one removed, or row 0 if that was the top.
    SelectRow(removed.isEmpty() ? 0 : std::max(0, removed.first() - 1));
    // A program without steps has no active channels left.
    if (m_programs && scene->steps.isEmpty()) {
        scene->activChannels.Fill(0);
        ActivChanged();
    }
    UpdateSceneLen();
    Modified();
}

void CStepsWnd::DelSteps()
{
    RemoveSteps(true);
    Modified();
}

void CStepsWnd::ClearClipboard()
{
    qDeleteAll(m_show.clipSteps);
    m_show.clipSteps.clear();
}

void CStepsWnd::CutSteps()
{
    ClearClipboard();
    if (CScene* scene = Scene()) {
        // Takes the step pointers before RemoveSteps changes the selection. The false keeps the
        // steps from being deleted, as the clipboard now owns them.
        m_show.clipSteps = scene->selSteps;
        RemoveSteps(false);
    }
    UpdateToolBar();
    Modified();
}

void CStepsWnd::CopySteps()
{
    ClearClipboard();
    // Creates new steps: ClearClipboard deletes what the clipboard holds, which must never be
    // steps still in the scene.
    if (CScene* scene = Scene())
        for (const CStep* step : scene->selSteps)
            m_show.clipSteps.append(new CStep(scene, step));
    UpdateToolBar();
}

void CStepsWnd::TimeSteps()
{
    CScene* scene = Scene();
    if (!scene || !scene->curStep)
        return;
    CTimeStepDlg dialog(scene->curStep->fade, scene->curStep->wait, this);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (TimeDialogGeometry().isValid())
        dialog.setGeometry(TimeDialogGeometry());
    dialog.show();
    dialog.activateWindow();
    const int result = RunOBBox(dialog, COBBoxInfo{OB_BOX_DIALOG, dialog.windowTitle(), QString()});
    // Remembered after a cancel as well.
    TimeDialogGeometry() = dialog.geometry();
    if (result != QDialog::Accepted)
        return;
    const int fade = dialog.FadeTime();
    int hold = dialog.HoldTime();
    // A step never gets zero for both times here; the hold becomes 40 ms.
    if (fade == 0 && hold == 0)
        hold = MIN_HOLD;
    // The dialog opens with the current step's times, but its result goes to every selected step.
    for (CStep* step : scene->selSteps) {
        step->fade = fade;
        step->wait = hold;
    }
    UpdateStepItems(scene, 0);
    UpdateSceneLen();
    Modified();
}

void CStepsWnd::InvertSteps()
{
    CScene* scene = Scene();
    if (!scene || scene->selSteps.size() < 2)
        return;
    int insertAt = scene->steps.size();
    // Kept in descending order of position; equal positions keep their recording order.
    QList<QPair<int, CStep*>> work;
    // Each position is looked up after the earlier steps were taken out. For A, B, C at the top,
    // selected in that order, each is found at 0 and work holds A, B, C.
    for (CStep* step : scene->selSteps) {
        const int pos = scene->steps.indexOf(step);
        if (pos < 0)
            continue;
        insertAt = std::min(insertAt, pos);
        scene->steps.removeAt(pos);
        int at = 0;
        while (at < work.size() && work.at(at).first >= pos)
            ++at;
        work.insert(at, qMakePair(pos, step));
    }
    // Inserting at the same place pushes the earlier ones down, so A, B, C come back as C, B, A.
    for (const auto& entry : work)
        scene->steps.insert(insertAt, entry.second);
    UpdateScene(insertAt);
    Modified();
}

void CStepsWnd::OffsetSteps()
{
    CScene* scene = Scene();
    // One dialog serves all steps windows, so nothing happens while one is open.
    if (!pStepsHost || pStepsHost->OffsetStepsDlg() || !scene || scene->selSteps.isEmpty())
        return;
    auto* dialog = new COffsetStepsDlg(m_show, this);
    pStepsHost->OffsetStepsDlg() = dialog;
    connect(dialog, &QDialog::accepted, this, &CStepsWnd::OnOffsetStepsOk);
    connect(dialog, &QDialog::rejected, this, &CStepsWnd::OnOffsetStepsCancel);
    dialog->show();
    dialog->activateWindow();
}

void CStepsWnd::OnOffsetStepsOk()
{
    COffsetStepsDlg* dialog = pStepsHost ? pStepsHost->OffsetStepsDlg() : nullptr;
    CScene* scene = Scene();
    if (dialog && scene && !scene->selSteps.isEmpty()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QApplication::processEvents();
        scene->CopyStepsContents(dialog->pFromUnivStart->currentIndex(), dialog->pFromAddrStart->currentIndex(),
                                 dialog->pFromUnivEnd->currentIndex(), dialog->pFromAddrEnd->currentIndex(),
                                 dialog->pToUnivStart->currentIndex(), dialog->pToAddrStart->currentIndex(),
                                 dialog->pToUnivEnd->currentIndex(), dialog->pToAddrEnd->currentIndex());
        m_busy = true;
        if (scene->program)
            ActivChanged();
        // Sends the changed levels to the output and refreshes the buttons, though the selection
        // itself is the same.
        OnSelChanged();
        m_busy = false;
        QApplication::restoreOverrideCursor();
        Modified();
    }
    // Closes the dialog even if nothing could be copied.
    OnOffsetStepsCancel();
}

void CStepsWnd::OnOffsetStepsCancel()
{
    if (!pStepsHost)
        return;
    // A reference to the host's pointer: setting it to null below is what lets OffsetSteps open a
    // new dialog.
    COffsetStepsDlg*& dialog = pStepsHost->OffsetStepsDlg();
    // Deleted once its own signal has returned.
    if (dialog)
        dialog->deleteLater();
    dialog = nullptr;
}

void CStepsWnd::SetStepTime(const QTime& time, bool fade)
{
    CScene* scene = Scene();
    CStep* step = scene ? scene->curStep : nullptr;
    if (!step)
        return;
    // Hours are ignored and the time is capped at 43 minutes: 45 minutes, 2700000 ms, becomes
    // 2580000. Only the current step changes, unlike in TimeSteps.
    const int ms = std::min<int>(time.minute() * 60000 + time.second() * 1000 + time.msec(), MAX_TIME);
    (fade ? step->fade : step->wait) = ms;
    if (step->fade == 0 && step->wait == 0)
        step->wait = MIN_HOLD;
    UpdateSceneLen();
    Modified();
}

void CStepsWnd::OnTimeFadeChanged(const QTime& time)
{
    SetStepTime(time, true);
}

void CStepsWnd::OnTimeWaitChanged(const QTime& time)
{
    SetStepTime(time, false);
}

// The cell's text is not read; the row and the totals below it are written again from the steps,
// so a capped time replaces the one typed.
void CStepsWnd::OnCelChanged(int row, int)
{
    if (m_busy)
        return;
    m_busy = true;
    UpdateStepItems(Scene(), row);
    m_busy = false;
}

} // namespace orbena
