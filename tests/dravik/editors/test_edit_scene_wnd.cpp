// The scene step editor on a real show, driven as the user drives it: the step table and
// its totals, selection and the effect strip, in-place times, playing from the editor,
// DMX On/Off, Cancel and OK, the neighbouring scenes and the keys.

#include <QHeaderView>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSplitter>
#include <QTableWidget>
#include <QTest>
#include <QTime>
#include <QToolButton>

#include <memory>

#include "editors/EditSceneSkin.h"
#include "widgets/EffectsList.h"
#include "effects/Effect.h"
#include "fixtures/Fixture.h"
#include "fixtures/Matrix.h"
#include "frame/OBOem.h"
#include "show/Group.h"
#include "support/GeneratorKit.h"
#include "support/ProfileKit.h"
#include "support/ProgrammerKit.h"
#include "support/windows/EditSceneKit.h"
#include "support/windows/PlaceholderScan.h"
#include "widgets/TimeWidget.h"

namespace {

QString Cell(const CEditSceneWnd& w, int row, int column)
{
    const QTableWidgetItem* item = w.pStepTable->item(row, column);
    return item ? item->text() : QStringLiteral("<none>");
}

QPoint RowPoint(const CEditSceneWnd& w, int row, int column = 2)
{
    return w.pStepTable->visualItemRect(w.pStepTable->item(row, column)).center();
}

void ClickRow(CEditSceneWnd& w, int row, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(w.pStepTable->viewport(), Qt::LeftButton, modifiers, RowPoint(w, row));
}

void ClickTool(QToolButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// Pressing an item of the effect strip.
void PressKind(CEditSceneWnd& w, int index)
{
    const QRect rect = w.pEffectsList->visualItemRect(w.effectItems.at(index));
    QTest::mousePress(w.pEffectsList->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseRelease(w.pEffectsList->viewport(), Qt::LeftButton, {}, rect.center());
}

QStringList EnabledTools(const CEditSceneWnd& w)
{
    const QList<QPair<QToolButton*, const char*>> tools = {
        {w.pAddBtn, "Add"},     {w.pRemoveBtn, "Remove"}, {w.pTimeBtn, "Time"},   {w.pCutBtn, "Cut"},
        {w.pCopyBtn, "Copy"},   {w.pPasteBtn, "Paste"},   {w.pUndoBtn, "Undo"},   {w.pRedoBtn, "Redo"},
        {w.pPlayBtn, "Play"},   {w.pRecordBtn, "Record"}, {w.pCopyLiveBtn, "CopyLive"},
        {w.pShowStepsBtn, "ShowSteps"}};
    QStringList names;
    for (const auto& tool : tools)
        if (tool.first->isEnabled())
            names << tool.second;
    return names;
}

bool ShowsIcon32(const QToolButton* button, int index)
{
    const QPixmap expected = pSkinManager->m_listIcons32.value(index);
    return button->icon().pixmap(expected.size()).toImage() == expected.toImage();
}

// An effect run of `count` steps of `fade` + `hold` bound to a new effect of `type`.
CEffect* AddRun(CScene& scene, eEffect type, int count, int fade, int hold, int loopLength)
{
    CEffect* effect = CreateEffect(type);
    effect->loopLength = loopLength;
    scene.effects.append(effect);
    for (int i = 0; i < count; ++i)
        EditSceneTest::AddTimedStep(scene, fade, hold, effect);
    return effect;
}

}

// Totals count every fade but the first step's; an effect run is one 40-pixel row with its
// kind's name, timed by its loop length, or by its steps when it has none.
TEST_F(EditSceneTest, StepTableShowsRowsAndRunningTotals)
{
    CScene* scene = AddScene("S", {{500, 1000}, {200, 300}});
    AddRun(*scene, EFFECT_TRICHRO, 10, 100, 200, 4000);
    scene->UpdateLen();
    CEditSceneWnd& w = Open(scene);
    ASSERT_EQ(w.pStepTable->rowCount(), 3);
    EXPECT_EQ(Cell(w, 0, 2), "00m 01s 000");
    EXPECT_EQ(Cell(w, 1, 2), "00m 01s 500");
    EXPECT_EQ(Cell(w, 2, 2), "00m 05s 500");
    EXPECT_EQ(Cell(w, 0, 0), "00m 00s 500");
    EXPECT_EQ(Cell(w, 2, 0), "Sequencer");
    EXPECT_EQ(Cell(w, 2, 1), "00m 04s 000");
    EXPECT_EQ(w.pStepTable->rowHeight(0), 20);
    EXPECT_EQ(w.pStepTable->rowHeight(2), 40);
    EXPECT_EQ(w.pStepTable->item(2, 0)->background().color(), QColor(175, 175, 205));
    EXPECT_EQ(w.pStepTable->item(2, 2)->background().style(), Qt::NoBrush);
    EXPECT_FALSE(w.pStepTable->item(2, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(w.pStepTable->item(1, 1)->flags() & Qt::ItemIsEditable);

    // A run on row 0 without a loop length: its steps' fades and holds, less its first fade.
    CScene* first = AddScene("R");
    AddRun(*first, EFFECT_GRADIENT, 3, 100, 200, 0);
    AddTimedStep(*first, 0, 1000);
    first->UpdateLen();
    Open(first);
    EXPECT_EQ(Cell(w, 0, 1), "00m 00s 900");
    EXPECT_EQ(Cell(w, 0, 2), "00m 00s 800");
    EXPECT_EQ(Cell(w, 1, 2), "00m 01s 800");

    // From an hour on the minutes go on counting.
    CScene* lengthy = AddScene("L", {{0, 75 * 60000 + 30000}});
    Open(lengthy);
    EXPECT_EQ(Cell(w, 0, 1), "75m 30s 000");

    CScene* empty = AddScene("E");
    Open(empty);
    EXPECT_EQ(w.pStepTable->rowCount(), 0);
    EXPECT_EQ(EnabledTools(w), QStringList({"Add"}));
}

// Selecting the run's row selects every step of it and makes the first current.
TEST_F(EditSceneTest, SelectingRowsSelectsTheirStepsAndTheToolBarFollows)
{
    CScene* scene = AddScene("S", {{0, 1000}});
    CEffect* run = AddRun(*scene, EFFECT_TRICHRO, 4, 0, 100, 0);
    scene->UpdateLen();
    host.dmxIn = true;
    CEditSceneWnd& w = Open(scene);
    EXPECT_EQ(scene->curStep, scene->steps.at(0));
    EXPECT_FALSE(w.pShowStepsBtn->isEnabled());
    EXPECT_TRUE(w.pRecordBtn->isEnabled());

    ClickRow(w, 1);
    EXPECT_EQ(scene->selectedSteps.size(), 4);
    EXPECT_EQ(scene->curStep, scene->steps.at(1));
    EXPECT_EQ(scene->curStep->effect, run);
    EXPECT_TRUE(w.pShowStepsBtn->isEnabled());

    host.dmxIn = false;
    ClickRow(w, 0);
    EXPECT_EQ(scene->selectedSteps, QList<CStep*>({scene->steps.at(0)}));
    EXPECT_FALSE(w.pShowStepsBtn->isEnabled());
    EXPECT_FALSE(w.pRecordBtn->isEnabled());
}

// The effect kinds follow the selection; a disabled one explains itself and starts nothing.
TEST_F(EditSceneTest, EffectStripFollowsTheSelection)
{
    CFixture* dimmer = kit.Patch(2, 0, 0);
    std::unique_ptr<CMatrix> m1 = MakeGrid(2, 2);
    std::unique_ptr<CMatrix> m2 = MakeGrid(2, 2);
    CFixture* cell = kit.Patch(3, 0, 10);
    cell->matrixId = 0;
    CFixture* head = kit.Patch(AddBuiltProfile(show(), "head", 1, [](COBMode* m) {
        AddTestChannel(m, CHANNEL_PAN);
        AddTestChannel(m, CHANNEL_TILT);
    }), 0, 20);
    struct SCase {
        const char* name;
        QList<CFixture*> fixtures;
        QList<CMatrix*> matrices;
        QStringList enabled;
    };
    const QStringList always = {"Gradient", "Sequencer"};
    const QStringList matrixKinds = {"Matrix", "Animated", "Media", "Text", "Video"};
    const QList<SCase> cases = {
        {"nothing", {}, {}, always},
        {"a fixture without pan/tilt", {dimmer}, {}, always + QStringList({"Curve"})},
        {"a pan/tilt fixture", {head}, {}, always + QStringList({"Curve", "Pan / Tilt"})},
        {"one matrix alone", {cell}, {m1.get()}, always + QStringList({"Curve"}) + matrixKinds},
        {"a matrix and a fixture", {cell, dimmer}, {m1.get()}, always + QStringList({"Curve"})},
        {"two matrices", {cell}, {m1.get(), m2.get()}, always + QStringList({"Curve"})},
    };
    CEditSceneWnd& w = Open(AddScene("S", {{0, 1000}}));
    QSignalSpy edits(&w, &CEditSceneWnd::editEffect);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        show().curGroup->selectedFixtures = c.fixtures;
        show().curGroup->selectedMatrices = c.matrices;
        show().UpdateFixturesSelection();
        w.UpdateSelection();
        QStringList enabled;
        for (QListWidgetItem* item : w.effectItems)
            if (item->flags() & Qt::ItemIsEnabled)
                enabled << item->toolTip();
        EXPECT_EQ(enabled, c.enabled);
    }
    show().curGroup->selectedMatrices.clear();

    boxes.clear();
    PressKind(w, 4);
    EXPECT_EQ(boxes, QStringList({"Effects|The selection doesn't have the corresponding channels."}));
    EXPECT_EQ(edits.count(), 0);
    PressKind(w, 1);
    ASSERT_EQ(edits.count(), 1);
    EXPECT_EQ(edits.at(0), QVariantList({int(EFFECT_TRICHRO), false}));
    EXPECT_EQ(w.LastUndoType(), 0);
    EXPECT_FALSE(w.pEffectsList->acceptDrops());
    EXPECT_EQ(w.pEffectsList->dragDropMode(), QAbstractItemView::NoDragDrop);
    EXPECT_EQ(w.pEffectsList->height(), 46);
}

// A double click on an effect row edits its effect; on a plain row it does nothing.
TEST_F(EditSceneTest, DoubleClickOnAnEffectRowEditsItsEffect)
{
    CScene* scene = AddScene("S", {{0, 1000}});
    AddRun(*scene, EFFECT_CURVE, 2, 0, 100, 0);
    CEditSceneWnd& w = Open(scene);
    QSignalSpy edits(&w, &CEditSceneWnd::editEffect);
    QTest::mouseDClick(w.pStepTable->viewport(), Qt::LeftButton, {}, RowPoint(w, 0));
    EXPECT_EQ(edits.count(), 0);
    QTest::mouseClick(w.pStepTable->viewport(), Qt::LeftButton, {}, RowPoint(w, 1));
    QTest::mouseDClick(w.pStepTable->viewport(), Qt::LeftButton, {}, RowPoint(w, 1));
    ASSERT_EQ(edits.count(), 1);
    EXPECT_EQ(edits.at(0), QVariantList({int(EFFECT_CURVE), true}));
}

// Times typed into the table change the step at once; a step never takes no time at all;
// the committed edit is one undo row; an effect row ignores time edits.
TEST_F(EditSceneTest, TimesEditedInPlace)
{
    CScene* scene = AddScene("S", {{500, 1000}, {0, 300}});
    AddRun(*scene, EFFECT_TRICHRO, 2, 0, 100, 0);
    CEditSceneWnd& w = Open(scene);
    ClickRow(w, 1);
    CStep* step = scene->steps.at(1);
    w.OnTimeWaitChanged(QTime(0, 0, 0, 0));
    EXPECT_EQ(step->fadeTime, 0);
    EXPECT_EQ(step->waitTime, 40);
    w.OnTimeFadeChanged(QTime(0, 0, 2, 0));
    EXPECT_EQ(step->fadeTime, 2000);
    EXPECT_EQ(w.pTimeWidget->m_strTime, CTimeWidget::FormatTime(scene->singlePassLen));

    // Committing writes the cell, which is one undo point of the step kind.
    w.pStepTable->item(1, 0)->setText(QStringLiteral("00m 02s 000"));
    ASSERT_EQ(w.pUndoTable->rowCount(), 2);
    EXPECT_EQ(w.pUndoTable->item(1, 0)->text(), "Time Step(s)");
    EXPECT_EQ(Cell(w, 1, 2), "00m 03s 040");

    ClickRow(w, 2);
    const int runFade = scene->steps.at(2)->fadeTime;
    w.OnTimeFadeChanged(QTime(0, 0, 9, 0));
    EXPECT_EQ(scene->steps.at(2)->fadeTime, runFade);
}

// Play starts the scene on its page from the current step and locks the editing; the row
// follows the playing step; Stop gives everything back.
TEST_F(EditSceneTest, PlayingFromTheEditor)
{
    CScene* scene = AddScene("S", {{0, 1000}, {0, 1000}, {0, 1000}});
    CEditSceneWnd& w = Open(scene);
    ClickRow(w, 1);
    ClickTool(w.pPlayBtn);
    EXPECT_TRUE(w.IsPlaying());
    EXPECT_TRUE(show().IsPlaying(scene));
    EXPECT_EQ(scene->curStepIndex, 1);
    EXPECT_TRUE(host.log.contains("LevelWnds 0"));
    EXPECT_FALSE(w.pStepTable->isEnabled());
    EXPECT_FALSE(w.pUndoTable->isEnabled());
    EXPECT_FALSE(w.pEffectsList->isEnabled());
    EXPECT_TRUE(w.pPlayBtn->isEnabled());
    EXPECT_EQ(EnabledTools(w), QStringList({"Play"}));

    scene->curStep = scene->steps.at(2);
    w.UpdateCurStep(scene);
    EXPECT_EQ(w.pStepTable->selectionModel()->selectedRows(), QModelIndexList({w.pStepTable->model()->index(2, 0)}));

    // Keys and undo rows do nothing while it plays.
    const int steps = scene->steps.size();
    w.KeyPressEvent(Qt::Key_Delete);
    QSignalSpy closed(&w, &CEditSceneWnd::closeWnd);
    w.KeyPressEvent(Qt::Key_Return);
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(scene->steps.size(), steps);
    w.AddUndoPoint(3, "New Step");
    w.pUndoTable->selectRow(0);
    EXPECT_EQ(Edited(), scene);

    ClickTool(w.pPlayBtn);
    EXPECT_FALSE(w.IsPlaying());
    // The page stops it on its next tick.
    EXPECT_TRUE(page->stopScenes.contains(scene));
    EXPECT_TRUE(host.log.contains("LevelWnds 1"));
    EXPECT_TRUE(w.pStepTable->isEnabled());
    EXPECT_TRUE(w.pRemoveBtn->isEnabled());
}

// With edits off the output, DMX On/Off blinks every 500 ms in one phase for every editor,
// and the time display is red.
TEST_F(EditSceneTest, DmxOffBlinksInOnePhase)
{
    CEditSceneWnd& w = Open(AddScene("S", {{0, 1000}}));
    EXPECT_TRUE(ShowsIcon32(w.pDmxBtn, 50));
    ClickTool(w.pDmxBtn);
    EXPECT_EQ(host.log.count("EnableEditDmx"), 1);
    EXPECT_FALSE(ini.m_bEnableDmx);
    EXPECT_TRUE(ShowsIcon32(w.pDmxBtn, 51));
    EXPECT_EQ(w.pTimeWidget->m_pen.color(), QColor(255, 0, 0));
    EXPECT_EQ(w.pToolBar->styleSheet(), pSkinManager->m_listStyles.value(4));
    for (int tick = 1; tick < 20; ++tick)
        w.OnTimer(25);
    EXPECT_TRUE(ShowsIcon32(w.pDmxBtn, 51));
    w.OnTimer(25);
    EXPECT_TRUE(ShowsIcon32(w.pDmxBtn, 50));

    CEditSceneWnd second(show(), nullptr);
    second.UpdateEnableDmx();
    second.OnTimer(0);
    EXPECT_TRUE(ShowsIcon32(second.pDmxBtn, 50));
    EXPECT_TRUE(CEditSceneWnd::BlinkPhase());

    ClickTool(w.pDmxBtn);
    EXPECT_TRUE(ini.m_bEnableDmx);
    w.OnTimer(600);
    EXPECT_TRUE(ShowsIcon32(w.pDmxBtn, 50));
    EXPECT_EQ(w.pTimeWidget->m_pen.color(), EditSceneSkin::TimeColor());
}

// Cancel asks only when something changed; No brings the scene back as it was opened.
// OK keeps the splitter and the header for the next opening. Return is OK, Escape Cancel.
TEST_F(EditSceneTest, CancelOkAndTheirKeys)
{
    CScene* scene = AddScene("S", {{0, 1000}});
    CEditSceneWnd& w = Open(scene);
    QSignalSpy closed(&w, &CEditSceneWnd::closeWnd);
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(Edited(), scene);

    Open(scene);
    AddTimedStep(*scene, 0, 500);
    w.AddUndoPoint(3, "New Step");
    AddTimedStep(*scene, 0, 700);
    w.AddUndoPoint(3, "New Step");
    answer = QMessageBox::No;
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(boxes, QStringList({_OEM_APP_NAME_ + "|Do you want to save your changes?"}));
    EXPECT_EQ(closed.count(), 2);
    CScene* restored = page->scenes.first();
    EXPECT_NE(restored, scene);
    EXPECT_EQ(restored->steps.size(), 1);
    EXPECT_EQ(show().editScene, restored);
    EXPECT_TRUE(w.UndoScenes().isEmpty());

    Open(restored);
    AddTimedStep(*restored, 0, 500);
    w.AddUndoPoint(3, "New Step");
    answer = QMessageBox::Yes;
    w.pSplitter->setSizes({700, 300});
    const QList<int> sizes = w.pSplitter->sizes();
    w.pStepTable->horizontalHeader()->resizeSection(0, 170);
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(page->scenes.first(), restored);
    EXPECT_EQ(restored->steps.size(), 2);
    EXPECT_EQ(ini.m_aEditSceneSizes, sizes);
    EXPECT_FALSE(ini.m_baEditSceneHeader.isEmpty());

    // A new editor comes back with that layout.
    CEditSceneWnd again(show(), nullptr);
    EXPECT_EQ(again.pStepTable->horizontalHeader()->sectionSize(0), 170);

    Open(restored);
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_EQ(closed.count(), 4);
}

// Previous and Next wrap around the page and ask to save first; alone on its page, a scene
// goes nowhere.
TEST_F(EditSceneTest, PreviousAndNextWrap)
{
    CScene* a = AddScene("A", {{0, 1000}});
    CScene* b = AddScene("B", {{0, 1000}});
    CScene* c = AddScene("C", {{0, 1000}});
    CEditSceneWnd& w = Open(a);
    ClickTool(w.pPrevBtn);
    EXPECT_EQ(Edited(), c);
    EXPECT_EQ(show().editScene, c);
    ClickTool(w.pNextBtn);
    EXPECT_EQ(Edited(), a);
    ClickTool(w.pNextBtn);
    EXPECT_EQ(Edited(), b);
    EXPECT_EQ(w.pUndoTable->rowCount(), 1);
    EXPECT_TRUE(boxes.isEmpty());

    CPage* lone = show().AddPage(QStringLiteral("P2"));
    CScene* only = lone->AddScene(QStringLiteral("O"), false);
    show().curPage = lone;
    show().editScene = only;
    w.SetScene(lone, only, false);
    ClickTool(w.pNextBtn);
    ClickTool(w.pPrevBtn);
    EXPECT_EQ(Edited(), only);
}

// The editor as the user sees it, in the small-button skin and in skin 2, with edits going
// to the output and not: every picture drawn, none a placeholder. OB_PICTURES_DIR keeps
// the grabs.
TEST_F(EditSceneTest, LooksAsDrawnInEverySkin)
{
    for (int skin : {1, 2}) {
        SCOPED_TRACE(skin);
        UseTestSkin(skin);
        editor.reset();
        CScene* scene = AddScene(QStringLiteral("Look %1").arg(skin), {{500, 1000}, {200, 300}, {0, 2000}});
        AddRun(*scene, EFFECT_TRICHRO, 4, 0, 100, 4000);
        scene->UpdateLen();
        CEditSceneWnd& w = Open(scene);
        EXPECT_EQ(w.pAddBtn->size(), skin == 2 ? QSize(32, 32) : QSize(24, 24));
        EXPECT_EQ(w.pAddBtn->iconSize(), skin == 2 ? QSize(24, 24) : QSize(16, 16));
        EXPECT_EQ(w.pAddBtn->toolTip(), "Add (CTRL + 'M')");
        EXPECT_EQ(w.pDmxBtn->toolTip(), "DMX On/Off");
        w.AddUndoPoint(3, QStringLiteral("New Step"));
        CPlaceholderScan scan;
        scan.Widget(&w, QStringLiteral("scene editor"));
        // The red tool bar's gradient passes through the placeholders' colour: only the
        // pictures that change are scanned there.
        ini.m_bEnableDmx = false;
        w.UpdateEnableDmx();
        scan.Icon(w.pDmxBtn->icon(), QStringLiteral("DMX On/Off, output off"));
        if (!qEnvironmentVariableIsEmpty("OB_PICTURES_DIR"))
            w.grab().save(qEnvironmentVariable("OB_PICTURES_DIR") + QStringLiteral("/skin%1-scene editor off.png").arg(skin));
        ini.m_bEnableDmx = true;
        EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
        for (int i = 0; i < w.effectItems.size(); ++i)
            EXPECT_FALSE(w.effectItems.at(i)->icon().isNull()) << i;
    }
    editor.reset();
    UseTestSkin(1);
}
