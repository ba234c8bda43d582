// The merge dialog: the order of ticking, the duration, what it lists, and the scenes
// window merging what it was given, the dialog driven as a user would.

#include <QCheckBox>
#include <QTableWidget>
#include <QToolButton>
#include <memory>

#include "engine/Step.h"
#include "frame/OBTranslate.h"
#include "scenes/MergeScenesDlg.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/GlyphKit.h"
#include "support/windows/PlaceholderScan.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/MSMsTimeEdit.h"
#include "widgets/OBBoxHook.h"
#include "widgets/TableCheckBox.h"
#include "ScenesWndKit.h"

namespace orbena {
namespace {

// Drives the merge dialog with simulated clicks, either built directly on the show or opened by
// the Merge button of area A's scenes window. In the dialog's table, column 0 holds the tick boxes
// and column 1 the scene names; ticking fills the `chosen` list that the tests compare. For the
// button path, `RunMerge` installs a box hook that receives the dialog and lets the test tick and
// answer it, after which the outcome is read from the area's scene list. That path needs `Make()`
// first, because the window does not exist before it.
class MergeDlgTest : public ScenesWndTest
{
protected:
    // The hook and the language outlive a single test, so both are put back here even when a test
    // stops early on a failed assertion.
    ~MergeDlgTest() override
    {
        SetOBBoxHook(nullptr);
        COBTranslate::SetLanguage(0);
    }
    static void Click(QToolButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    static QCheckBox* Box(CMergeScenesDlg& dlg, int row)
    {
        auto* cell = qobject_cast<CTableCheckBox*>(dlg.Table()->cellWidget(row, 0));
        return cell ? cell->m_pCheckBox : nullptr;
    }
    // Toggles the row, so a second call unticks it. The click lands near the left edge because a
    // check box wider than its contents ignores clicks in the empty part, where its centre may
    // lie. A failed assertion leaves only this helper; the calling test goes on.
    static void Tick(CMergeScenesDlg& dlg, int row)
    {
        QCheckBox* box = Box(dlg, row);
        ASSERT_TRUE(box);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box->height() / 2));
    }
    static QStringList Names(const QList<CScene*>& scenes)
    {
        QStringList names;
        for (const CScene* scene : scenes)
            names << scene->name;
        return names;
    }
    static QStringList Rows(CMergeScenesDlg& dlg)
    {
        QStringList rows;
        for (int i = 0; i < dlg.Table()->rowCount(); ++i)
            rows << dlg.Table()->item(i, 1)->text();
        return rows;
    }
    // Runs the window's Merge with `user` answering the dialog.
    void RunMerge(const std::function<void(CMergeScenesDlg&)>& user)
    {
        int opened = 0;
        // The lambda holds references to `opened` and `user`, so it must be removed before this
        // function returns.
        SetOBBoxHook([&](QDialog* box, const COBBoxInfo&) {
            auto* dlg = qobject_cast<CMergeScenesDlg*>(box);
            ASSERT_TRUE(dlg);
            EXPECT_EQ(dlg->windowModality(), Qt::ApplicationModal);
            ++opened;
            user(*dlg);
        });
        Click(wnd->Button(CScenesWnd::BUT_MERGE));
        SetOBBoxHook(nullptr);
        // Exactly one dialog per press: this also catches a button that opens nothing, in which
        // case the checks in the hook would never run.
        EXPECT_EQ(opened, 1);
    }
    static void Ok(CMergeScenesDlg& dlg)
    {
        auto* buttons = dlg.findChild<CCustomButtonBox*>();
        ASSERT_TRUE(buttons);
        QTest::mouseClick(buttons->m_pOk, Qt::LeftButton);
    }
};

TEST_F(MergeDlgTest, TheChoiceFollowsTheOrderOfTicking)
{
    Scene(0, "A");
    Scene(0, "B");
    Scene(0, "C");
    Scene(1, "Elsewhere");
    CMergeScenesDlg dlg(show, false, nullptr);
    dlg.show();
    EXPECT_EQ(Rows(dlg), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(dlg.windowTitle(), GetOBWord(602));
    // 300 wide unless the duration row needs more (its editor does, in every language).
    EXPECT_GE(dlg.width(), 300);
    EXPECT_EQ(dlg.width(), dlg.minimumWidth());
    // Rows 1, 0, 2 give B, A, C: the list follows the clicks, not the rows. Unticking A leaves B,
    // C, and ticking it again puts it last, not back in its old place.
    Tick(dlg, 1);
    Tick(dlg, 0);
    Tick(dlg, 2);
    EXPECT_EQ(Names(dlg.chosen), (QStringList{"B", "A", "C"}));
    Tick(dlg, 0);
    EXPECT_EQ(Names(dlg.chosen), (QStringList{"B", "C"}));
    Tick(dlg, 0);
    EXPECT_EQ(Names(dlg.chosen), (QStringList{"B", "C", "A"}));

    // A row the list no longer has is looked up again and changes nothing. The scene
    // stays alive till the end: the dialog's chosen list still names it.
    const std::unique_ptr<CScene> gone(A().takeLast());
    // The area now holds only A and B. Row 1 still finds B and unticks it, leaving C, A; row 2 is
    // past the end, so C stays chosen.
    Tick(dlg, 1);
    Tick(dlg, 2);
    EXPECT_EQ(Names(dlg.chosen), (QStringList{"C", "A"}));
}

TEST_F(MergeDlgTest, ItListsTheProgramsOrTheCurrentAreasScenes)
{
    Scene(0, "A");
    Scene(1, "B1");
    Scene(1, "B2");
    show.AddProgram(0, QStringLiteral("P1"));
    show.mainWndFlags.curArea = 1;
    EXPECT_EQ(Rows(*std::make_unique<CMergeScenesDlg>(show, false, nullptr)), (QStringList{"B1", "B2"}));
    // With `true` the programs are listed whatever the current area is.
    CMergeScenesDlg programs(show, true, nullptr);
    EXPECT_EQ(Rows(programs), QStringList{"P1"});
    programs.show();
    Tick(programs, 0);
    EXPECT_EQ(programs.chosen, show.programs);
}

TEST_F(MergeDlgTest, TheDurationCountsOnlyWhileItsBoxIsChecked)
{
    CMergeScenesDlg dlg(show, false, nullptr);
    dlg.show();
    EXPECT_FALSE(dlg.DurationEdit()->isEnabled());
    // The time is set while the editor is disabled: the value is kept, but the merge duration
    // stays -1 until the box is checked.
    dlg.DurationEdit()->setTime(90000);
    EXPECT_FALSE(dlg.TimeLimit());
    EXPECT_EQ(dlg.MergeDuration(), -1);
    QTest::mouseClick(dlg.DurationBox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, dlg.DurationBox()->height() / 2));
    EXPECT_TRUE(dlg.DurationEdit()->isEnabled());
    EXPECT_TRUE(dlg.TimeLimit());
    EXPECT_EQ(dlg.GetDuration(), 90000);
    EXPECT_EQ(dlg.MergeDuration(), 90000);
}

TEST_F(MergeDlgTest, TheScenesWindowMergesTheTickedScenesInTheirOrder)
{
    CScene* a = Scene(0, "A", 0);
    CScene* b = Scene(0, "B", 2);
    CScene* c = Scene(0, "C", 3);
    // With this fade B's steps end at 1400 and 2400, while C's end at 1000, 2000 and 3000, so the
    // two scenes do not change step together.
    b->steps.at(0)->fade = 400;
    Make();
    // Starts on the first row, so that finding row 3 current later shows that the merge moved the
    // selection.
    wnd->SelectRow(0);

    // Nothing ticked, or cancelled: nothing added.
    RunMerge([&](CMergeScenesDlg& dlg) { Ok(dlg); });
    RunMerge([&](CMergeScenesDlg& dlg) {
        Tick(dlg, 1);
        dlg.reject();
    });
    ASSERT_EQ(A().size(), 3);

    // Ticked as C, A, B: C is the base, A has no steps and adds nothing, then B is merged in.
    RunMerge([&](CMergeScenesDlg& dlg) {
        Tick(dlg, 2);
        Tick(dlg, 0);
        Tick(dlg, 1);
        Ok(dlg);
    });
    ASSERT_EQ(A().size(), 4);
    CScene* merged = A().last();
    EXPECT_EQ(merged->name, GetOBWord(28) + QStringLiteral(" 4"));
    EXPECT_EQ(merged->area, 0);
    EXPECT_EQ(show.curScene, merged);
    EXPECT_EQ(wnd->Table()->currentRow(), 3);
    EXPECT_EQ(Cell(3, CScenesWnd::COL_NAME), merged->name);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // What the show's merge gives for C's copy and B.
    CScene expected("x", 0, false);
    for (CStep* step : c->steps)
        expected.steps.append(new CStep(&expected, step));
    // The copies were appended straight to the list, so the length has to be recalculated before
    // the merge.
    expected.UpdateLen();
    // -1 is what the dialog returns when its duration box is unchecked, as in the run above.
    expected.MergeScene(b, -1);
    expected.UpdateLen();
    EXPECT_EQ(merged->steps.size(), expected.steps.size());
    EXPECT_EQ(merged->len, expected.len);
    // The merge works on a copy: the ticked scenes keep their own steps.
    EXPECT_EQ(c->steps.size(), 3);
    EXPECT_TRUE(a->steps.isEmpty());
}

TEST_F(MergeDlgTest, WholeInEveryLanguageAndDrawn)
{
    Scene(0, "Opening");
    Scene(0, "Chase");
    Scene(0, "Finale");
    QStringList faults;
    for (int language = 0; language < COBTranslate::NB_LANGUAGES; ++language) {
        COBTranslate::SetLanguage(language);
        CMergeScenesDlg dlg(show, false, nullptr);
        dlg.show();
        QApplication::processEvents();
        // Faults are collected over all languages, so one run reports every text that is cut or
        // lacks a glyph.
        faults << CutTexts(&dlg) << MissingGlyphs(&dlg);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();

    // The loop ends on the last language; the picture is taken in language 0.
    COBTranslate::SetLanguage(0);
    CMergeScenesDlg dlg(show, false, nullptr);
    dlg.show();
    for (int row : {2, 0, 1})
        Tick(dlg, row);
    QTest::mouseClick(dlg.DurationBox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, dlg.DurationBox()->height() / 2));
    dlg.DurationEdit()->setTime(90000);
    QApplication::processEvents();
    CPlaceholderScan scan;
    scan.Widget(&dlg, QStringLiteral("orbena-merge-dialog"));
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}

} // namespace
} // namespace orbena
