// The process-wide pointers a main window publishes and takes back.

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>

#include "devices/DeviceHost.h"
#include "devices/DeviceManager.h"
#include "frame/MainWndHost.h"
#include "frame/ShowPatchQuery.h"
#include "frame/ShowQuery.h"
#include "widgets/MainWndGlobals.h"
#include "widgets/SkinManager.h"

namespace {

struct SWindowParts {
    QWidget window;
    IShowQuery show;
    CSkinManager skins;
    CMainWndGlobals globals;

    void Publish()
    {
        auto query = std::make_unique<IShowPatchQuery>();
        patchQuery = query.get();
        CMainWndGlobals::SParts parts;
        parts.window = &window;
        parts.showQuery = &show;
        parts.skinManager = &skins;
        globals.Publish(parts, std::move(query));
    }
    bool Published() const
    {
        return pMainWnd == &window && pShowQuery == &show && pSkinManager == &skins && pShowPatchQuery == patchQuery;
    }
    IShowPatchQuery* patchQuery = nullptr;
};

TEST(MainWndGlobals, WithdrawClearsOnlyWhatThisWindowStillOwns)
{
    auto first = std::make_unique<SWindowParts>();
    first->Publish();
    EXPECT_TRUE(first->Published());

    // A second window published since: the first one's end leaves the second's pointers.
    auto second = std::make_unique<SWindowParts>();
    second->Publish();
    first->globals.Withdraw();
    EXPECT_TRUE(second->Published());
    first.reset();
    EXPECT_TRUE(second->Published());

    // The destructor withdraws as well; a second withdraw does nothing.
    second->globals.Withdraw();
    EXPECT_EQ(pMainWnd, nullptr);
    EXPECT_EQ(pShowQuery, nullptr);
    EXPECT_EQ(pShowPatchQuery, nullptr);
    EXPECT_EQ(pSkinManager, nullptr);
    second->globals.Withdraw();
    SWindowParts third;
    third.Publish();
    second.reset();
    EXPECT_TRUE(third.Published());
}

TEST(MainWndGlobals, TheWindowIsTheDeviceHostWhilePublished)
{
    CDeviceManager devices;
    IDeviceHost host;
    CMainWndGlobals globals;
    CMainWndGlobals::SParts parts;
    parts.deviceManager = &devices;
    parts.deviceHost = &host;
    globals.Publish(parts, std::make_unique<IShowPatchQuery>());
    EXPECT_EQ(&devices.Host(), &host);
    EXPECT_EQ(pDeviceManager, &devices);
    // Its errors and splash must not reach a window that is going.
    globals.Withdraw();
    EXPECT_NE(&devices.Host(), &host);
    EXPECT_EQ(pDeviceManager, nullptr);
}

} // namespace
