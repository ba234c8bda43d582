/*
 * Checks the splash window, the about box and the command that chooses between them. The fixture
 * loads the default branding from a marker file in a temporary folder before each test, because
 * the windows take their pictures, message rectangle and web address from it. Branding and program
 * kind are shared by the whole process, so a test may change them in its body and the teardown
 * puts them back. Windows are driven by events sent straight to them, and boxes are answered by a
 * hook, so no test waits for a user.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include "widgets/AboutDlg.h"
#include "frame/OBOem.h"
#include "widgets/OBSplashScreen.h"
#include "frame/OBVersion.h"
#include "support/ProfileKit.h"
#include "support/TestUtil.h"
#include "widgets/OBBoxHook.h"

class SplashAboutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetOem();
        WriteTextFile(dir.path() + "/" + OEM_MARKER_FILE, "default\n");
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on half-loaded
        // branding.
        ASSERT_TRUE(ReadOem(SOFT_DRAVIK, dir.path()));
    }
    void TearDown() override
    {
        // VersionFollowsProgramKind leaves the other kind set; without this line the next test
        // would start with it.
        SetSoftwareType(SOFT_DRAVIK);
        ResetOem();
    }
    QTemporaryDir dir;
};

TEST_F(SplashAboutTest, VersionFollowsProgramKind)
{
    EXPECT_EQ(GetProgramVersion(), "1.6.2");
    COBSplashScreen dravik(QPixmap(_OEM_SPLASHCREEN_), false, true);
    EXPECT_EQ(dravik.GetVersionText(), "Version 1.6.2");
    // The kind changes between the two constructions, so the same constructor arguments must yield
    // a different version text.
    SetSoftwareType(SOFT_ORBENA);
    COBSplashScreen orbena(QPixmap(_OEM_SPLASHCREEN_), false, true);
    EXPECT_EQ(orbena.GetVersionText(), "Version 1.8.2");
}

TEST_F(SplashAboutTest, MessageIsDrawnInItsRectangle)
{
    const QPixmap picture(_OEM_SPLASHCREEN_);
    ASSERT_FALSE(picture.isNull());
    COBSplashScreen splash(picture, false, true);
    splash.show();
    const QImage before = splash.grab().toImage();
    // The tags and the ampersand must come back from GetMessage exactly as given.
    splash.ShowMessage("<b>Loading</b> &a");
    EXPECT_EQ(splash.GetMessage(), "<b>Loading</b> &a");
    const QImage after = splash.grab().toImage();
    // The loop reads both images at the same coordinates, so unequal sizes must stop the test
    // first.
    ASSERT_EQ(before.size(), after.size());
    // Only the message rectangle changes.
    bool inside = false, outside = false;
    // Each differing pixel sets one of the two flags: the first proves that something was drawn,
    // the second catches text spilling out of the rectangle.
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) {
                (_OEM_MESSAGE_RECT_.contains(x, y) ? inside : outside) = true;
            }
    EXPECT_TRUE(inside);
    EXPECT_FALSE(outside);
}

TEST_F(SplashAboutTest, ShowMessageLetsNoUserInputThrough)
{
    // Messages are shown while a document is half read: a click must not re-enter.
    EXPECT_TRUE(COBSplashScreen::MessageEventFlags() & QEventLoop::ExcludeUserInputEvents);
}

TEST_F(SplashAboutTest, ProgressSplashIgnoresClicksAboutSplashClosesOnOne)
{
    // One event on the stack serves both windows; that works because sendEvent delivers at once
    // and takes no ownership.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);

    COBSplashScreen progress(QPixmap(_OEM_SPLASHCREEN_), false, true);
    progress.show();
    QApplication::sendEvent(&progress, &press);
    EXPECT_TRUE(progress.isVisible());

    QWidget owner;
    // The QPointer turns null when the splash is deleted, which is how the end of the test sees
    // that the click removed it.
    QPointer<COBSplashScreen> about = new COBSplashScreen(QPixmap(_OEM_SPLASHCREEN_), true, true, &owner);
    EXPECT_EQ(about->parent(), &owner);
    EXPECT_TRUE(about->isWindow());
    about->show();
    // In about mode a message is dropped, so GetMessage stays empty.
    about->ShowMessage("ignored");
    EXPECT_TRUE(about->GetMessage().isEmpty());
    QApplication::sendEvent(about, &press);
    // No event loop runs here, so a deletion put off with deleteLater happens only when its event
    // is delivered by hand.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(about.isNull());
}

TEST_F(SplashAboutTest, AboutBoxShowsBrandingVersionAndInterfaces)
{
    CAboutDlg dlg(nullptr, {"StageLink One <b>1</b>", "Net 2"});
    dlg.show();
    EXPECT_TRUE(dlg.windowTitle().endsWith("Dravik"));
    EXPECT_EQ(dlg.GetVersionText(), "Version 1.6.2");
    EXPECT_EQ(dlg.GetInterfacesText(), "StageLink One <b>1</b>\nNet 2");
    // The first interface name holds tags; plain text format makes a label show them as letters
    // instead of bold type.
    for (QLabel* label : dlg.findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
        }
    }
    // The maker's branding has no web site: no button reads a placeholder address.
    EXPECT_TRUE(_OEM_WEBSITE_.isEmpty());
    EXPECT_EQ(dlg.findChild<QPushButton*>("webSite"), nullptr);
    // A reseller's does: its button reads its address.
    ResetOem();
    WriteTextFile(dir.path() + "/" + OEM_MARKER_FILE, "stage\n");
    ASSERT_TRUE(ReadOem(SOFT_DRAVIK, dir.path()));
    CAboutDlg reseller(nullptr, {});
    auto* web = reseller.findChild<QPushButton*>("webSite");
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->text(), "https://example.com/");

    CAboutDlg none;
    EXPECT_TRUE(none.GetInterfacesText().isEmpty());
}

// The about command: the kind and the branding's about picture choose between the splash
// window and the box; the box's version is the running program's in either kind.
TEST_F(SplashAboutTest, AboutCommandPictureUnderOrbenaBoxOtherwise)
{
    QStringList shown;
    // The hook stands in for the user. It moves the box before rejecting it, so that the place
    // ShowAbout hands back can be told from the default.
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo&) {
        if (auto* about = qobject_cast<CAboutDlg*>(box))
            shown << about->GetVersionText();
        box->setGeometry(30, 40, 500, 400);
        box->reject();
    });
    struct Case {
        eSoftwareType kind;
        QString picture;
        bool splash;
        QString version;
    };
    // Rows one and three share a picture but differ in kind, rows one and two share a kind but
    // differ in picture, so the splash needs both conditions.
    const Case cases[] = {
        {SOFT_ORBENA, ":/Dravik/Resources/Splash.png", true, ""},
        {SOFT_ORBENA, "", false, "Version 1.8.2"},
        {SOFT_DRAVIK, ":/Dravik/Resources/Splash.png", false, "Version 1.6.2"},
    };
    for (const Case& c : cases) {
        ScopedSoftwareType kind(c.kind);
        _OEM_ABOUT_ = c.picture;
        shown.clear();
        // The window dies with each turn and takes its splash child along, so findChild can't meet
        // one from an earlier row.
        QWidget window;
        // A width and height of -1 make the rectangle invalid, meaning no place is kept yet; the
        // splash must leave it so.
        QRect geometry(0, 0, -1, -1);
        ShowAbout(&window, "3.1", {}, geometry);
        auto* splash = window.findChild<COBSplashScreen*>();
        EXPECT_EQ(splash != nullptr, c.splash) << c.kind;
        if (splash) {
            EXPECT_TRUE(splash->IsAboutMode());
            EXPECT_TRUE(splash->isVisible());
            EXPECT_TRUE(shown.isEmpty());
            EXPECT_FALSE(geometry.isValid());
        } else {
            EXPECT_EQ(shown, QStringList({c.version})) << c.kind;
            // The box's place is kept for the next time.
            EXPECT_EQ(geometry.topLeft(), QPoint(30, 40));
        }
    }
    // The hook holds a reference to the local list, so it must go before the list does.
    SetOBBoxHook(nullptr);
}
