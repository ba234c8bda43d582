// The live buttons panel under the mouse: clicks that start and stop, the properties dialog
// with Alt, the beat-mode menu and Shift-drag within the panel.

#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTimer>

#include "support/windows/DropKit.h"
#include "support/windows/LiveButtonsKit.h"

namespace orbena {

// The started scene shows in Playing() right after the press, but both stops are checked only
// after a Tick(), so a caller must not expect Playing() to be empty as soon as the button is
// released.
TEST_F(LiveButtonsTest, AClickTogglesAndAutoReleaseFollowsTheButton)
{
    Scene(0, QStringLiteral("Toggle"));
    CScene* held = Scene(0, QStringLiteral("Held"));
    // With bAutoRelease set the scene plays only while its button is down. The test therefore
    // sends press and release apart for button 1, where ClickButton() would hide the playing state
    // between them.
    held->trigger.bAutoRelease = 1;
    CLiveButtonsWnd& panel = Panel(0);

    ClickButton(panel, 0);
    EXPECT_EQ(panel.Playing(), QList<int>{0});
    ClickButton(panel, 0);
    Tick();
    EXPECT_TRUE(panel.Playing().isEmpty());

    QTest::mousePress(&panel, Qt::LeftButton, Qt::NoModifier, ButtonCentre(panel, 1));
    EXPECT_EQ(panel.Playing(), QList<int>{1});
    QTest::mouseRelease(&panel, Qt::LeftButton, Qt::NoModifier, ButtonCentre(panel, 1));
    Tick();
    EXPECT_TRUE(panel.Playing().isEmpty());
    EXPECT_FALSE(show.playing);
}

TEST_F(LiveButtonsTest, ABeatOnOffSceneOnlyTogglesItsFlag)
{
    CScene* beat = Scene(0, QStringLiteral("Beat"));
    // In this mode a click flips onOffPlaying and starts nothing. Switching the flag off is
    // different: it also stops the scene if it is already playing.
    beat->beatMode = CLiveButtonsWnd::BEAT_ON_OFF;
    CLiveButtonsWnd& panel = Panel(0);
    ClickButton(panel, 0);
    EXPECT_TRUE(beat->onOffPlaying);
    EXPECT_FALSE(show.playing) << "the beat plays it, not the click";

    // The beat started it; switching it off stops it.
    panel.StartPlayingScene(0);
    // The scene must really be playing here, or the empty Playing() at the end would prove
    // nothing.
    ASSERT_EQ(panel.Playing(), QList<int>{0});
    QSignalSpy changed(&panel, &CLiveButtonsWnd::sceneChanged);
    ClickButton(panel, 0);
    EXPECT_FALSE(beat->onOffPlaying);
    ASSERT_EQ(changed.count(), 1);
    // The third argument of sceneChanged carries the new state, here off.
    EXPECT_FALSE(changed.at(0).at(2).toBool());
    Tick();
    EXPECT_TRUE(panel.Playing().isEmpty());

    // Triggers: a release alone switches it off only when on.
    panel.ShortCut(0, false, true, true);
    // The click above already left the flag off. A release that simply toggled would turn it on
    // here.
    EXPECT_FALSE(beat->onOffPlaying);
    // The press alone, with the flag off, turns it on.
    panel.ShortCut(0, true, false, true);
    EXPECT_TRUE(beat->onOffPlaying);
}

TEST_F(LiveButtonsTest, AltOpensThePropertiesDialogAsTheLearnDialog)
{
    CScene* scene = Scene(0, QStringLiteral("A"));
    CLiveButtonsWnd& panel = Panel(0);
    bool modalWhileOpen = false;
    int learnWhileOpen = -1;
    bool accept = false;
    // The factory stands in for the scene's key dialog. It captures by reference, so changing
    // `accept` later steers the next dialog without installing a new factory.
    host.sceneKeyDlg = [&](CScene*, QWidget* parent) {
        auto dialog = std::make_unique<QDialog>(parent);
        QDialog* d = dialog.get();
        // The open dialog holds up the click, so the state is read and the dialog closed from a
        // zero timer that its own event loop fires. `d` is captured by value because it is a local
        // of the factory, gone by the time the timer runs.
        QTimer::singleShot(0, d, [&, d] {
            modalWhileOpen = d->windowModality() == Qt::ApplicationModal;
            learnWhileOpen = host.learnDialogs.size();
            accept ? d->accept() : d->reject();
        });
        return dialog;
    };

    ClickButton(panel, 0, Qt::AltModifier);
    EXPECT_FALSE(show.playing);
    EXPECT_EQ(host.dialogScenes, QList<CScene*>{scene});
    EXPECT_TRUE(modalWhileOpen);
    EXPECT_EQ(learnWhileOpen, 1);
    // One entry while the dialog is open and a second, null, after it: the panel names the dialog
    // as the learn dialog for its lifetime and then withdraws it. The size is asserted because
    // at(1) needs two entries.
    ASSERT_EQ(host.learnDialogs.size(), 2);
    EXPECT_NE(host.learnDialogs.at(0), nullptr);
    EXPECT_EQ(host.learnDialogs.at(1), nullptr);
    EXPECT_FALSE(show.mainWndFlags.modified) << "cancelled";

    // Only an accepted dialog marks the show as modified; the same click was cancelled before.
    accept = true;
    ClickButton(panel, 0, Qt::AltModifier);
    EXPECT_TRUE(show.mainWndFlags.modified);

    // Without a dialog of its own the host answers as cancelled.
    show.mainWndFlags.modified = false;
    host.sceneKeyDlg = nullptr;
    ClickButton(panel, 0, Qt::AltModifier);
    EXPECT_FALSE(show.mainWndFlags.modified);
    EXPECT_FALSE(show.playing);
}

namespace {

// The entries of the panel's menu for the button at `index`; `pick` (a text) is triggered.
QStringList MenuOf(CLiveButtonsWnd& panel, int index, const QString& pick = QString(),
                   QList<bool>* ticks = nullptr)
{
    QStringList texts;
    // The runner takes the place of showing the menu, which would wait for a user. If the panel
    // opens no menu it is not called, and MenuOf() returns an empty list; the playing-scene check
    // below relies on that.
    panel.menuRunner = [&](QMenu* menu, const QPoint&) {
        for (QAction* action : menu->actions()) {
            // Separators are left out of both lists, so `texts` and `ticks` keep the same index
            // for the same entry.
            if (action->isSeparator())
                continue;
            texts << action->text();
            if (ticks)
                ticks->append(action->isChecked());
        }
        // A second loop, so that texts and ticks are all recorded before the pick can change them.
        // The ticks therefore show the state before the choice.
        for (QAction* action : menu->actions())
            if (!pick.isEmpty() && action->text() == pick)
                action->trigger();
    };
    ClickButton(panel, index, Qt::NoModifier, Qt::RightButton);
    return texts;
}

} // namespace

TEST_F(LiveButtonsTest, TheMenuSetsTheBeatModeAndProgramsHtp)
{
    CScene* scene = Scene(0, QStringLiteral("A"));
    CScene* program = Scene(-1, QStringLiteral("P"));
    CLiveButtonsWnd& area = Panel(0);
    CLiveButtonsWnd& programs = Panel(-1);
    const QStringList modes = {GetOBWord(497), GetOBWord(498), GetOBWord(499), GetOBWord(500), GetOBWord(501)};

    EXPECT_EQ(MenuOf(area, 0, GetOBWord(499)), modes);
    // The modes count from 1 in menu order, so the third entry, word 499, gives 3, and 0 is left
    // for no mode.
    EXPECT_EQ(scene->beatMode, 3);
    EXPECT_TRUE(show.mainWndFlags.modified);
    QList<bool> ticks;
    MenuOf(area, 0, GetOBWord(499), &ticks);
    // The tick for mode 3 was read before the entry was triggered. Triggering the ticked entry
    // then clears the mode to 0.
    EXPECT_EQ(ticks, (QList<bool>{false, false, true, false, false}));
    EXPECT_EQ(scene->beatMode, 0) << "the ticked mode chosen again";

    show.mainWndFlags.modified = false;
    // A program's menu has HTP ahead of the same modes; an area's menu has the modes alone. The
    // flag was reset above so that this pick has to set it again.
    EXPECT_EQ(MenuOf(programs, 0, QStringLiteral("HTP")), QStringList{QStringLiteral("HTP")} + modes);
    EXPECT_TRUE(program->htp);
    EXPECT_TRUE(show.mainWndFlags.modified);
    MenuOf(programs, 0, GetOBWord(497));
    EXPECT_EQ(program->beatMode, 1);

    area.StartPlayingScene(0);
    EXPECT_TRUE(MenuOf(area, 0).isEmpty()) << "no menu on a playing scene";
    EXPECT_EQ(area.Playing(), QList<int>{0}) << "the right click does not stop it";
}

namespace {

// A Shift-press on the button at `from` starts the panel's drag; while it runs, `during`
// gets the drag and delivers the events; the drag then ends as `ends`.
void ShiftDrag(CLiveButtonsWnd& panel, int from, const std::function<void(QDrag*)>& during,
               Qt::DropAction ends = Qt::MoveAction)
{
    // The runner replaces the drag's own loop, which would wait for the real mouse. Its return
    // value is what the panel gets as the result of the drag, so `ends` should agree with what
    // `during` does.
    panel.dragRunner = [&](QDrag* drag) {
        during(drag);
        return ends;
    };
    QTest::mousePress(&panel, Qt::LeftButton, Qt::ShiftModifier, ButtonCentre(panel, from));
    // The release completes the press, so a panel that treated the pair as a click would show it
    // by starting the scene.
    QTest::mouseRelease(&panel, Qt::LeftButton, Qt::ShiftModifier, ButtonCentre(panel, from));
}

} // namespace

TEST_F(LiveButtonsTest, ShiftDragSwapsOrMovesPositions)
{
    CScene* a = Scene(0, QStringLiteral("A"));
    CScene* b = Scene(0, QStringLiteral("B"));
    CLiveButtonsWnd& panel = Panel(0, QSize(700, 400));   // 4 x 4 cells
    ASSERT_EQ(a->position, 0);
    ASSERT_EQ(b->position, 1);

    QString format;
    ShiftDrag(panel, 0, [&](QDrag* drag) {
        // value(0) gives an empty string when the drag carries no format, so the comparison below
        // fails cleanly where at(0) would assert.
        format = drag->mimeData()->formats().value(0);
        // Cells are 168 x 88, so (200, 40) is column 1, row 0, that is position 1. B sits there,
        // and the two scenes swap.
        EXPECT_TRUE(SendDragAndDrop(&panel, QPoint(200, 40), drag->mimeData()));
    });
    EXPECT_EQ(format, QStringLiteral("ob-scenebut"));
    EXPECT_FALSE(show.playing) << "a Shift-press drags, it does not start";
    EXPECT_EQ(a->position, 1);
    EXPECT_EQ(b->position, 0);
    EXPECT_TRUE(show.mainWndFlags.modified);

    // Index 0 still means A although A now stands in cell 1: the index follows the scene, not its
    // position. The target is empty, so A moves and B stays.
    ShiftDrag(panel, 0, [&](QDrag* drag) { SendDragAndDrop(&panel, QPoint(400, 200), drag->mimeData()); });
    EXPECT_EQ(a->position, 10);   // column 2, row 2 of 4 columns
    EXPECT_EQ(b->position, 0);
    // Column 2 starts at 2 * 168 = 336 and row 2 at 2 * 88 = 176.
    EXPECT_EQ(panel.ButtonRect(0), QRect(336, 176, 168, 88));

    // A partial cell at the right edge (672 to 700) and a cancelled drag change nothing.
    show.mainWndFlags.modified = false;
    // Four whole columns end at 4 * 168 = 672, and x = 690 lies in the 28 pixels left over, which
    // hold no position.
    ShiftDrag(panel, 0, [&](QDrag* drag) { SendDragAndDrop(&panel, QPoint(690, 40), drag->mimeData()); });
    ShiftDrag(panel, 0, [&](QDrag*) {}, Qt::IgnoreAction);
    EXPECT_EQ(a->position, 10);
    EXPECT_FALSE(show.mainWndFlags.modified);
}

TEST_F(LiveButtonsTest, ADropFromAnotherPanelOrProgramMovesNothing)
{
    CScene* a = Scene(0, QStringLiteral("A"));
    CScene* b1 = Scene(1, QStringLiteral("B1"));
    CLiveButtonsWnd& areaA = Panel(0);
    CLiveButtonsWnd& areaB = Panel(1);

    // Area B's button dropped on area A's panel.
    bool taken = true;
    ShiftDrag(areaB, 0, [&](QDrag* drag) { taken = SendDragAndDrop(&areaA, QPoint(400, 200), drag->mimeData()); },
              Qt::IgnoreAction);
    EXPECT_FALSE(taken);
    // Each area counts its positions by itself, so both scenes can stand at 0.
    EXPECT_EQ(a->position, 0);
    EXPECT_EQ(b1->position, 0);

    // The same format from outside, with and without a drag of the panel running.
    QMimeData foreign;
    // The format name is the only thing this data shares with a real drag. It must not be enough
    // for a drop to be taken.
    foreign.setData(QStringLiteral("ob-scenebut"), QByteArray());
    EXPECT_FALSE(SendDragAndDrop(&areaA, QPoint(400, 200), &foreign));
    // Now a drag of area A really is running, but the dropped data is another object. The panel
    // has to recognise the data of its own drag, not just notice that one is in progress.
    ShiftDrag(areaA, 0, [&](QDrag*) { taken = SendDragAndDrop(&areaA, QPoint(400, 200), &foreign); },
              Qt::IgnoreAction);
    EXPECT_FALSE(taken);
    // Once the drag ended, its own data moves nothing either.
    QPointer<QDrag> ended;
    ShiftDrag(areaA, 0, [&](QDrag* drag) { ended = drag; }, Qt::IgnoreAction);
    if (ended) {
        EXPECT_FALSE(SendDragAndDrop(&areaA, QPoint(400, 200), ended->mimeData()));
    }
    EXPECT_EQ(a->position, 0);
    EXPECT_EQ(b1->position, 0);
    EXPECT_FALSE(show.mainWndFlags.modified);
}

} // namespace orbena
