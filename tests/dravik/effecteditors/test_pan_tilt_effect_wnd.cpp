/*
 * These tests run the pan and tilt pane on a real show, from the shape buttons and faders down to
 * the levels in the edit layer. Fixtures are selected in the show first, and the pane then takes
 * them over through UpdateSelection, which it is called with a null matrix. Edits go into the
 * effect as 16-bit control points, from which the path and the generator's frames follow, and
 * OnTimer blends those frames into the levels. The box hook answers the points dialog from the
 * fixture's answer field. The tests call the timer themselves, so preview times are exact.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "effecteditors/EffectWndFactory.h"
#include "widgets/NbPTPointsDlg.h"
#include "effecteditors/PanTiltEffectWnd.h"
#include "effecteditors/PanTiltWnd.h"
#include "effecteditors/PTOffsetPreset.h"
#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "support/PanTiltKit.h"
#include "support/windows/PaintKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/SkinKit.h"
#include "support/windows/SliderKit.h"
#include "support/windows/TimeLineKit.h"
#include "widgets/DrvSlider.h"
#include "widgets/DrvSliderCtrl.h"
#include "widgets/GetNumberCtrl.h"
#include "widgets/OBBoxHook.h"
#include "widgets/PanTiltGrid.h"
#include "widgets/SMsTimeEdit.h"

namespace {

// Presses the fader's step-up zone once, as a user steps it.
void StepUp(CDrvSliderCtrl* fader)
{
    // The point near the slider's top edge hits the step zone. One press and release moves the
    // value by 1, which the tests count on when they expect 2 to become 3.
    QTest::mousePress(fader->m_pSlider, Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
    QTest::mouseRelease(fader->m_pSlider, Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
}

// Values up to 255 are kept as raw bytes, so those above 127 may turn negative as char and have to
// be read back as unsigned.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int v : values)
        bytes.append(char(v));
    return bytes;
}

// The pane is declared last, so it is destroyed first, before the stored effect it may be editing
// and before the show. The hook is cleared in the destructor since it writes into this object.
struct PanTiltEffectWndTest : ::testing::Test {
    PanTiltEffectWndTest()
    {
        UseTestSkin(1);
        // The title is noted for any box, but only the points dialog is answered. Its buttons
        // start at 2 points, so an answer of 7 presses button 5; an answer of 0 cancels.
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            titles << info.title;
            auto* dlg = qobject_cast<CNbPTPointsDlg*>(box);
            if (!dlg)
                return;
            proposed << dlg->points;
            if (answer > 0)
                QTest::mousePress(dlg->buttons.at(answer - 2), Qt::LeftButton);
            else
                dlg->reject();
        });
    }
    ~PanTiltEffectWndTest() override { SetOBBoxHook(nullptr); }

    CShow& show() { return kit.show(); }
    // The kit marks the fixtures and the show then rebuilds its own selection from them. An open
    // pane learns of the change only through a further UpdateSelection.
    void Select(std::initializer_list<CFixture*> fixtures)
    {
        kit.Select(fixtures);
        show().UpdateSelection();
    }
    // The null matrix is no empty selection here: the pane reads the fixtures selected in the
    // show. Tests that need fixtures in the effect from the start call Select before this.
    CPanTiltEffectWnd* Open(CPanTiltEffect* effect = nullptr)
    {
        wnd.reset(new CPanTiltEffectWnd(effect, &show().effectGenerator, nullptr));
        wnd->UpdateSelection(nullptr);
        return wnd.get();
    }
    // An effect bound to these fixtures, as a stored effect scene holds one.
    CPanTiltEffect* Stored()
    {
        // Select has to run first, as the effect is bound to the fixtures selected at this moment.
        // owned keeps the object alive for the pane and deletes the one from an earlier call.
        auto* stored = new CPanTiltEffect;
        show().UpdateSelectedEffectFixtures(stored);
        owned.reset(stored);
        return stored;
    }
    // The answer is stored before the press, because the dialog opens and is answered while the
    // press is being handled.
    void Shape(int button, int answerWith)
    {
        answer = answerWith;
        QTest::mousePress(wnd->shapeButtons.at(button), Qt::LeftButton);
    }
    CPanTiltWnd* host() { return wnd->panTiltWnd; }
    CEffectGenerator& generator() { return show().effectGenerator; }

    CScopedDravikIni settings;
    CPanTiltKit kit;
    CCursorRecorder cursor;
    std::unique_ptr<CPanTiltEffect> owned;
    std::unique_ptr<CPanTiltEffectWnd> wnd;
    int answer = 0;
    QStringList titles;
    QList<int> proposed;
};

} // namespace

TEST_F(PanTiltEffectWndTest, TheShapeButtonsAskForTheNumberOfPointsAndAdjustIt)
{
    Open();
    // answer is the number of points picked, controls what the effect ends up with, and proposed
    // what the dialog suggests. A circle raises 2 to 4, a vertical eight takes an even number of
    // at least 4, so 7 becomes 6 and 3 becomes 4, and a cross turns 4 into 8.
    struct {
        int button, answer, shape, controls;
        const char* title;
        int proposed;
    } cases[] = {
        {1, 2, PT_SHAPE_CIRCLE, 4, "Circle", 4},
        {2, 7, PT_SHAPE_VERT_EIGHT, 6, "V8", 16},
        {2, 3, PT_SHAPE_VERT_EIGHT, 4, "V8", 16},
        {6, 4, PT_SHAPE_CROSS, 8, "Cross", 4},  // the generator doubles it
        {0, 5, PT_SHAPE_LINES, 5, "Lines", 4},
        {4, 7, PT_SHAPE_RANDOM, 7, "Random", 5},
    };
    for (const auto& c : cases) {
        titles.clear();
        proposed.clear();
        Shape(c.button, c.answer);
        EXPECT_EQ(titles, QStringList{c.title}) << c.button;
        EXPECT_EQ(proposed, QList<int>{c.proposed}) << c.button;
        EXPECT_EQ(wnd->effect->shapeType, c.shape) << c.button;
        EXPECT_EQ(wnd->effect->nbControls, c.controls) << c.button << " " << c.answer;
        EXPECT_EQ(wnd->effect->ctrlX.size(), c.controls) << c.button;
        EXPECT_EQ(host()->grid->CtrlPoints().size(), c.controls) << c.button;
    }
    EXPECT_TRUE(wnd->effect->modified);
    // Cancelled: the type is written, the points stay.
    const QVector<int> pans = wnd->effect->ctrlX;
    // The dialog is cancelled, so the 7 points of the random shape before it remain under the new
    // star type.
    Shape(5, 0);
    EXPECT_EQ(wnd->effect->shapeType, PT_SHAPE_STAR);
    EXPECT_EQ(wnd->effect->nbControls, 7);
    // A shape number outside the known ones falls back to the title and the proposal of Random.
    EXPECT_EQ(CPanTiltEffectWnd::ShapeTitle(12), QString("Random"));
    EXPECT_EQ(CPanTiltEffectWnd::ProposedPoints(12), 5);
}

TEST_F(PanTiltEffectWndTest, StepsAndStepDurationGiveTheLength)
{
    Open();
    QSignalSpy lengths(wnd.get(), &CEffectWnd::effectLenChanged);
    // Written directly, the duration counts from the next time the length is worked out, which is
    // the fader step below.
    wnd->effect->fade = 600;
    ASSERT_EQ(wnd->effect->nbControls, 4);
    ASSERT_EQ(wnd->stepsSlider->m_pSlider->GetValue(), 2);
    StepUp(wnd->stepsSlider);
    EXPECT_EQ(wnd->effect->nbPtsPerCtrl, 3);
    // 4 control points with 3 path points each make 12, and 12 steps of 600 ms give the length of
    // 7200.
    EXPECT_EQ(wnd->effect->pointCount, 12);
    EXPECT_EQ(host()->grid->PathPoints().size(), 12);
    EXPECT_EQ(wnd->effect->length, 7200);
    ASSERT_FALSE(lengths.isEmpty());
    EXPECT_EQ(lengths.last().at(0).toInt(), 7200);

    // A duration of 0 is raised to 40 ms, and the corrected value goes back into the edit box as
    // well as into the effect and the preview. The length becomes 40 x 12 = 480.
    emit wnd->timeEdit->timeChanged(0);
    EXPECT_EQ(wnd->timeEdit->time(), 40);
    EXPECT_EQ(wnd->effect->fade, 40);
    EXPECT_EQ(host()->stepDuration, 40);
    EXPECT_EQ(wnd->effect->length, 40 * 12);
}

TEST_F(PanTiltEffectWndTest, StartModeSetsTheStartFromThePickedControlPoint)
{
    Open();
    wnd->effect->nbPtsPerCtrl = 3;
    // Rebuilds the path with 3 points per control point before one is picked. Control point 2 then
    // begins at path point 2 x 3 = 6.
    host()->UpdateShape(true);
    wnd->StartMode();
    QTest::mousePress(host()->grid, Qt::LeftButton, Qt::NoModifier, host()->grid->CtrlPoints().at(2));
    EXPECT_EQ(wnd->effect->start, 6);
}

TEST_F(PanTiltEffectWndTest, ThePreviewTickInterpolatesTheFramesIntoTheEditLayer)
{
    CFixture* head16 = kit.Head(true);
    // Its pan range runs from 10 to 200, so the levels show whether a frame value is mapped onto
    // the range or written as it is.
    CFixture* head8 = kit.Head(false, 10, 200);
    Select({head16, head8});
    Open(Stored());
    ASSERT_TRUE(wnd->IsPlaying()) << "an effect that drives fixtures starts at once";
    ASSERT_EQ(generator().panTiltFixtures.size(), 2);
    // Known frames: three steps.
    generator().stepCount = 3;
    // The frames are replaced only after Open, which has computed its own. The generator's bytes
    // drive the mark on the canvas, while the two entries below drive the heads, and they differ
    // so that the two cannot be mixed up.
    generator().pan = Bytes({0x10, 0x20, 0x20});
    generator().panFine = Bytes({0, 0, 0});
    generator().tilt = Bytes({0x40, 0x40, 0x40});
    generator().tiltFine = Bytes({0, 0, 0});
    // The entries follow the order of the selection, so index 0 is the 16-bit head.
    CPanTiltEffectFixture* e16 = generator().panTiltFixtures.at(0);
    CPanTiltEffectFixture* e8 = generator().panTiltFixtures.at(1);
    e16->pan = Bytes({0x10, 0x11, 0x11});
    e16->panFine = Bytes({0x00, 0x00, 0x00});
    e16->tilt = Bytes({0x30, 0x30, 0x30});
    e16->tiltFine = Bytes({0x80, 0x80, 0x80});
    e8->pan = Bytes({0, 255, 255});
    e8->tilt = Bytes({100, 200, 200});
    host()->stepDuration = 600;
    // Starts at the beginning of step 0. With 600 ms a step and ticks of 25 ms, 24 ticks fill one
    // step.
    host()->SetCurStep(0, 0);
    show().editLevels.Fill(0);
    show().editFlags.Fill(0);

    // 25 ms ticks: 23 positions between frames 0 and 1, the 24th lands on frame 1.
    QList<QPoint> marks;
    for (int t = 1; t <= 23; t++) {
        EXPECT_EQ(wnd->OnTimer(25), -1);
        marks << host()->grid->PlayPos();
    }
    EXPECT_EQ(host()->curStep, 0);
    // At 600 * 12 / 24 ms = half way: 16-bit 0x1000 .. 0x1100 gives 0x1080.
    const int a16 = head16->address, a8 = head8->address;
    EXPECT_EQ(show().editLevels[0][a16], 0x10);
    // After 23 ticks the blend is 4096 / 24 + 4352 x 23 / 24, about 4341, or 0x10F5. The coarse
    // byte therefore stays at 0x10 and the fine byte is 0xF5.
    EXPECT_EQ(show().editLevels[0][a16 + 1], int((1 - 23 / 24.0f) * 0x1000 + 23 / 24.0f * 0x1100) & 255);
    EXPECT_EQ(show().editLevels[0][a16 + 2], 0x30) << "equal frames are not interpolated";
    EXPECT_EQ(show().editLevels[0][a16 + 3], 0x80);
    // The 8-bit head: coarse only, through its "Pan" range 10..200.
    const int pan8 = int(23 / 24.0f * 255);
    // The blend from 0 to 255 gives 244, and 10 + 244 x 190 / 255 comes to 191. Blending happens
    // before the mapping onto the range, and both cut off fractions.
    EXPECT_EQ(show().editLevels[0][a8], 10 + (pan8 * 190) / 255);
    // Tilt is written without such a mapping: 100 / 24 + 200 x 23 / 24 is about 195.8, cut to 195.
    EXPECT_EQ(show().editLevels[0][a8 + 1], int((1 - 23 / 24.0f) * 100 + 23 / 24.0f * 200));
    wnd->OnTimer(25);
    EXPECT_EQ(host()->curStep, 1);
    EXPECT_EQ(host()->nextStep, 2);
    // The 24th tick uses up the 600 ms exactly, so the time starts again from 0 with nothing
    // carried over.
    EXPECT_EQ(host()->timeInStep, 0);
    EXPECT_EQ(show().editLevels[0][a16], 0x11);
    EXPECT_EQ(show().editLevels[0][a16 + 1], 0);
    EXPECT_EQ(show().editLevels[0][a8], 200) << "255 maps to the range's end";
    marks << host()->grid->PlayPos();
    // The generator's coarse bytes 0x20 and 0x40 stand in the upper half of the 16-bit positions
    // that the canvas converts.
    EXPECT_EQ(marks.last(), QPoint(host()->grid->PanToX(0x2000), host()->grid->TiltToY(0x4000)));
    // The set drops equal x values. The 23 ticks move the mark by 16 / 24 of a pixel each, from
    // 16.7 to 31.3, which covers the whole pixels 16 to 31.
    EXPECT_EQ(QSet<int>::fromList([&] {
                  QList<int> xs;
                  for (const QPoint& p : marks.mid(0, 23))
                      xs << p.x();
                  return xs;
              }())
                  .size(),
              16) << "the mark runs between 16 and 32 pixels";
    for (int a = 0; a < 512; a++)
        ASSERT_EQ(show().editFlags[0][a], 0) << "the written channels' flags stay clear";

    // Edit output off: nothing written. Entries without a fixture are skipped.
    show().editLevels.Fill(0);
    // Switched back on after the tick, because the next check must find the levels untouched for
    // another reason, the missing fixture and the beam of -1.
    settings.ini.m_bEnableDmx = false;
    wnd->OnTimer(300);
    EXPECT_EQ(show().editLevels[0][a16], 0);
    settings.ini.m_bEnableDmx = true;
    e16->fixture = nullptr;
    e8->beam = -1;
    wnd->OnTimer(300);
    for (int a = 0; a < 16; a++)
        EXPECT_EQ(show().editLevels[0][a], 0) << a;
    // The entries get their fixture and beam back before the show is torn down.
    e16->fixture = head16;
    e8->beam = 0;
}

TEST_F(PanTiltEffectWndTest, TheFadersMoveTheCurrentPointAndPreviewIt)
{
    CFixture* head16 = kit.Head(true);
    Select({head16});
    Open();
    ASSERT_FALSE(wnd->IsPlaying());
    ASSERT_FALSE(host()->uX->isHidden());
    QSignalSpy positions(host(), &CPanTiltWnd::posChanged);
    const int pan = host()->X->m_pSlider->GetValue();
    StepUp(host()->X);
    EXPECT_EQ(positions.count(), 2) << "once from SetPos, once from UpdatePanTilt";
    // A control point holds the coarse value in its upper byte, so one step of the coarse fader
    // adds 256 to it.
    EXPECT_EQ(wnd->effect->ctrlX[0] >> 8, pan + 1);
    EXPECT_EQ(host()->grid->GetPan(), pan + 1);
    // The previewed position is in the edit layer.
    EXPECT_EQ(show().editLevels[0][head16->address], pan + 1);
    EXPECT_EQ(show().editLevels[0][head16->address + 1], wnd->effect->ctrlX[0] & 255);

    // 8-bit: the fine faders go and SetPos keeps the stored fine bytes.
    host()->Set16BitMode(false);
    EXPECT_TRUE(host()->uX->isHidden());
    EXPECT_TRUE(host()->uY->isHidden());
    const unsigned char fine = host()->finePan;
    // The XOR makes sure that the fine value passed in differs from the stored one, so an
    // unchanged finePan proves that it was ignored.
    host()->SetPos(10, 20, fine ^ 0x55, 7);
    EXPECT_EQ(host()->finePan, fine);
    EXPECT_EQ(host()->X->m_pSlider->GetValue(), 10);

    // Offsets preview too and reach the effect.
    StepUp(host()->dX);
    EXPECT_EQ(wnd->effect->offsetX, 1);
}

TEST_F(PanTiltEffectWndTest, OffsetPresetsSaveOnARightPressAndApplyOnALeftOne)
{
    Open();
    CPTOffsetPreset* presets = host()->offsetPreset;
    // The size fits two columns of four cells: 5 + 24 + 5 + 24 + 5 = 63 across and 4 x 29 + 5 =
    // 121 down. Cells count downwards first, so cell 4 opens the second column.
    presets->resize(63, 121);
    presets->UpdateRects();  // a hidden widget hears of its size when shown
    // w = 16, h = 26: cells 5 pixels in, 24 apart with gaps of 5.
    EXPECT_EQ(presets->GetCell(0), QRect(5, 5, 24, 24));
    EXPECT_EQ(presets->GetCell(3), QRect(5, 3 * 29 + 5, 24, 24));
    EXPECT_EQ(presets->GetCell(4), QRect(34, 5, 24, 24));
    QStringList menu;
    // Takes the place of the popup menu, which would wait for a user. It notes the entries and
    // triggers the first one, Save.
    presets->menuRunner = [&](QMenu* m, const QPoint&) {
        for (QAction* a : m->actions())
            menu << a->text();
        m->actions().first()->trigger();
    };
    // The right press stores whatever offsets are current, so they are set first.
    host()->OnOffsetPos(12, -7, 0);
    QTest::mousePress(presets, Qt::RightButton, Qt::NoModifier, presets->GetCell(3).center());
    EXPECT_EQ(menu, QStringList{"Save"});
    EXPECT_EQ(presets->GetDx(3), 12);
    EXPECT_EQ(presets->GetDy(3), -7);
    EXPECT_EQ(settings.ini.m_iOffsetPan[3], 12);
    EXPECT_EQ(settings.ini.m_iOffsetTilt[3], -7);
    EXPECT_EQ(settings.ini.m_iOffsetRef[3], 0);

    // The offsets return to zero, so that 12 and -7 can only come back from the preset. The spy is
    // made afterwards and does not count this change.
    host()->OnOffsetPos(0, 0, 0);
    QSignalSpy offsets(host(), &CPanTiltWnd::offsetChanged);
    QTest::mousePress(presets, Qt::LeftButton, Qt::NoModifier, presets->GetCell(3).center());
    ASSERT_EQ(offsets.count(), 1);
    EXPECT_EQ(offsets[0].at(0).toInt(), 12);
    EXPECT_EQ(offsets[0].at(1).toInt(), -7);
    EXPECT_EQ(host()->dX->m_pSlider->GetValue(), 12);
    EXPECT_EQ(wnd->effect->offsetY, -7);
    // Nothing between the cells.
    QTest::mousePress(presets, Qt::LeftButton, Qt::NoModifier, QPoint(31, 31));
    // 31 lies between the end of one cell at 28 and the start of the next at 34, both across and
    // down, so the press hits no cell and the count stays at 1.
    EXPECT_EQ(offsets.count(), 1);
}

TEST_F(PanTiltEffectWndTest, TheSelectionSetsTheReferenceRangeAndThePreviewNeedsFixtures)
{
    Open();
    wnd->Play();
    EXPECT_FALSE(wnd->IsPlaying()) << "no fixture: nothing to preview";
    EXPECT_TRUE(wnd->NeedsRecompute());

    CFixture* a = kit.Head(false);
    CFixture* b = kit.Head(false);
    CFixture* c = kit.Head(true);
    Select({a, b, c});
    wnd->UpdateSelection(nullptr);
    // The reference is an index into the selection, so three fixtures allow 0 to 2.
    EXPECT_EQ(host()->Ref->m_pSlider->GetMax(), 2);
    // One 16-bit head among the three is enough to bring up the fine faders.
    EXPECT_FALSE(host()->uX->isHidden()) << "16-bit selection";
    host()->OnOffsetPos(0, 0, 2);
    EXPECT_EQ(wnd->effect->offsetRef, 2);
    Select({a});
    wnd->UpdateSelection(nullptr);
    // The reference 2 no longer exists with a single fixture, so both the effect and the fader go
    // back to 0.
    EXPECT_EQ(wnd->effect->offsetRef, 0);
    EXPECT_EQ(host()->Ref->m_pSlider->GetMax(), 0);
    EXPECT_EQ(host()->Ref->m_pSlider->GetValue(), 0);
    EXPECT_TRUE(host()->uX->isHidden());

    // Play works as a toggle. Starting also computes the frames, which is why NeedsRecompute turns
    // false here, whereas it was true without a fixture.
    wnd->Play();
    EXPECT_TRUE(wnd->IsPlaying());
    EXPECT_FALSE(wnd->NeedsRecompute());
    EXPECT_GT(generator().stepCount, 0);
    wnd->Play();
    EXPECT_FALSE(wnd->IsPlaying());

    // Precision changes the canvas's drag and the setting only.
    wnd->effect->modified = false;
    StepUp(wnd->precSlider);
    const int precision = wnd->precSlider->m_pSlider->GetValue();
    EXPECT_EQ(settings.ini.m_iPTPrecision, precision);
    EXPECT_EQ(host()->GetPrecision(), precision);
    EXPECT_FALSE(wnd->effect->modified);
}

TEST_F(PanTiltEffectWndTest, ANewEffectOpensStoppedAndTheFactoryMakesThePane)
{
    CFixture* a = kit.Head(false);
    Select({a});
    std::unique_ptr<CEffectWnd> made(CreateEffectWnd(EFFECT_PANTILT, nullptr, &generator(), nullptr));
    auto* pane = dynamic_cast<CPanTiltEffectWnd*>(made.get());
    ASSERT_NE(pane, nullptr);
    EXPECT_FALSE(pane->IsPlaying());
    EXPECT_FALSE(pane->effect->modified);
    // Making the pane already hands its effect to the generator, before any UpdateSelection.
    EXPECT_EQ(generator().effect, pane->effect);
    auto* face = dynamic_cast<IPanTiltEffectWnd*>(made.get());
    ASSERT_NE(face, nullptr);
    face->MoveMode();
    EXPECT_EQ(pane->panTiltWnd->grid->GetMode(), CPanTiltGrid::MODE_MOVE);
}

// Every skin draws every picture the pane and the dialog show; OB_PICTURES_DIR keeps the
// grabs.
TEST_F(PanTiltEffectWndTest, Look)
{
    CFixture* a = kit.Head(true);
    Select({a});
    for (int skin = 1; skin <= 4; skin++) {
        UseTestSkin(skin);
        // A new pane is opened for each skin, after the skin has been set.
        Open();
        // The type is written directly and InitShape builds the points from it, which avoids the
        // dialog that a shape button would open.
        wnd->effect->shapeType = PT_SHAPE_CIRCLE;
        host()->InitShape();
        wnd->resize(900, 420);
        wnd->show();
        CPlaceholderScan scan;
        scan.Widget(wnd.get(), QStringLiteral("pan tilt editor 16-bit"));
        // Takes away the fine faders, so that the second scan covers the layout for 8-bit heads as
        // well.
        host()->Set16BitMode(false);
        scan.Widget(wnd.get(), QStringLiteral("pan tilt editor 8-bit"));
        CNbPTPointsDlg dlg("Circle", 4, nullptr);
        // Shown without being run as a modal dialog, so the test goes on and can scan it.
        dlg.show();
        scan.Widget(&dlg, QStringLiteral("pan tilt points dialog"));
        EXPECT_TRUE(scan.found.isEmpty()) << skin << scan.found.join('\n').toStdString();
    }
    // Returns to the skin that the constructor also sets, so skin 4 does not stay active after the
    // loop.
    UseTestSkin(1);
}
