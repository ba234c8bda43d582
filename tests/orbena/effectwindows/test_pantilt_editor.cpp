// Orbena's pan/tilt effect editor on a real generator whose targets are two 8-bit and two
// 16-bit moving heads of a real Orbena show (one with a "Pan" preset from 64 to 191): when it
// computes, the figures and the number dialog, the times, the tick's writes into the scene
// layer, start mode, the canvas precision, the edit modes, and how it looks.

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

#include "effects/Effect.h"
#include "effectwindows/EffectEditorArgs.h"
#include "effectwindows/PanTiltEffectWnd.h"
#include "frame/OBTranslate.h"
#include "liveboard/PanTiltWnd.h"
#include "support/windows/MarkedLanguageKit.h"
#include "support/windows/PanTiltEditorKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/ShownWholeKit.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/CustomGroupBox.h"
#include "widgets/FocusSpinBox.h"
#include "widgets/GetNumberCtrl.h"
#include "widgets/MSMsTimeEdit.h"
#include "widgets/NbPTPointsDlg.h"
#include "widgets/OBBoxHook.h"
#include "widgets/OBSlider.h"
#include "widgets/PanTiltGrid.h"
#include "widgets/SliderCtrl.h"

namespace orbena {

namespace {

// How the number dialog is answered: a number button, Cancel, or a number typed then OK.
enum eAnswer { PRESS_NUMBER, CANCEL, TYPE_AND_OK };

class OrbenaPanTiltEditorTest : public ::testing::Test
{
protected:
    OrbenaPanTiltEditorTest()
    {
        CFixtureProfile* head8 = kit.Head(false);
        CFixtureProfile* ranged8 = kit.Head(false, 64, 191);
        CFixtureProfile* head16 = kit.Head(true);
        plain = kit.t.AddFixture(head8, 0, 0);
        ranged = kit.t.AddFixture(ranged8, 0, 2);
        fine = kit.t.AddFixture(head16, 0, 10);
        fine2 = kit.t.AddFixture(head16, 0, 20);
        kit.Aim({plain, ranged, fine, fine2});
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            auto* dlg = qobject_cast<CNbPTPointsDlg*>(box);
            ASSERT_TRUE(dlg);
            asked << info.title;
            proposed << dlg->points;
            if (answer == PRESS_NUMBER) {
                QTest::mousePress(dlg->buttons.at(number - 2), Qt::LeftButton);
                return;
            }
            auto* buttons = dlg->findChild<CCustomButtonBox*>();
            if (answer == TYPE_AND_OK) {
                dlg->numberCtrl->m_pSpin->setValue(number);
                QTest::mousePress(buttons->m_pOk, Qt::LeftButton);
            } else {
                QTest::mousePress(buttons->m_pCancel, Qt::LeftButton);
            }
        });
    }
    ~OrbenaPanTiltEditorTest() override { SetOBBoxHook(nullptr); }

    CPanTiltEffectWnd& Open()
    {
        CEffectEditorArgs args;
        args.generator = &kit.generator;
        args.kind = EFFECT_PANTILT;
        editor.reset(static_cast<CPanTiltEffectWnd*>(CPanTiltEffectWnd::Create(args)));
        return *editor;
    }
    // Presses the shape button of `shape` and answers the number dialog.
    void Choose(int shape, eAnswer how, int n)
    {
        answer = how;
        number = n;
        for (int i = 0; i < CPanTiltEffectWnd::SHAPE_BUTTONS; ++i)
            if (editor->buttonShapes[i] == shape)
                QTest::mousePress(editor->shapeButtons[i], Qt::LeftButton);
    }
    // The first record's pan table takes a mark in every byte that only a computation
    // overwrites; true when the last mark was overwritten. The table keeps its size: the
    // generator writes as many steps as its count without resizing tables of that count.
    bool Computed()
    {
        QByteArray& pan = kit.generator.panTiltFixtures.at(0)->pan;
        const bool computed = pan.count('M') != pan.size();
        pan.fill('M');
        return computed;
    }
    // Types `ms` into the step editor's boxes (minutes, seconds, milliseconds) and ends
    // the entry as the user does.
    void TypeStepTime(int minutes, int seconds, int ms)
    {
        CMSMsTimeEdit* edit = editor->stepTimeEdit;
        const int values[] = {minutes, seconds, ms};
        for (int b = 0; b < 3; ++b) {
            edit->Box(b)->setValue(values[b]);
        }
        emit edit->Box(2)->editingFinished();
    }
    static QList<int> Shown(CMSMsTimeEdit* edit)
    {
        return {edit->Box(0)->value(), edit->Box(1)->value(), edit->Box(2)->value()};
    }
    CPanTiltGrid* Grid() const { return editor->panTiltWnd->m_pGrid; }
    void Ticks(int count, int ms)
    {
        for (int i = 0; i < count; ++i)
            editor->OnTimer(ms);
    }
    // Every record's tables written by hand: the same coarse pan and tilt per step, the
    // fine bytes where given.
    void Frames(const QByteArray& coarse, const QByteArray& fineBytes = QByteArray())
    {
        for (CPanTiltEffectFixture* record : kit.generator.panTiltFixtures) {
            record->pan = record->tilt = coarse;
            record->panFine = record->tiltFine = fineBytes.isEmpty() ? QByteArray(coarse.size(), 0) : fineBytes;
        }
        kit.generator.stepCount = coarse.size();
    }

    CPanTiltEditorKit kit;
    CFixture* plain;
    CFixture* ranged;
    CFixture* fine;
    CFixture* fine2;
    eAnswer answer = CANCEL;
    int number = 2;
    QStringList asked;
    QList<int> proposed;
    std::unique_ptr<CPanTiltEffectWnd> editor;
};

} // namespace

// The new record: the targets' count, the selection's 16-bit flag and the table's values,
// bound as per-fixture pan/tilt records; the controls show it.
TEST_F(OrbenaPanTiltEditorTest, TheNewRecordIsBoundAndShown)
{
    CPanTiltEffectWnd& wnd = Open();
    ASSERT_TRUE(wnd.record);
    EXPECT_EQ(kit.generator.effect, wnd.record);
    EXPECT_EQ(kit.generator.tableKind, 2);
    EXPECT_EQ(kit.generator.panTiltFixtures.size(), 4);
    const CPanTiltEffect& r = *wnd.record;
    EXPECT_EQ(r.targetCount, 4);
    EXPECT_TRUE(r.finePanTilt);   // the selection holds 16-bit heads
    EXPECT_TRUE(wnd.panTiltWnd->m_pFinePanSlider);
    EXPECT_EQ(r.shapeType, PT_SHAPE_LINES);
    EXPECT_EQ(r.start, 0);
    EXPECT_EQ(r.nbControls, 4);
    EXPECT_EQ(r.pointCount, 8);
    EXPECT_EQ(r.nbPtsPerCtrl, 2);
    EXPECT_EQ(r.fade, 1000);
    EXPECT_EQ(r.phase, 0);
    EXPECT_FALSE(r.sens);
    EXPECT_EQ(r.ctrlX.size(), 4);
    EXPECT_EQ(wnd.panTiltWnd->StepTime(), 1000);
    EXPECT_EQ(Shown(wnd.stepTimeEdit), (QList<int>{0, 1, 0}));
    EXPECT_EQ(Shown(wnd.totalTimeEdit), (QList<int>{0, 8, 0}));
    EXPECT_FALSE(wnd.totalTimeEdit->isEnabled());
    EXPECT_EQ(wnd.phiSlider->m_pSpin->value(), 0);
    EXPECT_EQ(wnd.precSlider->m_pSpin->value(), 2);
    EXPECT_EQ(wnd.precSlider->m_pSpin->minimum(), 1);
    EXPECT_EQ(wnd.precSlider->m_pSpin->maximum(), 10);
    EXPECT_EQ(wnd.phiSlider->m_pSpin->maximum(), 100);
    EXPECT_TRUE(wnd.defaultModeAction->isChecked());
    const int shapes[] = {1, 2, 7, 8, 0, 3, 4, 5};
    for (int i = 0; i < CPanTiltEffectWnd::SHAPE_BUTTONS; ++i)
        EXPECT_EQ(wnd.buttonShapes[i], shapes[i]);
    EXPECT_EQ(wnd.shapeButtons[2]->toolTip(), "V8");

    // A stored default is copied for these targets and the selection's flag; the stored
    // one stays as it was.
    editor.reset();
    auto* stored = new CPanTiltEffect(9, false);
    stored->shapeType = PT_SHAPE_STAR;
    stored->fade = 280;
    stored->phase = 30;
    kit.ini.SetDefaultEffect(EFFECT_PANTILT, stored);
    kit.t.show.selFixtures = {plain, ranged};
    kit.t.show.UpdateSelection();
    CPanTiltEffectWnd& again = Open();
    EXPECT_NE(again.record, stored);
    EXPECT_EQ(again.record->targetCount, 4);
    EXPECT_FALSE(again.record->finePanTilt);
    EXPECT_FALSE(again.panTiltWnd->m_pFinePanSlider);
    EXPECT_EQ(again.record->shapeType, PT_SHAPE_STAR);
    EXPECT_EQ(again.phiSlider->m_pSpin->value(), 30);
    EXPECT_EQ(Shown(again.stepTimeEdit), (QList<int>{0, 0, 280}));
    EXPECT_EQ(stored->targetCount, 9);
}

// Opening computes nothing, the first Play computes, edits while stopped only mark the
// effect (the effects window computes a marked effect before it writes it), the next Play
// computes again, and edits while playing compute at once.
TEST_F(OrbenaPanTiltEditorTest, ComputesOnlyWhilePlaying)
{
    CPanTiltEffectWnd& wnd = Open();
    EXPECT_EQ(kit.generator.stepCount, 0);
    EXPECT_TRUE(kit.generator.computePending);
    Computed();
    wnd.playAction->trigger();
    EXPECT_TRUE(wnd.IsPlaying());
    EXPECT_TRUE(Computed());
    EXPECT_EQ(kit.generator.stepCount, 8);
    EXPECT_FALSE(kit.generator.computePending);

    wnd.playAction->trigger();
    EXPECT_FALSE(wnd.IsPlaying());
    wnd.phiSlider->m_pSpin->setValue(40);
    wnd.precSlider->m_pSpin->setValue(3);
    wnd.directionAction->trigger();
    EXPECT_FALSE(Computed());
    EXPECT_EQ(kit.generator.stepCount, 8);   // the old frames stay until computed
    EXPECT_TRUE(kit.generator.computePending);
    EXPECT_EQ(wnd.record->phase, 40);
    EXPECT_EQ(wnd.record->pointCount, 12);
    EXPECT_TRUE(wnd.record->sens);

    wnd.playAction->trigger();
    EXPECT_TRUE(Computed());
    EXPECT_EQ(kit.generator.stepCount, 12);
    EXPECT_FALSE(kit.generator.computePending);
    wnd.phiSlider->m_pSpin->setValue(10);
    EXPECT_TRUE(Computed());
    EXPECT_FALSE(kit.generator.computePending);
}

// The shape's rule on the number confirmed; a number button accepts at once; Cancel
// keeps the points under the new shape type.
TEST_F(OrbenaPanTiltEditorTest, ShapesTakeTheirRulesOnTheConfirmedNumber)
{
    CPanTiltEffectWnd& wnd = Open();
    // The cross and the flower return to the centre after each corner: twice the points.
    const struct {
        int shape;
        int confirmed;
        int points;
        const char* title;
        int proposed;
    } cases[] = {
        {PT_SHAPE_VERT_EIGHT, 5, 4, "V8", 16}, {PT_SHAPE_VERT_EIGHT, 7, 6, "V8", 16},
        {PT_SHAPE_HORZ_EIGHT, 3, 4, "H8", 16}, {PT_SHAPE_CIRCLE, 2, 4, "Circle", 4},
        {PT_SHAPE_FLOWER, 3, 2 * 4, "Flower", 4}, {PT_SHAPE_STAR, 2, 2, "Star", 5},
        {PT_SHAPE_LINES, 2, 2, "Lines", 4},    {PT_SHAPE_RANDOM, 19, 19, "Random", 5},
        {PT_SHAPE_CROSS, 9, 2 * 9, "Cross", 4},
    };
    for (const auto& c : cases) {
        asked.clear();
        proposed.clear();
        Choose(c.shape, PRESS_NUMBER, c.confirmed);
        EXPECT_EQ(asked, QStringList{c.title});
        EXPECT_EQ(proposed, QList<int>{c.proposed}) << c.title;
        EXPECT_EQ(wnd.record->shapeType, c.shape);
        EXPECT_EQ(wnd.record->nbControls, c.points) << c.title << " " << c.confirmed;
        EXPECT_EQ(wnd.record->ctrlX.size(), c.points) << c.title;
        EXPECT_EQ(Grid()->CtrlPoints().size(), c.points) << c.title;
        EXPECT_EQ(wnd.record->pointCount, c.points * 2) << c.title;
    }
    // A number typed and confirmed with OK.
    Choose(PT_SHAPE_CIRCLE, TYPE_AND_OK, 11);
    EXPECT_EQ(wnd.record->nbControls, 11);

    const QVector<int> before = wnd.record->ctrlX;
    Choose(PT_SHAPE_STAR, CANCEL, 0);
    EXPECT_EQ(wnd.record->shapeType, PT_SHAPE_STAR);
    EXPECT_EQ(wnd.record->nbControls, 11);
    EXPECT_EQ(wnd.record->ctrlX, before);
}

// A step time of 0 becomes 40 ms, shown; the total is the step time times the path points.
TEST_F(OrbenaPanTiltEditorTest, StepTimeAndTotal)
{
    CPanTiltEffectWnd& wnd = Open();
    TypeStepTime(0, 0, 0);
    EXPECT_EQ(Shown(wnd.stepTimeEdit), (QList<int>{0, 0, 40}));
    EXPECT_EQ(wnd.record->fade, 40);
    EXPECT_EQ(wnd.panTiltWnd->StepTime(), 40);
    EXPECT_EQ(Shown(wnd.totalTimeEdit), (QList<int>{0, 0, 320}));

    TypeStepTime(1, 2, 520);
    EXPECT_EQ(wnd.record->fade, 62520);
    wnd.precSlider->m_pSpin->setValue(3);   // 12 path points
    EXPECT_EQ(Shown(wnd.totalTimeEdit), (QList<int>{12, 30, 240}));
}

// 100 ms steps under 25 ms ticks: fractions 0.25, 0.5 and 0.75, then the next pair at 0;
// 30 ms ticks drop the remainder at each step change. 8-bit heads interpolate their coarse
// bytes, the preset head is scaled into 64..191, the 16-bit heads move their fine bytes.
TEST_F(OrbenaPanTiltEditorTest, TheTickFadesBetweenStepsAndWritesTheHeads)
{
    CPanTiltEffectWnd& wnd = Open();
    wnd.OnTimeChanged(100);   // finer than the editor's 40 ms field, as a stored default may be
    wnd.playAction->trigger();
    Frames(QByteArray("\x00\x64\xff", 3), QByteArray("\x00\x80\x00", 3));
    const struct {
        int step;
        int elapsed;
        int plain;    // coarse of the 8-bit head
        int ranged;   // the preset head's pan
        int fineHi;   // 16-bit head: coarse and fine
        int fineLo;
    } ticks[] = {
        // From 0 to 100 (16-bit: 0 to 100 * 256 + 128).
        {0, 25, 25, 64 + 25 * 127 / 255, 25, 32},
        {0, 50, 50, 64 + 50 * 127 / 255, 50, 64},
        {0, 75, 75, 64 + 75 * 127 / 255, 75, 96},
        {1, 0, 100, 64 + 100 * 127 / 255, 100, 128},
    };
    for (const auto& t : ticks) {
        editor->OnTimer(25);
        EXPECT_EQ(wnd.panTiltWnd->CurStep(), t.step);
        EXPECT_EQ(wnd.panTiltWnd->Elapsed(), t.elapsed);
        EXPECT_EQ(kit.Level(plain, 0), t.plain) << t.elapsed;
        EXPECT_EQ(kit.Level(plain, 1), t.plain) << t.elapsed;
        EXPECT_EQ(kit.Level(ranged, 0), t.ranged) << t.elapsed;
        EXPECT_EQ(kit.Level(ranged, 1), t.plain) << "tilt has no preset";
        for (CFixture* head : {fine, fine2}) {
            EXPECT_EQ(kit.Level(head, 0), t.fineHi) << t.elapsed;
            EXPECT_EQ(kit.Level(head, 1), t.fineLo) << t.elapsed;
            EXPECT_EQ(kit.Level(head, 2), t.fineHi) << t.elapsed;
            EXPECT_EQ(kit.Level(head, 3), t.fineLo) << t.elapsed;
        }
    }
    // The preset head's ends: coarse 0 gives 64, 255 gives 191.
    Ticks(3, 25);
    EXPECT_EQ(wnd.panTiltWnd->Elapsed(), 75);
    editor->OnTimer(25);
    EXPECT_EQ(wnd.panTiltWnd->CurStep(), 2);
    EXPECT_EQ(kit.Level(ranged, 0), 191);
    Ticks(4, 25);
    EXPECT_EQ(wnd.panTiltWnd->CurStep(), 0);
    EXPECT_EQ(kit.Level(ranged, 0), 64);

    // 30 ms ticks: 30, 60, 90, then at 120 the step changes with nothing carried over.
    wnd.playAction->trigger();
    wnd.playAction->trigger();
    Frames(QByteArray("\x00\x64\xff", 3));
    const int elapsed[] = {30, 60, 90, 0, 30, 60, 90, 0};
    const int steps[] = {0, 0, 0, 1, 1, 1, 1, 2};
    for (int i = 0; i < 8; ++i) {
        editor->OnTimer(30);
        EXPECT_EQ(wnd.panTiltWnd->Elapsed(), elapsed[i]) << i;
        EXPECT_EQ(wnd.panTiltWnd->CurStep(), steps[i]) << i;
    }

    // Stopped: no tick moves anything, and the last levels stay.
    wnd.playAction->trigger();
    const int last = kit.Level(plain, 0);
    Ticks(5, 30);
    EXPECT_EQ(wnd.panTiltWnd->CurStep(), 2);
    EXPECT_EQ(wnd.panTiltWnd->Elapsed(), 0);
    EXPECT_EQ(kit.Level(plain, 0), last);
}

// Record 0 moves the play mark even when it is skipped, to (0, 0) then.
TEST_F(OrbenaPanTiltEditorTest, TheFirstRecordMovesThePlayMark)
{
    CPanTiltEffectWnd& wnd = Open();
    wnd.OnTimeChanged(100);
    wnd.playAction->trigger();
    EXPECT_TRUE(Grid()->IsPlaying());
    Frames(QByteArray("\x80\x80", 2));
    editor->OnTimer(25);
    EXPECT_EQ(Grid()->PlayPos(), QPoint(Grid()->PanToX(0x8000), Grid()->TiltToY(0x8000)));
    kit.generator.panTiltFixtures.at(0)->beam = -1;
    editor->OnTimer(25);
    EXPECT_EQ(Grid()->PlayPos(), QPoint(Grid()->PanToX(0), Grid()->TiltToY(0)));
    EXPECT_EQ(kit.Level(ranged, 0), 64 + 128 * 127 / 255) << "the other records still play";
    wnd.playAction->trigger();
    EXPECT_FALSE(Grid()->IsPlaying());
}

// Fewer path points while playing: the play position goes back to the first pair once the
// new frames are shorter than where it stood, and no tick reads past the new last step.
TEST_F(OrbenaPanTiltEditorTest, FewerStepsWhilePlayingRestartThePlayPosition)
{
    CPanTiltEffectWnd& wnd = Open();
    wnd.precSlider->m_pSpin->setValue(5);   // 20 steps
    TypeStepTime(0, 0, 40);
    wnd.playAction->trigger();
    ASSERT_EQ(kit.generator.stepCount, 20);
    Ticks(9, 40);
    ASSERT_EQ(wnd.panTiltWnd->CurStep(), 9);
    wnd.precSlider->m_pSpin->setValue(4);   // 16 steps: step 9 is still there
    EXPECT_EQ(kit.generator.stepCount, 16);
    EXPECT_EQ(wnd.panTiltWnd->CurStep(), 9);
    wnd.precSlider->m_pSpin->setValue(1);   // 4 steps
    EXPECT_EQ(kit.generator.stepCount, 4);
    EXPECT_EQ(wnd.panTiltWnd->CurStep(), 0);
    EXPECT_EQ(wnd.panTiltWnd->NextStep(), 1);
    for (int i = 0; i < 9; ++i) {
        editor->OnTimer(20);
        ASSERT_LT(wnd.panTiltWnd->CurStep(), 4);
        ASSERT_LT(wnd.panTiltWnd->NextStep(), 4);
    }
    // Back up to 10 per point: a longer effect keeps the position.
    const int step = wnd.panTiltWnd->CurStep();
    wnd.precSlider->m_pSpin->setValue(10);
    EXPECT_EQ(kit.generator.stepCount, 40);
    EXPECT_EQ(wnd.panTiltWnd->CurStep(), step);
}

// Start mode: picking control point 3 at precision 4 starts the figure at step 12; the
// five mode actions exclude each other and set the canvas's mode.
TEST_F(OrbenaPanTiltEditorTest, StartModeAndTheFiveModes)
{
    CPanTiltEffectWnd& wnd = Open();
    wnd.precSlider->m_pSpin->setValue(4);
    wnd.startModeAction->trigger();
    EXPECT_EQ(Grid()->GetMode(), CPanTiltGrid::MODE_START);
    QTest::mousePress(Grid(), Qt::LeftButton, Qt::NoModifier, Grid()->CtrlPoints().at(3));
    QTest::mouseRelease(Grid(), Qt::LeftButton, Qt::NoModifier, Grid()->CtrlPoints().at(3));
    EXPECT_EQ(Grid()->GetStartCtrl(), 3);
    EXPECT_EQ(wnd.record->start, 12);

    // Outside start mode a picked point does not move the start.
    wnd.defaultModeAction->trigger();
    QTest::mousePress(Grid(), Qt::LeftButton, Qt::NoModifier, Grid()->CtrlPoints().at(1));
    QTest::mouseRelease(Grid(), Qt::LeftButton, Qt::NoModifier, Grid()->CtrlPoints().at(1));
    EXPECT_EQ(wnd.record->start, 12);

    QAction* const modes[] = {wnd.defaultModeAction, wnd.startModeAction, wnd.moveModeAction, wnd.addModeAction,
                              wnd.removeModeAction};
    for (int order : {2, 4, 1, 3, 0, 2}) {
        modes[order]->trigger();
        EXPECT_EQ(Grid()->GetMode(), order);
        for (int m = 0; m < 5; ++m)
            EXPECT_EQ(modes[m]->isChecked(), m == order) << order << " " << m;
    }
    // Triggering the checked mode again keeps it checked.
    modes[2]->trigger();
    EXPECT_TRUE(modes[2]->isChecked());
}

// The canvas precision slider stores "PTPrecision" and leaves the record alone.
TEST_F(OrbenaPanTiltEditorTest, CanvasPrecisionIsASettingNotAnEdit)
{
    kit.ini.m_iPTPrecision = 6;
    CPanTiltEffectWnd& wnd = Open();
    EXPECT_EQ(wnd.canvasPrecision->value(), 6);
    EXPECT_EQ(wnd.canvasPrecision->minimum(), 1);
    EXPECT_EQ(wnd.canvasPrecision->maximum(), 10);
    wnd.playAction->trigger();
    Computed();
    const CPanTiltEffect before(wnd.record);
    wnd.canvasPrecision->setValue(3);
    EXPECT_EQ(kit.ini.m_iPTPrecision, 3);
    EXPECT_EQ(wnd.panTiltWnd->GetPrecision(), 3);
    EXPECT_FLOAT_EQ(Grid()->PrecisionFactor(), 0.8f);
    EXPECT_FALSE(Computed());
    EXPECT_EQ(wnd.record->nbPtsPerCtrl, before.nbPtsPerCtrl);
    EXPECT_EQ(wnd.record->ctrlX, before.ctrlX);
    EXPECT_EQ(wnd.record->fade, before.fade);
}

// A head patched so that its tilt falls past channel 511 gets its pan written and nothing
// beyond the universe, nor wrapped into the next one.
TEST_F(OrbenaPanTiltEditorTest, NothingIsWrittenOutsideTheShow)
{
    CFixture* edge = kit.t.AddFixture(kit.Head(false), 0, 511);
    kit.Aim({plain, edge});
    CPanTiltEffectWnd& wnd = Open();
    wnd.OnTimeChanged(100);
    wnd.playAction->trigger();
    Frames(QByteArray("\x30\x50", 2));
    kit.t.show.sceneDmxLevels[1][0] = 7;
    editor->OnTimer(50);
    EXPECT_EQ(kit.Level(plain, 1), 0x40);
    EXPECT_EQ(kit.t.show.sceneDmxLevels[0][511], 0x40);
    EXPECT_EQ(kit.t.show.sceneDmxLevels[1][0], 7);
}

// Words and pictures: a circle of four points stopped and playing, and the number dialog,
// whole and drawable in every language; no placeholder among the shape buttons' and the
// actions' icons in either skin; a language change reaches the words the editor shows.
TEST_F(OrbenaPanTiltEditorTest, EveryLanguageAndSkinShowsWhole)
{
    CPlaceholderScan scan;
    QStringList faults;
    for (int skin : {1, 2}) {
        UseTestSkin(skin);
        CPanTiltEffectWnd& wnd = Open();
        Choose(PT_SHAPE_CIRCLE, PRESS_NUMBER, 4);
        wnd.show();
        wnd.resize(wnd.sizeHint());
        QCoreApplication::processEvents();
        scan.Widget(&wnd, QStringLiteral("pan-tilt-editor-stopped"));
        wnd.playAction->trigger();
        wnd.directionAction->trigger();
        Ticks(30, 25);
        QCoreApplication::processEvents();
        scan.Widget(&wnd, QStringLiteral("pan-tilt-editor-playing"));
        CNbPTPointsDlg dlg(QStringLiteral("Circle"), 4, nullptr);
        dlg.show();
        scan.Widget(&dlg, QStringLiteral("pan-tilt-points"));
        if (skin == 1) {
            for (int l = 0; l < COBTranslate::NB_LANGUAGES; ++l) {
                COBTranslate::SetLanguage(l);
                wnd.UpdateLanguage();
                // As a resizable host gives it the room its words need, once the new
                // words have reached the outer layout (one level per pass).
                for (int pass = 0; pass < 4; ++pass)
                    QCoreApplication::processEvents();
                wnd.resize(wnd.sizeHint());
                CShownWhole shown("");
                shown.Look(&wnd, QStringLiteral("pan-tilt-editor-%1").arg(l));
                shown.Look(&dlg, QStringLiteral("pan-tilt-points-%1").arg(l));
                faults << shown.faults;
            }
            COBTranslate::SetLanguage(0);
        }
        editor.reset();
    }
    UseTestSkin(1);
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();

    CMarkedLanguage marked;
    ASSERT_TRUE(marked.ok);
    CPanTiltEffectWnd& wnd = Open();
    COBTranslate::SetLanguage(1);
    wnd.UpdateLanguage();
    for (const QString& text : {wnd.durationBox->m_pTitle->text(), wnd.shapeBox->m_pTitle->text(), wnd.stepLabel->text(),
                                wnd.totalLabel->text(), wnd.shapeButtons[0]->toolTip(), wnd.shapeButtons[7]->toolTip()})
        EXPECT_TRUE(text.startsWith("fr ")) << text.toStdString();
    EXPECT_EQ(wnd.shapeButtons[3]->toolTip(), "H8");
    EXPECT_EQ(wnd.phiSlider->m_pLabel->text(), "Phi");
    COBTranslate::SetLanguage(0);
}

} // namespace orbena
