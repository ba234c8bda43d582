// The plan's commands on the selection, offscreen on a real show and plan: the context
// menu, recording and applying default presets, and the arrangements the positions dialog
// asks for.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "plan/FixtureItem.h"
#include "fixtureplan/FixturesView.h"
#include "fixtureplan/FixturesWnd.h"
#include "options/DravikIniFile.h"
#include "support/FakeShowLinks.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/PlanKit.h"
#include "support/windows/SkinKit.h"

namespace {

// Each test gets a fresh show, plan window and fakes. The view's menuRunner hook stands in for the
// popup: it copies the entries to shown, then hands the open menu to choose. A test can so read or
// trigger entries without a blocking menu loop.
class PlanCommandsTest : public ::testing::Test
{
protected:
    PlanCommandsTest()
    {
        UseTestSkin();
        oldIni = pIniFile;
        pIniFile = &ini;
        CShow& show = kit.show;
        show.curGroup = show.globalGroup;
        CFixtureProfile* par = AddRgbBeamProfile(show, 2, "Par");
        // The fixtures stand at x 20, 60, 100, 140 and 180 on one row, which the click points rely
        // on: (25, 25) hits the first and (65, 25) the second. Their addresses lie 8 apart.
        for (int i = 0; i < 5; ++i) {
            CFixture* f = AddTestFixture(show, par, 0, i * 8);
            f->AddGroup(20 + 40 * i, 20, 1.0f, FIXT_DRAW_SHAPE);
            fixtures << f;
        }
        matrix = AddTestMatrix(show, par, 2, 1, 100, 1);
        matrix->AddGroup(QPoint(20, 100), FIXT_DRAW_SHAPE);
        // One beam selection per fixture, appended in the order of the group's fixture list. The
        // matrix cells are in that list too, so this runs after the matrix is made.
        for (CFixture* f : show.globalGroup->fixtures)
            show.globalGroup->beamSelections.append(new CSelectedBeam(f->selectedBeam));
        pages.mode = IPagesWnd::MODE_NORMAL;
        show.links.pagesWnd = &pages;
        show.links.mainWnd = &mainWnd;
        wnd.reset(new CFixturesWnd(show, nullptr));
        wnd->resize(700, 500);
        wnd->UpdateShow();
        View()->menuRunner = [this](QMenu* menu, const QPoint&) {
            // shown holds the last menu only. When no menu opens the hook does not run and shown
            // keeps its old content, so an empty list proves "no menu" only before the first one.
            shown.clear();
            for (QAction* a : menu->actions())
                shown << (a->isSeparator() ? QStringLiteral("-") : a->text());
            if (choose)
                choose(menu);
        };
    }
    ~PlanCommandsTest() override
    {
        // The window goes first, while the show and its links are still whole. The links are then
        // cleared because pages and mainWnd are declared after kit and so are destroyed before the
        // show.
        wnd.reset();
        kit.show.links.pagesWnd = nullptr;
        kit.show.links.mainWnd = nullptr;
        pIniFile = oldIni;
    }
    CFixturesView* View() { return wnd->m_pView; }
    void Select(const QList<CFixture*>& list)
    {
        QList<CFixture*> copy = list;
        wnd->SelectFixtures(copy);
    }
    // Finds the item by fixture pointer and answers null when the plan has none. The helpers below
    // dereference the result unchecked, so they need fixtures that are on the plan at that moment.
    CFixtureItem* ItemOf(CFixture* f)
    {
        for (CFixtureItem* item : View()->m_FixtureItems)
            if (item->m_pFixture == f)
                return item;
        return nullptr;
    }
    QStringList AddToEntries() const { return shown.filter(QStringLiteral("Add to group :")); }
    // Selected items of 20 x 20 from the given corners.
    void Sized(const QList<CFixture*>& list)
    {
        Select(list);
        // setSize keeps the top left corner and changes only the extent. The expected positions in
        // the arrangement tests are computed from this width and height of 20.
        for (CFixture* f : list)
            ItemOf(f)->m_Rect.setSize(QSize(20, 20));
    }
    // Answers the corners in the order of the given list, not of the view's items, so an
    // expectation shows which fixture took which place.
    QList<QPoint> Corners(const QList<CFixture*>& list)
    {
        QList<QPoint> out;
        for (CFixture* f : list)
            out << ItemOf(f)->m_Rect.topLeft();
        return out;
    }

    CTestShow kit;
    CDravikIniFile ini;
    CIniFile* oldIni = nullptr;
    // Must stay above pages and mainWnd, whose initialisers use it.
    CShowCallLog log;
    CFakePagesWnd pages{log};
    CFakeShowHost mainWnd{log};
    QList<CFixture*> fixtures;
    CMatrix* matrix = nullptr;
    std::unique_ptr<CFixturesWnd> wnd;
    QStringList shown;
    std::function<void(QMenu*)> choose;
};

}  // namespace

TEST_F(PlanCommandsTest, TheMenuFollowsTheSelectionTheGroupsAndThePagesMode)
{
    // Nothing selected: no menu.
    View()->ShowFixturesMenu(QPoint(25, 25));
    EXPECT_TRUE(shown.isEmpty());

    Select({fixtures[0]});
    View()->ShowFixturesMenu(QPoint(25, 25));
    // The whole list is compared, so order and separators count as well. The two preset entries
    // are there because the constructor set MODE_NORMAL; the second half of the test changes the
    // mode and expects them gone.
    EXPECT_EQ(shown, (QStringList{"Remove", "Assign IDs", "-", "Type of drawing", "Always display max intensity",
                                  "Options", "-", "Record default presets", "Apply default presets", "-",
                                  "Add to new group"}));
    // Only the global group besides: no "Add to group" entry.
    EXPECT_TRUE(AddToEntries().isEmpty());

    // The indices become 0 for the global group, 1 for Front and 2 for Back. With Front current
    // only Back is offered, carrying 2 as its data, even though the fixture already belongs to
    // Back.
    for (const char* name : {"Front", "Back"}) {
        auto* group = new CGroup(QString::fromLatin1(name));
        group->AddFixture(fixtures[0]);
        kit.show.groups.append(group);
    }
    wnd->UpdateShow();
    wnd->SelectGroup(1);
    Select({fixtures[0]});
    pages.mode = 1;
    int data = -1, target = -1;
    choose = [&](QMenu* menu) {
        // The prefix does not match "Add to new group". Triggering happens inside the hook, while
        // the menu and its actions are still alive.
        for (QAction* a : menu->actions())
            if (a->text().startsWith("Add to group")) {
                data = a->data().toInt();
                a->trigger();
            }
    };
    QObject::connect(View(), &CFixturesView::addToGroup, [&](int i) { target = i; });
    View()->ShowFixturesMenu(QPoint(25, 25));
    EXPECT_EQ(AddToEntries(), QStringList{"Add to group : Back"});
    EXPECT_FALSE(shown.contains("Record default presets"));
    EXPECT_EQ(data, 2);
    EXPECT_EQ(target, 2);
}

TEST_F(PlanCommandsTest, MatrixCellsHaveNoOptionsAndFullColoursAreTicked)
{
    Select({matrix->fixtures.first()});
    ASSERT_EQ(kit.show.curGroup->selectedFixtures, QList<CFixture*>{matrix->fixtures.first()});
    View()->ShowFixturesMenu(QPoint(25, 105));
    EXPECT_FALSE(shown.contains("Options"));
    EXPECT_TRUE(shown.contains("Assign IDs"));

    Select({fixtures[1]});
    // Group index 0 is the global group, the current one here. The tick is read after each opening
    // of the menu, which shows that it follows the draw type both ways.
    fixtures[1]->SetGroupDrawType(0, FIXT_DRAW_LIVE_FULL);
    View()->ShowFixturesMenu(QPoint(65, 25));
    EXPECT_TRUE(wnd->m_pDrawFullAct->isChecked());
    fixtures[1]->SetGroupDrawType(0, FIXT_DRAW_LIVE);
    View()->ShowFixturesMenu(QPoint(65, 25));
    EXPECT_FALSE(wnd->m_pDrawFullAct->isChecked());
}

TEST_F(PlanCommandsTest, DefaultPresetsAreRecordedFromTheLiveLayerAndApplied)
{
    CShow& show = kit.show;
    CFixtureProfile* eight = AddTestProfile(show, 8, "Eight");
    // Universe 1, address 20: the profile's channels 1 and 3 are therefore live channels 21 and 23
    // below.
    CFixture* f = AddTestFixture(show, eight, 1, 20);
    f->AddGroup(300, 200, 1.0f, FIXT_DRAW_SHAPE);
    show.globalGroup->beamSelections.append(new CSelectedBeam(f->selectedBeam));
    wnd->UpdateShow();
    Select({f});
    show.liveFlags.Set(1, 21);
    show.liveLevels[1][21] = 255;
    show.liveFlags.Set(1, 23);
    show.liveLevels[1][23] = 10;
    // Cleared so that the check after recording shows that recording alone leaves the show
    // unmodified, whereas applying sets the flag again.
    show.mainWndFlags.modified = false;
    View()->RecordDefaultPresets();
    EXPECT_EQ(f->defaultFlags, (QList<bool>{false, true, false, true, false, false, false, false}));
    EXPECT_EQ(quint8(f->defaultLevels[1]), 255);
    EXPECT_EQ(quint8(f->defaultLevels[3]), 10);
    EXPECT_FALSE(show.mainWndFlags.modified);

    // With flags and levels wiped, the 255 and 10 expected after applying can only come from the
    // recorded defaults.
    show.liveFlags.Clear(1, 21);
    show.liveFlags.Clear(1, 23);
    show.liveLevels[1][21] = 0;
    show.liveLevels[1][23] = 0;
    log.Clear();
    View()->ApplyDefaultPresets();
    EXPECT_EQ(show.liveLevels[1][21], 255);
    EXPECT_EQ(show.liveLevels[1][23], 10);
    EXPECT_EQ(log.Count("MainWnd.UpdateDmxLevels"), 1);
    EXPECT_EQ(log.Count("MainWnd.UpdateActivChannels"), 1);
    EXPECT_TRUE(show.mainWndFlags.levelsChanged);
    EXPECT_TRUE(show.mainWndFlags.modified);
}

TEST_F(PlanCommandsTest, LinesFollowOrderAndReverse)
{
    const QList<CFixture*> three{fixtures[0], fixtures[1], fixtures[2]};
    Sized(three);
    // The step is the item's width plus the gap, 20 + 10 = 30, giving x 100, 130 and 160. An order
    // of 1 shifts each fixture one place on and wraps the last to the start; reverse gives the
    // first place to the last fixture.
    View()->SetPosHLine(10, 0, false, QPoint(100, 50));
    EXPECT_EQ(Corners(three), (QList<QPoint>{{100, 50}, {130, 50}, {160, 50}}));
    View()->SetPosHLine(10, 1, false, QPoint(100, 50));
    EXPECT_EQ(Corners(three), (QList<QPoint>{{130, 50}, {160, 50}, {100, 50}}));
    View()->SetPosHLine(10, 0, true, QPoint(100, 50));
    EXPECT_EQ(Corners(three), (QList<QPoint>{{160, 50}, {130, 50}, {100, 50}}));
    View()->SetPosVLine(5, 0, false, QPoint(40, 60));
    EXPECT_EQ(Corners(three), (QList<QPoint>{{40, 60}, {40, 85}, {40, 110}}));
    // An item pushed back into the scene does not move the next one.
    View()->SetPosHLine(10, 0, false, QPoint(-10, 50));
    EXPECT_EQ(Corners(three), (QList<QPoint>{{0, 50}, {20, 50}, {50, 50}}));
    // A locked plan stays as it is.
    View()->m_bLocked = true;
    View()->SetPosHLine(10, 0, false, QPoint(100, 50));
    EXPECT_EQ(Corners(three).first(), QPoint(0, 50));
}

TEST_F(PlanCommandsTest, CirclesAndGrids)
{
    const QList<CFixture*> four{fixtures[0], fixtures[1], fixtures[2], fixtures[3]};
    Sized(four);
    // Four places on a radius of 100 are a quarter turn apart, starting right of the centre and
    // going on downwards, as y grows down. The item's corner, not its middle, lies on the circle.
    View()->SetPosCircle(100, 0, false, 4, QPoint(300, 200));
    EXPECT_EQ(Corners(four), (QList<QPoint>{{400, 200}, {300, 300}, {200, 199}, {300, 100}}));

    const QList<CFixture*> five{fixtures[0], fixtures[1], fixtures[2], fixtures[3], fixtures[4]};
    Sized(five);
    // One taller item sets the row step: 30 + 10 = 40, so the second row starts at y 80. Columns
    // step by 20 + 10 = 30, and with three columns the last two fixtures fill the second row. This
    // must follow Sized, which resets the heights.
    ItemOf(fixtures[1])->m_Rect.setHeight(30);
    View()->SetPosMatrix(10, 0, false, 3, QPoint(50, 40));
    EXPECT_EQ(Corners(five), (QList<QPoint>{{50, 40}, {80, 40}, {110, 40}, {50, 80}, {80, 80}}));
}

TEST_F(PlanCommandsTest, TheBoundingRectangleSpansTheCorners)
{
    const QRect scene = View()->m_SceneRect;
    // With nothing selected the result is an inverted rectangle, from the scene's bottom right to
    // its top left: the starting values of a minimum and maximum search that met no item.
    EXPECT_EQ(View()->GetSelectedBoundingRect(), QRect(QPoint(scene.right(), scene.bottom()), QPoint(scene.left(), scene.top())));
    Sized({fixtures[0], fixtures[2]});
    ItemOf(fixtures[0])->m_Rect.moveTopLeft(QPoint(30, 90));
    ItemOf(fixtures[2])->m_Rect.moveTopLeft(QPoint(120, 40));
    // Only the top left corners count: (30, 90) and (120, 40) give 30 to 120 by 40 to 90, without
    // the items' own 20 pixels.
    EXPECT_EQ(View()->GetSelectedBoundingRect(), QRect(QPoint(30, 40), QPoint(120, 90)));
}

TEST_F(PlanCommandsTest, Look)
{
    auto* group = new CGroup(QStringLiteral("Front"));
    group->AddFixture(fixtures[0]);
    kit.show.groups.append(group);
    kit.show.groups.append(new CGroup(QStringLiteral("Back")));
    wnd->UpdateShow();
    wnd->SelectGroup(1);
    Select({fixtures[0]});
    CPlaceholderScan scan;
    // The scan has to run inside the hook, while the menu exists. The menu was not shown, so
    // adjustSize gives it its size first.
    choose = [&](QMenu* menu) {
        menu->adjustSize();
        scan.Widget(menu, QStringLiteral("plan fixtures menu"));
    };
    View()->ShowFixturesMenu(QPoint(25, 25));
    // The eleven entries of a plain single selection plus one "Add to group" entry for Back.
    EXPECT_EQ(shown.size(), 12);

    // Front holds just one fixture, so the global group must be current again before all five can
    // be selected.
    wnd->SelectGroup(0);
    const QList<CFixture*> five{fixtures[0], fixtures[1], fixtures[2], fixtures[3], fixtures[4]};
    Select(five);
    View()->SetPosCircle(120, 0, false, 5, QPoint(300, 200));
    scan.Widget(wnd.get(), QStringLiteral("plan after a circle"));
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}
