// The scenes window driven as a user drives it: new, delete, cut, copy, paste, renaming,
// the live boxes, the tool strip's enabled states and playing state, the column menu and
// the zones dialog (merging: test_merge_dlg.cpp).

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "frame/OBTranslate.h"
#include "standalone/SaAreasDlg.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/OBBoxHook.h"
#include "ScenesWndKit.h"

namespace orbena {
namespace {

// Presses the window's real buttons and cells, then compares three places that must agree: the
// show's scene lists, the table's rows and what the host recorded. A test normally fills the show
// first and calls Make() afterwards, so the table is built from scenes already there. Playing is
// imitated by setting the show's flag and calling the window's StartPlaying and StopPlaying. Modal
// dialogs are answered from a box hook that runs while the click is still being handled. Click
// itself also runs the event loop once, so work posted by the button is done before the checks.
void Click(QToolButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
}

// The name is word 28 followed by a number: 1 in the empty list, then 2 when one row is already
// there.
TEST_F(ScenesWndTest, NewNamesAfterTheRowCountAndSelects)
{
    Make();
    Click(wnd->Button(CScenesWnd::BUT_NEW));
    Click(wnd->Button(CScenesWnd::BUT_NEW));
    ASSERT_EQ(A().size(), 2);
    EXPECT_EQ(A()[0]->name, GetOBWord(28) + " 1");
    EXPECT_EQ(A()[1]->name, GetOBWord(28) + " 2");
    EXPECT_EQ(A()[1]->area, 0);
    EXPECT_EQ(show.curScene, A()[1]);
    EXPECT_EQ(wnd->Table()->currentRow(), 1);
    EXPECT_EQ(Cell(1, CScenesWnd::COL_NAME), A()[1]->name);
    EXPECT_TRUE(show.mainWndFlags.modified);
    EXPECT_FALSE(host.stepsShown.isEmpty());
}

TEST_F(ScenesWndTest, DeletingOrCuttingTheFirstRowSelectsTheNewFirst)
{
    for (int button : {int(CScenesWnd::BUT_DELETE), int(CScenesWnd::BUT_CUT)}) {
        // The window goes first, because its table refers to the scenes deleted just below.
        wnd.reset();
        for (QList<CScene*>& area : show.areas) {
            // qDeleteAll frees the scenes but leaves their pointers in the list, hence the clear()
            // after it.
            qDeleteAll(area);
            area.clear();
        }
        delete show.clipScene;
        show.clipScene = nullptr;
        CScene* s1 = Scene(0, "S1");
        CScene* s2 = Scene(0, "S2");
        Make();
        wnd->SelectRow(0);
        Click(wnd->Button(button));
        ASSERT_EQ(A().size(), 1) << button;
        EXPECT_EQ(show.curScene, s2) << button;
        EXPECT_EQ(wnd->Table()->rowCount(), 1) << button;
        EXPECT_EQ(Cell(0, CScenesWnd::COL_NAME), "S2") << button;
        if (button == CScenesWnd::BUT_CUT) {
            // The scene itself goes to the clipboard.
            EXPECT_EQ(show.clipScene, s1);
            EXPECT_TRUE(wnd->Button(CScenesWnd::BUT_PASTE)->isEnabled());
        } else {
            EXPECT_EQ(show.clipScene, nullptr);
        }
    }
}

TEST_F(ScenesWndTest, DeletingTheOnlySceneLeavesNone)
{
    Scene(0, "S1");
    Make();
    wnd->SelectRow(0);
    // Selecting the row may already have been recorded, so the list is emptied to leave only what
    // the deletion adds.
    host.stepsShown.clear();
    Click(wnd->Button(CScenesWnd::BUT_DELETE));
    EXPECT_TRUE(A().isEmpty());
    EXPECT_EQ(show.curScene, nullptr);
    EXPECT_EQ(wnd->Table()->rowCount(), 0);
    EXPECT_FALSE(host.stepsShown.isEmpty());
    EXPECT_FALSE(wnd->Button(CScenesWnd::BUT_DELETE)->isEnabled());
}

TEST_F(ScenesWndTest, DeletingAJumpTargetClearsTheJumpsAndRebuilds)
{
    CScene* s1 = Scene(0, "S1");
    Scene(0, "S2");
    CScene* s3 = Scene(0, "S3");
    // Jump mode 3 with a jumpScene aims at a given scene, whose name the jump cell then shows.
    for (CScene* s : {s1, s3}) {
        s->loops = 1;
        s->jumpMode = 3;
        s->jumpScene = A()[1];
    }
    Make();
    EXPECT_EQ(Cell(2, CScenesWnd::COL_JUMP), "S2");
    wnd->SelectRow(1);
    Click(wnd->Button(CScenesWnd::BUT_DELETE));
    ASSERT_EQ(A().size(), 2);
    EXPECT_EQ(wnd->Table()->rowCount(), 2);
    // With their target gone both jump cells fall back to word 135. S3 has moved up from row 2 to
    // row 1, so its cell is checked there.
    EXPECT_EQ(Cell(0, CScenesWnd::COL_JUMP), GetOBWord(135));
    EXPECT_EQ(Cell(1, CScenesWnd::COL_JUMP), GetOBWord(135));
    EXPECT_EQ(Cell(1, CScenesWnd::COL_NAME), "S3");
    // Deleting row 1 makes the scene above it current, whereas deleting row 0 selects the new row
    // 0.
    EXPECT_EQ(show.curScene, s1);
}

TEST_F(ScenesWndTest, PastingTwiceGivesTwoNamedCopies)
{
    CScene* s = Scene(0, "S1", 3);
    Make();
    wnd->SelectRow(0);
    EXPECT_FALSE(wnd->Button(CScenesWnd::BUT_PASTE)->isEnabled());
    Click(wnd->Button(CScenesWnd::BUT_COPY));
    ASSERT_TRUE(show.clipScene);
    EXPECT_NE(show.clipScene, s);
    // The clipboard scene keeps the plain name; the _copy_ suffix is given on pasting, which is
    // how two pastes from one clipboard get different names.
    EXPECT_EQ(show.clipScene->name, "S1");
    Click(wnd->Button(CScenesWnd::BUT_PASTE));
    Click(wnd->Button(CScenesWnd::BUT_PASTE));
    ASSERT_EQ(A().size(), 3);
    EXPECT_NE(A()[1]->name, "S1");
    EXPECT_NE(A()[2]->name, "S1");
    EXPECT_NE(A()[1]->name, A()[2]->name);
    EXPECT_TRUE(A()[1]->name.startsWith("S1_copy_"));
    EXPECT_EQ(A()[2]->steps.size(), 3);
    EXPECT_EQ(show.curScene, A()[2]);
    EXPECT_EQ(wnd->Table()->selectedRanges().size(), 1);
    // Pasting leaves the clipboard filled, so the same scene can be pasted again.
    EXPECT_TRUE(show.clipScene);
}

TEST_F(ScenesWndTest, RenamingRewritesTheJumpCellsAimedAtIt)
{
    CScene* s1 = Scene(0, "S1");
    Scene(0, "S2");
    s1->loops = 1;
    s1->jumpMode = 3;
    s1->jumpScene = A()[1];
    Make();
    wnd->SelectRow(1);
    CScenesTableWnd* table = wnd->Table();
    table->setCurrentCell(1, CScenesWnd::COL_NAME);
    table->setFocus();
    QTest::keyClick(table, Qt::Key_F2);
    // F2 opens the cell's editor as a line edit inside the table's viewport; the new name reaches
    // the scene only once Return commits it.
    auto* editor = table->viewport()->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    editor->selectAll();
    QTest::keyClicks(editor, "Finale");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(A()[1]->name, "Finale");
    // Row 0 was not edited itself, but its jump cell shows the target's name and so has to be
    // rewritten with it.
    EXPECT_EQ(Cell(0, CScenesWnd::COL_JUMP), "Finale");
    EXPECT_TRUE(show.mainWndFlags.modified);
}

TEST_F(ScenesWndTest, LiveBoxMarksTheSceneOfItsRowAfterAnInsert)
{
    CScene* s1 = Scene(0, "S1");
    Make();
    // A scene inserted above moves S1's box to row 1.
    auto* added = new CScene("S0", 0, false);
    // The scene goes into the show's list and then into the table at the same place, so that row
    // numbers and list indexes match again.
    show.AddScene(0, 0, added);
    wnd->AddScene(0, added);
    QWidget* cell = wnd->Table()->cellWidget(1, CScenesWnd::COL_LIVE);
    ASSERT_TRUE(cell);
    auto* box = cell->findChild<QCheckBox*>();
    ASSERT_TRUE(box);
    ASSERT_TRUE(box->isChecked());
    // A check box reacts only over its indicator and label, so the click goes near the left edge;
    // the middle of a wide box without text would miss.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, box->height() / 2));
    // The box was made for row 0 and now stands in row 1. Had it kept its first row number, the
    // click would have changed S0 instead.
    EXPECT_FALSE(s1->live);
    EXPECT_TRUE(added->live);
}

// The tool strip's enabled buttons for a state of the show and of the main window.
struct ToolCase
{
    // Becomes the end of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    bool current, playable, editing, dmxIn, interfaces, twoAreas, clip;
    // Listed in ascending button number, because the test collects the enabled buttons in that
    // order and QList compares by position.
    QList<int> enabled;
};

class ToolBarTest : public ScenesWndTest, public ::testing::WithParamInterface<ToolCase>
{
};

TEST_P(ToolBarTest, EnablesByTheState)
{
    const ToolCase& c = GetParam();
    // One step is enough to make a scene playable; without steps it can be current but Play stays
    // disabled.
    CScene* s = Scene(0, "S1", c.playable ? 1 : 0);
    show.effectEditing = c.editing;
    host.dmxInput = c.dmxIn;
    host.interfaces = c.interfaces;
    show.nbSaAreas = c.twoAreas ? 2 : 1;
    if (c.clip)
        show.clipScene = new CScene("Clip", 0, false);
    Make();
    wnd->SelectRow(c.current ? 0 : -1);
    // Qt sends no selection signal when nothing was selected to begin with, so OnSelChanged is
    // called directly to bring curScene and the strip up to date.
    if (!c.current) {
        wnd->Table()->clearSelection();
        wnd->OnSelChanged();
    }
    EXPECT_EQ(show.curScene, c.current ? s : nullptr);
    QList<int> enabled;
    for (int i = 0; i < CScenesWnd::NB_BUTTONS; ++i)
        if (wnd->Button(i)->isEnabled())
            enabled << i;
    EXPECT_EQ(enabled, c.enabled);
}

using B = CScenesWnd;
// Most rows switch on one condition and expect the buttons it adds: a playable scene adds only
// Play to the list of an empty one. EffectEditing also has a playable scene and DMX input, yet
// expects neither Play nor Record, so editing overrides both.
INSTANTIATE_TEST_SUITE_P(
    Scenes, ToolBarTest,
    ::testing::Values(
        ToolCase{"Nothing", false, false, false, false, false, false, false, {B::BUT_NEW}},
        ToolCase{"CurrentEmpty", true, false, false, false, false, false, false,
                 {B::BUT_NEW, B::BUT_DELETE, B::BUT_CUT, B::BUT_COPY, B::BUT_MERGE}},
        ToolCase{"CurrentPlayable", true, true, false, false, false, false, false,
                 {B::BUT_NEW, B::BUT_DELETE, B::BUT_PLAY, B::BUT_CUT, B::BUT_COPY, B::BUT_MERGE}},
        ToolCase{"EffectEditing", true, true, true, true, false, false, false,
                 {B::BUT_NEW, B::BUT_DELETE, B::BUT_CUT, B::BUT_COPY, B::BUT_MERGE}},
        ToolCase{"DmxInput", false, false, false, true, false, false, false, {B::BUT_NEW, B::BUT_RECORD}},
        ToolCase{"Interfaces", false, false, false, false, true, false, false, {B::BUT_NEW, B::BUT_IMPORT}},
        ToolCase{"TwoAreas", false, false, false, false, false, true, false, {B::BUT_NEW, B::BUT_ZONES}},
        ToolCase{"Clipboard", false, false, false, false, false, false, true, {B::BUT_NEW, B::BUT_PASTE}}),
    [](const ::testing::TestParamInfo<ToolCase>& info) { return info.param.name; });

TEST_F(ScenesWndTest, WhilePlayingOnlyPlayStaysEnabled)
{
    Scene(0, "S1");
    Make();
    wnd->SelectRow(0);
    // Kept to show later that stopping brings back the same picture.
    const QImage idle = wnd->Button(CScenesWnd::BUT_PLAY)->icon().pixmap(32, 32).toImage();
    show.playing = true;
    wnd->StartPlaying();
    wnd->UpdateToolBar();
    for (int i = 0; i < CScenesWnd::NB_BUTTONS; ++i)
        EXPECT_EQ(wnd->Button(i)->isEnabled(), i == CScenesWnd::BUT_PLAY) << i;
    EXPECT_FALSE(wnd->Table()->isEnabled());
    // QImage counts images of different formats as unequal, so the skin's icon is first converted
    // to the format of the button's picture.
    EXPECT_EQ(wnd->Button(CScenesWnd::BUT_PLAY)->icon().pixmap(32, 32).toImage(),
              pSkinManager->m_listIcons32.at(14).toImage().convertToFormat(idle.format()));
    // Play while playing asks the show to stop on its next tick.
    Click(wnd->Button(CScenesWnd::BUT_PLAY));
    EXPECT_TRUE(show.stopRequested);
    // The click only set the request; no tick runs here, so the test ends the playing itself.
    show.playing = false;
    wnd->StopPlaying();
    EXPECT_TRUE(wnd->Table()->isEnabled());
    EXPECT_TRUE(wnd->Button(CScenesWnd::BUT_DELETE)->isEnabled());
    EXPECT_EQ(wnd->Button(CScenesWnd::BUT_PLAY)->icon().pixmap(32, 32).toImage(), idle);
}

TEST_F(ScenesWndTest, PlayStartsOnlyWhatCanPlay)
{
    Scene(0, "Empty", 0);
    Scene(0, "S2", 2);
    Make();
    wnd->SelectRow(0);
    // PlayScene and RecScene are called directly because a disabled button would swallow the
    // click; the methods have to refuse by themselves.
    wnd->PlayScene();
    EXPECT_TRUE(show.playingScenes.isEmpty());
    show.effectEditing = true;
    wnd->SelectRow(1);
    wnd->PlayScene();
    wnd->RecScene();
    EXPECT_TRUE(show.playingScenes.isEmpty());
    EXPECT_TRUE(host.recordDialogShown.isEmpty());
    show.effectEditing = false;
    // effectEditing was changed behind the window's back, so the strip is refreshed to enable Play
    // before it is clicked.
    wnd->UpdateToolBar();
    Click(wnd->Button(CScenesWnd::BUT_PLAY));
    ASSERT_EQ(show.playingScenes.size(), 1);
}

TEST_F(ScenesWndTest, ColumnMenuHidesAllButTheLastColumn)
{
    Make();
    CScenesTableWnd* table = wnd->Table();
    EXPECT_EQ(table->columnWidth(CScenesWnd::COL_NAME), 95);
    EXPECT_EQ(table->columnWidth(CScenesWnd::COL_KEY), 60);
    // Columns are hidden from left to right. On the last pass the others are already gone, and
    // triggering the action must leave that column visible, its flag set and its action checked.
    for (int i = 0; i < CScenesWnd::NB_COLUMNS; ++i) {
        wnd->ColumnAction(i)->trigger();
        const bool last = i == CScenesWnd::NB_COLUMNS - 1;
        EXPECT_EQ(table->isColumnHidden(i), !last) << i;
        EXPECT_EQ(ini.m_bSceneColumns[i], last) << i;
        EXPECT_EQ(wnd->ColumnAction(i)->isChecked(), last) << i;
    }
    wnd->ColumnAction(CScenesWnd::COL_NAME)->trigger();
    wnd->ColumnAction(CScenesWnd::COL_KEY)->trigger();
    EXPECT_FALSE(table->isColumnHidden(CScenesWnd::COL_NAME));
    EXPECT_TRUE(ini.m_bSceneColumns[CScenesWnd::COL_NAME]);
    // A hidden column has width 0 in Qt, so these check that showing it again restores the
    // starting width.
    EXPECT_EQ(table->columnWidth(CScenesWnd::COL_NAME), 95);
    EXPECT_EQ(table->columnWidth(CScenesWnd::COL_KEY), 60);

    // A new window starts from the flags.
    wnd.reset();
    // The flags live in ini and outlast the window: the fade column is still hidden, while the key
    // column was switched on again above.
    Make();
    EXPECT_TRUE(wnd->Table()->isColumnHidden(CScenesWnd::COL_FADE));
    EXPECT_FALSE(wnd->ColumnAction(CScenesWnd::COL_FADE)->isChecked());
    EXPECT_FALSE(wnd->Table()->isColumnHidden(CScenesWnd::COL_KEY));
}

TEST_F(ScenesWndTest, ZonesOpensTheAreasDialog)
{
    Make();
    int opened = 0;
    // Stands in for the user: it moves the end of area 0 to 300 while the dialog is open, then
    // presses OK, which must keep that value.
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo&) {
        auto* dialog = qobject_cast<CSaAreasDlg*>(box);
        ASSERT_TRUE(dialog);
        ++opened;
        show.SetSaAreaEnd(0, 300);
        QTest::mouseClick(dialog->Buttons()->m_pOk, Qt::LeftButton);
    });
    Click(wnd->Button(CScenesWnd::BUT_ZONES));
    // The hook refers to local variables, so it has to be removed before they go out of scope.
    SetOBBoxHook(nullptr);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(show.saAreaEnds[0], 300);
}

TEST_F(ScenesWndTest, KeyCellOpensTheSceneDialogAsLearnDialog)
{
    CScene* s = Scene(0, "S1");
    Make();
    wnd->SelectRow(0);
    QDialog* made = nullptr;
    // The window gets its key dialog from this replaceable function, so a bare QDialog can take
    // the real one's place.
    ScenesDialogs().sceneKey = [&](CScene* scene, QWidget* parent) {
        EXPECT_EQ(scene, s);
        made = new QDialog(parent);
        return made;
    };
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo&) {
        // The dialog must already be registered with the host while it is open; value(0) gives
        // null rather than failing on an empty list.
        EXPECT_EQ(host.learnDialogs.value(0), box);
        s->trigger.strShortCut = QStringLiteral("F5");
        s->trigger.nKey = Qt::Key_F5;
        box->accept();
    });
    const QRect r = wnd->Table()->visualItemRect(wnd->Table()->item(0, CScenesWnd::COL_KEY));
    QTest::mouseClick(wnd->Table()->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QTest::mouseDClick(wnd->Table()->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    SetOBBoxHook(nullptr);
    ASSERT_TRUE(made);
    // Exactly two calls are expected: the dialog when it opens and null once it has closed, so the
    // host keeps no pointer to a finished dialog.
    EXPECT_EQ(host.learnDialogs, (QList<QDialog*>{made, nullptr}));
    EXPECT_EQ(Cell(0, CScenesWnd::COL_KEY), s->trigger.GetStrTrigger());
    EXPECT_TRUE(show.mainWndFlags.modified);
}

} // namespace
} // namespace orbena
