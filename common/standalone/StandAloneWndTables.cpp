// The two scene tables: their fill, the selection that makes a scene current, the memory
// table's menu, and the commands that move scenes in and out of memory.

#include "standalone/StandAloneWnd.h"
#include "frame/SATrigger.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QPushButton>

#include "devices/DeviceManager.h"
#include "devices/SaLimits.h"
#include "devices/SaModel.h"
#include "devices/SaShow.h"
#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "frame/OBTrigger.h"
#include "standalone/SaDeviceOptionsTab.h"
#include "standalone/SaPictures.h"
#include "standalone/SaTableWnd.h"
#include "standalone/SaButtons.h"
#include "widgets/OBHelpers.h"
#include "widgets/OBMessageBox.h"

namespace {

constexpr int IconCopy = 8;
constexpr int IconPaste = 9;
const QString kSequentialContacts = QStringLiteral("Brev 1024");

QTableWidgetItem* NewItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    // Qt::ItemIsEditable is left out, so a cell can be selected and dragged but not typed into.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
    return item;
}

} // namespace

// Columns 2 and 3 get items without text. Column 3 is the one UpdateScenesTriggers repaints when a
// binding changes, and column 4 exists only in tables that show the area.
void CStandAloneWnd::SetSceneItem(int row, ISaScene* scene, CSaTableWnd* table)
{
    table->setItem(row, 0, NewItem(scene->GetName()));
    table->setItem(row, 1, NewItem(scene->GetStrLen()));
    table->setItem(row, 2, NewItem(QString()));
    table->setItem(row, 3, NewItem(QString()));
    if (table->columnCount() > 4) {
        const int area = scene->GetSaArea();
        // Areas 0 to 4 have an entry in g_strArea; an index outside that range shows "#" instead
        // of reading past it.
        QTableWidgetItem* item = NewItem(area >= 0 && area < 5 ? tr("%1").arg(g_strArea[area]) : tr("#"));
        item->setTextAlignment(Qt::AlignCenter);
        table->setItem(row, 4, item);
    }
}

// Rebuilds both tables from the scene lists, then restores a selection. inMemory names the table
// to select in, and selectFirst asks for its first row instead of the current scene. The lock is
// released at the end whatever it was before, so a caller that needs it afterwards has to take it
// again.
void CStandAloneWnd::FillTables(bool inMemory, bool checkLimits, bool selectFirst)
{
    // Clearing, resizing and selecting raise selection signals; without the lock their handlers
    // would replace g_pCurScene halfway through the fill.
    g_bLocked = true;
    // Has to run before the counts and lookups below, so that they reflect memory flags and
    // indices the caller has just changed.
    PartitionSaScenes();
    const int memoryRows = GetNbSaMemScenes();
    int otherRows = 0;
    for (const QList<ISaScene*>& area : g_pNoMemSceneArray)
        otherRows += area.size();
    m_sceneTable->clearContents();
    m_memoryTable->clearContents();
    m_sceneTable->setRowCount(otherRows);
    m_memoryTable->setRowCount(memoryRows);

    // Row -1 means "not found yet": the loops then look for the current scene. With selectFirst
    // the row is already 0 and the search is skipped.
    int row = selectFirst ? 0 : -1;
    for (int i = 0; i < memoryRows; ++i) {
        ISaScene* scene = GetSaMemScene(i);
        SetSceneItem(i, scene, m_memoryTable);
        if (row < 0 && scene == g_pCurScene)
            row = i;
    }
    for (int i = 0; i < otherRows; ++i) {
        ISaScene* scene = GetSaNoMemScene(i);
        SetSceneItem(i, scene, m_sceneTable);
        if (row < 0 && scene == g_pCurScene)
            row = i;
    }

    CSaTableWnd* table = inMemory ? m_memoryTable : m_sceneTable;
    // If the requested table is empty and the other is not, the first row is taken from the other.
    // With 0 memory rows and 3 other rows, a request for memory ends in the scene table; with both
    // empty the requested table stays.
    if (selectFirst) {
        if (inMemory)
            table = otherRows > 0 && memoryRows == 0 ? m_sceneTable : m_memoryTable;
        else
            table = otherRows > 0 || memoryRows == 0 ? m_sceneTable : m_memoryTable;
    }
    (table == m_memoryTable ? m_sceneTable : m_memoryTable)->clearSelection();
    // Row 0 of an empty table fails this test, so nothing is selected and the current scene is
    // left as it was.
    if (row >= 0 && row < table->rowCount()) {
        // The selection handlers are locked out here, so a missing current scene has to be set by
        // hand to match the selected row.
        if (!g_pCurScene)
            g_pCurScene = table == m_memoryTable ? GetSaMemScene(row) : GetSaNoMemScene(row);
        table->setCurrentCell(row, 0);
    }

    UpdateMemoryButtons();
    saveMemoryButton->setEnabled(g_bDevices && memoryRows > 0);
    resetButton->setEnabled(g_bDevices);
    sdCardButton->setEnabled(memoryRows > 0);
    if (checkLimits) {
        QString message;
        if (!CheckSaSceneLimit(memoryRows, message))
            OBWarning(this, GetOBWord(71), message);
    }
    g_bLocked = false;
}

void CStandAloneWnd::OnSelMemoryChanged()
{
    if (g_bLocked)
        return;
    // Clearing the other table's selection would fire OnSelSceneChanged, which would overwrite the
    // current scene with one from that table.
    g_bLocked = true;
    m_sceneTable->clearSelection();
    const int row = m_memoryTable->currentRow();
    // A current row of -1 means no selection and leaves no current scene; UpdateCurrentScene still
    // runs so that the panes follow.
    g_pCurScene = row >= 0 ? GetSaMemScene(row) : nullptr;
    UpdateCurrentScene();
    g_bLocked = false;
}

void CStandAloneWnd::OnSelSceneChanged()
{
    if (g_bLocked)
        return;
    // Same guard as in OnSelMemoryChanged, for the opposite direction.
    g_bLocked = true;
    m_memoryTable->clearSelection();
    const int row = m_sceneTable->currentRow();
    g_pCurScene = row >= 0 ? GetSaNoMemScene(row) : nullptr;
    UpdateCurrentScene();
    g_bLocked = false;
}

void CStandAloneWnd::OnSelMemoryClicked(QTableWidgetItem*)
{
    // The table remembers the last pressed button because the click signal carries only the item.
    if (!g_pCurScene || m_memoryTable->LastPressButton() != Qt::RightButton)
        return;
    // Copy is offered only for a scene whose trigger has a start, paste only once a scene has been
    // copied; with neither there is no menu to show.
    const bool copy = g_pCurScene->GetSaTrigger().bStart;
    if (!copy && !g_pCopyScene)
        return;
    if (m_contextMenu)
        m_contextMenu->deleteLater();
    m_contextMenu = new QMenu(this);
    // popup() returns at once, so the menu has to outlive this method; closing it frees it.
    m_contextMenu->setAttribute(Qt::WA_DeleteOnClose);
    if (copy)
        m_contextMenu->addAction(SaSkinIcon(16, IconCopy), GetOBWord(668), this, &CStandAloneWnd::CopyTimeTrigger);
    if (g_pCopyScene)
        m_contextMenu->addAction(SaSkinIcon(16, IconPaste), GetOBWord(669), this, &CStandAloneWnd::PasteTimeTrigger);
    m_contextMenu->popup(QCursor::pos());
}

// Moves the current scene into or out of memory, then refreshes what depends on memory order: the
// tables, the default start scenes and the memory size.
void CStandAloneWnd::SetCurSceneMemory(bool memory)
{
    ISaScene* scene = g_pCurScene;
    if (!scene)
        return;
    scene->SetSaMemory(memory);
    // Wherever it was dropped, the scene finds its place by show order.
    scene->SetSaIndex(-1);
    if (!memory) {
        // The resets change the triggers of the scene on display, so the panes are reloaded before
        // the tables are rebuilt.
        m_buttons->ResetSceneTrigger(scene, true);
        ResetSceneTriggers(scene);
        UpdateCurrentScene();
    } else {
        NbStepsMaxMsg(scene);
    }
    // The same flag selects the destination table and asks for the limit check, since only adding
    // a scene can exceed the limit.
    FillTables(memory, memory, false);
    optionsTab->FillDefaultScenes();
    UpdateMemorySize();
    Refresh();
}

void CStandAloneWnd::OnSceneUp() { SetCurSceneMemory(false); }

void CStandAloneWnd::OnSceneDown() { SetCurSceneMemory(true); }

// Gives the current scene the index of the target row and renumbers the other memory scenes around
// it, counting on across areas. A negative row means the end.
void CStandAloneWnd::MoveCurSceneInMemory(int row)
{
    if (GetSaNbAreas() > 0 && g_pCurScene) {
        const int target = row >= 0 ? row : GetNbSaMemScenes();
        g_pCurScene->SetSaIndex(target);
        int counter = 0;
        for (const QList<ISaScene*>& area : g_pMemSceneArray)
            for (ISaScene* scene : area) {
                if (scene == g_pCurScene)
                    continue;
                // Leaves the target index free for the moved scene. Moving D to row 1 in A B C D
                // gives D 1, A 0, then skips 1 and gives B 2 and C 3, so the order becomes A D B
                // C.
                if (counter == target)
                    ++counter;
                scene->SetSaIndex(counter++);
            }
    }
    // The limit check is off because a move does not change the number of scenes in memory.
    FillTables(true, false, false);
    // The start scenes are staged by their memory numbers, which the move changed.
    optionsTab->FillDefaultScenes();
    Refresh();
}

void CStandAloneWnd::EnsureCurSceneMemory()
{
    if (!g_pCurScene || g_pCurScene->GetSaMemory())
        return;
    // The default start scenes are numbers in memory order: held as scenes while it changes.
    if (pSaShow && pDeviceManager) {
        // Bounded by the size of the staged array as well as by the show's area count.
        const int areas = std::min(GetSaNbAreas(), int(SSaWorkArea::Areas));
        for (int a = 0; a < areas; ++a) {
            const int number = pDeviceManager->sa.defaultScenes[a];
            // Stored numbers count from 1, so number 3 is GetSaMemScene(2); 0 means no start scene
            // and leaves the area alone.
            if (number > 0)
                pSaShow->SetSaStartScene(a, GetSaMemScene(number - 1));
        }
    }
    g_pCurScene->SetSaMemory(true);
    g_pCurScene->SetSaIndex(-1);
    NbStepsMaxMsg(g_pCurScene);
    FillTables(true, true, false);
    optionsTab->FillDefaultScenes();
    UpdateMemorySize();
    Refresh();
}

// Brings each scene that has at least one step into memory and, for each kind of trigger asked
// for, hands out bindings in show order. The counters restart in each area, because a binding has
// to be unique only within its area.
void CStandAloneWnd::SetAllScenesMemory(bool buttons, bool remotes, bool contacts)
{
    const COBDevice* device = g_pCurDevice;
    const SSaLimits limits = GetSaLimits(device);
    if (device) {
        // A kind the current device lacks is dropped from the request; without a device the
        // request stands as given.
        remotes = remotes && device->bRemoteTrigger;
        contacts = contacts && device->bContactTrigger;
    }
    const bool sequential = device && device->strProductRef == kSequentialContacts;
    bool warned = false;
    const int areas = pSaShow ? GetSaNbAreas() : 0;
    for (int a = 0; a < areas; ++a) {
        int button = 0;
        // Remote numbers start at 1 because 0 is the unbound value, as ResetSaRemote shows.
        // Buttons and contacts use -1 for that and can start at 0.
        int remote = 1;
        int contactStep = 0;
        for (int i = 0; i < pSaShow->GetSaAreaSize(a); ++i) {
            ISaScene* scene = pSaShow->GetSaAreaScene(a, i);
            if (!scene || scene->GetNbSteps() < 1)
                continue;
            if (!scene->GetSaMemory()) {
                scene->SetSaMemory(true);
                scene->SetSaIndex(-1);
                // Once a scene has produced the message the check is not repeated, so one run does
                // not show it scene after scene.
                if (!warned)
                    warned = NbStepsMaxMsg(scene);
            }
            CSATrigger& trigger = scene->GetSaTrigger();
            // Scenes beyond the last free button keep the binding they had; the remote and contact
            // limits work the same way.
            if (buttons && button < limits.buttons)
                trigger.nButton = button++;
            if (remotes && remote <= 10)
                trigger.ucRemote = static_cast<unsigned char>(remote++);
            if (contacts) {
                // One closed input each (combinations 1, 2, 4 ...), or every combination in turn.
                const int contact = sequential ? contactStep : (1 << contactStep) - 1;
                // nContact holds the combination minus one: step 2 gives 3 for combination 4, or
                // simply 2 in sequential mode. The bound of 31 keeps the shift within an int.
                if (contact < limits.contacts && contactStep < 31) {
                    trigger.nContact = contact;
                    ++contactStep;
                }
            }
        }
    }
    FillTables(true, warned, false);
    if (buttons)
        m_buttons->Update();
    optionsTab->FillDefaultScenes();
    UpdateMemorySize();
    UpdateCurrentScene();
    MainWndHost().SetModified();
}

void CStandAloneWnd::OnAllScenesDown() { SetAllScenesMemory(false, false, false); }

void CStandAloneWnd::SetCurSceneButton(int button, int area)
{
    if (!g_pCurScene)
        return;
    // Frees the button from whichever scene of the area holds it. This must precede the
    // assignment, or it would clear the new binding too.
    ResetSaButton(button, area);
    g_pCurScene->GetSaTrigger().nButton = button;
    // A scene already in memory needs only its trigger cell repainted; otherwise the binding
    // brings it into memory, which rebuilds the tables.
    if (g_pCurScene->GetSaMemory())
        UpdateScenesTriggers(g_pCurScene);
    else
        EnsureCurSceneMemory();
    MainWndHost().SetModified();
}

void CStandAloneWnd::ResetSceneButton(ISaScene* scene)
{
    if (!scene)
        return;
    // -1 is the unbound value for a button.
    scene->GetSaTrigger().nButton = -1;
    UpdateScenesTriggers(scene);
}
