// The scene editor's step table, its selection and tool bar, the effect strip and the
// times edited in place.

#include "editors/EditSceneWnd.h"

#include <QApplication>
#include <QCursor>
#include <QHeaderView>
#include <QListWidgetItem>
#include <QMenu>
#include <QTableWidget>
#include <QTime>
#include <QToolButton>

#include "editors/EditSceneSkin.h"
#include "widgets/EffectsList.h"
#include "editors/MasksWnd.h"
#include "effects/Effect.h"
#include "frame/OBTranslate.h"
#include "pages/PagesHost.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "show/Group.h"
#include "show/Page.h"
#include "show/Show.h"
#include "widgets/OBMessageBox.h"
#include "widgets/TimeWidget.h"

namespace {

enum { WORD_EDIT = 67, WORD_EFFECTS = 95 };
enum { ROW_HEIGHT = 20, EFFECT_ROW_HEIGHT = 40 };
// A step that is neither faded nor held would take no time at all.
enum { MIN_HOLD = 40 };
const QColor kEffectRowColor(175, 175, 205);

// "mm'm' ss's' zzz"; from an hour on the minutes go on counting ("75m 30s 000"), where a
// time of day would have nothing to show.
QString StepTimeText(int ms)
{
    // A negative time shows as zero. 4530500 ms gives 75 minutes, 30 seconds and 500 ms: "75m 30s
    // 500".
    if (ms < 0)
        ms = 0;
    return QStringLiteral("%1m %2s %3")
        .arg(ms / 60000, 2, 10, QLatin1Char('0'))
        .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

QTableWidgetItem* TimeItem(int ms, bool editable)
{
    auto* item = new QTableWidgetItem(StepTimeText(ms));
    // Setting the flags outright drops the editable flag that a new table item has by default, so
    // totals and effect rows open no time editor.
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (editable)
        flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    return item;
}

// Fade plus hold of the steps first .. first + count - 1.
int RunTime(const CScene* scene, int first, int count)
{
    // The check against the list's size lets a count that runs past the last step simply end
    // there.
    int time = 0;
    for (int i = first; i < first + count && i < scene->steps.size(); ++i)
        time += scene->steps.at(i)->fadeTime + scene->steps.at(i)->waitTime;
    return time;
}

}

// ---- Opening ----

void CEditSceneWnd::SetScene(CPage* page, CScene* scene, bool bPlaying)
{
    // The order matters. m_bPlaying is set before the table is filled, because OnSelStepChanged
    // leaves the scene's selected steps alone while it is set. UpdateScene(true) empties the undo
    // list before AddUndoPoint stores the opening state as its first row, the one that undoing the
    // first change returns to. Room is asked for last, when the option rows have their final
    // texts.
    m_pPage = page;
    m_pScene = scene;
    m_bPlaying = bPlaying;
    pMasksPane->SetPagesHost(PagesHost());
    pMasksPane->SetScene(scene);
    UpdateLanguage();
    UpdateScene(true);
    UpdateSelection();
    UpdateEnableDmx();
    AddUndoPoint(UNDO_EDIT, QStringLiteral("Edit"));
    if (bPlaying)
        StartPlaying(false);
    else
        StopPlaying(false);
    AskForRoom();
}

void CEditSceneWnd::UpdateScene(bool bNew)
{
    // The flag is saved and put back rather than cleared, so that UpdateSteps, called from here,
    // does not end the quiet period of its caller.
    const bool wasUpdating = m_bUpdating;
    m_bUpdating = true;
    UpdateOptions();
    UpdateSteps(0);
    UpdateSceneLen();
    if (bNew) {
        // Table rows and snapshots are matched by position, so both are emptied together.
        // m_bUpdating is still set, which keeps OnSelUndoChanged from acting on the vanishing
        // rows.
        ReleaseUndo();
        pUndoTable->setRowCount(0);
    }
    m_iLastUndo = UNDO_NONE;
    m_bUpdating = wasUpdating;
}

// ---- Step table ----

void CEditSceneWnd::UpdateSteps(int iRow)
{
    // Filling the cells emits cellChanged. Without the flag, OnCelStepChanged would add an undo
    // point and start another rebuild from inside this one.
    const bool wasUpdating = m_bUpdating;
    m_bUpdating = true;
    pStepTable->clearContents();
    const int rows = m_pScene ? m_pScene->GetNbDisplaySteps() : 0;
    pStepTable->setRowCount(rows);
    // With no rows left there may be no selection signal, so the handler is called directly to
    // empty the scene's selected steps and update the tool bar.
    if (rows == 0) {
        OnSelStepChanged();
        m_bUpdating = wasUpdating;
        return;
    }
    int total = 0;
    for (int row = 0; row < rows; ++row) {
        const CStep* step = m_pScene->GetDisplayStep(row);
        int time = step->fadeTime + step->waitTime;
        if (step->effect) {
            const int first = m_pScene->GetDisplayStepIndex(row);
            // An effect shows as one row but covers several steps, up to the next row's first step
            // or the end of the scene. If the rows start at steps 0, 1 and 9 of 12, row 1 covers 8
            // steps and row 2 covers 3.
            const int count = (row + 1 < rows ? m_pScene->GetDisplayStepIndex(row + 1) : m_pScene->steps.size()) - first;
            // A loop length set on the effect wins over the summed times of its steps.
            time = step->effect->loopLength >= 1 ? step->effect->loopLength : RunTime(m_pScene, first, count);
        }
        SetStepItem(row, total, time);
    }
    // OnSelStepChanged does not test m_bUpdating, so the scene still follows this selection.
    SelectStep(iRow);
    m_bUpdating = wasUpdating;
}

// Fills one row and moves the running total on, so rows must be set from the top down. Steps of
// fade 1000, hold 2000 and fade 500, hold 500 give totals of 2000 and 3000, as the first fade is
// not counted. An effect of 5000 in row 0 whose first step fades for 1000 gives 4000.
void CEditSceneWnd::SetStepItem(int iRow, int& iTotal, int iTime)
{
    const CStep* step = m_pScene->GetDisplayStep(iRow);
    int height = ROW_HEIGHT;
    if (!step->effect) {
        pStepTable->setItem(iRow, 0, TimeItem(step->fadeTime, true));
        pStepTable->setItem(iRow, 1, TimeItem(step->waitTime, true));
        // The first step's fade opens the scene; it is no part of a pass.
        iTotal += iRow == 0 ? step->waitTime : step->fadeTime + step->waitTime;
    } else {
        const eEffect type = step->effect->type;
        auto* name = new QTableWidgetItem(QIcon(EditSceneSkin::EffectIcon(type)), EditSceneSkin::EffectName(type));
        name->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        auto* time = TimeItem(iTime, false);
        for (QTableWidgetItem* item : {name, time})
            item->setBackground(kEffectRowColor);
        pStepTable->setItem(iRow, 0, name);
        pStepTable->setItem(iRow, 1, time);
        iTotal += iTime - (iRow == 0 ? step->fadeTime : 0);
        height = EFFECT_ROW_HEIGHT;
    }
    pStepTable->setItem(iRow, 2, TimeItem(iTotal, false));
    pStepTable->verticalHeader()->setSectionResizeMode(iRow, QHeaderView::Fixed);
    pStepTable->setRowHeight(iRow, height);
}

void CEditSceneWnd::SelectStep(int iRow)
{
    // Clearing first drops a selection of several rows. The table selects whole rows, so making
    // column 0 current selects the rest of the row too; a row out of range leaves nothing
    // selected.
    pStepTable->clearSelection();
    if (iRow < 0 || iRow >= pStepTable->rowCount())
        OnSelStepChanged();
    else
        pStepTable->setCurrentCell(iRow, 0);
}

void CEditSceneWnd::OnSelStepChanged()
{
    // During play UpdateCurStep moves the table's selection to show the running step, and that
    // must not change which steps the user has selected in the scene.
    if (m_bPlaying || !m_pScene)
        return;
    m_pScene->ResetSelectedSteps();
    // A selected row delivers an item for each of its columns; counting column 0 alone adds the
    // step once.
    for (QTableWidgetItem* item : pStepTable->selectedItems())
        if (item->column() == 0)
            m_pScene->AddSelectedStep(item->row());
    m_show.UpdateDmxLevels(true);
    UpdateToolBar();
    // AddUndoPoint skips a change of the same type as the last one. Forgetting that type here
    // gives the next change its own undo row after a new selection.
    m_iLastUndo = UNDO_NONE;
}

void CEditSceneWnd::OnSelStepClicked(QTableWidgetItem* item)
{
    // The itemPressed signal does not say which button was used, so the mouse state is read here.
    if (!item || !(QApplication::mouseButtons() & Qt::RightButton) || !m_pScene || !m_pScene->curStep ||
        !m_pScene->curStep->effect)
        return;
    // popup() returns at once, so the menu must outlive this call; it deletes itself when it
    // closes.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("EditEffectMenu"));
    menu->addAction(QIcon(EditSceneSkin::Icon16(EditSceneSkin::ICON16_EDIT)), GetOBWord(WORD_EDIT), this,
                    &CEditSceneWnd::EditEffect);
    menu->popup(QCursor::pos());
}

void CEditSceneWnd::OnCelStepDoubleClicked(int, int)
{
    EditEffect();
}

void CEditSceneWnd::UpdateToolBar()
{
    const bool current = m_pScene && m_pScene->curStep;
    pAddBtn->setEnabled(m_pScene);
    for (QToolButton* button : {pRemoveBtn, pTimeBtn, pCutBtn, pCopyBtn, pCopyLiveBtn})
        button->setEnabled(current);
    // The copied steps are kept by the show, not by the scene, so pasting does not depend on a
    // current step here.
    pPasteBtn->setEnabled(!m_show.copiedSteps.isEmpty());
    pPlayBtn->setEnabled(m_pScene && m_pScene->CanPlay());
    IPagesHost* host = PagesHost();
    pRecordBtn->setEnabled(host && host->IsDmxInAvailable());
    pShowStepsBtn->setEnabled(current && m_pScene->curStep->effect);
}

void CEditSceneWnd::UpdateSceneLen()
{
    if (!m_pScene)
        return;
    // The length is updated before the time display and the play button read the scene, so both
    // follow an edited time.
    m_pScene->UpdateLen();
    pTimeWidget->UpdateTime(m_pScene->singlePassLen);
    pPlayBtn->setEnabled(m_pScene->CanPlay());
}

void CEditSceneWnd::UpdateCurStep(CScene* scene)
{
    // Ignores reports about another scene. A step without a row just leaves the table with nothing
    // selected.
    if (!m_bPlaying || !scene || scene != m_pScene)
        return;
    const int row = m_pScene->GetDisplayStepRow(m_pScene->curStep);
    pStepTable->clearSelection();
    if (row >= 0)
        pStepTable->selectRow(row);
}

// ---- Effects ----

void CEditSceneWnd::UpdateSelection()
{
    // Decides which effect kinds fit the selection. Gradient and trichro are always enabled, a
    // curve needs selected fixtures, and pan/tilt needs its channels on a beam or master. The
    // default case takes the matrix kinds, which need exactly one matrix selected and nothing else
    // with it.
    const CGroup* group = m_show.curGroup;
    const bool fixtures = group && !group->selectedFixtures.isEmpty();
    const bool panTilt = m_show.selection.beamPanTilt || m_show.selection.masterPanTilt;
    const bool matrix = group && group->selectedMatrices.size() == 1 && group->OnlyMatrixIsSelected();
    for (QListWidgetItem* item : qAsConst(effectItems)) {
        bool enabled = true;
        switch (item->data(Qt::UserRole).toInt()) {
        case EFFECT_GRADIENT:
        case EFFECT_TRICHRO: break;
        case EFFECT_CURVE: enabled = fixtures; break;
        case EFFECT_PANTILT: enabled = panTilt; break;
        default: enabled = matrix; break;
        }
        item->setFlags(enabled ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::ItemIsSelectable);
    }
}

void CEditSceneWnd::OnSelEffectChanged(QListWidgetItem* item)
{
    if (!item || m_bPlaying)
        return;
    // A disabled kind still reports its press, so the refusal can be explained here.
    if (!(item->flags() & Qt::ItemIsEnabled)) {
        OBInformation(this, GetOBWord(WORD_EFFECTS),
                      QStringLiteral("The selection doesn't have the corresponding channels."));
        return;
    }
    m_iLastUndo = UNDO_NONE;
    // False asks for a new effect of this kind; EditEffect sends true for the effect of the
    // current step.
    emit editEffect(item->data(Qt::UserRole).toInt(), false);
}

void CEditSceneWnd::EditEffect()
{
    if (m_bUpdating || m_bPlaying || !m_pScene || !m_pScene->curStep || !m_pScene->curStep->effect)
        return;
    emit editEffect(int(m_pScene->curStep->effect->type), true);
}

// ---- Times in place ----

void CEditSceneWnd::OnTimeFadeChanged(const QTime& time)
{
    CStep* step = m_pScene ? m_pScene->curStep : nullptr;
    if (!step || step->effect)
        return;
    step->SetFadeTime(time);
    // If both times are now 0, the hold becomes 40 ms, even when it was the fade that was edited.
    if (step->fadeTime == 0 && step->waitTime == 0)
        step->waitTime = MIN_HOLD;
    UpdateSceneLen();
}

void CEditSceneWnd::OnTimeWaitChanged(const QTime& time)
{
    CStep* step = m_pScene ? m_pScene->curStep : nullptr;
    if (!step || step->effect)
        return;
    step->SetWaitTime(time);
    if (step->fadeTime == 0 && step->waitTime == 0)
        step->waitTime = MIN_HOLD;
    UpdateSceneLen();
}

void CEditSceneWnd::OnCelStepChanged(int, int)
{
    if (m_bUpdating || m_bPlaying)
        return;
    // UNDO_STEPS is the one type that AddUndoPoint does not merge, so each edited time gets its
    // own undo row. The table is then rebuilt as a whole, because one time shifts the totals of
    // the rows below it.
    AddUndoPoint(UNDO_STEPS, QStringLiteral("Time Step(s)"));
    UpdateSteps(pStepTable->currentRow());
}
