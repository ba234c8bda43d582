/*
 * Checks the slots through which the show reaches its windows, and the hooks it calls out with.
 * The links object holds a pointer per window, empty until something installs itself, and its
 * accessors read those pointers when called. A fake set fills the slots for its own lifetime and
 * records calls, while a link held by a window fills one slot and empties it when the window goes.
 * Later tests cover both orders of destruction and the listing of what is still empty.
 */
#include <gtest/gtest.h>

#include "support/FakeShowLinks.h"
#include "support/ShowKit.h"

TEST(ShowLinks, MissingWindowsAnswerNeutrally)
{
    SShowLinks links;
    // Normal is also the answer for an absent pages window, so it does not prove that a page view
    // exists: NormalPageWnd must still be checked for null.
    EXPECT_EQ(links.PagesMode(), IPagesWnd::MODE_NORMAL);
    EXPECT_FALSE(links.IsMaskMode());
    EXPECT_EQ(links.NormalPageWnd(), nullptr);
    EXPECT_EQ(links.SelPresetsWnd(), nullptr);
}

TEST(ShowLinks, FakesInstallRecordAndComeOff)
{
    CTestShow t;
    CShow& show = t.show;
    {
        // The inner scope matters: leaving it destroys the fake, and the checks after it expect
        // empty slots again.
        CFakeShowLinks fake(show);
        SShowLinks& links = show.links;
        ASSERT_NE(links.mainWnd, nullptr);
        EXPECT_EQ(links.NormalPageWnd(), &fake.pageWnd);
        EXPECT_EQ(links.SelPresetsWnd(), &fake.selPresetsWnd);

        // The page view is only reached in the normal mode; mask mode is mode 4.
        const struct {
            int mode;
            bool pageWnd;
            bool mask;
        } rows[] = {{0, true, false}, {1, false, false}, {3, false, false}, {4, false, true}};
        for (const auto& row : rows) {
            // The mode changes without the links being told, so an answer cached from the first
            // row would fail on the second.
            fake.pagesWnd.mode = row.mode;
            EXPECT_EQ(links.NormalPageWnd() != nullptr, row.pageWnd) << row.mode;
            EXPECT_EQ(links.IsMaskMode(), row.mask) << row.mode;
        }
        fake.presetsWnd.selPresetsWnd = nullptr;
        EXPECT_EQ(links.SelPresetsWnd(), nullptr);

        // An address used purely as an identity: it may be recorded and compared but must not be
        // dereferenced.
        CScene* scene = reinterpret_cast<CScene*>(0x40);
        links.mainWnd->TriggerOutScene(show.curPage, scene, true);
        links.mainWnd->AddUndoPoint(4, "Color");
        links.dmxChannelsWnd->SetChannelIndexEffectMode(3);
        fake.fixturesView.visible = false;
        EXPECT_FALSE(links.fixturesView->IsVisible());
        fake.liveCommandsWnd.positions = "2|0|1";
        EXPECT_EQ(links.liveCommandsWnd->SaveWidgetPositions(), "2|0|1");
        // Names come in call order. The IsVisible query leaves no entry, although
        // SaveWidgetPositions, which also returns a value, does.
        EXPECT_EQ(fake.log.Names(), (QStringList{"MainWnd.TriggerOutScene", "MainWnd.AddUndoPoint",
                                                 "DmxChannelsWnd.SetChannelIndexEffectMode",
                                                 "LiveCommandsWnd.SaveWidgetPositions"}));
        EXPECT_EQ(fake.log.Args("MainWnd.TriggerOutScene"),
                  (QVariantList{ShowArg(show.curPage), ShowArg(scene), ShowArg(true)}));
        // The page in the scene's place must compare as different, or a swapped pointer would go
        // unnoticed.
        EXPECT_NE(fake.log.Args("MainWnd.TriggerOutScene"),
                  (QVariantList{ShowArg(show.curPage), ShowArg(show.curPage), ShowArg(true)}));
        EXPECT_EQ(fake.log.Args("MainWnd.AddUndoPoint"), (QVariantList{4, "Color"}));
        EXPECT_EQ(fake.log.Args("DmxChannelsWnd.SetChannelIndexEffectMode"), QVariantList{3});
        EXPECT_EQ(fake.log.Count("MainWnd.UpdateShow"), 0);
    }
    EXPECT_EQ(show.links.mainWnd, nullptr);
    EXPECT_EQ(show.links.presetsWnd, nullptr);
}

namespace {
// A window as the real ones are built: it links itself into the show for its lifetime.
class CLinkedPagesWnd : public IPagesWnd
{
public:
    explicit CLinkedPagesWnd(CShow& show) { m_link.Install(show.links.lifetime, show.links.pagesWnd, this); }
    int GetMode() const override { return MODE_NORMAL; }
    void UpdateShow() override {}
    void SetCurTab(int) override {}
    bool Linked() const { return m_link.IsInstalled(); }

private:
    CWindowLink<IPagesWnd> m_link;
};
} // namespace

TEST(ShowLinks, AWindowLinkComesOffWithItsWindow)
{
    CTestShow t;
    CShow& show = t.show;
    auto* first = new CLinkedPagesWnd(show);
    EXPECT_EQ(show.links.pagesWnd, first);
    delete first;
    EXPECT_EQ(show.links.pagesWnd, nullptr);

    // A window that took the slot over keeps it when the earlier one goes.
    auto* older = new CLinkedPagesWnd(show);
    auto* newer = new CLinkedPagesWnd(show);
    // The slot now holds newer, so the older link must see that it is no longer its own before
    // clearing anything.
    delete older;
    EXPECT_EQ(show.links.pagesWnd, newer);
    delete newer;
    EXPECT_EQ(show.links.pagesWnd, nullptr);
}

TEST(ShowLinks, AWindowOutlivingItsShowLeavesTheFreedShowAlone)
{
    // Qt deletes child windows after the main window's members: the show can go first.
    // The sanitizer build also catches a write into the freed show; without it, the link
    // is seen to know its show has gone.
    auto* show = new CShow;
    auto* window = new CLinkedPagesWnd(*show);
    EXPECT_TRUE(window->Linked());
    delete show;
    EXPECT_FALSE(window->Linked());
    // The link's removal runs here, after the show's memory is gone, so it must not touch the slot
    // it was given.
    delete window;
}

TEST(ShowLinks, MissingNamesTheEmptySlotsAndHooks)
{
    CTestShow t;
    CShow& show = t.show;
    // The comparison is ordered, so a new slot has to be added here at the place where Missing
    // reports it.
    const QStringList allLinks{"mainWnd", "pagesWnd", "pageWnd", "fadingWnd", "liveCommandsWnd",
                               "timeLineWnd", "timeLineCtrl", "fixturesWnd", "fixturesView",
                               "presetsWnd", "dmxChannelsWnd", "masksWnd", "effectsWnd", "liveOptWnd",
                               "pageWndScenes"};
    EXPECT_EQ(show.links.Missing(), allLinks);
    {
        CFakeShowLinks fake(show);
        EXPECT_EQ(show.links.Missing(), QStringList());
        // Installing null overwrites the fake's entry, and Missing then counts the slot as empty.
        CWindowLink<IPagesWnd> none(show.links.lifetime, show.links.pagesWnd, nullptr);
        EXPECT_EQ(show.links.Missing(), QStringList{"pagesWnd"});
    }

    SShowHooks hooks;
    EXPECT_EQ(hooks.Missing().size(), 12);
    EXPECT_EQ(hooks.Missing().first(), "startScenes");
    hooks.startScenes = [] { return true; };
    hooks.removePlayingEffects = [](CEffectScene*) {};
    EXPECT_FALSE(hooks.Missing().contains("startScenes"));
    EXPECT_FALSE(hooks.Missing().contains("removePlayingEffects"));
    // Two of the twelve hooks are now set, which leaves ten.
    EXPECT_EQ(hooks.Missing().size(), 10);
}
