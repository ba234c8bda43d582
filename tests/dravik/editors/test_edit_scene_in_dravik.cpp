// The scene editor inside a started main window: opened from the page grid, fed the show's
// level edits as undo points, and told when the selection changes.

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "editors/EditSceneWnd.h"
#include "editors/MasksWnd.h"
#include "frame/OBOem.h"
#include "pages/PageWnd.h"
#include "pages/PagesWnd.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "show/Group.h"
#include "show/Page.h"
#include "support/SceneKit.h"
#include "support/windows/DravikKit.h"
#include "widgets/TimeWidget.h"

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

namespace {

// The widget shows whole: inside each of its parents up to `view`, so no scroll area or
// splitter between them clips it.
bool WholeInView(const QWidget* widget, const QWidget* view)
{
    QRect at(QPoint(0, 0), widget->size());
    for (const QWidget* child = widget; child != view; child = child->parentWidget()) {
        if (!child->parentWidget())
            return false;
        at.translate(child->pos());
        if (!child->parentWidget()->rect().contains(at))
            return false;
    }
    return true;
}

QString Named(const QWidget* control)
{
    return QStringLiteral("%1 '%2'").arg(QLatin1String(control->metaObject()->className()),
                                         control->toolTip() + control->property("text").toString());
}

}  // namespace

// The first start lays the panes out in halves of the screen. The editor takes the room it
// needs from the panes beside it: on a 1600 x 1000 screen every control then shows without a
// scroll; on 1280 x 800 the tools below keep their minimum height, so the option rows scroll
// in their own column, while the tool bar and OK and Cancel stay in view and nothing is out of
// reach sideways. Closing the editor gives the room back.
namespace {

// In the skins with 16-pixel tools and in the large one (32-pixel tools, no row icons,
// the plan on the left).
class EditSceneRoomTest : public DravikWindowTest, public ::testing::WithParamInterface<int>
{
protected:
    ~EditSceneRoomTest() override { _OEM_SKIN_ = m_skin; }

private:
    int m_skin = _OEM_SKIN_;
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Skins, EditSceneRoomTest, ::testing::Values(1, 2));

TEST_P(EditSceneRoomTest, TakesTheRoomItNeedsAtTheFirstLayoutOfCommonScreens)
{
    _OEM_SKIN_ = GetParam();
    Dravik& w = Started();
    ASSERT_EQ(w.skinManager.m_iSkin, GetParam());
    w.pTimer->stop();
    CPage* page = w.show.AddPage(QStringLiteral("P2"));
    page->AddScene(QStringLiteral("S"), false);
    w.pPagesWnd->SetCurTab(2);
    w.QWidget::show();
    w.setWindowState(Qt::WindowNoState);
    struct SScreen {
        QSize size;
        bool optionsWhole;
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
            w.grab().save(QStringLiteral("%1/scene-editor-%2-skin%3.png").arg(dir).arg(screen.size.width()).arg(GetParam()));
        const QWidget* view = w.pPagesWnd->pScrollArea->viewport();
        // The editor itself never scrolls in the pages area.
        EXPECT_LE(editor->height(), view->height());
        EXPECT_LE(editor->width(), view->width());

        // Every button of the tool bar and OK and Cancel show whole, without scrolling.
        const QList<QWidget*> buttons = {editor->pAddBtn, editor->pRemoveBtn, editor->pTimeBtn, editor->pCutBtn,
                                         editor->pCopyBtn, editor->pPasteBtn, editor->pUndoBtn, editor->pRedoBtn,
                                         editor->pPlayBtn, editor->pRecordBtn, editor->pCopyLiveBtn,
                                         editor->pShowStepsBtn, editor->pPrevBtn, editor->pNextBtn, editor->pDmxBtn,
                                         editor->pTimeWidget, editor->pOkBtn, editor->pCancelBtn};
        for (const QWidget* button : buttons)
            EXPECT_TRUE(button->isVisibleTo(editor) && WholeInView(button, view)) << Named(button).toStdString();

        // The option rows: all in view on the larger screen; on the smaller one each comes
        // whole into view by the options' own scroll.
        EXPECT_EQ(editor->pOptionsScroll->verticalScrollBar()->isVisible(), !screen.optionsWhole);
        QStringList hidden;
        for (QWidget* control : editor->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(editor) || !(qobject_cast<QAbstractButton*>(control) ||
                                                   qobject_cast<QComboBox*>(control) || qobject_cast<QLineEdit*>(control)))
                continue;
            if (!screen.optionsWhole && editor->pOptionsForm->isAncestorOf(control)) {
                editor->pOptionsScroll->ensureWidgetVisible(control, 0, 0);
                QCoreApplication::processEvents();
            }
            if (!WholeInView(control, view))
                hidden << Named(control);
        }
        EXPECT_EQ(hidden.join(QLatin1Char('\n')).toStdString(), "");
        if (!screen.optionsWhole) {
            // Scrolled to its end, the last row sits right above OK and Cancel.
            editor->pOptionsScroll->verticalScrollBar()->setValue(editor->pOptionsScroll->verticalScrollBar()->maximum());
            if (!dir.isEmpty())
                w.grab().save(QStringLiteral("%1/scene-editor-%2-skin%3-scrolled.png").arg(dir).arg(screen.size.width()).arg(GetParam()));
            editor->pOptionsScroll->verticalScrollBar()->setValue(0);
        }

        // The masks view in the same room: its table and its OK and Cancel show.
        w.pPagesWnd->OnSceneTabChanged(1);
        QCoreApplication::processEvents();
        if (!dir.isEmpty())
            w.grab().save(QStringLiteral("%1/scene-masks-%2-skin%3.png").arg(dir).arg(screen.size.width()).arg(GetParam()));
        for (QWidget* control : editor->pMasksPane->findChildren<QAbstractButton*>())
            if (control->isVisibleTo(editor->pMasksPane))
                EXPECT_TRUE(WholeInView(control, view)) << Named(control).toStdString();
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
