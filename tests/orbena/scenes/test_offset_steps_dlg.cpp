// The offset-steps dialog from the steps window: one open at a time, its proposals from the
// current step and the selected fixtures, its checks, the copy on OK and its end.

#include <QCloseEvent>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

#include "widgets/CustomButtonBox.h"
#include "widgets/OBBoxHook.h"
#include "StepsWndKit.h"

namespace orbena {
namespace {

// Drives the dialog that copies levels from one address range to another within a step. SetUp
// builds a first step with levels for a and b and an empty second one; Open clicks the window's
// button and hands back the dialog the host holds. The helpers read and write its lists as 0-based
// indexes, so address 101 is index 100. OkWarns calls OK under a box hook and tells whether the
// dialog refused. A test opens first, sets the bounds, then ends the dialog and checks that the
// host has let go of it.
class OffsetStepsTest : public StepsWndTest
{
protected:
    void SetUp() override
    {
        CFixtureProfile* rgb = testShow.AddProfile({CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE});
        a = testShow.AddFixture(rgb, 1, 100);   // universe 2, addresses 101-103
        b = testShow.AddFixture(rgb, 0, 300);   // universe 1, addresses 301-303
        // Universe 1, addresses 11-13. No step holds levels for c, so whatever is later found on
        // it was copied there.
        c = testShow.AddFixture(rgb, 0, 10);
        Make({});
        AddTestStep(scene, 0, 1000, {{a, {1, 2, 3}}, {b, {4, 5, 6}}});
        AddTestStep(scene, 0, 1000);
        wnd->UpdateScene(0);
    }
    COffsetStepsDlg* Open()
    {
        QTest::mouseClick(wnd->Button(CStepsWnd::BUT_OFFSET), Qt::LeftButton);
        return host.offset;
    }
    static QList<int> Source(COffsetStepsDlg* d)
    {
        return {d->pFromUnivStart->currentIndex(), d->pFromAddrStart->currentIndex(), d->pFromUnivEnd->currentIndex(),
                d->pFromAddrEnd->currentIndex()};
    }
    static QList<int> Target(COffsetStepsDlg* d)
    {
        return {d->pToUnivStart->currentIndex(), d->pToAddrStart->currentIndex(), d->pToUnivEnd->currentIndex(),
                d->pToAddrEnd->currentIndex()};
    }
    static void SetTarget(COffsetStepsDlg* d, int u1, int a1, int u2, int a2)
    {
        d->pToUnivStart->setCurrentIndex(u1);
        d->pToAddrStart->setCurrentIndex(a1);
        d->pToUnivEnd->setCurrentIndex(u2);
        d->pToAddrEnd->setCurrentIndex(a2);
    }
    // OK pressed; whether the "Invalid parameters" box came.
    bool OkWarns(COffsetStepsDlg* d)
    {
        bool warned = false;
        // The hook closes the box itself, as no user is there to do it. It captures a local by
        // reference, so it has to be taken out again before the return.
        SetOBBoxHook([&](QDialog* box, const COBBoxInfo& info) {
            warned = info.text == QLatin1String("Invalid parameters");
            box->close();
        });
        d->OnOk();
        SetOBBoxHook(nullptr);
        return warned;
    }

    CFixture* a = nullptr;
    CFixture* b = nullptr;
    CFixture* c = nullptr;
};

TEST_F(OffsetStepsTest, ProposesEachBoundSeparatelyAndOpensOnce)
{
    ASSERT_TRUE(wnd->Button(CStepsWnd::BUT_OFFSET)->isEnabled());
    COffsetStepsDlg* d = Open();
    ASSERT_TRUE(d);
    // Lowest and highest are taken per list, not per fixture: universes 1 and 0 give 0 to 1,
    // addresses 100-102 and 300-302 give 100 to 302. The proposal thus starts at a's address in
    // b's universe.
    EXPECT_EQ(Source(d), (QList<int>{0, 100, 1, 302}));
    EXPECT_EQ(Target(d), (QList<int>{-1, -1, -1, -1}));
    EXPECT_EQ(Open(), d);
    EXPECT_EQ(wnd->findChildren<COffsetStepsDlg*>().size(), 1);
    // With nothing selected OK warns, whatever the lists show.
    EXPECT_TRUE(OkWarns(d));

    show.selFixtures = {c};
    d->UpdateFixturesSelection();
    // Fixture c starts at index 10 and has three channels, so its last one is 12.
    EXPECT_EQ(Target(d), (QList<int>{0, 10, 0, 12}));

    // A step without fixture levels.
    wnd->SelectRow(1);
    d->UpdateSceneSelection();
    // Without levels the start lists have no choice, while the end lists rest on their first
    // entry.
    EXPECT_EQ(Source(d), (QList<int>{-1, -1, 0, 0}));
}

TEST_F(OffsetStepsTest, ChecksOrderAndOverlap)
{
    COffsetStepsDlg* d = Open();
    ASSERT_TRUE(d);
    // Source (0, 100) .. (1, 302).
    const struct { int u1, a1, u2, a2; bool refused; } cases[] = {
        {1, 302, 1, 310, true},   // touches the source's last address
        {1, 303, 1, 310, false},  // starts right after it
        {1, 320, 1, 310, true},   // end before start
        {0, 0, 0, 99, false},     // ends right before the source
        {0, 0, 0, 100, true},
    };
    for (const auto& t : cases) {
        SetTarget(d, t.u1, t.a1, t.u2, t.a2);
        if (t.refused) {
            EXPECT_TRUE(OkWarns(d)) << t.u1 << ":" << t.a1;
            // A refusal leaves the dialog open, which is why the next row can go on using d.
            EXPECT_EQ(host.offset, d);
        }
    }
}

TEST_F(OffsetStepsTest, OkCopiesAndForgetsTheDialog)
{
    COffsetStepsDlg* d = Open();
    ASSERT_TRUE(d);
    // The levels of fixture b (universe 1, 301-303) onto fixture c (11-13).
    d->pFromUnivStart->setCurrentIndex(0);
    d->pFromAddrStart->setCurrentIndex(300);
    d->pFromUnivEnd->setCurrentIndex(0);
    d->pFromAddrEnd->setCurrentIndex(302);
    SetTarget(d, 0, 10, 0, 12);
    // Becomes null when the dialog is destroyed, whereas d would be left dangling.
    QPointer<COffsetStepsDlg> guard(d);
    QTest::mouseClick(d->findChild<CCustomButtonBox*>()->m_pOk, Qt::LeftButton);
    EXPECT_EQ(host.offset, nullptr);
    // A deferred delete waits for the event loop, which does not run here, so it is delivered by
    // hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    bool copied = false;
    // 4 and 6 are the first and last of b's levels from SetUp, so both the values and their order
    // are checked.
    for (const CFixtureLevels* levels : scene->steps[0]->fixtLevels)
        if (levels->fixture == c)
            copied = levels->levels.size() == 3 && levels->levels[0] == 4 && levels->levels[2] == 6;
    EXPECT_TRUE(copied);
    EXPECT_TRUE(show.mainWndFlags.modified);
}

TEST_F(OffsetStepsTest, CancelAndCloseForgetTheDialog)
{
    // Pass 0 presses Cancel, pass 1 closes the window. The second Open also shows that the button
    // works again once the first dialog is forgotten.
    for (int way = 0; way < 2; ++way) {
        COffsetStepsDlg* d = Open();
        ASSERT_TRUE(d) << way;
        QPointer<COffsetStepsDlg> guard(d);
        if (way == 0)
            QTest::mouseClick(d->findChild<CCustomButtonBox*>()->m_pCancel, Qt::LeftButton);
        else
            d->close();
        EXPECT_EQ(host.offset, nullptr) << way;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(guard.isNull()) << way;
    }
}

} // namespace
} // namespace orbena
