// Orbena's activ switches (the preset strip's and the level slider's) on a real show: a
// click acts only while the current program's activ marks may change, and each says what
// it shows in its own colours.

#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include "frame/ShowQuery.h"
#include "liveboard/SliderModeCtrl.h"
#include "support/OrbenaShowKit.h"
#include "support/windows/PaintKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/PaintedFace.h"
#include "widgets/PresetModeCtrl.h"

using namespace orbena;

namespace {

// Puts a show into one known state, clicks Orbena's two activ switches and compares their state,
// signals and painted pixels with what that state allows. CActivShow publishes its own show as the
// global query and sets the skin, so the tests build it before the controls, which then die first.
// Its destructor puts the query back and clears the skin pointer. The last test works without that
// object and checks the preset switch outside Orbena's kind of software.
enum eSetUp { NO_ITEM, A_SCENE, EMPTY_PROGRAM, EMPTY_PROGRAM_EFFECT, PROGRAM_WITH_STEP, SHOW_BUSY };

// The flag acts is the expected answer twice over: what CanMarkActiv returns, and whether a click
// changes a switch and sends its signal.
struct SActivCase {
    eSetUp setUp;
    bool acts;
    const char* name;
};
// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// SActivCase; a failure then prints the case's name instead of its raw bytes.
void PrintTo(const SActivCase& c, std::ostream* os) { *os << c.name; }

// A published Orbena show set up as the case says.
class CActivShow
{
public:
    explicit CActivShow(eSetUp setUp) : m_old(pShowQuery)
    {
        pShowQuery = &kit.show;
        UseTestSkin(1);
        CShow& show = kit.show;
        switch (setUp) {
        case NO_ITEM: break;
        case A_SCENE: {
            CScene* scene = show.AddScene(0, 0, QStringLiteral("S"));
            AddTestStep(scene, 0, 1000);
            show.curScene = scene;
            break;
        }
        case EMPTY_PROGRAM: show.curScene = show.AddProgram(0, QStringLiteral("P")); break;
        // The program is as empty as in the case above, so effectEditing alone turns the expected
        // answer to true.
        case EMPTY_PROGRAM_EFFECT:
            show.curScene = show.AddProgram(0, QStringLiteral("P"));
            show.effectEditing = true;
            break;
        case PROGRAM_WITH_STEP:
        case SHOW_BUSY:
            show.curScene = show.AddProgram(0, QStringLiteral("P"));
            AddTestStep(show.curScene, 0, 1000);
            // Both cases build the same program with one step, which leaves the lock as the only
            // cause of their different answers.
            show.locked = setUp == SHOW_BUSY;
            break;
        }
    }
    ~CActivShow()
    {
        kit.show.locked = false;
        // The destructor's body runs before the member kit is destroyed, so the global query never
        // points at a show that is already gone.
        pShowQuery = m_old;
        pSkinManager = nullptr;
    }

    COrbenaTestShow kit;  // Orbena's kind while it lives

private:
    IShowQuery* m_old;
};

class ActivModeControls : public ::testing::TestWithParam<SActivCase>
{
};

const SActivCase activCases[] = {
    {NO_ITEM, false, "no current item"},
    {A_SCENE, false, "a scene"},
    {EMPTY_PROGRAM, false, "a program without steps"},
    {EMPTY_PROGRAM_EFFECT, true, "a program without steps while an effect is edited"},
    {PROGRAM_WITH_STEP, true, "a program with steps"},
    {SHOW_BUSY, false, "the show busy"},
};

} // namespace

TEST_P(ActivModeControls, ClickActsOnlyUnderTheActivCondition)
{
    CActivShow show(GetParam().setUp);
    // Checked ahead of the clicks, which tells a wrong answer from the show apart from a switch
    // that does not follow it.
    EXPECT_EQ(pShowQuery->CanMarkActiv(), GetParam().acts);

    CPresetModeCtrl preset;
    preset.resize(60, 22);
    QSignalSpy presetSpy(&preset, &CPresetModeCtrl::modeChanged);
    QTest::mouseClick(&preset, Qt::LeftButton);
    // A new switch starts at MODE_OFF, so a click without effect must leave exactly that value.
    EXPECT_EQ(preset.m_nMode, GetParam().acts ? int(CPresetModeCtrl::MODE_ON) : int(CPresetModeCtrl::MODE_OFF));
    // This has to be fatal, because at(0) below needs a recorded signal.
    ASSERT_EQ(presetSpy.count(), GetParam().acts ? 1 : 0);
    if (GetParam().acts) {
        EXPECT_TRUE(presetSpy.at(0).at(0).toBool());
    }

    CSliderModeCtrl slider;
    slider.resize(60, 22);
    QSignalSpy sliderSpy(&slider, &CSliderModeCtrl::modeChanged);
    QTest::mouseClick(&slider, Qt::LeftButton);
    EXPECT_EQ(slider.m_bActiv, GetParam().acts);
    ASSERT_EQ(sliderSpy.count(), GetParam().acts ? 1 : 0);
    if (GetParam().acts) {
        EXPECT_TRUE(sliderSpy.at(0).at(0).toBool());
        // The second click takes the mark away again, and its report is entry 1 of the spy, after
        // the one from the first click.
        QTest::mouseClick(&slider, Qt::LeftButton);
        EXPECT_FALSE(slider.m_bActiv);
        EXPECT_FALSE(sliderSpy.at(1).at(0).toBool());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ActivModeControls, ::testing::ValuesIn(activCases));

TEST(OrbenaPresetModeCtrl, ModesTurnOnOrOffAndPaintTheirTexts)
{
    CActivShow show(PROGRAM_WITH_STEP);
    // Mode 0 is on, 1 off and 2 on / off. A click on off gives on and signals true; the mixed mode
    // 2 goes to off and signals false, just as on does.
    const struct { int from, to; bool signalled; } rows[] = {{0, 1, false}, {1, 0, true}, {2, 0, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.from);
        CPresetModeCtrl ctrl;
        ctrl.resize(80, 22);
        ctrl.m_nMode = r.from;
        QSignalSpy spy(&ctrl, &CPresetModeCtrl::modeChanged);
        QTest::mouseClick(&ctrl, Qt::LeftButton);
        EXPECT_EQ(ctrl.m_nMode, r.to);
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy.at(0).at(0).toBool(), r.signalled);
    }
    // Text colours: green "on", colour 8 "off", (250, 180, 130) "on / off"; face 6 to 7,
    // outline 9.
    const struct { int mode; QColor text; } faces[] = {
        {0, QColor(0, 255, 0)}, {1, KitColor(8)}, {2, QColor(250, 180, 130)}};
    for (const auto& f : faces) {
        SCOPED_TRACE(f.mode);
        CPresetModeCtrl ctrl;
        ctrl.resize(80, 22);
        ctrl.m_nMode = f.mode;
        const QImage image = PaintedPixels(&ctrl);
        const QString dir = qEnvironmentVariable("OB_PICTURES_DIR");
        if (!dir.isEmpty() && QDir().mkpath(dir))
            image.save(QStringLiteral("%1/orbena-preset-mode-%2.png").arg(dir).arg(f.mode));
        int textPixels = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                textPixels += Near(image.pixel(x, y), Rgb(f.text), 8);
        EXPECT_GT(textPixels, 4);
        EXPECT_TRUE(Near(image.pixel(0, 0), Rgb(KitColor(9))));
        EXPECT_TRUE(Near(image.pixel(3, 1), Rgb(KitColor(6)), 8));
        // The control is 22 pixels high, so y = 21 is its last row, where the face has reached
        // colour 7.
        EXPECT_TRUE(Near(image.pixel(3, 21), Rgb(KitColor(7)), 8));
    }
}

TEST(OrbenaSliderModeCtrl, PaintsOnInGreenAndOffInTextColour)
{
    CActivShow show(PROGRAM_WITH_STEP);
    for (bool activ : {true, false}) {
        CSliderModeCtrl ctrl;
        ctrl.resize(60, 22);
        ctrl.m_bActiv = activ;
        const QImage image = PaintedPixels(&ctrl);
        const QRgb text = activ ? qRgb(0, 255, 0) : Rgb(KitColor(8));
        int textPixels = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                textPixels += Near(image.pixel(x, y), text, 8);
        EXPECT_GT(textPixels, 4) << activ;
        EXPECT_TRUE(Near(image.pixel(1, 0), Rgb(KitColor(6)), 8));
    }
}

TEST(DravikPresetModeCtrl, KeepsItsEditModeRulesWithoutAShow)
{
    UseTestSkin(1);
    // The kind of software must not be left over from an Orbena show, or the click below would be
    // judged by the activ condition instead of the edit mode.
    ASSERT_NE(GetSoftwareType(), SOFT_ORBENA);
    CPresetModeCtrl ctrl;
    ctrl.resize(60, 22);
    QSignalSpy spy(&ctrl, &CPresetModeCtrl::modeChanged);
    QTest::mouseClick(&ctrl, Qt::LeftButton);
    // Without a show the edit mode is 3: off goes live.
    EXPECT_EQ(ctrl.m_nMode, CPresetModeCtrl::NextMode(3, CPresetModeCtrl::MODE_OFF, Qt::LeftButton));
    EXPECT_EQ(spy.count(), 1);
    // No CActivShow cleans up here, so the skin pointer is cleared by hand.
    pSkinManager = nullptr;
}
