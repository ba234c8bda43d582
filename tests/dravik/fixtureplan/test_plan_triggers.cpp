// The bindings of groups and sub-groups, offscreen on a real show and plan: a bound group
// becomes current, a bound sub-group of the current group is toggled (or, in release mode,
// swapped for the larger one that holds it), and the main window may take the event for
// its binding editor first.

#include <gtest/gtest.h>

#include <QTest>

#include "fixtureplan/FixturesView.h"
#include "fixtureplan/FixturesWnd.h"
#include "fixtureplan/SubGroupDlg.h"
#include "fixtureplan/SubGroupView.h"
#include "fixtureplan/SubGroupWnd.h"
#include "frame/MainWndHost.h"
#include "options/DravikIniFile.h"
#include "support/FakeShowLinks.h"
#include "mainwindow/Dravik.h"
#include "support/windows/DravikKit.h"
#include "support/windows/PlanKit.h"
#include "support/windows/SkinKit.h"

namespace {

// Answers the binding editor's question as told.
class CTriggerHost : public IMainWndHost
{
public:
    // Installing itself replaces the global host, and the destructor puts the remembered one back,
    // so hosts must be destroyed in the reverse order of their creation.
    CTriggerHost() : m_old(pMainWndHost) { pMainWndHost = this; }
    ~CTriggerHost() override { pMainWndHost = m_old; }
    bool SetTrigger(COBTrigger&) override
    {
        // Counted before answering, so a test can tell that the question was put whatever the
        // answer was.
        ++asked;
        return takes;
    }
    bool EnableAction(eEnableAction) override { return true; }
    bool takes = false;
    int asked = 0;

private:
    IMainWndHost* m_old;
};

class PlanTriggersTest : public ::testing::Test
{
protected:
    PlanTriggersTest()
    {
        UseTestSkin();
        oldIni = pIniFile;
        pIniFile = &ini;
        CShow& show = kit.show;
        show.curGroup = show.globalGroup;
        CFixtureProfile* par = AddRgbBeamProfile(show, 1, "Par");
        for (int i = 0; i < 4; ++i) {
            // The last argument runs 0, 6, 12, 18, and the fixtures are drawn at x = 20, 60, 100
            // and 140 on one line.
            CFixture* f = AddTestFixture(show, par, 0, i * 6);
            f->AddGroup(20 + 40 * i, 20, 1.0f, FIXT_DRAW_SHAPE);
            fixtures << f;
        }
        // One copied beam selection per fixture, in the order of the fixture list, since the two
        // lists are matched by index.
        for (CFixture* f : show.globalGroup->fixtures)
            show.globalGroup->beamSelections.append(new CSelectedBeam(f->selectedBeam));
        front = new CGroup(QStringLiteral("Front"));
        for (int i = 0; i < 4; ++i)
            front->AddFixture(fixtures[i]);
        show.groups.append(front);
        // The tests address these by index: `pair` is 0, `all` is 1, `single` is 2. They are
        // nested, with `single` inside `pair` and `pair` inside `all`, which is what release mode
        // needs to have something to swap.
        pair = AddSub(*front, {fixtures[0], fixtures[1]});
        all = AddSub(*front, {fixtures[0], fixtures[1], fixtures[2]});
        single = AddSub(*front, {fixtures[0]});
        show.links.pagesWnd = &pages;
        wnd.reset(new CFixturesWnd(show, nullptr));
        wnd->resize(700, 500);
        wnd->UpdateShow();
    }
    ~PlanTriggersTest() override
    {
        // The window goes first, while the show, the settings and the fake pages it was built on
        // still exist. The link is then cleared because `pages` is destroyed before `kit`.
        wnd.reset();
        kit.show.links.pagesWnd = nullptr;
        pIniFile = oldIni;
    }
    static CSubGroup* AddSub(CGroup& group, const QList<CFixture*>& list)
    {
        auto* sub = new CSubGroup;
        // Beams are matched to fixtures by index, so the loop appends exactly one entry per
        // fixture, each with its single beam selected.
        sub->fixtures = list;
        for (int i = 0; i < list.size(); ++i) {
            CSelectedBeam beams(1);
            beams.SelectAll();
            sub->beams.append(beams);
        }
        group.subGroups.append(sub);
        return sub;
    }
    void Key(int key, const QString& text)
    {
        // Hands the event straight to the window, so no Qt focus or key delivery is involved.
        wnd->Trigger(SInputEvent::Key(key, text));
    }
    void Serial(const QString& text)
    {
        wnd->Trigger(SInputEvent::Serial(text));
    }
    void Midi(int note, int value)
    {
        wnd->Trigger(SInputEvent::Midi(MIDI_CMD_NOTE, 0, note, value));
    }
    void Device(unsigned char button, unsigned char contact, bool released)
    {
        // The fourth argument follows the contact: Device(0, 4, ...) passes true there, Device(0,
        // 0, ...) passes false.
        wnd->Trigger(SInputEvent::Sa(button, 0, contact, contact != 0, released));
    }
    // Reads the group that is current at the time of the call, so the same call looks at another
    // list after a group switch.
    QList<CFixture*> Selected() const { return kit.show.curGroup->selectedFixtures; }
    int CurIndex() const { return kit.show.groups.indexOf(kit.show.curGroup); }

    // Destruction runs upwards from `wnd`, so the show outlives everything built on it. `log` has
    // to stand before `pages`, which takes it in its initializer.
    CTestShow kit;
    CDravikIniFile ini;
    CIniFile* oldIni = nullptr;
    CShowCallLog log;
    CFakePagesWnd pages{log};
    CTriggerHost host;
    QList<CFixture*> fixtures;
    CGroup* front = nullptr;
    CSubGroup* pair = nullptr;
    CSubGroup* all = nullptr;
    CSubGroup* single = nullptr;
    std::unique_ptr<CFixturesWnd> wnd;
};

}  // namespace

TEST_F(PlanTriggersTest, OneKeySwitchesTheGroupAndTogglesItsSubGroup)
{
    ini.m_bSubGroupsRelease = false;
    front->trigger.strShortCut = QStringLiteral("F2");
    pair->trigger.strShortCut = QStringLiteral("F2");
    ASSERT_EQ(CurIndex(), 0);
    // The key code is -1, so the match comes from the text alone. One event does both steps:
    // `front` becomes current first, and its sub-groups are then searched for the same binding,
    // which finds `pair`.
    Key(-1, QStringLiteral("F2"));
    EXPECT_EQ(CurIndex(), 1);
    EXPECT_EQ(Selected(), (QList<CFixture*>{fixtures[0], fixtures[1]}));
    // The same sub-group again releases what it selected.
    Key(-1, QStringLiteral("F2"));
    EXPECT_EQ(CurIndex(), 1);
    EXPECT_TRUE(Selected().isEmpty());
}

TEST_F(PlanTriggersTest, WhatNeverMatches)
{
    // A binding without key text never matches, whatever the key codes.
    front->trigger.nKey = Qt::Key_F3;
    Key(Qt::Key_F3, QString());
    EXPECT_EQ(CurIndex(), 0);

    front->trigger.strRS232Trigger = QStringLiteral("GO");
    // Serial text is compared exactly: a trailing space or another case is no match. The group
    // must become current here, because the sub-group checks below depend on it.
    Serial(QStringLiteral("GO "));
    Serial(QStringLiteral("go"));
    EXPECT_EQ(CurIndex(), 0);
    Serial(QStringLiteral("GO"));
    EXPECT_EQ(CurIndex(), 1);

    // A note off is reported off: nothing selected.
    single->trigger.midiTrigger.eType = MIDI_CMD_NOTE;
    single->trigger.midiTrigger.ucChannel = 0;
    single->trigger.midiTrigger.ucValue = 60;
    // Value 0 on the right note is the off message, and 61 is the wrong note at a valid value.
    // Value 1 on note 60 is already enough to select.
    Midi(60, 0);
    EXPECT_TRUE(Selected().isEmpty());
    Midi(61, 1);
    EXPECT_TRUE(Selected().isEmpty());
    Midi(60, 1);
    EXPECT_EQ(Selected(), QList<CFixture*>{fixtures[0]});

    // A contact release, and a binding whose device numbers are all 0, never match.
    pair->trigger.ucSaContact = 4;
    Device(0, 4, true);
    EXPECT_EQ(Selected(), QList<CFixture*>{fixtures[0]});
    // Sub-groups without a device binding hold zeros too, so an event of zeros would hit them if
    // zero counted as a match.
    Device(0, 0, false);
    EXPECT_EQ(Selected(), QList<CFixture*>{fixtures[0]});
    Device(0, 4, false);
    EXPECT_EQ(Selected(), (QList<CFixture*>{fixtures[0], fixtures[1]}));
}

TEST_F(PlanTriggersTest, TheBindingEditorTakesTheEventFirst)
{
    // Switching the group by index does not ask the editor: the count is 1, not 2, after the
    // sub-group call that follows.
    wnd->SelectGroup(1);
    host.takes = true;
    wnd->SelectSubGroup(0);
    EXPECT_EQ(host.asked, 1);
    EXPECT_TRUE(Selected().isEmpty());
    host.takes = false;
    // Valid indices are 0 to 2. An index outside them is dropped before the editor is asked, so
    // the count stays at 1.
    wnd->SelectSubGroup(3);
    wnd->SelectSubGroup(-1);
    EXPECT_EQ(host.asked, 1);
    wnd->SelectSubGroup(0);
    EXPECT_EQ(Selected().size(), 2);
}

TEST_F(PlanTriggersTest, ReleaseModeSwapsTheLargerSubGroupForTheSmaller)
{
    ini.m_bSubGroupsRelease = true;
    // Hidden panel, docked, floating.
    for (int mode : {0, 1, 2}) {
        ini.m_iSubGroupsMode = mode;
        if (mode == 1)
            wnd->ShowSubGroupWnd();
        else if (mode == 2)
            wnd->ShowSubGroupDlg();
        // The same window serves all three passes. Leaving the group, coming back and clearing the
        // selection gives each pass the same empty start.
        wnd->SelectGroup(0);
        wnd->SelectGroup(1);
        wnd->ResetSelection();
        wnd->SelectSubGroup(1);
        EXPECT_EQ(Selected().size(), 3) << mode;
        // The panel the user sees holds `all` as selected and as the larger one of `pair`.
        wnd->SelectSubGroup(0);
        // `all` held fixtures 0, 1 and 2. Choosing `pair` inside it lets go of fixture 2 and keeps
        // the other two.
        EXPECT_EQ(Selected(), (QList<CFixture*>{fixtures[0], fixtures[1]})) << mode;
        // Shown selected: released.
        wnd->SelectSubGroup(0);
        EXPECT_TRUE(Selected().isEmpty()) << mode;
    }
}

namespace {
class PlanTriggersInDravikTest : public DravikWindowTest
{
};
}  // namespace

TEST_F(PlanTriggersInDravikTest, AKeyOnTheMainWindowReachesThePlan)
{
    Dravik& w = Started();
    auto* group = new CGroup(QStringLiteral("Stage"));
    w.show.groups.append(group);
    w.pFixturesWnd->UpdateShow();
    // Both the code and the text are set because a binding without text does not match.
    group->trigger.nKey = Qt::Key_G;
    group->trigger.strShortCut = QStringLiteral("G");
    ASSERT_EQ(w.show.curGroup, w.show.globalGroup);
    // A real key event on the main window, so this covers the path from there to the plan that the
    // tests above skip by calling Trigger themselves.
    QTest::keyPress(&w, Qt::Key_G);
    QTest::keyRelease(&w, Qt::Key_G);
    EXPECT_EQ(w.show.curGroup, group);
}
