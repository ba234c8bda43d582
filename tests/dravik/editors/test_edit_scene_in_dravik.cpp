// The scene editor inside a started main window: opened from the page grid, fed the show's
// level edits as undo points, and told when the selection changes.

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QScrollArea>
#include <QSplitter>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "editors/EditSceneWnd.h"
#include "editors/MasksWnd.h"
#include "pages/PageWnd.h"
#include "pages/PagesWnd.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "show/Group.h"
#include "show/Page.h"
#include "support/SceneKit.h"
#include "support/windows/DravikKit.h"

namespace {

class EditSceneInDravikTest : public DravikWindowTest
{
};

}

TEST_F(EditSceneInDravikTest, OpensFromTheGridAndTakesTheShowsUndoPoints)
{
    Dravik& w = Started();
    w.pTimer->stop();
    CFixture* fixture = AddTestFixture(w.show, AddTestProfile(w.show, 2), 0, 0);
    w.show.UpdateFixtureChannels();
    CPage* page = w.show.AddPage(QStringLiteral("P2"));
    CScene* scene = page->AddScene(QStringLiteral("S"), false);
    CSceneKit::AddStep(*scene, {{fixture, {0, 0}}});
    scene->UpdateLen();
    scene->column = 0;
    scene->row = 0;
    CPagesWnd* pages = w.pPagesWnd;
    pages->SetCurTab(2);
    CPageWnd* grid = pages->pPageWnd;
    grid->resize(700, 400);
    grid->UpdateRects();
    ASSERT_FALSE(grid->listSceneRects.isEmpty());
    QTest::mouseClick(grid, Qt::LeftButton, Qt::ControlModifier, grid->listSceneRects.first().center());
    auto* editor = qobject_cast<CEditSceneWnd*>(pages->pEditSceneWnd);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->Scene(), scene);
    EXPECT_EQ(editor->pUndoTable->rowCount(), 1);

    // A fader moved on the selected fixture changes the current step: one undo row.
    w.show.curGroup->selectedFixtures = {fixture};
    w.show.UpdateCursorChannelLevel(0, 0, 200);
    ASSERT_EQ(editor->pUndoTable->rowCount(), 2);
    EXPECT_EQ(editor->pUndoTable->item(1, 0)->text(), "DMX Level");
    const int kind = editor->LastUndoType();
    EXPECT_GE(kind, 6);

    // A new selection: the next edit of the same kind opens a row of its own.
    w.UpdateSelection();
    EXPECT_EQ(editor->LastUndoType(), 0);
    w.show.UpdateCursorChannelLevel(0, 0, 100);
    EXPECT_EQ(editor->pUndoTable->rowCount(), 3);

    // In the masks view the show's edits are no step edits.
    pages->OnSceneTabChanged(1);
    w.AddUndoPoint(kind + 1, QStringLiteral("DMX Level"));
    EXPECT_EQ(editor->pUndoTable->rowCount(), 3);
}

// The first start lays the panes out in halves of the screen. The editor takes the room it
// needs from the panes beside it: on a 1600 x 1000 screen every control then shows without a
// scroll; on 1280 x 800 the tools below keep their minimum height, so the options scroll
// down there, but nothing is out of reach sideways. Closing the editor gives the room back.
TEST_F(EditSceneInDravikTest, TakesTheRoomItNeedsAtTheFirstLayoutOfCommonScreens)
{
    Dravik& w = Started();
    w.pTimer->stop();
    CPage* page = w.show.AddPage(QStringLiteral("P2"));
    page->AddScene(QStringLiteral("S"), false);
    w.pPagesWnd->SetCurTab(2);
    w.QWidget::show();
    w.setWindowState(Qt::WindowNoState);
    struct SScreen {
        QSize size;
        bool wholeHeight;
    };
    for (const SScreen screen : {SScreen{QSize(1600, 1000), true}, SScreen{QSize(1280, 800), false}}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(screen.size.width()).arg(screen.size.height()).toStdString());
        ASSERT_TRUE(w.pTopSplitter && w.pVertSplitter);
        w.resize(screen.size);
        QCoreApplication::processEvents();
        w.pTopSplitter->setSizes({screen.size.width() / 2, screen.size.width() / 2});
        w.pVertSplitter->setSizes({screen.size.height() / 2, screen.size.height() / 2});
        const QList<int> across = w.pTopSplitter->sizes();
        const QList<int> down = w.pVertSplitter->sizes();
        w.pPagesWnd->OnEditScene(0);
        auto* editor = qobject_cast<CEditSceneWnd*>(w.pPagesWnd->pEditSceneWnd);
        ASSERT_TRUE(editor);
        QCoreApplication::processEvents();
        const QString dir = qEnvironmentVariable("OB_PICTURES_DIR");
        if (!dir.isEmpty() && QDir().mkpath(dir))
            w.grab().save(QStringLiteral("%1/scene-editor-%2.png").arg(dir).arg(screen.size.width()));
        const QWidget* view = w.pPagesWnd->pScrollArea->viewport();
        QStringList hidden;
        for (QWidget* control : editor->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(editor) || !(qobject_cast<QAbstractButton*>(control) ||
                                                   qobject_cast<QComboBox*>(control) || qobject_cast<QLineEdit*>(control)))
                continue;
            const QRect at(control->mapTo(view, QPoint(0, 0)), control->size());
            const bool shown = at.left() >= 0 && at.right() < view->width() &&
                               (!screen.wholeHeight || (at.top() >= 0 && at.bottom() < view->height()));
            if (!shown)
                hidden << QStringLiteral("%1 '%2'").arg(QLatin1String(control->metaObject()->className()),
                                                        control->toolTip() + control->property("text").toString());
        }
        EXPECT_EQ(hidden.join(QLatin1Char('\n')).toStdString(), "");
        // The tool bar's buttons show whole on both screens.
        for (QWidget* button : {static_cast<QWidget*>(editor->pPrevBtn), static_cast<QWidget*>(editor->pNextBtn),
                                static_cast<QWidget*>(editor->pDmxBtn), static_cast<QWidget*>(editor->pShowStepsBtn)})
            EXPECT_TRUE(view->rect().contains(QRect(button->mapTo(view, QPoint(0, 0)), button->size())))
                << button->toolTip().toStdString();
        // The masks view in the same room: its table and its OK and Cancel show.
        w.pPagesWnd->OnSceneTabChanged(1);
        QCoreApplication::processEvents();
        if (!dir.isEmpty())
            w.grab().save(QStringLiteral("%1/scene-masks-%2.png").arg(dir).arg(screen.size.width()));
        for (QWidget* control : editor->pMasksPane->findChildren<QAbstractButton*>())
            if (control->isVisibleTo(editor->pMasksPane))
                EXPECT_TRUE(view->rect().contains(QRect(control->mapTo(view, QPoint(0, 0)), control->size())))
                    << control->metaObject()->className();
        w.pPagesWnd->OnSceneTabChanged(0);
        editor->OnCancel();
        EXPECT_EQ(w.pTopSplitter->sizes(), across);
        EXPECT_EQ(w.pVertSplitter->sizes(), down);
    }
}

// A splitter the user moves while the editor is open stays where the user put it.
TEST_F(EditSceneInDravikTest, ASplitterMovedWhileEditingKeepsItsPlace)
{
    Dravik& w = Started();
    w.pTimer->stop();
    w.show.AddPage(QStringLiteral("P2"))->AddScene(QStringLiteral("S"), false);
    w.pPagesWnd->SetCurTab(2);
    w.QWidget::show();
    w.setWindowState(Qt::WindowNoState);
    w.resize(1600, 1000);
    QCoreApplication::processEvents();
    w.pTopSplitter->setSizes({800, 800});
    const QList<int> before = w.pTopSplitter->sizes();
    w.pPagesWnd->OnEditScene(0);
    const QList<int> given = w.pTopSplitter->sizes();
    EXPECT_GT(given.value(0), before.value(0));
    w.pTopSplitter->setSizes({given.value(0) + 40, given.value(1) - 40});
    const QList<int> moved = w.pTopSplitter->sizes();
    qobject_cast<CEditSceneWnd*>(w.pPagesWnd->pEditSceneWnd)->OnOk();
    EXPECT_EQ(w.pTopSplitter->sizes(), moved);
}
