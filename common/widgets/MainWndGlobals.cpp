/*
 * Points the process-wide pointers at one main window's objects and later takes them back. Publish
 * keeps a copy of the parts in m_parts, and Withdraw compares each global with that copy, so a
 * global that was pointed elsewhere in the meantime keeps its newer value. Of the parts, only the
 * patch query is owned here; the device manager must still be alive when Withdraw runs, because it
 * is called through the stored pointer.
 */
#include "widgets/MainWndGlobals.h"

#include "devices/DeviceManager.h"
#include "devices/SaModel.h"
#include "devices/SaShow.h"
#include "frame/IniFile.h"
#include "frame/MainWndHost.h"
#include "frame/ShowPatchQuery.h"
#include "frame/ShowQuery.h"
#include "widgets/FirmwareWnd.h"
#include "widgets/SkinManager.h"

namespace {

// Clears `global` when it still names `published`.
template <typename T, typename U>
void ClearIf(T*& global, U* published)
{
    if (published && global == published)
        global = nullptr;
}

} // namespace

CMainWndGlobals::CMainWndGlobals() = default;

CMainWndGlobals::~CMainWndGlobals()
{
    Withdraw();
}

void CMainWndGlobals::Publish(const SParts& parts, std::unique_ptr<IShowPatchQuery> patchQuery)
{
    m_parts = parts;
    m_patchQuery = std::move(patchQuery);
    pMainWnd = parts.window;
    pMainWndHost = parts.host;
    pShowQuery = parts.showQuery;
    pSaShow = parts.saShow;
    pShowPatchQuery = m_patchQuery.get();
    pIniFile = parts.iniFile;
    pSkinManager = parts.skinManager;
    pDeviceManager = parts.deviceManager;
    if (parts.deviceManager && parts.deviceHost) {
        parts.deviceManager->SetHost(parts.deviceHost);
        parts.deviceManager->SetFirmwareWindowFactory(CFirmwareWnd::Factory());
    }
}

void CMainWndGlobals::Withdraw()
{
    if (m_parts.deviceManager && m_parts.deviceHost)
        m_parts.deviceManager->SetHost(nullptr);
    ClearIf(pMainWnd, m_parts.window);
    ClearIf(pMainWndHost, m_parts.host);
    ClearIf(pShowQuery, m_parts.showQuery);
    if (m_parts.saShow && pSaShow == m_parts.saShow) {
        // The lists are emptied while pSaShow still names the show they point into.
        ResetSaSceneLists();
        pSaShow = nullptr;
    }
    // The global goes before reset() destroys the query, so it does not dangle.
    ClearIf(pShowPatchQuery, m_patchQuery.get());
    m_patchQuery.reset();
    ClearIf(pIniFile, m_parts.iniFile);
    ClearIf(pSkinManager, m_parts.skinManager);
    ClearIf(pDeviceManager, m_parts.deviceManager);
    // With the copy blank, a second call, such as the destructor's after an explicit Withdraw,
    // finds nothing to clear.
    m_parts = SParts();
}
