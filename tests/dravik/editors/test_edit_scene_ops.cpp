// The scene editor's step operations as the user runs them from the tool bar: add, remove,
// the clipboard across scenes and removed fixtures, the time dialog, turning effect runs
// into steps, copying the live levels, and the refusals of a video scene.

#include <QMessageBox>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "effects/Effect.h"
#include "fixtures/Fixture.h"
#include "show/Group.h"
#include "support/windows/EditSceneKit.h"
#include "widgets/MSMsTimeEdit.h"
#include "widgets/TimeStepDlg.h"
#include "widgets/TimeWidget.h"

namespace {

void ClickTool(QToolButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

QStringList UndoRows(const CEditSceneWnd& w)
{
    QStringList rows;
    for (int i = 0; i < w.pUndoTable->rowCount(); ++i)
        rows << w.pUndoTable->item(i, 0)->text();
    return rows;
}

QList<int> Holds(const CScene* scene)
{
    QList<int> holds;
    for (const CStep* step : scene->steps)
        holds << step->waitTime;
    return holds;
}

CEffect* AddRun(CScene& scene, int count, int hold)
{
    CEffect* effect = CreateEffect(EFFECT_TRICHRO);
    scene.effects.append(effect);
    for (int i = 0; i < count; ++i)
        EditSceneTest::AddTimedStep(scene, 0, hold, effect);
    scene.UpdateLen();
    return effect;
}

class EditSceneOpsTest : public EditSceneTest
{
protected:
    void SelectRow(int row)
    {
        QTableWidget* table = editor->pStepTable;
        table->selectionModel()->setCurrentIndex(table->model()->index(row, 0),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
};

}

// A new step goes after the current row's whole run; it copies a plain current step, or is
// a fresh one after an effect step; each press is a row of its own.
TEST_F(EditSceneOpsTest, AddPlacesAndFillsTheNewStep)
{
    CScene* scene = AddScene("S", {{100, 700}});
    AddRun(*scene, 3, 50);
    CEditSceneWnd& w = Open(scene);
    SelectRow(0);
    ClickTool(w.pAddBtn);
    EXPECT_EQ(Holds(scene), QList<int>({700, 700, 50, 50, 50}));
    EXPECT_EQ(scene->steps.at(1)->fadeTime, 100);
    EXPECT_EQ(w.pStepTable->currentRow(), 1);

    SelectRow(2);
    ClickTool(w.pAddBtn);
    EXPECT_EQ(Holds(scene), QList<int>({700, 700, 50, 50, 50, 1000}));
    EXPECT_EQ(scene->steps.last()->fadeTime, 0);
    EXPECT_EQ(scene->steps.last()->effect, nullptr);
    EXPECT_EQ(UndoRows(w), QStringList({"Edit", "New Step", "New Step"}));
}

// The faders window decides whose levels a fresh step records; the first step of an empty
// scene refreshes the channel marks.
TEST_F(EditSceneOpsTest, AddRecordsSelectedOrEditedFixtures)
{
    CFixture* selected = kit.Patch(2, 0, 0);
    CFixture* edited = kit.Patch(2, 0, 10);
    show().curGroup->selectedFixtures = {selected};
    kit.Edit(0, 10, 90);
    struct SCase {
        const char* name;
        bool fadersHidden;
        CFixture* recorded;
    };
    for (const SCase& c : {SCase{"faders hidden", true, selected}, SCase{"faders shown", false, edited}}) {
        SCOPED_TRACE(c.name);
        CScene* scene = AddScene(c.name);
        host.fadersHidden = c.fadersHidden;
        CEditSceneWnd& w = Open(scene);
        links.log.Clear();
        ClickTool(w.pAddBtn);
        ASSERT_EQ(scene->steps.size(), 1);
        EXPECT_TRUE(scene->steps.first()->GetFixtLevels(c.recorded));
        EXPECT_GE(links.log.Names().count("MainWnd.UpdateActivChannels"), 1);
    }
}

// Remove takes the selected steps out for good; one row each time.
TEST_F(EditSceneOpsTest, RemoveDeletesTheSelectedSteps)
{
    CScene* scene = AddScene("S", {{0, 100}, {0, 200}, {0, 300}});
    CEditSceneWnd& w = Open(scene);
    SelectRow(1);
    QTest::keyClick(&w, Qt::Key_Delete);
    EXPECT_EQ(Holds(scene), QList<int>({100, 300}));
    EXPECT_EQ(UndoRows(w).last(), "Remove Step(s)");
    EXPECT_EQ(w.pTimeWidget->m_strTime, CTimeWidget::FormatTime(scene->singlePassLen));
}

// Copy leaves the scene and the history alone and enables Paste; each paste inserts its own
// copies (with their own effect object) after the current row, or after the last one.
TEST_F(EditSceneOpsTest, CopyThenPasteTwice)
{
    CScene* scene = AddScene("S", {{0, 100}});
    CEffect* run = AddRun(*scene, 2, 50);
    CEditSceneWnd& w = Open(scene);
    EXPECT_FALSE(w.pPasteBtn->isEnabled());
    SelectRow(1);
    QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(UndoRows(w), QStringList({"Edit"}));
    EXPECT_TRUE(w.pPasteBtn->isEnabled());
    ASSERT_EQ(show().copiedSteps.size(), 2);
    ASSERT_EQ(show().copiedEffects.size(), 1);
    EXPECT_NE(show().copiedEffects.first(), run);

    w.pStepTable->setCurrentCell(-1, -1);
    w.PasteSteps();
    w.pStepTable->setCurrentCell(-1, -1);
    w.PasteSteps();
    EXPECT_EQ(Holds(scene), QList<int>({100, 50, 50, 50, 50, 50, 50}));
    QList<CEffect*> effects;
    for (const CStep* step : scene->steps)
        if (step->effect && !effects.contains(step->effect))
            effects << step->effect;
    EXPECT_EQ(effects.size(), 3);
    EXPECT_EQ(scene->effects.size(), 3);
    EXPECT_EQ(UndoRows(w), QStringList({"Edit", "Paste Step(s)", "Paste Step(s)"}));
    EXPECT_EQ(show().copiedSteps.size(), 2);
}

// Cut in one scene and Paste in another moves the steps, the run's effect and the marks.
TEST_F(EditSceneOpsTest, CutMovesStepsToAnotherScene)
{
    CFixture* dimmer = kit.Patch(2, 0, 0);
    CScene* a = AddScene("A", {{0, 100}});
    AddRun(*a, 2, 50);
    a->SetActivChannel(0, 1, true);
    CScene* b = AddScene("B", {{0, 900}});
    (void)dimmer;
    CEditSceneWnd& w = Open(a);
    SelectRow(1);
    QTest::keyClick(&w, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Holds(a), QList<int>({100}));
    EXPECT_TRUE(a->effects.isEmpty());
    EXPECT_EQ(UndoRows(w).last(), "Cut Step(s)");
    EXPECT_EQ(show().copiedSteps.size(), 2);
    EXPECT_EQ(show().copiedEffects.size(), 1);

    w.OnOk();
    Open(b);
    w.pStepTable->setCurrentCell(-1, -1);
    QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Holds(b), QList<int>({900, 50, 50}));
    ASSERT_EQ(b->effects.size(), 1);
    EXPECT_EQ(b->steps.at(1)->effect, b->effects.first());
    EXPECT_TRUE(b->IsActivChannel(0, 1));

    // The next cut frees what the clipboard held (AddressSanitizer watches).
    SelectRow(0);
    w.CutSteps();
    EXPECT_EQ(show().copiedSteps.size(), 1);
}

// Steps on the clipboard lose the fixtures that leave the patch: a paste brings raw-channel
// records with their levels back, never the deleted fixture.
TEST_F(EditSceneOpsTest, ClipboardFollowsRemovedFixtures)
{
    CFixture* head = kit.Patch(2, 1, 20);
    CScene* scene = AddScene("S");
    CSceneKit::AddStep(*scene, {{head, {11, 22}}});
    CSceneKit::AddStep(*scene, {{head, {33, 44}}});
    scene->UpdateLen();
    CEditSceneWnd& w = Open(scene);
    w.pStepTable->selectAll();
    w.CopySteps();
    QList<CFixture*> gone = {head};
    show().RemoveFixtures(gone, false);
    CScene* other = AddScene("O", {{0, 100}});
    Open(other);
    w.PasteSteps();
    ASSERT_EQ(other->steps.size(), 3);
    EXPECT_EQ(CSceneKit::Placed(other->steps.at(1)),
              QList<CSceneKit::SPlaced>({{1, 20, {11}}, {1, 21, {22}}}));
    EXPECT_EQ(CSceneKit::Placed(other->steps.at(2)),
              QList<CSceneKit::SPlaced>({{1, 20, {33}}, {1, 21, {44}}}));
}

// The time dialog retimes every selected step; a step with neither fade nor hold is held
// 40 ms; Cancel changes nothing; the dialog comes back where it was closed.
TEST_F(EditSceneOpsTest, TimeDialogRetimesTheSelection)
{
    CScene* scene = AddScene("S", {{100, 100}, {200, 200}, {300, 300}, {400, 400}});
    CEditSceneWnd& w = Open(scene);
    QRect moved;
    bool accept = true;
    int opened = 0;
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo&) {
        auto* dlg = qobject_cast<CTimeStepDlg*>(box);
        ASSERT_TRUE(dlg);
        if (++opened == 2) {
            EXPECT_EQ(dlg->geometry(), moved);
        }
        EXPECT_EQ(dlg->windowTitle(), "Time");
        dlg->pFadeEdit->setTime(0);
        dlg->pHoldEdit->setTime(0);
        moved = dlg->geometry().translated(11, 7);
        dlg->setGeometry(moved);
        if (accept)
            QTest::mouseClick(static_cast<QWidget*>(dlg->pOkBtn), Qt::LeftButton);
        else
            QTest::mouseClick(static_cast<QWidget*>(dlg->pCancelBtn), Qt::LeftButton);
    });
    w.pStepTable->selectRow(0);
    w.pStepTable->selectRow(1);
    QTest::mouseClick(w.pStepTable->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      w.pStepTable->visualItemRect(w.pStepTable->item(2, 2)).center());
    ASSERT_EQ(scene->selectedSteps.size(), 2);
    accept = false;
    ClickTool(w.pTimeBtn);
    EXPECT_EQ(Holds(scene), QList<int>({100, 200, 300, 400}));
    accept = true;
    ClickTool(w.pTimeBtn);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(Holds(scene), QList<int>({100, 40, 40, 400}));
    EXPECT_EQ(scene->steps.at(1)->fadeTime, 0);
    EXPECT_EQ(UndoRows(w).last(), "Time Step(s)");
}

// Show the steps unbinds a run: plain rows with the run's levels, the effect gone.
TEST_F(EditSceneOpsTest, ShowTheStepsUnbindsARun)
{
    CFixture* dimmer = kit.Patch(1, 0, 0);
    CScene* scene = AddScene("S", {{0, 100}});
    CEffect* run = CreateEffect(EFFECT_TRICHRO);
    scene->effects.append(run);
    for (int level : {10, 20, 30})
        CSceneKit::AddStep(*scene, {{dimmer, {level}}}, run);
    scene->UpdateLen();
    CEditSceneWnd& w = Open(scene);
    w.pStepTable->selectRow(1);
    ClickTool(w.pShowStepsBtn);
    EXPECT_TRUE(scene->effects.isEmpty());
    EXPECT_EQ(w.pStepTable->rowCount(), 4);
    EXPECT_EQ(CSceneKit::Levels(scene->steps.at(3)->GetFixtLevels(dimmer)), QList<int>({30}));
    EXPECT_EQ(UndoRows(w).last(), "New Step(s)");
}

// Copy Live puts the live levels into the selected steps (0 where the edit layer has no
// mark); repeated presses are one row.
TEST_F(EditSceneOpsTest, CopyLiveFillsTheSelectedSteps)
{
    CFixture* dimmer = kit.Patch(2, 0, 0);
    show().universeUsed[0] = 1;
    CScene* scene = AddScene("S");
    CSceneKit::AddStep(*scene, {{dimmer, {5, 6}}});
    scene->UpdateLen();
    show().liveFlags.Set(0, 0, 1);
    show().liveLevels[0][0] = 200;
    CEditSceneWnd& w = Open(scene);
    for (int i = 0; i < 3; ++i)
        ClickTool(w.pCopyLiveBtn);
    EXPECT_EQ(CSceneKit::Levels(scene->steps.first()->GetFixtLevels(dimmer)), QList<int>({200, 0}));
    EXPECT_EQ(UndoRows(w), QStringList({"Edit", "Copy Live"}));
}

// A scene played by a video effect refuses new steps and unbinding, with a warning.
TEST_F(EditSceneOpsTest, VideoSceneRefusesStepChanges)
{
    CScene* scene = AddScene("V");
    CEffect* video = CreateEffect(EFFECT_MATRIX_VIDEO);
    scene->effects.append(video);
    AddTimedStep(*scene, 0, 1000, video);
    scene->UpdateLen();
    CEditSceneWnd& w = Open(scene);
    CScene* other = AddScene("O", {{0, 100}});
    (void)other;
    CStep* copy = new CStep(scene, scene->steps.first(), nullptr);
    show().copiedSteps.append(copy);
    w.pStepTable->selectRow(0);
    w.AddStep();
    w.PasteSteps();
    w.EffectToSteps();
    EXPECT_EQ(boxes, QStringList({"Warning|Can not add step(s) with a video effect.",
                                  "Warning|Can not add step(s) with a video effect.",
                                  "Warning|Can not convert a video effect into step(s)."}));
    EXPECT_EQ(scene->steps.size(), 1);
    EXPECT_EQ(scene->steps.first()->effect, video);
    EXPECT_EQ(UndoRows(w), QStringList({"Edit"}));
}
