// Orbena's 2D plan on a small Orbena show: scene and widget size, placement of new items,
// the gestures a user makes with the mouse, tool tips, the selection commands, the engine's
// seam, the background and how the view and its menu look.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <climits>
#include <memory>

#include "engine/Scene.h"
#include "engine/Show.h"
#include "engine/ShowLevelSink.h"
#include "fixtureview/FixturesView.h"
#include "frame/OBTranslate.h"
#include "plan/MatrixItem.h"
#include "support/windows/GlyphKit.h"
#include "support/windows/LookKit.h"
#include "support/windows/OrbenaPlanKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/SkinKit.h"
#include "widgets/SkinManager.h"

namespace orbena {
namespace {

using Flags = QList<bool>;

// A mouse move delivered to the hidden widget (QTest moves the cursor instead).
void Move(QWidget* widget, const QPoint& at, Qt::MouseButtons buttons = Qt::NoButton,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, buttons, modifiers);
    QApplication::sendEvent(widget, &move);
}

// A press, moves on the way and a release, as a hand drags.
void Drag(QWidget* widget, const QPoint& from, const QPoint& to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mousePress(widget, Qt::LeftButton, modifiers, from);
    Move(widget, (from + to) / 2, Qt::LeftButton, modifiers);
    Move(widget, to, Qt::LeftButton, modifiers);
    QTest::mouseRelease(widget, Qt::LeftButton, modifiers, to);
}

// An item that counts how often it is freed.
class CCountedItem : public CFixtureItem
{
public:
    CCountedItem(CFixture* f, int& deaths) : CFixtureItem(f), m_deaths(deaths) {}
    ~CCountedItem() override { ++m_deaths; }

private:
    int& m_deaths;
};

class OrbenaFixturesViewTest : public ::testing::Test
{
protected:
    OrbenaFixturesViewTest()
    {
        UseTestSkin();
        par = AddRgbBeamProfile(t.show, 1, "Par");
        bar = AddRgbBeamProfile(t.show, 2, "Bar");
        view = std::make_unique<CFixturesView>(t.show);
    }
    // A fixture item at `at` on the plan, linked with its fixture as the window links it.
    CFixtureItem* AddItem(CFixtureProfile* profile, const QPoint& at)
    {
        CFixture* f = AddPlanFixture(t.show, profile, 0, nextAddress);
        nextAddress += profile->GetNbChannels();
        auto* item = new CFixtureItem(f);
        item->m_Rect.moveTopLeft(at);
        f->SetItem(item);
        view->AddFixtureItem(item);
        return item;
    }
    CMatrixItem* AddMatrixItem(int columns, int rows, const QPoint& at)
    {
        CMatrix* m = AddPlanMatrix(t.show, par, columns, rows, 300 + nextAddress);
        nextAddress += columns * rows * 3;
        auto* item = new CMatrixItem(m);
        item->m_Rect.moveTopLeft(at);
        item->InitMatrix(m);
        m->SetItem(item);
        for (CFixture* f : m->fixtures)
            f->SetItem(item);
        view->AddMatrixItem(item);
        return item;
    }
    // Two Pars at (20, 20) and (60, 20), a Bar at (100, 20), a 2 x 2 matrix at (200, 100).
    void AddPlan()
    {
        a = AddItem(par, QPoint(20, 20));
        b = AddItem(par, QPoint(60, 20));
        c = AddItem(bar, QPoint(100, 20));
        m = AddMatrixItem(2, 2, QPoint(200, 100));
    }
    static QList<Flags> Cells(const CMatrixItem* item)
    {
        QList<Flags> all;
        for (const CFixture* f : item->m_pMatrix->fixtures)
            all << f->selectedBeam.Beams();
        return all;
    }
    QColor Skin(int n) const { return pSkinManager->m_listColors.at(n); }

    COrbenaTestShow t;
    CFixtureProfile* par = nullptr;
    CFixtureProfile* bar = nullptr;
    std::unique_ptr<CFixturesView> view;
    int nextAddress = 0;
    CFixtureItem* a = nullptr;
    CFixtureItem* b = nullptr;
    CFixtureItem* c = nullptr;
    CMatrixItem* m = nullptr;
};

TEST_F(OrbenaFixturesViewTest, SceneAndWidgetSize)
{
    EXPECT_EQ(view->m_SceneRect, QRect(0, 0, 600, 400));
    EXPECT_EQ(view->size(), QSize(600, 400));
    EXPECT_FLOAT_EQ(view->m_fZoom, 1.0f);
    EXPECT_EQ(view->m_BackColor, QColor(Qt::white));
    EXPECT_FALSE(view->m_bGrid);
    EXPECT_FALSE(view->m_bPicture);
    EXPECT_EQ(view->m_Background.toImage().pixelColor(300, 200), QColor(Qt::white));

    struct Case {
        float zoom;
        QSize widget;
    } cases[] = {{1.5f, {900, 600}}, {0.5f, {300, 200}}, {0.333f, {199, 133}}};
    for (const Case& c : cases) {
        view->m_fZoom = c.zoom;
        view->UpdateSceneSize();
        EXPECT_EQ(view->size(), c.widget) << c.zoom;
        EXPECT_EQ(view->m_Background.size(), c.widget) << c.zoom;
    }
    view->SetSceneSize(0, 50);
    EXPECT_EQ(view->size(), QSize(199, 133));
    view->SetSceneSize(300, 300);
    EXPECT_EQ(view->size(), QSize(99, 99));

    // Whatever the rectangle and the zoom hold, the widget and its background stay within
    // the largest view the options and the zoom commands make (a zoom of INT_MAX percent
    // once overflowed the size, a side of 30000 took gigabytes).
    const int most = CShow::kMaxViewSide * CShow::kMaxViewZoom / 100;
    view->m_fZoom = 2.0f;
    view->SetSceneSize(1000000, 1);
    EXPECT_EQ(view->size(), QSize(most, 2));
    EXPECT_EQ(view->m_Background.size(), QSize(most, 2));
    view->m_fZoom = float(INT_MAX) / 100.0f;
    view->SetSceneSize(1, 0);
    EXPECT_EQ(view->size(), QSize(most, 2)) << "an empty rectangle keeps the view";
    view->m_fZoom = -float(INT_MAX);
    view->SetSceneSize(5, 5);
    EXPECT_EQ(view->size(), QSize(0, 0));
}

TEST_F(OrbenaFixturesViewTest, PlacementOfNewItems)
{
    EXPECT_EQ(view->GetIniPos(20, 20), QPoint(60, 60));
    for (int x = 60; x < 140; x += 20)
        AddItem(par, QPoint(x, 60));  // x 60 to 139, y 60 to 79
    EXPECT_EQ(view->GetIniPos(20, 20), QPoint(60, 140));
    EXPECT_EQ(view->GetIniPos(20, 250), QPoint(200, 60));  // too tall below: right of everything
    EXPECT_EQ(view->GetIniPos(20, 241), QPoint(60, 140));

    // The scene grows to hold the items and never shrinks.
    AddItem(par, QPoint(700, 500));
    view->CheckSceneSize();
    EXPECT_EQ(view->m_SceneRect, QRect(0, 0, 720, 520));
    EXPECT_EQ(view->size(), QSize(720, 520));
    view->SetSceneSize(2000, 1000);
    view->CheckSceneSize();
    EXPECT_EQ(view->m_SceneRect, QRect(0, 0, 2000, 1000));
    // The engine asks the same after a patch import.
    view->SetSceneSize(100, 100);
    t.show.links.fixturesView->CheckSceneSize();
    EXPECT_EQ(view->m_SceneRect, QRect(0, 0, 720, 520));
}

TEST_F(OrbenaFixturesViewTest, ClicksAndDrags)
{
    AddPlan();
    QSignalSpy changed(view.get(), &CPlanView::selChanged);
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(25, 25));
    EXPECT_EQ(view->m_SelectedItems, QList<CFixtureItem*>({a}));
    EXPECT_EQ(changed.count(), 1);
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(65, 25));
    EXPECT_EQ(view->m_SelectedItems, QList<CFixtureItem*>({b}));
    EXPECT_FALSE(a->m_pFixture->selectedBeam.IsSelected());

    // Ctrl toggles the beam under the mouse, the rest stays.
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::ControlModifier, QPoint(125, 25));
    EXPECT_EQ(c->m_pFixture->selectedBeam.Beams(), Flags({false, true}));
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::ControlModifier, QPoint(25, 25));
    EXPECT_EQ(view->m_SelectedItems, QList<CFixtureItem*>({a, b, c}));
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::ControlModifier, QPoint(65, 25));
    EXPECT_EQ(view->m_SelectedItems, QList<CFixtureItem*>({a, c}));
    EXPECT_EQ(changed.count(), 5);

    // A press on a selected fixture keeps the selection and drags all of it by delta / zoom.
    view->m_fZoom = 2.0f;
    view->UpdateSceneSize();
    Drag(view.get(), QPoint(50, 50), QPoint(71, 90));
    EXPECT_EQ(a->m_Rect.topLeft(), QPoint(30, 40));
    EXPECT_EQ(c->m_Rect.topLeft(), QPoint(110, 40));
    EXPECT_EQ(b->m_Rect.topLeft(), QPoint(60, 20));
    EXPECT_EQ(view->m_SelectedItems, QList<CFixtureItem*>({a, c}));
    EXPECT_EQ(changed.count(), 6);
    EXPECT_TRUE(t.show.mainWndFlags.modified);

    // A locked plan adds as Ctrl would, and never moves.
    view->m_bLocked = true;
    t.show.mainWndFlags.modified = false;
    Drag(view.get(), QPoint(125, 45), QPoint(300, 300));
    EXPECT_EQ(b->m_Rect.topLeft(), QPoint(60, 20));
    EXPECT_EQ(view->m_SelectedItems, QList<CFixtureItem*>({a, b, c}));
    EXPECT_FALSE(t.show.mainWndFlags.modified);
    EXPECT_EQ(changed.count(), 7);
}

TEST_F(OrbenaFixturesViewTest, BandsAndEmptySpace)
{
    AddPlan();
    QSignalSpy changed(view.get(), &CPlanView::selChanged);
    // A band over the two Pars and the Bar's first beam.
    Drag(view.get(), QPoint(10, 10), QPoint(105, 30));
    EXPECT_EQ(view->m_SelectedItems, QList<CFixtureItem*>({a, b, c}));
    EXPECT_EQ(c->m_pFixture->selectedBeam.Beams(), Flags({true, false}));
    EXPECT_EQ(changed.count(), 1);
    // With Ctrl the touched beams toggle.
    Drag(view.get(), QPoint(50, 10), QPoint(130, 30), Qt::ControlModifier);
    EXPECT_EQ(view->m_SelectedItems, QList<CFixtureItem*>({a, c}));
    EXPECT_EQ(c->m_pFixture->selectedBeam.Beams(), Flags({false, true}));
    // A band over two cells of the matrix.
    Drag(view.get(), QPoint(190, 90), QPoint(225, 110));
    EXPECT_TRUE(view->m_SelectedItems.isEmpty());
    EXPECT_EQ(Cells(m), QList<Flags>({{true}, {true}, {false}, {false}}));
    EXPECT_TRUE(m->m_bSelected);
    EXPECT_EQ(changed.count(), 3);

    // Empty space, band or click, with or without Ctrl: nothing stays selected.
    for (Qt::KeyboardModifier mod : {Qt::NoModifier, Qt::ControlModifier}) {
        view->SelectAll();
        Drag(view.get(), QPoint(400, 300), QPoint(450, 350), mod);
        EXPECT_TRUE(view->m_SelectedItems.isEmpty()) << mod;
        EXPECT_FALSE(m->m_bSelected) << mod;
        view->SelectAll();
        QTest::mouseClick(view.get(), Qt::LeftButton, mod, QPoint(450, 350));
        EXPECT_TRUE(view->m_SelectedItems.isEmpty()) << mod;
        EXPECT_FALSE(m->m_bSelected) << mod;
    }
}

TEST_F(OrbenaFixturesViewTest, ShiftSelectsTheFamily)
{
    AddPlan();
    CFixtureItem* other = AddItem(par, QPoint(20, 200));
    // The same file in another mode is another family.
    CFixtureProfile* parMode2 = AddRgbBeamProfile(t.show, 1, "Par");
    parMode2->currentMode = 1;
    CFixtureItem* stranger = AddItem(parMode2, QPoint(60, 200));
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::ShiftModifier, QPoint(65, 25));
    EXPECT_EQ(view->m_SelectedItems, QList<CFixtureItem*>({a, b, other}));
    EXPECT_FALSE(stranger->m_bSelected);
    EXPECT_FALSE(m->m_bSelected);

    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::ShiftModifier, QPoint(225, 125));
    EXPECT_EQ(Cells(m), OneBeamCells(4, true));
    EXPECT_TRUE(view->m_SelectedItems.isEmpty());
}

TEST_F(OrbenaFixturesViewTest, RightClickMenu)
{
    AddPlan();
    QAction remove(GetOBWord(43), nullptr), assign(GetOBWord(287), nullptr), type(GetOBWord(406), nullptr),
        full(GetOBWord(398), nullptr);
    view->m_MenuActions = {&remove, &assign, &type, &full};
    QStringList shown;
    int runs = 0;
    view->menuRunner = [&](QMenu* menu, const QPoint&) {
        ++runs;
        for (QAction* action : menu->actions())
            shown << (action->isSeparator() ? QStringLiteral("-") : action->text());
    };
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(25, 25));
    QTest::mouseClick(view.get(), Qt::RightButton, Qt::NoModifier, QPoint(65, 25));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(shown, QStringList({GetOBWord(43), GetOBWord(287), "-", GetOBWord(406), GetOBWord(398)}));
    EXPECT_EQ(view->m_SelectedItems, QList<CFixtureItem*>({b}));
    // A right-click never drags.
    Move(view.get(), QPoint(90, 60), Qt::RightButton);
    EXPECT_EQ(b->m_Rect.topLeft(), QPoint(60, 20));

    // On empty space: no menu, the selection as it was.
    QTest::mouseClick(view.get(), Qt::RightButton, Qt::NoModifier, QPoint(500, 300));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(b->m_bSelected);
}

TEST_F(OrbenaFixturesViewTest, Snapping)
{
    AddPlan();
    view->m_bGrid = view->m_bMagnetic = true;
    Drag(view.get(), QPoint(25, 25), QPoint(38, 42));
    EXPECT_EQ(a->m_Rect.topLeft(), QPoint(30, 30));
    view->m_bGrid = false;
    Drag(view.get(), QPoint(35, 35), QPoint(38, 42));
    EXPECT_EQ(a->m_Rect.topLeft(), QPoint(33, 37));
    // Past the scene's edge: back inside.
    Drag(view.get(), QPoint(35, 40), QPoint(900, 900));
    EXPECT_EQ(a->m_Rect.bottomRight(), QPoint(599, 399));
    view->m_bGrid = true;
    Drag(view.get(), QPoint(590, 390), QPoint(-200, -200));
    EXPECT_EQ(a->m_Rect.topLeft(), QPoint(0, 0));
}

TEST_F(OrbenaFixturesViewTest, ToolTips)
{
    CFixtureProfile* eight = AddRgbBeamProfile(t.show, 1, "Eight");
    for (int i = 0; i < 5; ++i)
        AddTestChannel(eight->modes[0], CHANNEL_DIMMER);
    eight->Update();
    ASSERT_EQ(eight->GetNbChannels(), 8);
    AddItem(par, QPoint(300, 300));
    AddItem(par, QPoint(340, 300));
    CFixtureItem* p3 = AddItem(eight, QPoint(20, 20));
    p3->m_pFixture->name = "Par.3";
    p3->m_pFixture->address = 0;
    ASSERT_EQ(p3->m_pFixture->id, 3);
    AddMatrixItem(2, 2, QPoint(200, 100));

    Move(view.get(), QPoint(25, 25));
    EXPECT_EQ(view->ToolTipText(), "Par.3 - #3\n@ : 1 - 8 [U1]");
    view->ShowToolTip();
    EXPECT_TRUE(view->m_bToolTipShown);
    Move(view.get(), QPoint(215, 115));  // the first move only hides it
    EXPECT_FALSE(view->m_bToolTipShown);
    Move(view.get(), QPoint(216, 115));
    const CMatrix* matrix = view->m_MatrixItems.first()->m_pMatrix;
    EXPECT_EQ(view->ToolTipText(), QStringLiteral("Matrix #1 [2 x 2]\n%1\n@ : %2 [U1] - %3 [U1]")
                                       .arg(matrix->profile->GetName())
                                       .arg(matrix->firstAddress + 1)
                                       .arg(matrix->lastAddress + 1));
    EXPECT_EQ(matrix->firstAddress, 300 + 6 + 8);

    // Nothing while a file is read or written.
    Move(view.get(), QPoint(500, 200));
    Move(view.get(), QPoint(25, 25));
    t.show.mainWndFlags.fileBusy = true;
    view->ShowToolTip();
    EXPECT_FALSE(view->m_bToolTipShown);
    t.show.mainWndFlags.fileBusy = false;
    view->ShowToolTip();
    EXPECT_TRUE(view->m_bToolTipShown);
}

TEST_F(OrbenaFixturesViewTest, SelectionCommands)
{
    AddPlan();
    QSignalSpy changed(view.get(), &CPlanView::selChanged);
    view->Select12();
    EXPECT_TRUE(a->m_bSelected);
    EXPECT_FALSE(b->m_bSelected);
    EXPECT_EQ(c->m_pFixture->selectedBeam.Beams(), Flags({true, false}));
    EXPECT_EQ(Cells(m), QList<Flags>({{true}, {false}, {true}, {false}}));
    EXPECT_EQ(changed.count(), 1);

    // The group short-cuts reach a matrix's fixture through its cell.
    view->ResetSelection(false);
    QList<CFixture*> fixtures{m->m_pMatrix->fixtures.at(3), b->m_pFixture};
    CSelectedBeam one;
    one.SetBeams({true});
    QList<CSelectedBeam> masks{one, one};
    view->SelectBeams(fixtures, masks);
    EXPECT_EQ(Cells(m), QList<Flags>({{false}, {false}, {false}, {true}}));
    EXPECT_TRUE(m->m_bSelected);
    EXPECT_EQ(view->m_SelectedItems, QList<CFixtureItem*>({b}));
    view->DeSelectBeams(fixtures, masks, true);
    EXPECT_FALSE(m->m_bSelected);
    EXPECT_TRUE(view->m_SelectedItems.isEmpty());

    // The bounding rectangle: invalid for nothing, a one-fixture matrix counts.
    EXPECT_FALSE(view->GetSelectedBoundingRect().isValid());
    CMatrixItem* single = AddMatrixItem(1, 1, QPoint(400, 300));
    single->SelectAll();
    view->UpdateSelected();
    EXPECT_EQ(view->GetSelectedItems(), QList<CFixtureItem*>({single}));
    EXPECT_EQ(view->GetSelectedBoundingRect(), QRect(400, 300, 1, 1));
    m->SelectAll();
    a->SelectAll();
    view->UpdateSelected();
    EXPECT_EQ(view->GetSelectedItems(), QList<CFixtureItem*>({a, single}));
    EXPECT_EQ(view->GetSelectedBoundingRect(), QRect(QPoint(20, 20), QPoint(400, 300)));
}

TEST_F(OrbenaFixturesViewTest, SelectActiv)
{
    AddPlan();
    view->SelectAll();
    view->SelectActiv();  // no current scene: nothing is active
    EXPECT_TRUE(view->m_SelectedItems.isEmpty());
    EXPECT_FALSE(m->m_bSelected);

    CScene scene("Scene", 0, false);
    t.show.curScene = &scene;
    scene.activChannels[0][b->m_pFixture->address] = 1;
    scene.activChannels[0][c->m_pFixture->address + 5] = 1;  // the Bar's last channel
    CFixture* cell = m->m_pMatrix->fixtures.at(2);
    scene.activChannels[0][cell->address + 1] = 1;
    QSignalSpy changed(view.get(), &CPlanView::selChanged);
    view->SelectActiv();
    EXPECT_EQ(view->m_SelectedItems, QList<CFixtureItem*>({b, c}));
    EXPECT_EQ(c->m_pFixture->selectedBeam.Beams(), Flags({true, true}));
    EXPECT_EQ(Cells(m), QList<Flags>({{false}, {false}, {true}, {false}}));
    EXPECT_TRUE(m->m_bSelected);
    EXPECT_EQ(changed.count(), 1);
    t.show.curScene = nullptr;
}

// What the engine stores before a save, and the slot emptied with the view.
TEST_F(OrbenaFixturesViewTest, EngineSeam)
{
    EXPECT_EQ(t.show.links.fixturesView, static_cast<IFixturesView*>(view.get()));
    view->m_fZoom = 1.5f;
    view->m_bGrid = view->m_bMagnetic = view->m_bPicture = view->m_bLocked = true;
    view->m_PicturePath = "/tmp/plan.png";
    view->m_ePictureMode = DISPLAY_CENTER;
    view->m_BackColor = QColor(10, 20, 30);
    view->SetSceneSize(800, 500);
    t.show.GetFixtViewParams();
    EXPECT_EQ(t.show.viewZoom, 150);
    EXPECT_TRUE(t.show.viewDrawGrid && t.show.viewMagnetGrid && t.show.viewDrawImageBack && t.show.viewMoveLocked);
    EXPECT_EQ(t.show.viewImageBack, "/tmp/plan.png");
    EXPECT_EQ(t.show.viewImageMode, 2);
    EXPECT_EQ(t.show.viewColorBack, QColor(10, 20, 30));
    EXPECT_EQ(t.show.viewSceneRect, QRect(0, 0, 800, 500));
    view.reset();
    EXPECT_EQ(t.show.links.fixturesView, nullptr);
}

// An item taken off the plan is freed once, its fixture no longer pointing to it; the view
// going frees the rest and unhooks their fixtures and matrices.
TEST_F(OrbenaFixturesViewTest, FreeingItems)
{
    int deaths = 0;
    CFixture* f = AddPlanFixture(t.show, par, 0, 0);
    auto* item = new CCountedItem(f, deaths);
    f->SetItem(item);
    view->AddFixtureItem(item);
    CMatrixItem* matrix = AddMatrixItem(2, 1, QPoint(100, 100));
    CMatrix* cells = matrix->m_pMatrix;
    view->DropFixtureItem(f);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(f->item, nullptr);
    EXPECT_TRUE(view->m_FixtureItems.isEmpty());
    view.reset();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(cells->item, nullptr);
    for (const CFixture* cell : cells->fixtures)
        EXPECT_EQ(cell->item, nullptr);
}

// The background picture by mode, on a 600 x 400 scene, and the grid.
TEST_F(OrbenaFixturesViewTest, Background)
{
    auto picture = [](int w, int h) {
        QPixmap p(w, h);
        p.fill(QColor(0, 160, 0));
        return p;
    };
    struct Case {
        const char* what;
        QSize picture;
        eDisplayMode mode;
        QRect placed;
    } cases[] = {
        {"stretch", {100, 100}, DISPLAY_STRETCH, QRect(0, 0, 600, 400)},
        {"adjust, sx < sy", {300, 100}, DISPLAY_ADJUST, QRect(0, 100, 600, 200)},
        {"adjust, sy < sx", {100, 200}, DISPLAY_ADJUST, QRect(200, 0, 200, 400)},
        {"centre", {100, 50}, DISPLAY_CENTER, QRect(250, 175, 100, 50)},
    };
    view->m_bPicture = true;
    for (const Case& c : cases) {
        view->m_Picture = picture(c.picture.width(), c.picture.height());
        view->m_ePictureMode = c.mode;
        view->UpdateBackground();
        const QImage image = view->m_Background.toImage();
        const QColor green(0, 160, 0);
        const QRect in = c.placed.adjusted(1, 1, -1, -1);
        for (const QPoint& p : {in.topLeft(), in.bottomRight(), in.center()})
            EXPECT_EQ(image.pixelColor(p), green) << c.what << " " << p.x() << "," << p.y();
        const QRect out = c.placed.adjusted(-1, -1, 1, 1);
        for (const QPoint& p : {out.topLeft(), out.bottomRight()})
            if (QRect(0, 0, 600, 400).contains(p))
                EXPECT_EQ(image.pixelColor(p), QColor(Qt::white)) << c.what << " " << p.x() << "," << p.y();
        SaveLook(view->grab().toImage(), QStringLiteral("orbena-plan-background-%1").arg(int(&c - cases)));
    }
    // A picture that does not load is not drawn; nor is one without a path.
    view->m_PicturePath = "/nonexistent/plan.png";
    view->LoadImageBack();
    EXPECT_TRUE(view->m_Picture.isNull());

    view->m_bPicture = false;
    view->m_bGrid = true;
    view->UpdateBackground();
    const QImage grid = view->m_Background.toImage();
    const QColor line(200, 200, 200);
    for (int k : {10, 20, 300, 590})
        EXPECT_EQ(grid.pixelColor(k, 155), line) << k;
    for (int k : {10, 390})
        EXPECT_EQ(grid.pixelColor(155, k), line) << k;
    for (int k : {5, 11, 19, 301})
        EXPECT_EQ(grid.pixelColor(k, 155), QColor(Qt::white)) << k;
}

// The items over the picture and grid, a band being drawn, the frame.
TEST_F(OrbenaFixturesViewTest, LookOfThePlan)
{
    CShowLevelSink levels(t.show);
    CScopedFixtureLevelSink sink(&levels);
    AddPlan();
    for (int i = 0; i < 30; ++i)
        t.show.outDmxLevels[0][i] = static_cast<unsigned char>(60 + i * 6);
    QPixmap picture(300, 200);
    picture.fill(QColor(200, 220, 240));
    view->m_Picture = picture;
    view->m_bPicture = view->m_bGrid = true;
    view->m_ePictureMode = DISPLAY_ADJUST;
    view->UpdateBackground();
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(25, 25));
    QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(180, 80));
    Move(view.get(), QPoint(260, 150), Qt::LeftButton);
    const QImage image = view->grab().toImage();
    SaveLook(image, "orbena-plan");
    EXPECT_EQ(image.pixelColor(180, 80), Skin(12));   // the band's outline
    // The frame: its outline's far edges land on the widget's last column and row.
    for (const QPoint& p : {QPoint(0, 105), QPoint(599, 105), QPoint(305, 0), QPoint(305, 399)})
        EXPECT_EQ(image.pixelColor(p), Skin(9)) << p.x() << "," << p.y();
    EXPECT_EQ(image.pixelColor(598, 105), QColor(200, 220, 240));
    QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(260, 150));
}

// The view and its menu hold no placeholder picture in the skins.
TEST_F(OrbenaFixturesViewTest, NoPlaceholderPictures)
{
    AddPlan();
    QAction remove(GetOBWord(43), nullptr);
    view->m_MenuActions.remove = &remove;
    QMenu* shown = nullptr;
    view->menuRunner = [&](QMenu* menu, const QPoint&) {
        CPlaceholderScan scan;
        scan.Widget(menu, "menu");
        EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join("\n").toStdString();
        shown = menu;
    };
    for (int skin : {1, 2}) {
        UseTestSkin(skin);
        QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
        Move(view.get(), QPoint(450, 350), Qt::LeftButton);
        CPlaceholderScan scan;
        scan.Widget(view.get(), QStringLiteral("orbena-plan-%1").arg(skin));
        EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join("\n").toStdString();
        QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(450, 350));
        QTest::mouseClick(view.get(), Qt::RightButton, Qt::NoModifier, QPoint(25, 25));
        EXPECT_NE(shown, nullptr);
    }
    UseTestSkin(1);
}

// The menu's words in every language: each there, and drawable in the menu's font.
TEST_F(OrbenaFixturesViewTest, MenuWordsInEveryLanguage)
{
    AddPlan();
    const int words[] = {43, 287, 406, 398};
    QAction actions[4];
    view->m_MenuActions = {&actions[0], &actions[1], &actions[2], &actions[3]};
    const int first = COBTranslate::GetLanguage();
    for (int language = 0; language < COBTranslate::NB_LANGUAGES; ++language) {
        COBTranslate::SetLanguage(language);
        for (int i = 0; i < 4; ++i)
            actions[i].setText(GetOBWord(words[i]));
        QStringList missing;
        view->menuRunner = [&](QMenu* menu, const QPoint&) {
            for (QAction* action : menu->actions())
                if (!action->isSeparator() && (action->text().isEmpty() || !HasEveryGlyph(action->text(), menu->font())))
                    missing << action->text();
            EXPECT_GE(menu->sizeHint().width(), menu->fontMetrics().horizontalAdvance(actions[2].text()));
        };
        QTest::mouseClick(view.get(), Qt::RightButton, Qt::NoModifier, QPoint(25, 25));
        EXPECT_TRUE(missing.isEmpty()) << language << ": " << missing.join(", ").toStdString();
    }
    COBTranslate::SetLanguage(first);
}

}  // namespace
}  // namespace orbena
