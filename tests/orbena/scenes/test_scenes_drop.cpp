// Drops on the scenes table, fed with the main window's drag record as the tables record
// it: moves and copies within an area and between areas, programs dropped in, and drops
// that no table of this program started.

#include <QMimeData>

#include "support/windows/DropKit.h"
#include "ScenesWndKit.h"

namespace orbena {
namespace {

class ScenesDropTest : public ScenesWndTest
{
protected:
    // The dragged data a table gives; the drop does not read it.
    QMimeData* Mime()
    {
        mime.setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), QByteArray());
        return &mime;
    }
    // A drop on `target`'s row (-1: below the rows), with Ctrl held when `copy`.
    bool DropOn(CScenesWnd& target, int row, bool copy = false)
    {
        CScenesTableWnd* table = target.Table();
        const QPoint at = row >= 0 ? table->visualRect(table->model()->index(row, 0)).center()
                                   : QPoint(10, table->viewport()->height() - 2);
        if (!copy)
            return SendDragAndDrop(table->viewport(), at, Mime());
        // As SendDragAndDrop, with Ctrl held.
        QWidget* viewport = table->viewport();
        QDragEnterEvent enter(at, Qt::CopyAction, Mime(), Qt::LeftButton, Qt::ControlModifier);
        QApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, Mime(), Qt::LeftButton, Qt::ControlModifier);
        QApplication::sendEvent(viewport, &move);
        QDropEvent drop(at, Qt::CopyAction, Mime(), Qt::LeftButton, Qt::ControlModifier);
        drop.setAccepted(false);
        QApplication::sendEvent(viewport, &drop);
        return drop.isAccepted();
    }
    void Record(int kind, int area, int index) { host.drag = SDragRecord{kind, area, index}; }
    QStringList Names(int area) const
    {
        QStringList names;
        for (CScene* s : show.areas[area])
            names << s->name;
        return names;
    }
    QStringList Rows(CScenesWnd& w) const
    {
        QStringList rows;
        for (int i = 0; i < w.Table()->rowCount(); ++i)
            rows << w.Table()->item(i, CScenesWnd::COL_NAME)->text();
        return rows;
    }

    QMimeData mime;
};

TEST_F(ScenesDropTest, MovesWithinTheArea)
{
    for (const char* n : {"S1", "S2", "S3"})
        Scene(0, n);
    Make();
    // Onto the row just above itself: the target is its own place.
    Record(SDragRecord::SCENE, 0, 2);
    EXPECT_FALSE(DropOn(*wnd, 1));
    EXPECT_EQ(Names(0), (QStringList{"S1", "S2", "S3"}));
    EXPECT_EQ(host.drag.kind, SDragRecord::NONE);

    Record(SDragRecord::SCENE, 0, 0);
    EXPECT_TRUE(DropOn(*wnd, -1));
    EXPECT_EQ(Names(0), (QStringList{"S2", "S3", "S1"}));
    EXPECT_EQ(Rows(*wnd), Names(0));
    EXPECT_EQ(show.curScene, A()[2]);

    Record(SDragRecord::SCENE, 0, 2);
    EXPECT_TRUE(DropOn(*wnd, 0));
    EXPECT_EQ(Names(0), (QStringList{"S2", "S1", "S3"}));
    EXPECT_EQ(Rows(*wnd), Names(0));
    EXPECT_EQ((SDragRecord{host.drag}).index, -1);
}

TEST_F(ScenesDropTest, CtrlCopiesUnderTheCopyName)
{
    Scene(0, "S1", 2);
    Make();
    Record(SDragRecord::SCENE, 0, 0);
    EXPECT_TRUE(DropOn(*wnd, -1, true));
    ASSERT_EQ(A().size(), 2);
    EXPECT_EQ(A()[1]->name, "S1_copy_1");
    EXPECT_EQ(A()[1]->steps.size(), 2);
    EXPECT_EQ(Rows(*wnd), Names(0));
}

TEST_F(ScenesDropTest, MovesBetweenAreas)
{
    Scene(0, "A1");
    CScene* b1 = Scene(1, "B1");
    Scene(1, "B2");
    A()[0]->position = 4;
    Make(true);
    Record(SDragRecord::SCENE, 1, 0);
    EXPECT_TRUE(DropOn(*wnd, 0));
    EXPECT_EQ(Names(0), (QStringList{"A1", "B1"}));
    EXPECT_EQ(Names(1), (QStringList{"B2"}));
    EXPECT_EQ(Rows(*wndB), Names(1));
    EXPECT_EQ(Rows(*wnd), Names(0));
    EXPECT_EQ(b1->area, 0);
    EXPECT_EQ(A()[0]->position, -1);
}

TEST_F(ScenesDropTest, ProgramsBecomeScenes)
{
    CScene* program = show.AddProgram(0, "P1");
    AddTestStep(program, 0, 500);
    Make();
    Record(SDragRecord::PROGRAM, -1, 0);
    EXPECT_TRUE(DropOn(*wnd, -1, true));
    EXPECT_EQ(show.programs.size(), 1);
    ASSERT_EQ(A().size(), 1);
    EXPECT_FALSE(A()[0]->program);
    EXPECT_EQ(A()[0]->area, 0);

    Record(SDragRecord::PROGRAM, -1, 0);
    EXPECT_TRUE(DropOn(*wnd, -1));
    EXPECT_TRUE(show.programs.isEmpty());
    ASSERT_EQ(A().size(), 2);
    EXPECT_EQ(A()[1], program);
    EXPECT_FALSE(program->program);
    EXPECT_EQ(program->area, 0);
    EXPECT_EQ(Rows(*wnd), Names(0));
}

TEST_F(ScenesDropTest, DropsNoTableStartedAreIgnored)
{
    Scene(0, "S1");
    Make();
    // Another program's drag: no record.
    EXPECT_FALSE(DropOn(*wnd, -1));
    // Records that name nothing in the lists.
    for (const SDragRecord& r : {SDragRecord{SDragRecord::SCENE, 0, 5}, SDragRecord{SDragRecord::SCENE, 3, 0},
                                 SDragRecord{SDragRecord::SCENE, 0, -1}, SDragRecord{SDragRecord::PROGRAM, -1, 0},
                                 SDragRecord{7, 0, 0}}) {
        host.drag = r;
        EXPECT_FALSE(DropOn(*wnd, -1)) << r.kind << " " << r.area << " " << r.index;
        EXPECT_EQ(host.drag.kind, SDragRecord::NONE);
    }
    EXPECT_EQ(Names(0), (QStringList{"S1"}));
    EXPECT_EQ(Rows(*wnd), Names(0));
}

} // namespace
} // namespace orbena
