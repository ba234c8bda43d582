// The Import button: an interface's stand-alone memory read back into the show's areas.

#include "scenes/ScenesWnd.h"

#include "devices/DeviceManager.h"
#include "devices/DmxThread.h"
#include "engine/Scene.h"
#include "frame/MainWndHost.h"
#include "frame/OBClock.h"
#include "frame/OBTranslate.h"
#include "scenes/ImportSaScenesDlg.h"
#include "scenes/SaMemoryReader.h"
#include "scenes/ScenesHost.h"
#include "scenes/ScenesTableWnd.h"
#include "widgets/OBBoxHook.h"
#include "widgets/OBMessageBox.h"

namespace orbena {

namespace {

// How long a failure stays in the splash text.
constexpr int FailureShownMs = 2000;

// Pauses between showing the text and restoring the splash, so the caller does not go on until the
// 2000 ms are over.
void ShowFailure(IDeviceHost& host, const QString& text)
{
    host.ShowSplashScreen(text);
    OBClock().SleepMs(FailureShownMs);
    host.RestoreSplashScreen();
}

} // namespace

// Runs in a fixed order: the user picks a device and two universes, the reader fills the show, and
// only then do the area windows get their rows. The returns above the DMX switch-off leave output
// and show untouched.
void CScenesWnd::ImportScenes()
{
    if (!pDeviceManager)
        return;
    CImportSaScenesDlg dialog(this);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    dialog.activateWindow();
    if (RunOBBox(dialog, COBBoxInfo{OB_BOX_DIALOG, dialog.windowTitle(), QString()}) != QDialog::Accepted)
        return;
    COBDevice* device = dialog.GetCurrentDevice();
    if (!device)
        return;
    IDeviceHost& host = pDeviceManager->Host();
    if (!device->IsOpen()) {
        ShowFailure(host, QStringLiteral("!! Disconnected !!"));
        return;
    }
    const int universe1 = dialog.Universe1();
    const int universe2 = dialog.Universe2();
    m_imported.clear();
    CDmxThread* thread = pMainWndHost ? pMainWndHost->GetDmxThread() : nullptr;
    // Paired with RestoreDmx at the end; a return added between the two would leave the device's
    // DMX disabled.
    if (thread)
        thread->DisableDmx(device);

    CSaMemoryReader reader(*pDeviceManager, m_show);
    // The reader asks ImportArea where a record's scenes belong, so area tabs can be selected or
    // added while the read is still running.
    const CSaMemoryReader::eOutcome outcome
        = reader.ReadMemory(device, universe1, universe2, [this](int recordArea) { return ImportArea(recordArea); });
    m_imported = reader.Imported();
    if (outcome == CSaMemoryReader::EMPTY_MEMORY)
        OBInformation(this, GetOBWord(71), QStringLiteral("Empty Memory"));
    // Runs whatever the outcome, so scenes the reader reports after a failed read get their rows
    // too.
    for (CScene* scene : m_imported) {
        if (CScenesWnd* wnd = AreaWnd(scene->area)) {
            wnd->AddScene(int(m_show.areas.at(scene->area).indexOf(scene)), scene);
            wnd->UpdateSceneLen();
        }
    }
    // Needs the rows added above: UpdateSceneJump silently skips a row the table does not have
    // yet.
    for (CScene* scene : reader.Jumps())
        if (CScenesWnd* wnd = AreaWnd(scene->area))
            wnd->UpdateSceneJump(int(m_show.areas.at(scene->area).indexOf(scene)));
    if (outcome == CSaMemoryReader::READ_FAILED)
        ShowFailure(host, QStringLiteral("!! Error while reading memory !!"));
    else if (outcome == CSaMemoryReader::READ_ALL)
        host.RestoreSplashScreen();
    if (thread)
        thread->RestoreDmx(device);
    if (!m_imported.isEmpty())
        Modified();
}

CScenesWnd* CScenesWnd::AreaWnd(int area)
{
    if (area == m_area)
        return this;
    return pScenesHost ? pScenesHost->AreaScenesWnd(area) : nullptr;
}

// Maps a recorded area to one of the show. With 3 areas in use and a limit of 8, record area 5
// adds areas 3, 4 and 5 and returns 5, while record area 7 falls back to this window's area.
int CScenesWnd::ImportArea(int recordArea)
{
    const int inUse = m_show.NbAreasInUse();
    if (recordArea < inUse) {
        if (pScenesHost)
            pScenesHost->SelectArea(recordArea);
        return recordArea;
    }
    // The last area the limit allows is never created this way (the add-area tab takes
    // its place): such a scene lands in this window's area.
    if (recordArea < m_show.nbSaAreas - 1 && pScenesHost) {
        for (int a = inUse; a <= recordArea; ++a)
            pScenesHost->AddArea(a);
        // Checks the list itself, as the host may not have added the area.
        if (recordArea < m_show.areas.size())
            return recordArea;
    }
    return m_area;
}

void CScenesWnd::UpdateSceneJump(int row)
{
    const QList<CScene*>& scenes = Scenes();
    if (row < 0 || row >= scenes.size() || row >= m_table->rowCount())
        return;
    // Saved and put back, so a call inside a busy section does not end it.
    const bool wasBusy = m_busy;
    m_busy = true;
    SetCell(row, COL_JUMP, scenes.at(row)->GetStrJump(), true);
    m_busy = wasBusy;
}

} // namespace orbena
