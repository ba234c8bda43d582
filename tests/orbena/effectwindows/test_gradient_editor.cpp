// Orbena's gradient editor on a real show: eight RGB fixtures and a 4 x 2 matrix, the
// generator's targets set as the effects window sets them, a fake colour control. Pegs are
// added, selected, recoloured and deleted with the mouse; the writes of every tick are
// read back from the show's scene layer.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <cmath>
#include <memory>

#include "effectwindows/EffectEditorArgs.h"
#include "effectwindows/GradientEffectWnd.h"
#include "frame/OBTranslate.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/EffectFrameKit.h"
#include "support/windows/FakeColorPicker.h"
#include "support/windows/GlyphKit.h"
#include "support/windows/LookKit.h"
#include "support/windows/MarkedLanguageKit.h"
#include "support/windows/OrbenaLanguages.h"
#include "support/windows/PlaceholderScan.h"
#include "widgets/CompactTimeEdit.h"
#include "widgets/CustomGroupBox.h"
#include "widgets/SkinManager.h"
#include "widgets/FocusSpinBox.h"
#include "widgets/FullDirectionCtrl.h"
#include "widgets/GradientCtrl.h"
#include "widgets/MSMsTimeEdit.h"
#include "widgets/SliderCtrl.h"

namespace orbena {

namespace {

const COBColor kBlack(0, 0, 0, 0);
const COBColor kWhite(255, 255, 255, 0);
const COBColor kRed(255, 0, 0, 0);
const COBColor kGreen(0, 255, 0, 0);
const COBColor kBlue(0, 0, 255, 0);

class OrbenaGradientEditorTest : public ::testing::Test
{
protected:
    OrbenaGradientEditorTest()
    {
        for (int i = 4; i < 8; ++i)
            kit.fixtures.append(kit.t.AddFixture(kit.rgb, 0, 3 * i));
        kit.AimAtFixtures();
    }

    // Opened as the effects window opens it.
    std::unique_ptr<CGradientEffectWnd> Open(bool onMatrix = false, IEffectColorPicker* face = nullptr)
    {
        if (onMatrix)
            kit.AimAtMatrix();
        else
            kit.AimAtFixtures();
        CEffectEditorArgs args;
        args.generator = &kit.generator;
        args.matrix = onMatrix ? kit.matrix : nullptr;
        args.picker = face ? face : &picker;
        args.kind = EFFECT_GRADIENT;
        std::unique_ptr<CGradientEffectWnd> editor(static_cast<CGradientEffectWnd*>(CGradientEffectWnd::Create(args)));
        editor->resize(640, 360);
        editor->show();
        return editor;
    }

    // The pegs as a drag leaves them: the bar's lists, then its move signal.
    static void PlacePegs(CGradientEffectWnd& editor, const QList<double>& positions, const QList<COBColor>& colors)
    {
        CGradientEffect pegs(editor.gradient);
        pegs.pegPositions = positions;
        pegs.pegColors = colors;
        editor.gradientCtrl->m_iSelPeg = -1;
        editor.gradientCtrl->UpdateFromEffect(&pegs);
        emit editor.gradientCtrl->pegMoved(1);
    }

    // The length typed into the editor's boxes and entered.
    static void EnterLength(CGradientEffectWnd& editor, int ms)
    {
        editor.timeEdit->setTime(ms);
        QTest::keyClick(editor.timeEdit->Box(1), Qt::Key_Return);
    }

    static void ClickPeg(CGradientEffectWnd& editor, int peg)
    {
        QTest::mouseClick(editor.gradientCtrl, Qt::LeftButton, {}, editor.gradientCtrl->m_listPegRects.at(peg).center());
    }

    // A double click on the bar's peg row at `fraction` of its width.
    static void AddPegAt(CGradientEffectWnd& editor, double fraction)
    {
        const QRect row = editor.gradientCtrl->PegRowRect();
        const QPoint at(row.left() + int(fraction * row.width()), row.center().y());
        QTest::mouseDClick(editor.gradientCtrl, Qt::LeftButton, {}, at);
    }

    // `ticks` ticks of `ms`, and the red written to the first fixture after each.
    QList<int> RedsAfterTicks(CGradientEffectWnd& editor, int ms, int ticks)
    {
        QList<int> reds;
        for (int i = 0; i < ticks; ++i) {
            editor.OnTimer(ms);
            reds << kit.Red(kit.fixtures.at(0));
        }
        return reds;
    }

    CEffectFrameKit kit;
    CFakeColorPicker picker;
};

} // namespace

// A new editor: black at 0 and white at 1, static, nothing to delete, the colour control on
// the first peg; the first tick spreads the gradient over the eight fixtures in order.
TEST_F(OrbenaGradientEditorTest, ANewEditorLightsTheFixturesWithItsGradient)
{
    auto editor = Open();
    ASSERT_TRUE(editor->gradient);
    EXPECT_EQ(kit.generator.effect, editor->gradient);
    EXPECT_EQ(editor->gradient->targetCount, 8);
    EXPECT_EQ(editor->gradient->length, 10000);
    EXPECT_EQ(editor->gradientCtrl->m_listPositions, QList<double>({0.0, 1.0}));
    EXPECT_EQ(editor->gradientCtrl->m_listColors, QList<COBColor>({kBlack, kWhite}));
    EXPECT_TRUE(editor->staticRadio->isChecked());
    EXPECT_FALSE(editor->dynamicRadio->isChecked());
    EXPECT_FALSE(editor->deleteBtn->isEnabled());
    EXPECT_EQ(editor->timeEdit->time(), 10000);
    EXPECT_EQ(editor->intensity->m_pSpin->value(), 100);
    EXPECT_TRUE(kit.t.show.effectPlaying);
    ASSERT_FALSE(picker.wheel.isEmpty());
    EXPECT_EQ(picker.wheel.last(), kBlack);

    editor->OnTimer(25);
    for (int i = 0; i < 8; ++i) {
        const int level = 255 * i / 8;
        EXPECT_EQ(kit.Written(kit.fixtures.at(i)), COBColor(level, level, level, 0)) << i;
    }
}

// A stored default is copied for the targets and left as stored; without a matrix its
// direction is dropped and there is no direction control.
TEST_F(OrbenaGradientEditorTest, TheStoredDefaultIsCopiedForTheTargets)
{
    auto* stored = new CGradientEffect(3, 4000);
    stored->gradType = 1;
    stored->direction = FDIR_RIGHT;
    stored->intensity = 60;
    stored->pegPositions = {0.0, 0.25, 1.0};
    stored->pegColors = {kRed, kGreen, kBlue};
    kit.ini.SetDefaultEffect(EFFECT_GRADIENT, stored);

    {
        auto editor = Open();
        ASSERT_TRUE(editor->gradient);
        EXPECT_NE(editor->gradient, stored);
        EXPECT_EQ(editor->gradient->targetCount, 8);
        EXPECT_EQ(editor->gradient->direction, 0);
        EXPECT_EQ(editor->direction, nullptr);
        EXPECT_TRUE(editor->findChildren<CFullDirectionCtrl*>().isEmpty());
        EXPECT_TRUE(editor->dynamicRadio->isChecked());
        EXPECT_EQ(editor->timeEdit->time(), 4000);
        EXPECT_EQ(editor->intensity->m_pSpin->value(), 60);
        EXPECT_EQ(editor->gradientCtrl->m_listColors, QList<COBColor>({kRed, kGreen, kBlue}));
        EXPECT_EQ(picker.wheel.last(), kRed);
        EXPECT_EQ(kit.generator.stepCount, 3);
        EXPECT_EQ(editor->player.stepTime, editor->gradient->segmentTimes.at(1));
    }
    EXPECT_EQ(stored->targetCount, 3);
    EXPECT_EQ(stored->direction, FDIR_RIGHT);

    // On the matrix the stored direction stays and is shown.
    auto onMatrix = Open(true);
    ASSERT_TRUE(onMatrix->direction);
    EXPECT_EQ(onMatrix->direction->m_eDir, FDIR_RIGHT);
    EXPECT_EQ(onMatrix->gradient->direction, FDIR_RIGHT);
}

// A double click in the middle of the bar adds a white peg there, selected, deletable and
// shown in the colour control; the frames take it at once.
TEST_F(OrbenaGradientEditorTest, ADoubleClickAddsAWhitePeg)
{
    auto editor = Open();
    PlacePegs(*editor, {0.0, 1.0}, {kBlack, kBlack});
    picker.wheel.clear();

    AddPegAt(*editor, 0.5);
    ASSERT_EQ(editor->gradient->pegPositions.size(), 3);
    EXPECT_NEAR(editor->gradient->pegPositions.at(1), 0.5, 0.02);
    EXPECT_EQ(editor->gradient->pegColors.at(1), kWhite);
    EXPECT_EQ(editor->gradientCtrl->m_iSelPeg, 1);
    EXPECT_TRUE(editor->deleteBtn->isEnabled());
    ASSERT_FALSE(picker.wheel.isEmpty());
    EXPECT_EQ(picker.wheel.last(), kWhite);
    editor->OnTimer(25);
    EXPECT_GT(kit.Red(kit.fixtures.at(4)), 200) << "black, white, black over the fixtures";
    EXPECT_EQ(kit.Red(kit.fixtures.at(0)), 0);

    // The end pegs can be selected, not deleted.
    for (int end : {0, 2}) {
        ClickPeg(*editor, end);
        EXPECT_EQ(editor->gradientCtrl->m_iSelPeg, end);
        EXPECT_FALSE(editor->deleteBtn->isEnabled()) << end;
    }
    QTest::mouseClick(editor->deleteBtn, Qt::LeftButton);
    EXPECT_EQ(editor->gradient->pegPositions.size(), 3);
}

// Deleting the middle of three pegs leaves two, disables delete and recomputes; a dynamic
// play position whose steps no longer exist starts again from the first step.
TEST_F(OrbenaGradientEditorTest, DeletingTheMiddlePegRecomputesAndRestarts)
{
    auto editor = Open();
    PlacePegs(*editor, {0.0, 0.5, 1.0}, {kRed, kGreen, kBlue});
    QTest::mouseClick(editor->dynamicRadio, Qt::LeftButton);
    ASSERT_EQ(kit.generator.stepCount, 3);
    editor->OnTimer(editor->player.stepTime);   // into step 1, towards step 2
    ASSERT_EQ(editor->player.curStep, 1);
    ASSERT_EQ(editor->player.nextStep, 2);
    editor->OnTimer(100);

    ClickPeg(*editor, 1);
    ASSERT_TRUE(editor->deleteBtn->isEnabled());
    EXPECT_EQ(picker.wheel.last(), kGreen);
    QTest::mouseClick(editor->deleteBtn, Qt::LeftButton);
    EXPECT_EQ(editor->gradientCtrl->m_listColors, QList<COBColor>({kRed, kBlue}));
    EXPECT_EQ(editor->gradient->pegPositions, QList<double>({0.0, 1.0}));
    EXPECT_EQ(editor->gradientCtrl->m_iSelPeg, -1);
    EXPECT_FALSE(editor->deleteBtn->isEnabled());
    EXPECT_EQ(picker.wheel.last(), kGreen) << "the control keeps the deleted peg's colour";
    EXPECT_EQ(kit.generator.stepCount, 2);
    EXPECT_EQ(editor->player.curStep, 0);
    EXPECT_EQ(editor->player.nextStep, 1);
    EXPECT_EQ(editor->player.timeInStep, 0);
    EXPECT_EQ(editor->player.stepTime, editor->gradient->segmentTimes.at(1));
}

// A colour from the control recolours the selected peg (converted from the control's model
// first); with no peg selected it changes no peg but is still computed.
TEST_F(OrbenaGradientEditorTest, ColoursRecolourTheSelectedPeg)
{
    const struct {
        obColorType model;
        unsigned char a, b, c, w;
        COBColor peg;
    } cases[] = {
        {COLOR_RGB, 10, 20, 30, 0, COBColor(10, 20, 30, 0)},
        {COLOR_CMY, 255, 0, 0, 9, COBColor(0, 255, 255, 9)},
        {COLOR_HSV, 0, 255, 255, 0, kRed},
        {COLOR_HSV, 77, 0, 200, 0, COBColor(200, 200, 200, 0)},
    };
    auto editor = Open();
    for (const auto& c : cases) {
        picker.colorType = c.model;
        ClickPeg(*editor, 1);
        emit picker.colorChanged(c.a, 1, c.b, 2, c.c, 3, c.w, 4);
        EXPECT_EQ(editor->gradient->pegColors.at(1), c.peg) << int(c.model) << " " << int(c.a);
        EXPECT_EQ(editor->gradientCtrl->m_listColors.at(1), c.peg);
    }

    // A press beside every peg clears the selection.
    const QRect row = editor->gradientCtrl->PegRowRect();
    QTest::mouseClick(editor->gradientCtrl, Qt::LeftButton, {}, QPoint(row.center().x(), row.center().y()));
    ASSERT_EQ(editor->gradientCtrl->m_iSelPeg, -1);
    EXPECT_FALSE(editor->deleteBtn->isEnabled());
    const QList<COBColor> pegs = editor->gradient->pegColors;
    CColorEffectFixture* record = kit.generator.colorFixtures.at(3);
    record->rawRed[0] = 7;   // a recompute rewrites it
    picker.colorType = COLOR_RGB;
    emit picker.colorChanged(1, 0, 2, 0, 3, 0, 0, 0);
    EXPECT_EQ(editor->gradient->pegColors, pegs);
    EXPECT_NE(At(record->rawRed, 0), 7);
}

// What the editor itself pushes into the colour control and gets back changes no peg.
TEST_F(OrbenaGradientEditorTest, TheControlsEchoIsIgnored)
{
    class CEchoingPicker : public CFakeColorPicker
    {
    public:
        void SetWheelColor(const COBColor& color) override
        {
            CFakeColorPicker::SetWheelColor(color);
            emit colorChanged(9, 0, 9, 0, 9, 0, 9, 0);
        }
    } echoing;
    auto editor = Open(false, &echoing);
    ClickPeg(*editor, 1);
    EXPECT_EQ(editor->gradient->pegColors, QList<COBColor>({kBlack, kWhite}));
}

// Step times of a dynamic gradient, entered through the editor's bar and radio.
TEST_F(OrbenaGradientEditorTest, DynamicStepTimesFollowThePegs)
{
    const struct {
        double middle;
        QList<int> times;
    } cases[] = {{0.5, {40, 5000, 5000}}, {0.333, {80, 3320, 6640}}};
    auto editor = Open();
    QTest::mouseClick(editor->dynamicRadio, Qt::LeftButton);
    ASSERT_NE(editor->gradient->gradType, 0);
    for (const auto& c : cases) {
        PlacePegs(*editor, {0.0, c.middle, 1.0}, {kRed, kGreen, kBlue});
        EXPECT_EQ(editor->gradient->segmentTimes.mid(0, 3), c.times) << c.middle;
        EXPECT_EQ(kit.generator.stepCount, 3);
    }
}

// A dynamic fade runs over the time of the step it fades towards, from the first fade on
// (step 1's time after a restart); a step is left on the tick its time is reached, the rest
// of the tick dropped, and the next pair starts at fraction 0.
TEST_F(OrbenaGradientEditorTest, DynamicFadesRunOverTheirStepTimes)
{
    auto editor = Open();
    EnterLength(*editor, 200);
    ASSERT_EQ(editor->gradient->length, 200);
    QTest::mouseClick(editor->dynamicRadio, Qt::LeftButton);
    ASSERT_EQ(editor->gradient->segmentTimes.mid(0, 2), QList<int>({40, 200}));
    EXPECT_EQ(editor->player.stepTime, 200);
    // Black to white over 200 ms, then white to black over step 0's 40 ms.
    EXPECT_EQ(RedsAfterTicks(*editor, 50, 6), QList<int>({63, 127, 191, 255, 0, 63}));
    EXPECT_EQ(editor->gradientCtrl->m_iLength, 200);

    // Clicking the radio already set restarts the play.
    QTest::mouseClick(editor->dynamicRadio, Qt::LeftButton);
    EXPECT_EQ(RedsAfterTicks(*editor, 100, 1), QList<int>({127}));
}

// A peg 10 ms after the previous one makes a step of 0 ms: it is entered at fraction 0,
// writes plain numbers (no division by its time) and is left on the next tick.
TEST_F(OrbenaGradientEditorTest, AStepOfNoTimeLastsOneTick)
{
    auto editor = Open();
    QTest::mouseClick(editor->dynamicRadio, Qt::LeftButton);
    PlacePegs(*editor, {0.0, 0.5, 0.501, 1.0}, {kBlack, kRed, kGreen, kBlue});
    ASSERT_EQ(editor->gradient->segmentTimes.mid(0, 4), QList<int>({80, 5000, 0, 4960}));
    QTest::mouseClick(editor->dynamicRadio, Qt::LeftButton);
    for (int t = 0; t < 5000; t += 25)
        editor->OnTimer(25);
    EXPECT_EQ(editor->player.curStep, 1);
    EXPECT_EQ(editor->player.stepTime, 0);
    EXPECT_EQ(kit.Written(kit.fixtures.at(7)), kRed);
    editor->OnTimer(25);
    EXPECT_EQ(editor->player.curStep, 2);
    EXPECT_EQ(editor->player.stepTime, 4960);
    EXPECT_EQ(kit.Written(kit.fixtures.at(7)), kGreen);
}

// A static gradient is written again on every tick: levels set elsewhere do not stay.
// Nothing is written while the editor is busy with its record.
TEST_F(OrbenaGradientEditorTest, AStaticGradientOverwritesOtherLevels)
{
    auto editor = Open();
    editor->OnTimer(25);
    const COBColor last = kit.Written(kit.fixtures.at(7));
    unsigned char* levels = kit.t.show.sceneDmxLevels[0] + kit.fixtures.at(7)->address;
    levels[0] = levels[1] = levels[2] = 7;
    editor->busy = true;
    editor->OnTimer(25);
    EXPECT_EQ(kit.Written(kit.fixtures.at(7)), COBColor(7, 7, 7, 0));
    editor->busy = false;
    for (int i = 0; i < 3; ++i)
        editor->OnTimer(1000);
    EXPECT_EQ(kit.Written(kit.fixtures.at(7)), last);
}

// Intensity (and the white mode) rescale the frames: nothing is computed again and the play
// position stays where it was.
TEST_F(OrbenaGradientEditorTest, IntensityRescalesWithoutRecomputing)
{
    auto editor = Open();
    PlacePegs(*editor, {0.0, 0.5, 1.0}, {kWhite, kWhite, kBlack});
    QTest::mouseClick(editor->dynamicRadio, Qt::LeftButton);
    editor->OnTimer(editor->player.stepTime);
    editor->OnTimer(300);
    const int cur = editor->player.curStep;
    const int in = editor->player.timeInStep;
    const int time = editor->player.stepTime;
    CColorEffectFixture* record = kit.generator.colorFixtures.at(0);
    record->rawGreen[0] = static_cast<char>(200);   // a recompute would make it 255

    editor->intensity->m_pSpin->setValue(50);
    EXPECT_EQ(editor->gradient->intensity, 50);
    EXPECT_EQ(At(record->rawGreen, 0), 200);
    EXPECT_EQ(At(record->outGreen, 0), 100);
    emit picker.wModeChanged(WCHAN_LINEAR);
    EXPECT_EQ(At(record->rawGreen, 0), 200);
    EXPECT_EQ(editor->player.curStep, cur);
    EXPECT_EQ(editor->player.timeInStep, in);
    EXPECT_EQ(editor->player.stepTime, time);
}

// A length of 0 is taken as it comes: the bar's ruler and the record follow.
TEST_F(OrbenaGradientEditorTest, TheLengthHasNoMinimum)
{
    auto editor = Open();
    QTest::mouseClick(editor->dynamicRadio, Qt::LeftButton);
    EnterLength(*editor, 0);
    EXPECT_EQ(editor->gradient->length, 0);
    EXPECT_EQ(editor->gradientCtrl->m_iLength, 0);
    EXPECT_EQ(editor->player.stepTime, 0);
    for (int i = 0; i < 3; ++i)
        editor->OnTimer(25);
    const COBColor c = kit.Written(kit.fixtures.at(0));
    EXPECT_TRUE(c == kBlack || c == kWhite);
}

// On the matrix the generator takes the matrix's beam grid, and a direction spreads the
// gradient across it: "right" gives one colour per column, rising from the left.
TEST_F(OrbenaGradientEditorTest, OnTheMatrixADirectionSpreadsTheGradient)
{
    auto editor = Open(true);
    EXPECT_EQ(kit.generator.rows, kit.matrix->beamHeight);
    EXPECT_EQ(kit.generator.cols, kit.matrix->beamWidth);
    ASSERT_EQ(kit.generator.cols, 4);
    ASSERT_TRUE(editor->direction);
    EXPECT_EQ(editor->direction->m_eDir, FDIR_CENTER);

    QTest::mouseClick(editor->direction, Qt::LeftButton, {}, QPoint(75, 50));
    EXPECT_EQ(editor->gradient->direction, FDIR_RIGHT);
    editor->OnTimer(25);
    const QList<CFixture*>& cells = kit.matrix->fixtures;
    ASSERT_EQ(cells.size(), 8);
    EXPECT_EQ(kit.Red(cells.at(0)), 0);
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(kit.Red(cells.at(4 + c)), kit.Red(cells.at(c))) << c;
        if (c > 0)
            EXPECT_GT(kit.Red(cells.at(c)), kit.Red(cells.at(c - 1))) << c;
    }
}

// The titles and the hint follow the language.
TEST_F(OrbenaGradientEditorTest, WordsFollowTheLanguage)
{
    CMarkedLanguage marked;
    ASSERT_TRUE(marked.ok);
    auto editor = Open(true);
    COBTranslate::SetLanguage(1);
    editor->UpdateLanguage();
    const QStringList texts = {editor->durationBox->m_pTitle->text(), editor->typeBox->m_pTitle->text(),
                               editor->intensityBox->m_pTitle->text(), editor->hint->text(),
                               editor->staticRadio->text(), editor->dynamicRadio->text()};
    COBTranslate::SetLanguage(0);
    for (const QString& text : texts)
        EXPECT_TRUE(text.startsWith("fr ")) << text.toStdString();
}

// Three pegs, the middle one selected: static on the matrix, dynamic on the fixtures, in
// both skins, with no placeholder picture; the grabs are kept to be looked at.
TEST_F(OrbenaGradientEditorTest, Look)
{
    for (int skin : {1, 2}) {
        UseTestSkin(skin);
        for (bool onMatrix : {true, false}) {
            auto editor = Open(onMatrix);
            PlacePegs(*editor, {0.0, 0.4, 1.0}, {kRed, kGreen, kBlue});
            if (!onMatrix)
                QTest::mouseClick(editor->dynamicRadio, Qt::LeftButton);
            ClickPeg(*editor, 1);
            ASSERT_TRUE(editor->deleteBtn->isEnabled());
            EXPECT_FALSE(editor->deleteBtn->icon().isNull());
            // The length's step buttons show Orbena's number-entry arrows, not its button marks.
            const auto picture = [](const QIcon& icon) {
                return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
            };
            const auto sheet = [](int n) {
                return pSkinManager->m_listIcons16.value(n).toImage().convertToFormat(QImage::Format_ARGB32);
            };
            EXPECT_EQ(picture(editor->timeEdit->UpButton()->icon()), sheet(20));
            EXPECT_EQ(picture(editor->timeEdit->DownButton()->icon()), sheet(21));
            const QString name = QStringLiteral("orbena-gradient-%1-skin%2").arg(onMatrix ? "matrix" : "fixtures").arg(skin);
            CPlaceholderScan scan;
            scan.Widget(editor.get(), name);
            EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join("\n").toStdString();
            SaveLook(editor->grab().toImage(), name);
        }
    }
    UseTestSkin(1);
}

class OrbenaGradientEditorWordsTest : public OrbenaGradientEditorTest,
                                      public ::testing::WithParamInterface<SOrbenaLanguage>
{
};

TEST_P(OrbenaGradientEditorWordsTest, WholeAndDrawable)
{
    COBTranslate::SetLanguage(GetParam().index);
    auto editor = Open(true);
    EXPECT_TRUE(CutTexts(editor.get()).isEmpty()) << CutTexts(editor.get()).join("\n").toStdString();
    EXPECT_TRUE(MissingGlyphs(editor.get()).isEmpty()) << MissingGlyphs(editor.get()).join("\n").toStdString();
    COBTranslate::SetLanguage(0);
}

INSTANTIATE_TEST_SUITE_P(Languages, OrbenaGradientEditorWordsTest, OrbenaLanguages(), OrbenaLanguageName);

} // namespace orbena
