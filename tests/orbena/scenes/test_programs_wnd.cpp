// The programs window driven as a user drives it: columns, new, delete, copy, cut, paste,
// the HTP and Live boxes, drops from its own table and from a scenes table, merging,
// playing, selection, cell edits and how it looks.

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QMimeData>
#include <QToolButton>
#include <QToolTip>

#include "engine/Step.h"
#include "frame/OBTranslate.h"
#include "mainwindow/OBToolBar.h"
#include "scenes/MergeScenesDlg.h"
#include "scenes/ProgramsTableWnd.h"
#include "scenes/ProgramsWnd.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/DropKit.h"
#include "support/windows/GlyphKit.h"
#include "support/windows/PlaceholderScan.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/OBBoxHook.h"
#include "widgets/TableCheckBox.h"
#include "ScenesWndKit.h"

namespace orbena {
namespace {

// Works the programs window and compares three things: the show's list, the table's rows and the
// current program. Programs builds the window at its first call, so a test can fill the show
// beforehand; what it adds to the show directly afterwards must be announced to the window. Press
// and DropOn send real mouse and drop events, while Names and Rows give the two sides that have to
// agree. Boxes that open during a click are answered by a hook, which must be set before the
// click.
class ProgramsWndTest : public ScenesWndTest
{
protected:
    // The hook goes first, as it may hold references to a test's locals. The language is shared by
    // the whole process, so it is put back to 0 for the next test.
    ~ProgramsWndTest() override
    {
        SetOBBoxHook(nullptr);
        programsWnd.reset();
        COBTranslate::SetLanguage(0);
    }
    // UpdateShow fills the table with what the show holds at that moment, once, at the first call.
    CProgramsWnd& Programs()
    {
        if (!programsWnd) {
            programsWnd = std::make_unique<CProgramsWnd>(show, nullptr);
            programsWnd->resize(800, 300);
            programsWnd->show();
            programsWnd->UpdateShow(0);
            QApplication::processEvents();
        }
        return *programsWnd;
    }
    // Appends to the show only and leaves the table as it is. With 0 steps it makes an empty
    // program.
    CScene* Program(const QString& name, int steps = 1)
    {
        CScene* program = show.AddProgram(show.programs.size(), name);
        for (int i = 0; i < steps; ++i)
            AddTestStep(program, 0, 1000);
        return program;
    }
    void Press(int button)
    {
        QTest::mouseClick(Programs().Button(button), Qt::LeftButton);
        QApplication::processEvents();
    }
    QStringList Names() const
    {
        QStringList names;
        for (const CScene* p : show.programs)
            names << p->name;
        return names;
    }
    // Read from the cells, not from the show, so comparing it with Names reveals a table that has
    // fallen behind.
    QStringList Rows()
    {
        QStringList rows;
        for (int i = 0; i < Programs().Table()->rowCount(); ++i)
            rows << Programs().Table()->item(i, CProgramsWnd::COL_NAME)->text();
        return rows;
    }
    // Null when the cell holds no check box.
    QCheckBox* Box(int row, int column)
    {
        auto* cell = qobject_cast<CTableCheckBox*>(Programs().Table()->cellWidget(row, column));
        return cell ? cell->m_pCheckBox : nullptr;
    }
    // A drop on the programs table's row (-1: below the rows) with the drag record set.
    bool DropOn(int row, int kind, int area, int index, bool copy = false)
    {
        // Written here in place of a real drag's start. The mime data carries only a format name
        // and no content, so what is dragged can be told from this record alone.
        host.drag.kind = kind;
        host.drag.area = area;
        host.drag.index = index;
        CProgramsTableWnd* table = Programs().Table();
        // For -1 the point lies three pixels above the lower edge, which is below the rows as long
        // as they do not fill the table.
        const QPoint at = row >= 0 ? table->visualRect(table->model()->index(row, 0)).center()
                                   : QPoint(10, table->viewport()->height() - 3);
        QMimeData mime;
        mime.setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), QByteArray());
        const bool taken =
            SendDragAndDrop(table->viewport(), at, &mime, copy ? Qt::ControlModifier : Qt::NoModifier);
        // The record has to be cleared whether or not the drop was taken, or a later drop would
        // find the old one.
        EXPECT_EQ(host.drag.kind, SDragRecord::NONE);
        return taken;
    }

    std::unique_ptr<CProgramsWnd> programsWnd;
};

TEST_F(ProgramsWndTest, TheLastShownColumnStaysAndTheDefaultSizesHold)
{
    CProgramsWnd& w = Programs();
    COrbenaIniFile& settings = ini;
    w.ColumnAction(CProgramsWnd::COL_FADE)->trigger();
    EXPECT_TRUE(w.Table()->isColumnHidden(CProgramsWnd::COL_FADE));
    // The choice goes into the settings together with the table.
    EXPECT_FALSE(settings.m_bProgramColumns[CProgramsWnd::COL_FADE]);
    // Triggering toggles a column, so those already hidden are skipped; otherwise they would come
    // back.
    for (int i = 0; i < CProgramsWnd::NB_COLUMNS; ++i)
        if (i != CProgramsWnd::COL_NAME && !w.Table()->isColumnHidden(i))
            w.ColumnAction(i)->trigger();
    // The name is now the only column left. The action refuses to hide it and its tick is set
    // again, so menu and table still agree.
    w.ColumnAction(CProgramsWnd::COL_NAME)->trigger();
    EXPECT_FALSE(w.Table()->isColumnHidden(CProgramsWnd::COL_NAME));
    EXPECT_TRUE(w.ColumnAction(CProgramsWnd::COL_NAME)->isChecked());
    w.ColumnAction(CProgramsWnd::COL_HTP)->trigger();
    w.ColumnAction(CProgramsWnd::COL_KEY)->trigger();
    w.ColumnAction(CProgramsWnd::COL_LIVE)->trigger();
    EXPECT_TRUE(settings.m_bProgramColumns[CProgramsWnd::COL_HTP]);
    // Key and HTP were hidden and shown again before this, and still have their default widths.
    const int widths[][2] = {{CProgramsWnd::COL_NAME, 140}, {CProgramsWnd::COL_KEY, 70}, {CProgramsWnd::COL_HTP, 45}};
    for (const auto& width : widths)
        EXPECT_EQ(w.Table()->columnWidth(width[0]), width[1]) << width[0];
}

TEST_F(ProgramsWndTest, NewDeleteCopyCutAndPaste)
{
    Program("A");
    Program("Program 3");
    Press(CProgramsWnd::BUT_NEW);
    // The number is the new count of programs, 3 here. That the name is already taken does not
    // matter, so names may repeat.
    EXPECT_EQ(Names(), (QStringList{"A", "Program 3", "Program 3"}));
    EXPECT_EQ(show.curScene, show.programs.last());
    EXPECT_EQ(Programs().Table()->currentRow(), 2);

    Programs().SelectRow(0);
    Press(CProgramsWnd::BUT_COPY);
    Press(CProgramsWnd::BUT_PASTE);
    Press(CProgramsWnd::BUT_PASTE);
    // Copies go to the end, and each paste of the same program counts one further.
    EXPECT_EQ(Names().mid(3), (QStringList{"A_copy_1", "A_copy_2"}));
    EXPECT_EQ(Rows(), Names());

    // A scene cut in an area leaves the program clipboard alone.
    CScene* copied = show.clipProgram;
    Scene(0, "S");
    Make();
    wnd->SelectRow(0);
    QTest::mouseClick(wnd->Button(CScenesWnd::BUT_CUT), Qt::LeftButton);
    // Scenes and programs have separate clipboards; the cut scene fills clipScene only.
    EXPECT_EQ(show.clipProgram, copied);
    EXPECT_NE(show.clipScene, nullptr);

    Programs().SelectRow(0);
    Press(CProgramsWnd::BUT_CUT);
    EXPECT_EQ(Names().first(), "Program 3");
    Press(CProgramsWnd::BUT_PASTE);
    // A program that was cut comes back under its own name, without the copy suffix.
    EXPECT_EQ(Names().last(), "A");

    // Deleting the first selects the new first; deleting the last leaves nothing current.
    Programs().SelectRow(0);
    Press(CProgramsWnd::BUT_DELETE);
    EXPECT_EQ(Programs().Table()->currentRow(), 0);
    EXPECT_EQ(show.curScene, show.programs.first());
    // The loop ends only because each deletion makes another program current for the next press.
    while (!show.programs.isEmpty())
        Press(CProgramsWnd::BUT_DELETE);
    EXPECT_EQ(show.curScene, nullptr);
    // These buttons need a current program and must be off once there is none.
    for (int b : {CProgramsWnd::BUT_DELETE, CProgramsWnd::BUT_CUT, CProgramsWnd::BUT_COPY, CProgramsWnd::BUT_MERGE,
                  CProgramsWnd::BUT_PLAY})
        EXPECT_FALSE(Programs().Button(b)->isEnabled()) << b;
    EXPECT_TRUE(show.mainWndFlags.modified);
}

TEST_F(ProgramsWndTest, DropsPutTheProgramAfterTheRowUnderThePointer)
{
    struct Case {
        int dragged, row;
        QStringList order;
    };
    // The program lands right after the row it is dropped on, counted before it is taken out: P0
    // on row 2 goes behind P2 and gives P1, P2, P0, P3. Row -1 means the end.
    const Case cases[] = {
        {1, 1, {"P0", "P1", "P2", "P3"}},  // its own row
        {1, 0, {"P0", "P1", "P2", "P3"}},  // the row directly above
        {0, 2, {"P1", "P2", "P0", "P3"}},
        {3, 0, {"P0", "P3", "P1", "P2"}},
        {0, -1, {"P1", "P2", "P3", "P0"}},
    };
    for (const Case& c : cases) {
        // The programs are freed by hand, so curScene, which may point at one of them, has to be
        // cleared too before the table is filled anew.
        qDeleteAll(show.programs);
        show.programs.clear();
        show.curScene = nullptr;
        for (int i = 0; i < 4; ++i)
            Program(QStringLiteral("P%1").arg(i));
        Programs().UpdateShow(0);
        DropOn(c.row, SDragRecord::PROGRAM, -1, c.dragged);
        EXPECT_EQ(Names(), c.order) << c.dragged << " on " << c.row;
        EXPECT_EQ(Rows(), Names());
    }
    // A stale or foreign record moves nothing.
    EXPECT_FALSE(DropOn(0, SDragRecord::PROGRAM, -1, 9));
    // An index past the four programs, a scene where area 0 has none, and an empty record are all
    // refused.
    EXPECT_FALSE(DropOn(0, SDragRecord::SCENE, 0, 0));
    EXPECT_FALSE(DropOn(0, SDragRecord::NONE, -1, 0));
    EXPECT_EQ(show.programs.size(), 4);
}

TEST_F(ProgramsWndTest, ADroppedSceneBecomesTheProgram)
{
    Program("P0");
    CScene* scene = Scene(0, "S", 2);
    CScene* other = Scene(0, "T");
    // S jumps to T, a link that must not survive S's move to the programs.
    scene->jumpMode = 3;
    scene->jumpScene = other;
    Make();
    Programs();
    // With Ctrl: a program copy, the scene stays.
    ASSERT_TRUE(DropOn(-1, SDragRecord::SCENE, 0, 0, true));
    ASSERT_EQ(show.programs.size(), 2);
    EXPECT_EQ(show.programs.at(1)->name, "S");
    EXPECT_TRUE(show.programs.at(1)->program);
    EXPECT_EQ(A().size(), 2);
    EXPECT_EQ(scene->area, 0);
    // Takes the copy out again, so the next drop starts from one program as well.
    Programs().RemoveProgram(1, true);

    ASSERT_TRUE(DropOn(0, SDragRecord::SCENE, 0, 0));
    ASSERT_EQ(show.programs.size(), 2);
    // Without Ctrl the scene itself moves: the same object is now a program with area -1 and no
    // jump target, and its area keeps only T.
    EXPECT_EQ(show.programs.at(1), scene);
    EXPECT_TRUE(scene->program);
    EXPECT_EQ(scene->area, -1);
    EXPECT_EQ(scene->jumpScene, nullptr);
    EXPECT_EQ(A(), QList<CScene*>{other});
    // The scenes window has to drop the row as well.
    EXPECT_EQ(wnd->Table()->rowCount(), 1);
}

TEST_F(ProgramsWndTest, TheBoxesActOnTheProgramOfTheirRow)
{
    CScene* p0 = Program("P0");
    CScene* p1 = Program("P1");
    Programs();
    // A row inserted above the boxes of P0 and P1.
    CScene* top = show.AddProgram(0, QStringLiteral("Top"));
    // P0 and P1 move down a row while their boxes stay the same widgets, so a row number
    // remembered when a box was made would now point at the wrong program.
    Programs().AddProgram(0, top);
    Box(2, CProgramsWnd::COL_HTP)->click();
    EXPECT_TRUE(p1->htp);
    EXPECT_FALSE(p0->htp || top->htp);
    // The row above deleted.
    Programs().RemoveProgram(0, true);
    // After the removal row 0 is P0 again. Live starts on, so the click turns it off, for P0
    // alone.
    Box(0, CProgramsWnd::COL_LIVE)->click();
    EXPECT_FALSE(p0->live);
    EXPECT_TRUE(p1->live);
}

TEST_F(ProgramsWndTest, MergeJoinsTheChosenProgramsWithSteps)
{
    CScene* first = Program("First", 2);
    Program("Empty", 0);
    CScene* third = Program("Third", 3);
    Programs().SelectRow(0);
    const auto merge = [&](std::initializer_list<int> rows) {
        // Set before the press, because the dialog opens and is answered within that click.
        SetOBBoxHook([&](QDialog* box, const COBBoxInfo&) {
            auto* dlg = qobject_cast<CMergeScenesDlg*>(box);
            ASSERT_TRUE(dlg);
            for (int row : rows)
                qobject_cast<CTableCheckBox*>(dlg->Table()->cellWidget(row, 0))->m_pCheckBox->click();
            QTest::mouseClick(dlg->findChild<CCustomButtonBox*>()->m_pOk, Qt::LeftButton);
        });
        Press(CProgramsWnd::BUT_MERGE);
        SetOBBoxHook(nullptr);
        // No override cursor may be left behind, whether or not anything was merged.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    };
    // A single program is not enough for a merge, so the count stays at 3.
    merge({1});
    EXPECT_EQ(show.programs.size(), 3);

    merge({0, 1, 2});
    ASSERT_EQ(show.programs.size(), 4);
    CScene* merged = show.programs.last();
    // Named by the new count of programs, the fourth here.
    EXPECT_EQ(merged->name, GetOBWord(279) + QStringLiteral(" 4"));
    EXPECT_TRUE(merged->program);
    // The expected result is built by hand: copies of First's steps, then Third merged in. Empty
    // is left out, as it has no steps to add.
    CScene expected("x", -1, true);
    for (CStep* step : first->steps)
        expected.steps.append(new CStep(&expected, step));
    expected.UpdateLen();
    expected.MergeScene(third, -1);
    expected.UpdateLen();
    EXPECT_EQ(merged->steps.size(), expected.steps.size());
    EXPECT_EQ(merged->len, expected.len);
    EXPECT_EQ(Programs().Table()->currentRow(), 3);
}

TEST_F(ProgramsWndTest, PlayAndThePlayingState)
{
    CScene* p = Program("P", 2);
    Programs().SelectRow(0);
    show.effectEditing = true;
    Press(CProgramsWnd::BUT_PLAY);
    // While an effect is being edited, Play must not start anything.
    EXPECT_FALSE(show.playing);
    show.effectEditing = false;
    // The flag was changed directly in the show, so the window has to be told before its button is
    // pressed again.
    Programs().UpdateToolBar();
    Press(CProgramsWnd::BUT_PLAY);
    EXPECT_TRUE(show.IsPlaying(p));
    Programs().StartPlaying();
    Programs().UpdateToolBar();
    // Play stays enabled alone, as it now serves to stop.
    for (int b = 0; b < CProgramsWnd::NB_BUTTONS; ++b)
        EXPECT_EQ(Programs().Button(b)->isEnabled(), b == CProgramsWnd::BUT_PLAY) << b;
    EXPECT_FALSE(Programs().Table()->isEnabled());
    Press(CProgramsWnd::BUT_PLAY);
    // The second press only asks for the stop; the other buttons come back with StopPlaying.
    EXPECT_TRUE(show.stopRequested);
    Programs().StopPlaying();
    EXPECT_TRUE(Programs().Button(CProgramsWnd::BUT_NEW)->isEnabled());
}

TEST_F(ProgramsWndTest, SelectionAndCellEdits)
{
    CScene* p0 = Program("P0");
    CScene* p1 = Program("P1", 2);
    // Noted beforehand, as filling the window may already have counted some updates.
    const int activ = host.activUpdates;
    CProgramsTableWnd* table = Programs().Table();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualItemRect(table->item(1, CProgramsWnd::COL_NAME)).center());
    EXPECT_EQ(show.curScene, p1);
    EXPECT_EQ(host.stepsShown.last(), -1);
    EXPECT_GT(host.activUpdates, activ);
    // A current scene outside the list: the current row's program is current again.
    show.curScene = nullptr;
    Programs().UpdateCurProgram();
    // The table's row wins when the show has no current program; below it is the other way round,
    // and P0 being current moves the row to 0.
    EXPECT_EQ(show.curScene, p1);
    show.curScene = p0;
    Programs().UpdateCurProgram();
    EXPECT_EQ(Programs().Table()->currentRow(), 0);

    Programs().SelectRow(1);
    Programs().OnComboLoopChanged(3);
    EXPECT_EQ(p1->loops, 3);
    // More loops make the program longer, so the length cell has to be written anew along with the
    // value.
    EXPECT_EQ(Programs().Table()->item(1, CProgramsWnd::COL_LEN)->text(), p1->GetStrLen());
    Programs().OnTimeFadeChanged(QTime(1, 2, 3, 40));
    // The fade is in milliseconds and leaves the hour out: 1:02:03.040 gives 120000 + 3000 + 40 =
    // 123040.
    EXPECT_EQ(p1->fade, 2 * 60000 + 3000 + 40);

    // A plain dialog takes the place of the real one. The hook below writes the shortcut as the
    // user would and accepts, so only the window's part is tested.
    ScenesDialogs().sceneKey = [&](CScene* scene, QWidget* parent) {
        EXPECT_EQ(scene, p1);
        return new QDialog(parent);
    };
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo&) {
        p1->trigger.strShortCut = QStringLiteral("F6");
        p1->trigger.nKey = Qt::Key_F6;
        box->accept();
    });
    const QPoint key = table->visualItemRect(table->item(1, CProgramsWnd::COL_KEY)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, key);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, key);
    EXPECT_EQ(host.learnDialogs.size(), 2);
    // The cell must show the new shortcut once the dialog has been accepted.
    EXPECT_EQ(Programs().Table()->item(1, CProgramsWnd::COL_KEY)->text(), p1->trigger.GetStrTrigger());
}

TEST_F(ProgramsWndTest, WholeInEveryLanguageAndDrawn)
{
    QStringList faults;
    Program("Opening", 2);
    for (int language = 0; language < COBTranslate::NB_LANGUAGES; ++language) {
        COBTranslate::SetLanguage(language);
        // Changing the language does not reach texts already set, so the window is told to set
        // them again.
        Programs().UpdateLanguage();
        QApplication::processEvents();
        faults << CutTexts(&Programs()) << MissingGlyphs(&Programs());
        // Tool tips and menu entries are not among the window's drawn texts, so they are checked
        // separately, tips with the font of tool tips.
        for (int i = 0; i < CProgramsWnd::NB_BUTTONS; ++i)
            if (!HasEveryGlyph(Programs().Button(i)->toolTip(), QToolTip::font()))
                faults << QStringLiteral("%1: tool tip %2").arg(language).arg(Programs().Button(i)->toolTip());
        for (int i = 0; i < CProgramsWnd::NB_COLUMNS; ++i)
            if (!HasEveryGlyph(Programs().ColumnAction(i)->text(), Programs().font()))
                faults << QStringLiteral("%1: menu %2").arg(language).arg(i);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();

    COBTranslate::SetLanguage(0);
    Programs().UpdateLanguage();
    // HTP on here and Live off in the next, so the boxes are drawn in both states.
    Program("Chase", 2)->htp = true;
    Program("Finale", 1)->live = false;
    Programs().UpdateShow(1);
    show.curScene = show.programs.at(1);
    // The show must really play before the window is switched to its playing look, which is what
    // the scan examines.
    ASSERT_TRUE(show.StartPlaying(true, false));
    Programs().StartPlaying();
    QApplication::processEvents();
    CPlaceholderScan scan;
    scan.Widget(&Programs(), QStringLiteral("orbena-programs-playing"));
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
    // Going through the languages must not have changed the column's width.
    EXPECT_EQ(Programs().Table()->columnWidth(CProgramsWnd::COL_NAME), 140);
}

} // namespace
} // namespace orbena
