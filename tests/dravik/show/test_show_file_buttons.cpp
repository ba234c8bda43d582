/*
 * Checks how a page's trigger buttons are written to project XML and read back. Buttons are either
 * set up in code and sent through a full round trip, or given as raw XML to try odd input. Reading
 * has two stages: ReadPages leaves a button's targets as lists of numbers, and InitTriggerButtons
 * then turns them into page and scene pointers, which is why there is one text helper for each
 * stage. The tests work on one show whose pages are replaced by a read, so a button must be
 * fetched from its page again afterwards.
 */
#include <gtest/gtest.h>

#include "fixtures/DravikFile.h"
#include "support/PagesFileKit.h"
#include "support/ProjectTextKit.h"
#include "support/ShowKit.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/TriggerButton.h"

namespace {

// The button's targets as "page/scene:start", by name.
QStringList Targets(const CTriggerButton* b)
{
    // Uses the resolved pointers, so the button must be one built in code or one that went through
    // InitTriggerButtons. Item i of the three lists makes one target: page Second, scene C and a
    // true flag give "Second/C:1".
    QStringList targets;
    for (int i = 0; i < b->scenes.size(); ++i)
        targets << QStringLiteral("%1/%2:%3").arg(b->pages[i]->name, b->scenes[i]->name).arg(b->startFlags[i]);
    return targets;
}

// The read index lists as "page/scene:start".
QStringList ReadTargets(const CTriggerButton* b)
{
    // The loop is bounded by readPages alone, so the reader must leave the other two lists at
    // least as long, even where the XML had too few start flags.
    QStringList targets;
    for (int i = 0; i < b->readPages.size(); ++i)
        targets << QStringLiteral("%1/%2:%3").arg(b->readPages[i]).arg(b->readScenes[i]).arg(b->readStartFlags[i]);
    return targets;
}

// Pages "Scenes" (scenes A, B) and "Second" (scene C).
class ShowFileButtonsTest : public ::testing::Test
{
protected:
    ShowFileButtonsTest()
    {
        // The test show already has a page at index 0, so this one gets index 1. The target lists
        // in the XML refer to pages by this order.
        show().pages.append(new CPage(QStringLiteral("Second")));
        Page(0)->scenes << new CScene(QStringLiteral("A")) << new CScene(QStringLiteral("B"));
        Page(1)->scenes << new CScene(QStringLiteral("C"));
    }

    CShow& show() { return test.show; }
    CPage* Page(int i) { return show().pages.at(i); }
    // The pages section written and read back into this show, the buttons resolved.
    QDomElement RoundTrip()
    {
        // The returned element belongs to this document, so it shows what was saved, while the
        // show's pages hold what was read from the other one.
        written.Init();
        show().WritePages(written);
        EXPECT_TRUE(ReadBack(written, in));
        // Comes after WritePages, which still needs the old pages. InitTriggerButtons has to be
        // last, because a target can be on a page other than the button's own and that page must
        // have been read.
        PrepareForRead(show());
        show().ReadPages(in, false);
        show().InitTriggerButtons();
        return written.GetRoot().firstChildElement("OBPages");
    }
    // The buttons of one page "P" read from their XML.
    QList<CTriggerButton*> ReadButtons(const QByteArray& buttons)
    {
        // EXPECT and not ASSERT, since gtest's ASSERT macros need a function that returns void.
        // The targets stay numbers here: page "P" has no scenes they could be resolved to.
        EXPECT_TRUE(ReadProjectSections(
            in, "<OBPages><OBPage OBName=\"P\"><OBTriggerButtons>" + buttons + "</OBTriggerButtons></OBPage></OBPages>"));
        PrepareForRead(show());
        show().ReadPages(in, false);
        return Page(0)->triggerButtons;
    }

    CTestShow test;
    CDravikFile written;
    CDravikFile in;
};

TEST_F(ShowFileButtonsTest, ButtonRoundTrip)
{
    auto* b = new CTriggerButton(QStringLiteral("Go"));
    Page(1)->triggerButtons.append(b);
    b->column = 3;
    b->row = 2;
    b->mode = CTriggerButton::MODE_AUTO_RELEASE;
    b->releaseAll = true;
    b->buttonSize = 2;
    b->displayInfos = false;
    b->displayColor = QColor(1, 2, 3);
    b->defaultButPic = false;
    b->butPicFile = QStringLiteral("pic.png");
    b->go = true;
    b->goTime = 65000;
    b->playInCurPage = false;
    b->trigger.strShortCut = QStringLiteral("G");
    b->timeTab = 1;
    b->markerIndex = 4;
    // Scenes are counted within their page, so C is scene 0 of page 1. The three targets are
    // (1,0), (0,1) and (0,0), saved as columns: pages 1|0|0, scenes 0|1|0, start flags 1|0|1.
    b->pages = {Page(1), Page(0), Page(0)};
    b->scenes = {Page(1)->scenes[0], Page(0)->scenes[1], Page(0)->scenes[0]};
    b->startFlags = {true, false, true};
    b->timeTrigger.bStart = 1;
    b->timeTrigger.dateStart = QDate(2024, 5, 6);
    b->timeTrigger.timeStart = QTime(20, 30);
    b->timeTrigger.ucDayStart = 4;
    b->timeTrigger.bDaysOfWeek[6] = 0;
    Page(1)->triggerButtons.append(new CTriggerButton(QStringLiteral("Plain")));

    const QDomElement pages = RoundTrip();
    const QDomElement first = pages.firstChildElement("OBPage");
    // A page without buttons gets no list element at all, not one with a count of 0.
    EXPECT_TRUE(first.firstChildElement("OBTriggerButtons").isNull());
    const QDomElement buttons = first.nextSiblingElement("OBPage").firstChildElement("OBTriggerButtons");
    EXPECT_EQ(buttons.attribute("OBNumber"), "2");
    const QDomElement go = buttons.firstChildElement("OBTriggerButton");
    EXPECT_EQ(go.attribute("OBPages"), "1|0|0");
    EXPECT_EQ(go.attribute("OBScenes"), "0|1|0");
    EXPECT_EQ(go.attribute("OBStart"), "1|0|1");
    // The calendar record has the child to itself.
    const QDomElement calendar = go.firstChildElement("OBTrigger");
    EXPECT_EQ(calendar.attribute("OBTDayStart"), "4");
    EXPECT_FALSE(calendar.hasAttribute("OBPlayInCurPage"));
    EXPECT_FALSE(calendar.hasAttribute("OBGoTime"));
    const QDomElement plain = go.nextSiblingElement("OBTriggerButton");
    EXPECT_TRUE(plain.firstChildElement("OBTrigger").isNull());
    // A button with no targets, no marker link and no picture of its own leaves these keys out
    // altogether.
    for (const char* key : {"OBPages", "OBScenes", "OBStart", "OBTimeTab", "OBTimeMarker", "OBButPic"})
        EXPECT_FALSE(plain.hasAttribute(key)) << key;

    ASSERT_EQ(Page(1)->triggerButtons.size(), 2);
    const CTriggerButton* r = Page(1)->triggerButtons[0];
    EXPECT_EQ(r->name, "Go");
    EXPECT_EQ(QList<int>({r->column, r->row, r->mode, r->buttonSize, r->goTime, r->timeTab, r->markerIndex}),
              QList<int>({3, 2, CTriggerButton::MODE_AUTO_RELEASE, 2, 65000, 1, 4}));
    EXPECT_EQ(QList<bool>({r->releaseAll, r->displayInfos, r->defaultButPic, r->go, r->playInCurPage}),
              QList<bool>({true, false, false, true, false}));
    EXPECT_EQ(r->displayColor, QColor(1, 2, 3));
    EXPECT_EQ(r->butPicFile, "pic.png");
    EXPECT_TRUE(r->noCustomPic);
    EXPECT_EQ(r->trigger.strShortCut, "G");
    // The file holds only the tab and marker numbers. The pointer stays null until UpdateMarker
    // supplies an object.
    EXPECT_EQ(r->marker, nullptr);
    EXPECT_EQ(Targets(r), QStringList({"Second/C:1", "Scenes/B:0", "Scenes/A:1"}));
    EXPECT_TRUE(r->timeTrigger.bStart);
    EXPECT_EQ(r->timeTrigger.dateStart, QDate(2024, 5, 6));
    EXPECT_EQ(r->timeTrigger.timeStart, QTime(20, 30));
    EXPECT_EQ(r->timeTrigger.ucDayStart, 4);
    EXPECT_FALSE(r->timeTrigger.bDaysOfWeek[6]);
    // A pointer cannot come from the file, so reading has to aim it at the record inside this very
    // button.
    EXPECT_EQ(r->trigger.pTimeTrigger, &r->timeTrigger);
    EXPECT_TRUE(Page(1)->triggerButtons[1]->playInCurPage);
    EXPECT_TRUE(Page(1)->triggerButtons[1]->scenes.isEmpty());
}

TEST_F(ShowFileButtonsTest, MarkerLinkSurvivesSavesWithoutATimeLineWindow)
{
    auto* b = new CTriggerButton(QStringLiteral("Cue"));
    b->timeTab = 1;
    b->markerIndex = 2;
    Page(0)->triggerButtons.append(b);

    // Read and saved twice with no time-line window: no marker object is ever bound.
    for (int pass = 0; pass < 2; ++pass) {
        // The second pass saves what the first one read, so a link dropped while reading shows up
        // at pass 1.
        const QDomElement button =
            RoundTrip().firstChildElement("OBPage").firstChildElement("OBTriggerButtons").firstChildElement();
        EXPECT_EQ(button.attribute("OBTimeTab"), "1") << pass;
        EXPECT_EQ(button.attribute("OBTimeMarker"), "2") << pass;
    }
    CTriggerButton* read = Page(0)->triggerButtons.at(0);
    // Only the address is compared here, so any non-null one will do. It must not be dereferenced
    // as a marker.
    auto* marker = reinterpret_cast<CTimeMarker*>(read);
    // Tab 1 and marker 2 are the numbers the button kept from the file, and they select it for
    // binding.
    show().UpdateMarker(marker, 1, 2);
    EXPECT_EQ(read->marker, marker);

    // The marker removed: the link goes with it.
    show().UpdateMarker(marker, nullptr);
    const QDomElement unlinked =
        RoundTrip().firstChildElement("OBPage").firstChildElement("OBTriggerButtons").firstChildElement();
    EXPECT_FALSE(unlinked.hasAttribute("OBTimeTab"));
    EXPECT_FALSE(unlinked.hasAttribute("OBTimeMarker"));
}

TEST_F(ShowFileButtonsTest, TargetListsAsRead)
{
    struct Case {
        const char* keys;
        QStringList targets;
    };
    // In order: a missing third flag counts as 1; with no OBStart all flags are 1; a flag other
    // than 1, such as 2 or x, reads as 0; an empty entry counts as 0 and keeps its place, so
    // "0||1" with "1|2|0" gives 0/1, 0/2 and 1/0. Page and scene lists of unequal length, or no
    // scene list, give no targets.
    const Case cases[] = {
        {"OBPages=\"0|1|0\" OBScenes=\"1|0|0\" OBStart=\"0|1\"", {"0/1:0", "1/0:1", "0/0:1"}},
        {"OBPages=\"0|1\" OBScenes=\"1|0\"", {"0/1:1", "1/0:1"}},
        {"OBPages=\"0|1\" OBScenes=\"1|0\" OBStart=\"2|x\"", {"0/1:0", "1/0:0"}},
        {"OBPages=\"0||1\" OBScenes=\"1|2|0\"", {"0/1:1", "0/2:1", "1/0:1"}},
        {"OBPages=\"0|1\" OBScenes=\"1\" OBStart=\"1|1\"", {}},
        {"OBPages=\"0|1\"", {}},
    };
    for (const Case& c : cases) {
        const QList<CTriggerButton*> buttons =
            ReadButtons(QByteArray("<OBTriggerButton OBName=\"B\" OBGo=\"1\" ") + c.keys + "/>");
        ASSERT_EQ(buttons.size(), 1) << c.keys;
        EXPECT_EQ(ReadTargets(buttons[0]), c.targets) << c.keys;
        // Unequal lists cost the targets only.
        EXPECT_TRUE(buttons[0]->go) << c.keys;
    }
}

TEST_F(ShowFileButtonsTest, AbsentKeysKeepTheDefaults)
{
    const QList<CTriggerButton*> buttons = ReadButtons("<OBTriggerButton OBName=\"B\"/>");
    ASSERT_EQ(buttons.size(), 1);
    // Comparing with a newly made button keeps the test valid when a constructor default changes.
    const CTriggerButton fresh(QStringLiteral("B"));
    EXPECT_EQ(QList<int>({buttons[0]->column, buttons[0]->mode, buttons[0]->timeTab, buttons[0]->markerIndex}),
              QList<int>({fresh.column, fresh.mode, fresh.timeTab, fresh.markerIndex}));
    EXPECT_EQ(buttons[0]->displayColor, fresh.displayColor);
    EXPECT_FALSE(buttons[0]->timeTrigger.bStart);
}

}
