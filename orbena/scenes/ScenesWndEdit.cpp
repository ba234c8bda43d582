// What the scenes window changes in the show: its tool buttons, cell edits, removal,
// merging and drops.

#include "scenes/ScenesWnd.h"

#include <QApplication>
#include <QDialog>
#include <QTime>
#include <QToolButton>

#include "devices/DmxThread.h"
#include "engine/Scene.h"
#include "engine/Step.h"
#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "scenes/MergeScenesDlg.h"
#include "scenes/SceneRecordHost.h"
#include "scenes/ScenesHost.h"
#include "scenes/ScenesTableWnd.h"
#include "scenes/TableTools.h"
#include "standalone/SaAreasDlg.h"
#include "widgets/OBBoxHook.h"
#include "widgets/RecordDmxDlg.h"

namespace orbena {

// Adds only the table row: the show must already hold the scene at `pos`, because SelectRow ends
// in OnSelChanged, which looks the scene up in the area's list by row number.
void CScenesWnd::AddScene(int pos, CScene* scene)
{
    m_busy = true;
    m_table->insertRow(pos);
    FillRow(pos, scene);
    m_busy = false;
    FitTitles();
    SelectRow(pos);
    Modified();
}

// The scene goes to the end and is numbered from 1: with three rows in the table it gets row 3 and
// the number 4. No row is added when the show returns no scene.
void CScenesWnd::NewScene()
{
    const int row = m_table->rowCount();
    const QString name = GetOBWord(28) + QStringLiteral(" %1").arg(row + 1);
    CScene* scene = m_show.AddScene(m_area, row, name);
    if (scene)
        AddScene(row, scene);
}

// The show decides first; when it refuses, the table and the modified flag stay untouched. Without
// `bDelete` the scene object lives on and the caller has to keep it or insert it elsewhere.
bool CScenesWnd::RemoveScene(int row, bool bDelete)
{
    bool jumpsReset = false;
    const int count = Scenes().size();
    if (!m_show.RemoveScene(m_area, row, jumpsReset, bDelete))
        return false;
    Modified();
    m_busy = true;
    // The row above the removed one is selected next: row 3 leads to row 2, and row 0 stays at 0.
    const int above = std::max(0, row - 1);
    if (!jumpsReset) {
        m_table->removeRow(row);
        m_busy = false;
        SelectRow(above);
        if (bDelete && row < count - 2)
            m_show.ResetScenesPos(m_area);
    } else {
        m_busy = false;
        // Reset jumps can change the Jump text of other rows, so the whole table is rebuilt
        // instead of losing one row.
        UpdateShow(above);
    }
    return true;
}

void CScenesWnd::DelScene()
{
    const int row = CurrentRow();
    if (row >= 0)
        RemoveScene(row, true);
}

void CScenesWnd::PlayScene()
{
    if (m_show.effectEditing)
        return;
    if (m_show.playing)
        m_show.StopPlaying(nullptr, false);
    else
        m_show.StartPlaying(false, false);
}

void CScenesWnd::RecScene()
{
    if (m_show.effectEditing || m_recordDlg)
        return;
    CDmxThread* thread = pMainWndHost ? pMainWndHost->GetDmxThread() : nullptr;
    if (thread && thread->IsRecording())
        return;
    m_show.DeleteRecordedScene();
    // Declared before the dialog, so it is destroyed after the dialog that was given it.
    CSceneRecordHost host(m_show, *this);
    // The host as the interface and the parent as a widget: the show-and-window constructor
    // would make a host of its own.
    CRecordDmxDlg dialog(static_cast<IRecordDmxHost&>(host), static_cast<QWidget*>(this));
    dialog.setWindowModality(Qt::ApplicationModal);
    // The recorder shows the time on this window, and its end reaches the dialog, only
    // while the flags are set.
    if (pScenesHost)
        pScenesHost->SetRecordDialogShown(true);
    m_show.mainWndFlags.recordingScenes = true;
    m_recordDlg = &dialog;
    m_recordHost = &host;
    RunOBBox(dialog, COBBoxInfo{OB_BOX_DIALOG, dialog.windowTitle(), QString()});
    // Both objects live on this function's stack, so the pointers are cleared before it returns;
    // ShowRecordingTime and StopRecording then do nothing.
    m_recordDlg = nullptr;
    m_recordHost = nullptr;
    m_show.mainWndFlags.recordingScenes = false;
    if (pScenesHost)
        pScenesHost->SetRecordDialogShown(false);
    // A recording played and kept after Cancel is no scene of the area: the selected row's
    // scene is current again.
    if (m_show.recScene && m_show.curScene == m_show.recScene)
        OnSelChanged();
}

void CScenesWnd::CutScene()
{
    const int row = CurrentRow();
    if (row < 0)
        return;
    // Kept before the removal, because RemoveScene selects another row and so changes the current
    // scene.
    CScene* scene = m_show.curScene;
    delete m_show.clipScene;
    // Cleared at once, so that a refused removal leaves an empty clipboard and not a pointer to
    // the deleted scene.
    m_show.clipScene = nullptr;
    if (RemoveScene(row, false))
        m_show.clipScene = scene;
    // RemoveScene updated the strip while the clipboard was still empty, so Paste is enabled only
    // by this second call.
    UpdateToolBar();
}

// The clipboard owns a new object, so later edits or removal of the original do not touch it. With
// no current scene the clipboard is emptied.
void CScenesWnd::CopyScene()
{
    delete m_show.clipScene;
    m_show.clipScene = m_show.curScene ? new CScene(*m_show.curScene, m_show.curScene->name) : nullptr;
    UpdateToolBar();
}

// Inserts a copy of the clip at the end of the area and leaves the clip in place, so it can be
// pasted again.
void CScenesWnd::PasteScene()
{
    if (!m_show.clipScene)
        return;
    const int row = m_table->rowCount();
    auto* scene = new CScene(*m_show.clipScene, m_show.GetSceneName(m_area, m_show.clipScene->name, true));
    // Both fields are set before the show's add, for the reason given in InsertDropped.
    scene->program = false;
    scene->area = m_area;
    m_show.AddScene(m_area, row, scene);
    AddScene(row, scene);
}

void CScenesWnd::MergeScenes()
{
    const int row = m_table->rowCount();
    if (CScene* merged = CMergeScenesDlg::Run(m_show, false, this, GetOBWord(28) + QStringLiteral(" %1").arg(row + 1),
                                              m_area)) {
        m_show.AddScene(m_area, row, merged);
        AddScene(row, merged);
    }
}

void CScenesWnd::EditAreas()
{
    CSaAreasDlg dialog(this);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    dialog.activateWindow();
    RunOBBox(dialog, COBBoxInfo{OB_BOX_DIALOG, dialog.windowTitle(), QString()});
    UpdateToolBar();
}

void CScenesWnd::OnTimeFadeChanged(const QTime& time)
{
    if (!m_show.curScene)
        return;
    // The fade is kept in milliseconds: 1 min 2.5 s gives 60000 + 2000 + 500 = 62500. Hours are
    // not counted, so the largest value is 3599999.
    m_show.curScene->fade = time.minute() * 60000 + time.second() * 1000 + time.msec();
    Modified();
}

void CScenesWnd::OnComboLoopChanged(int index)
{
    CScene* scene = m_show.curScene;
    if (!scene)
        return;
    scene->loops = static_cast<short>(index);
    // A loop count of 0 also drops the scene's jump; mode, scene and index are reset together so
    // that they agree.
    if (index == 0 && (scene->jumpMode != 0 || scene->jumpScene)) {
        scene->jumpMode = 0;
        scene->jumpScene = nullptr;
        scene->jumpIndex = -1;
        const int row = CurrentRow();
        if (row >= 0) {
            const bool wasBusy = m_busy;
            // Keeps OnCelChanged from treating the new text as an edit.
            m_busy = true;
            SetCell(row, COL_JUMP, GetOBWord(135), true);
            m_busy = wasBusy;
        }
    }
    Modified();
    UpdateSceneLen();
}

// Indices 0 to 2 are modes of their own; from 3 on, the index picks a scene of the area, counted
// without the current scene. With A, B, C, D and B current, index 4 gives k = 1: A uses up the 1,
// B is skipped and C matches, so jumpIndex is 2. The editor's entries must leave out the current
// scene in the same way.
void CScenesWnd::OnComboJumpChanged(int index)
{
    CScene* scene = m_show.curScene;
    if (!scene)
        return;
    scene->jumpScene = nullptr;
    scene->jumpIndex = -1;
    scene->jumpMode = std::min(index, 3);
    if (index >= 3) {
        int k = index - 3;
        const QList<CScene*>& scenes = Scenes();
        for (int i = 0; i < scenes.size(); ++i) {
            if (scenes.at(i) == scene)
                continue;
            if (k-- == 0) {
                scene->jumpScene = scenes.at(i);
                scene->jumpIndex = i;
                break;
            }
        }
    }
    Modified();
}

// Runs for every cell change, so m_busy filters out those the code makes itself. A new name goes
// to the show's current scene, which relies on the edited row being the selected one.
void CScenesWnd::OnCelChanged(int row, int column)
{
    if (m_busy)
        return;
    m_busy = true;
    QTableWidgetItem* item = m_table->item(row, column);
    CScene* scene = m_show.curScene;
    if (column == COL_NAME && scene && item) {
        scene->name = item->text();
        const QList<CScene*>& scenes = Scenes();
        // Jump texts can name their target, so the rows that jump to the renamed scene are written
        // again.
        for (int i = 0; i < scenes.size() && i < m_table->rowCount(); ++i)
            if (scenes.at(i)->jumpMode == 3 && scenes.at(i)->jumpScene == scene)
                SetCell(i, COL_JUMP, scenes.at(i)->GetStrJump(), true);
    }
    Modified();
    m_busy = false;
}

// Key cells are not editable in place, so a double click opens the key editor instead. m_busy
// stays set while it is open, which keeps a second double click out.
void CScenesWnd::OnCelDoubleClicked(int row, int column)
{
    if (column != COL_KEY || m_busy || !m_show.curScene || !m_table->item(row, column))
        return;
    m_busy = true;
    CScene* scene = m_show.curScene;
    if (CTableTools::EditKey(scene, this)) {
        SetCell(row, COL_KEY, scene->trigger.GetStrTrigger(), false);
        Modified();
    }
    m_busy = false;
}

void CScenesWnd::OnCheckLive(int state)
{
    // The scene is taken from the box's own row and not from the current scene, since ticking a
    // box need not select its row.
    const int row = CTableTools::RowOfBox(m_table, COL_LIVE, sender());
    const QList<CScene*>& scenes = Scenes();
    if (row >= 0 && row < scenes.size()) {
        scenes.at(row)->live = state == Qt::Checked;
        Modified();
    }
}

bool CScenesWnd::Drop(int rowUnder, bool copy)
{
    if (!pScenesHost)
        return false;
    SDragRecord& drag = pScenesHost->DragRecord();
    // The record is copied and the shared one cleared before anything else, so one drag cannot be
    // dropped twice, even when this drop is refused.
    const SDragRecord record = drag;
    drag.Reset();
    const int target = CTableTools::DropTarget(rowUnder, Scenes().size());
    if (record.kind == SDragRecord::SCENE) {
        if (record.area < 0 || record.area >= m_show.areas.size() || record.index < 0
            || record.index >= m_show.areas.at(record.area).size())
            return false;
        return SceneDrop(record, target, copy);
    }
    if (record.kind == SDragRecord::PROGRAM) {
        if (record.index < 0 || record.index >= m_show.programs.size())
            return false;
        return ProgramDrop(record, target, copy);
    }
    return false;
}

bool CScenesWnd::SceneDrop(const SDragRecord& record, int target, bool copy)
{
    // A scene dropped on its own row is refused, with or without Ctrl.
    if (target == record.index && record.area == m_area)
        return false;
    CScene* scene = m_show.areas.at(record.area).at(record.index);
    if (copy) {
        scene = new CScene(*scene, m_show.GetSceneName(m_area, scene->name, true));
    } else {
        // A scene of this area leaves through this window; one from another area leaves through
        // the host, so that the other window's table follows. The object itself is kept for the
        // insertion.
        const bool removed = record.area == m_area ? RemoveScene(record.index, false)
                                                   : pScenesHost->RemoveAreaScene(record.area, record.index);
        if (!removed)
            return false;
        // Taking the scene out moves the later rows up by one: row 1 dropped at 4 goes in at 3,
        // while row 4 dropped at 1 stays at 1.
        if (record.area == m_area && target > record.index)
            --target;
    }
    InsertDropped(scene, target);
    return true;
}

// The target needs no correction here, because the program leaves a different list. Its pointer is
// read before the removal, after which the index no longer names it.
bool CScenesWnd::ProgramDrop(const SDragRecord& record, int target, bool copy)
{
    CScene* program = m_show.programs.at(record.index);
    if (copy) {
        program = new CScene(*program, m_show.GetSceneName(m_area, program->name, true));
    } else if (!pScenesHost->RemoveProgram(record.index)) {
        return false;
    }
    InsertDropped(program, target);
    return true;
}

void CScenesWnd::InsertDropped(CScene* scene, int target)
{
    // Set directly, so that the show's add does not run its program-to-scene switch.
    scene->program = false;
    scene->area = m_area;
    // The show comes before the table, as AddScene requires, and the positions are renumbered
    // last, when the list is final.
    m_show.AddScene(m_area, target, scene);
    AddScene(target, scene);
    m_show.ResetScenesPos(m_area);
}

} // namespace orbena
