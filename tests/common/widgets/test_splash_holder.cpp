// The main window's progress splash: one splash per pause, its message, and its end.

#include <gtest/gtest.h>

#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>

#include "frame/OBOem.h"
#include "support/TestUtil.h"
#include "widgets/OBSplashScreen.h"

namespace {

class SplashHolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetOem();
        WriteTextFile(dir.path() + "/" + OEM_MARKER_FILE, "default\n");
        ASSERT_TRUE(ReadOem(SOFT_DRAVIK, dir.path()));
    }
    void TearDown() override { ResetOem(); }
    QTemporaryDir dir;
};

TEST_F(SplashHolderTest, OneSplashCarriesEachMessageUntilRestored)
{
    QWidget window;
    CSplashHolder holder(&window);
    EXPECT_FALSE(holder.IsShowing());
    holder.Restore();  // nothing to take back

    holder.Show(QStringLiteral("Opening project 'a'..."));
    ASSERT_TRUE(holder.IsShowing());
    QPointer<COBSplashScreen> splash = holder.Screen();
    ASSERT_TRUE(splash);
    EXPECT_EQ(splash->parentWidget(), &window);
    EXPECT_FALSE(splash->IsAboutMode());
    EXPECT_TRUE(splash->isVisible());
    holder.Show(QStringLiteral("Saving project 'a'..."));
    EXPECT_EQ(holder.Screen(), splash.data());
    EXPECT_EQ(splash->GetMessage(), "Saving project 'a'...");

    // The window is hidden: the splash closes at once and goes.
    holder.Restore();
    EXPECT_FALSE(holder.IsShowing());
    EXPECT_EQ(holder.Screen(), nullptr);
    EXPECT_TRUE(splash.isNull());

    // A later pause makes a new one; the holder's end takes it too.
    {
        CSplashHolder scoped(&window);
        scoped.Show(QStringLiteral("Importing"));
        splash = scoped.Screen();
        ASSERT_TRUE(splash);
    }
    EXPECT_TRUE(splash.isNull());
}

} // namespace
