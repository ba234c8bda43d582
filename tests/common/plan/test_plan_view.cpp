// The shared plan view on a small view of its own: the seams a program's view fills in
// (busy test, modified mark, bounding list), the item gestures and the freeing of items.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "plan/MatrixItem.h"
#include "plan/PlanView.h"
#include "support/windows/PlanKit.h"
#include "support/windows/SkinKit.h"

namespace {

// The plan as a program would derive it, recording what the base asks of it.
class CTestPlanView : public CPlanView
{
public:
    bool busy = false;
    int modified = 0;
    int gestures = 0;
    bool ownBounds = false;
    QList<CFixtureItem*> bounds;

protected:
    bool IsBusy() const override { return busy; }
    void SetModified() override { ++modified; }
    void OnSelectionGesture() override { ++gestures; }
    QList<CFixtureItem*> BoundingItems() const override
    {
        return ownBounds ? bounds : CPlanView::BoundingItems();
    }
};

// An item that counts how often it is freed.
class CCountedItem : public CFixtureItem
{
public:
    CCountedItem(CFixture* f, int& deaths) : CFixtureItem(f), m_deaths(deaths) {}
    ~CCountedItem() override { ++m_deaths; }

private:
    int& m_deaths;
};

// A mouse move delivered to the hidden widget (QTest moves the cursor instead).
void Move(QWidget* widget, const QPoint& at, Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

class PlanViewTest : public ::testing::Test
{
protected:
    PlanViewTest()
    {
        UseTestSkin();
        view.resize(600, 400);
        par = AddRgbBeamProfile(kit.show, 1, "Par");
    }
    CFixtureItem* AddFixture(const QPoint& at)
    {
        CFixture* f = AddTestFixture(kit.show, par, 0, kit.show.globalGroup->fixtures.size() * 3);
        auto* item = new CFixtureItem(f);
        item->m_Rect.moveTopLeft(at);
        f->SetItem(item);
        view.AddFixtureItem(item);
        return item;
    }

    CTestShow kit;
    CFixtureProfile* par = nullptr;
    CTestPlanView view;
};

TEST_F(PlanViewTest, ToolTipWaitsWhileBusy)
{
    AddFixture(QPoint(20, 20));
    Move(&view, QPoint(25, 25));
    ASSERT_TRUE(view.m_bToolTipPending);
    view.busy = true;
    view.ShowToolTip();
    EXPECT_FALSE(view.m_bToolTipShown);
    view.busy = false;
    view.ShowToolTip();
    EXPECT_TRUE(view.m_bToolTipShown);
    EXPECT_EQ(view.ToolTipText(), "Fixture.1 - #1\n@ : 1 - 3 [U1]");
    Move(&view, QPoint(26, 26));  // the first move only hides it
    EXPECT_FALSE(view.m_bToolTipShown);
}

TEST_F(PlanViewTest, DragMovesTheSelectionAndMarksTheProjectOnce)
{
    CFixtureItem* a = AddFixture(QPoint(20, 20));
    CFixtureItem* b = AddFixture(QPoint(60, 20));
    QSignalSpy changed(&view, &CPlanView::selChanged);
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(25, 25));
    EXPECT_TRUE(a->m_bSelected);
    EXPECT_FALSE(b->m_bSelected);
    Move(&view, QPoint(35, 30), Qt::LeftButton);
    Move(&view, QPoint(45, 35), Qt::LeftButton);
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(45, 35));
    EXPECT_EQ(a->m_Rect.topLeft(), QPoint(40, 30));
    EXPECT_EQ(b->m_Rect.topLeft(), QPoint(60, 20));
    EXPECT_EQ(view.modified, 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(view.m_SelectedItems, QList<CFixtureItem*>({a}));

    // A click on an item is no drag: the selection is announced, the project untouched.
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(65, 25));
    EXPECT_EQ(view.modified, 1);
    EXPECT_EQ(view.m_SelectedItems, QList<CFixtureItem*>({b}));
    // A band on empty space leaves nothing selected, with or without Ctrl.
    for (Qt::KeyboardModifier mod : {Qt::NoModifier, Qt::ControlModifier}) {
        QTest::mousePress(&view, Qt::LeftButton, mod, QPoint(300, 300));
        Move(&view, QPoint(320, 320), Qt::LeftButton);
        QTest::mouseRelease(&view, Qt::LeftButton, mod, QPoint(320, 320));
        EXPECT_TRUE(view.m_SelectedItems.isEmpty()) << mod;
    }
    // A locked plan adds on click and never moves.
    view.m_bLocked = true;
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(65, 25));
    Move(&view, QPoint(90, 25), Qt::LeftButton);
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(90, 25));
    EXPECT_EQ(b->m_Rect.topLeft(), QPoint(60, 20));
    EXPECT_EQ(view.modified, 1);
    EXPECT_GE(view.gestures, 4);
}

TEST_F(PlanViewTest, MagneticGridAndSceneBounds)
{
    CFixtureItem* a = AddFixture(QPoint(20, 20));
    view.m_bGrid = view.m_bMagnetic = true;
    view.GetFixturesRects();
    view.OffsetRect(a, 7, 13);
    EXPECT_EQ(a->m_Rect.topLeft(), QPoint(20, 30));
    view.OffsetRect(a, 700, 0);
    EXPECT_EQ(a->m_Rect.right(), view.m_SceneRect.right());
    view.m_SceneRect = QRect(0, 0, 100, 100);
    view.CheckSceneSize();
    EXPECT_EQ(view.m_SceneRect.size(), QSize(std::max(100, a->GetRect().right() + 1), 100));
}

TEST_F(PlanViewTest, BoundingRectSpansTheListTheViewGives)
{
    CFixtureItem* a = AddFixture(QPoint(20, 30));
    CFixtureItem* b = AddFixture(QPoint(200, 100));
    a->SelectAll();
    view.UpdateSelected();
    EXPECT_EQ(view.GetSelectedBoundingRect(), QRect(QPoint(20, 30), QPoint(20, 30)));
    view.ownBounds = true;
    view.bounds = {a, b};
    EXPECT_EQ(view.GetSelectedBoundingRect(), QRect(QPoint(20, 30), QPoint(200, 100)));
    view.bounds.clear();
    EXPECT_FALSE(view.GetSelectedBoundingRect().isValid());
}

TEST_F(PlanViewTest, DroppedItemsAreFreedOnceAndUnhooked)
{
    int deaths = 0;
    CFixture* f = AddTestFixture(kit.show, par, 0, 30);
    auto* item = new CCountedItem(f, deaths);
    f->SetItem(item);
    view.AddFixtureItem(item);
    item->SelectAll();
    view.UpdateSelected();
    view.DropFixtureItem(f);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(f->item, nullptr);
    EXPECT_TRUE(view.m_FixtureItems.isEmpty());
    EXPECT_TRUE(view.m_SelectedItems.isEmpty());
    view.DropFixtureItem(f);  // gone already: nothing happens
    EXPECT_EQ(deaths, 1);

    CMatrix* m = AddTestMatrix(kit.show, par, 2, 1, 100);
    auto* cells = new CMatrixItem(m);
    m->SetItem(cells);
    for (CFixture* cell : m->fixtures)
        cell->SetItem(cells);
    view.AddMatrixItem(cells);
    view.DropMatrixItem(m);
    EXPECT_EQ(m->item, nullptr);
    for (CFixture* cell : m->fixtures)
        EXPECT_EQ(cell->item, nullptr);
    EXPECT_TRUE(view.m_MatrixItems.isEmpty());

    // Release unhooks what is left before freeing it.
    CFixtureItem* kept = AddFixture(QPoint(20, 20));
    CFixture* keptFixture = kept->m_pFixture;
    view.Release();
    EXPECT_EQ(keptFixture->item, nullptr);
    EXPECT_TRUE(view.m_FixtureItems.isEmpty());
}

}  // namespace
