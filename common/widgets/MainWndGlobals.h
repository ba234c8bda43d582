#ifndef MAINWNDGLOBALS_H
#define MAINWNDGLOBALS_H

#include <memory>

class CDeviceManager;
class CIniFile;
class CSkinManager;
class IDeviceHost;
class IMainWndHost;
class IShowPatchQuery;
class IShowQuery;
class ISaShow;
class QWidget;

// The process-wide pointers through which the shared windows reach the program's main
// window, the same in every program: Publish points them at the window, its show, its
// settings, skins and interfaces, and keeps the show's patch query for as long as they
// stand; Withdraw (also the destructor) clears each one that still names what was
// published, so that none outlives the main window. The program's own show pointer is
// the program's to set and clear. With a `deviceHost` the window is also the device
// manager's host (its errors, splash and firmware windows) while it is published.
class CMainWndGlobals
{
public:
    struct SParts {
        QWidget* window = nullptr;
        IMainWndHost* host = nullptr;
        IShowQuery* showQuery = nullptr;
        ISaShow* saShow = nullptr;
        CIniFile* iniFile = nullptr;
        CSkinManager* skinManager = nullptr;
        CDeviceManager* deviceManager = nullptr;
        IDeviceHost* deviceHost = nullptr;
    };

    CMainWndGlobals();
    ~CMainWndGlobals();
    CMainWndGlobals(const CMainWndGlobals&) = delete;
    CMainWndGlobals& operator=(const CMainWndGlobals&) = delete;

    void Publish(const SParts& parts, std::unique_ptr<IShowPatchQuery> patchQuery);
    // The stand-alone scene lists, which point into the published show, are emptied with it.
    void Withdraw();

private:
    SParts m_parts;
    std::unique_ptr<IShowPatchQuery> m_patchQuery;
};

#endif
