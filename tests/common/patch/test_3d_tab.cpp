// The profile editor's 3D tab: rows by fixture type and 3D object, the beam-number boxes,
// default sizes and amplitudes, times kept as stored, the colour swatches, the picture
// browser and the animated viewer. A temporary working folder holds "System/3D/".

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QImage>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "fixtures/OBMode.h"
#include "fixtures/OBPreset.h"
#include "patch/ColorViewer.h"
#include "patch/GoboParamsWnd.h"
#include "patch/ProfilePresetCtrl.h"
#include "patch/ThreeDParamsWnd.h"
#include "patch/PatchTab.h"
#include "patch/ThreeDBrowser.h"
#include "patch/ThreeDTab.h"
#include "patch/ThreeDViewer.h"
#include "patch/TimeEdit.h"
#include "support/ProfileKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/SkinKit.h"
#include "widgets/OBSlider.h"

namespace {

// Each test gets its own temporary working folder with picture strips, a profile published through
// the global pEditProfile, and a tab that is built only when the test calls Make. The tab tests
// load it with SetConfig, ResetProfile or UpdateProfile, read the rows back through its accessors,
// and use GetParams to write the shown values into the profile. The later tests leave the tab out
// and check the parameter panels of single preset rows, where a change in a panel goes straight
// into the preset. Widgets are mostly not shown, so row visibility is read from the tab's own
// queries or from isHidden.
class ThreeDTabTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSkin(1);
        ASSERT_TRUE(folder.isValid());
        // The current directory belongs to the whole process, so the old one is kept for TearDown.
        // The relative "System/3D/..." paths resolve against the new one.
        oldDir = QDir::currentPath();
        QDir::setCurrent(folder.path());
        // BrowserAndViewer counts on these names: exactly one strip in SCAN and two in MH. Another
        // strip in either folder changes its expected counts.
        for (const char* path : {"System/3D/LED/LED1.png", "System/3D/LED/LED5.png", "System/3D/MH/MH1.png",
                                 "System/3D/MH/MH7.png", "System/3D/SCAN/SCAN1.png", "System/3D/OTHER/OTHER4.png",
                                 "System/3D/TRAD/TRAD1.png", "System/3D/LASER/LASER1.png"})
            Strip(QString::fromLatin1(path));
        pEditProfile = &profile;
    }
    void TearDown() override
    {
        // The global points at a member of this fixture and would dangle once the test object is
        // gone.
        pEditProfile = nullptr;
        tab.reset();
        // The folder is left before its QTemporaryDir member is destroyed, since some platforms
        // refuse to remove a directory that is still the current one.
        QDir::setCurrent(oldDir);
    }
    // A strip of 15 frames, frame n filled with grey n × 10.
    static void Strip(const QString& path)
    {
        // QImage::save creates no directories, so the parents are made first.
        QDir().mkpath(QFileInfo(path).path());
        // 15 frames of 128 pixels side by side make a strip of 1920 × 128.
        QImage strip(128 * 15, 128, QImage::Format_RGB32);
        for (int f = 0; f < 15; ++f)
            for (int y = 0; y < 128; ++y)
                for (int x = 0; x < 128; ++x)
                    strip.setPixel(f * 128 + x, y, qRgb(f * 10, f * 10, f * 10));
        // Frame f starts at x = f × 128: frame 1 covers columns 128 to 255 and has grey 10, so one
        // pixel of a painted frame tells which frame it is.
        strip.save(path);
    }
    // Builds a new tab and hands out a reference that holds until the next Make or TearDown. A tab
    // from an earlier call is destroyed.
    C3DTab& Make()
    {
        tab = std::make_unique<C3DTab>();
        return *tab;
    }

    QTemporaryDir folder;
    QString oldDir;
    CFixtureProfile profile;
    // Declared after the profile, so that even without TearDown the tab would be destroyed before
    // the profile it edits.
    std::unique_ptr<C3DTab> tab;
};

QStringList Items(QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

}  // namespace

TEST_F(ThreeDTabTest, LedRows)
{
    C3DTab& t = Make();
    t.ResetProfile();
    // After a reset the LED shows its first picture with the size boxes and no beam rows. The loop
    // below, with a 3D object set, expects the beam rows instead.
    EXPECT_EQ(t.Viewer()->GetPicture(), "System/3D/LED/LED1.png");
    EXPECT_FALSE(t.BeamOpeningShown());
    EXPECT_TRUE(t.SizesShown());
    EXPECT_FALSE(t.BeamNumberShown());
    EXPECT_FALSE(t.PanTiltShown());
    EXPECT_EQ(QList<int>({t.SizeSpin(0)->value(), t.SizeSpin(1)->value(), t.SizeSpin(2)->value()}),
              QList<int>({38, 38, 7}));
    EXPECT_EQ(t.DimensionsLabel()->text(), "Dimensions (W x H x D cm) :");

    struct Case {
        int stored;
        QString selected;
    };
    // The box offers 12 entries. A stored 8 is among them, while 20 lies above and -3 below the
    // list, and both fall back to "1".
    for (const Case& c : {Case{8, "8"}, Case{20, "1"}, Case{-3, "1"}}) {
        profile.beamNumber = c.stored;
        // The picture is given without "System/3D/" here, yet the viewer must report the full
        // path. Other tests pass the full path, so both forms have to be accepted.
        t.SetConfig(C3DTab::TYPE_LED, true, "LED/LED5.png");
        EXPECT_EQ(t.Viewer()->GetPicture(), "System/3D/LED/LED5.png");
        EXPECT_TRUE(t.BeamOpeningShown());
        EXPECT_TRUE(t.BeamNumberShown());
        EXPECT_FALSE(t.BoxYShown());
        EXPECT_EQ(t.BoxX()->count(), 12);
        EXPECT_EQ(t.BoxX()->currentText(), c.selected) << c.stored;
    }
}

TEST_F(ThreeDTabTest, MovingHeadsScansAndOthers)
{
    C3DTab& t = Make();
    // The two numbers differ on purpose: with equal values, X and Y boxes filled the wrong way
    // round would go unnoticed.
    profile.beamNumber = 4;
    profile.beamNumberY = 6;
    t.SetConfig(C3DTab::TYPE_MH, true, "System/3D/MH/MH7.png");
    EXPECT_EQ(Items(t.BoxX()), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_TRUE(t.BoxYShown());
    EXPECT_EQ(t.BoxX()->currentText(), "4");
    EXPECT_EQ(t.BoxY()->currentText(), "6");
    EXPECT_TRUE(t.SizeClassShown());
    // The tab is never shown in this test, so isVisible would be false for the button in any case.
    // isHidden tells the button's own state.
    EXPECT_FALSE(t.SizeClass(1)->isHidden());
    EXPECT_EQ(t.PanSpin()->value(), 540);

    // The same tab is switched from type to type, so each step also checks that the rows and
    // defaults of the type before it are replaced, such as pan 540 by 180.
    t.SetConfig(C3DTab::TYPE_SCAN, true, QString());
    EXPECT_EQ(t.PanSpin()->value(), 180);
    EXPECT_EQ(t.TiltSpin()->value(), 120);
    EXPECT_TRUE(t.SizeClass(0)->isChecked());
    EXPECT_TRUE(t.SizeClassShown());
    EXPECT_TRUE(t.SizeClass(1)->isHidden());
    EXPECT_TRUE(t.PanTiltShown());

    t.SetConfig(C3DTab::TYPE_OTHER, true, "System/3D/OTHER/OTHER4.png");
    EXPECT_FALSE(t.IntensityShown());
    EXPECT_TRUE(t.SizesShown());
    // The third size follows the type as well: 50 here against 7 for the LED after a reset.
    EXPECT_EQ(t.SizeSpin(2)->value(), 50);
    t.SetConfig(C3DTab::TYPE_LASER, false, QString());
    EXPECT_TRUE(t.ColorShown());
    // isVisibleTo asks whether the button would appear if the tab were shown, so a hidden parent
    // in between counts too.
    EXPECT_FALSE(t.SizeClass(1)->isVisibleTo(&t));
}

TEST_F(ThreeDTabTest, ValuesGoBackAsStored)
{
    C3DTab& t = Make();
    struct Case {
        int dim;
        int shownClass;
    };
    // Stored sizes 0 and 1 check the class of the same number. A stored 7 checks class 2.
    for (const Case& c : {Case{1, 1}, Case{7, 2}, Case{0, 0}}) {
        profile.dim = c.dim;
        t.UpdateProfile();
        EXPECT_TRUE(t.SizeClass(c.shownClass)->isChecked()) << c.dim;
    }
    profile.fixtType = C3DTab::TYPE_MH;
    profile.object3D = "System/3D/MH/MH1.png";
    profile.timePan = 5432;
    profile.timeTilt = 65432;
    profile.panTiltRot = true;
    profile.beamColor = QColor(12, 34, 56);
    t.UpdateProfile();
    EXPECT_EQ(t.PanTime()->time(), QTime(0, 0, 5, 432));
    // 65432 ms is 1 min 5 s 432. The editor shows seconds and milliseconds without the minute, so
    // it looks the same as the pan time of 5432 ms.
    EXPECT_EQ(t.TiltTime()->time(), QTime(0, 0, 5, 432));
    EXPECT_TRUE(t.Rotation(1)->isChecked());
    // The stored colour matches no swatch, so swatch 0 is selected. Unlike an untouched time, the
    // colour is not kept: GetParams below replaces it with the swatch's green.
    EXPECT_EQ(t.Colors()->Selected(), 0);
    t.GetParams();
    EXPECT_EQ(profile.timePan, 5432);
    EXPECT_EQ(profile.timeTilt, 65432);     // untouched: kept, minutes included
    EXPECT_TRUE(profile.panTiltRot);
    EXPECT_EQ(profile.beamColor, QColor(Qt::green));
    EXPECT_EQ(profile.object3D, "System/3D/MH/MH1.png");
    // Once edited, the editor's time is stored.
    t.TiltTime()->setTime(QTime(0, 0, 2, 0));
    t.GetParams();
    // An edit replaces the whole value: 2 s is stored as 2000 ms and the minute of the old 65432
    // is gone. Setting the time from code counts as an edit.
    EXPECT_EQ(profile.timeTilt, 2000);
}

TEST_F(ThreeDTabTest, BrowserAndViewer)
{
    {
        C3DBrowser one("System/3D/SCAN");
        EXPECT_EQ(one.Count(), 1);
    }
    // With MH1 and MH7 from SetUp this makes four pictures. They are listed by name as MH1, MH2,
    // MH3, MH7, which is why the click on viewer 2 below returns MH3.
    for (const char* extra : {"System/3D/MH/MH2.png", "System/3D/MH/MH3.png"})
        Strip(QString::fromLatin1(extra));
    C3DBrowser four("System/3D/MH");
    ASSERT_EQ(four.Count(), 4);
    EXPECT_EQ(four.size(), QSize(424, 286));
    four.show();
    // The positions compared next are settled only after the shown dialog has handled its layout
    // events.
    QCoreApplication::processEvents();
    // Three pictures fit in a row, so the fourth wraps: same x as the first, but further down.
    EXPECT_EQ(four.Viewers().at(3)->pos().x(), four.Viewers().at(0)->pos().x());
    EXPECT_GT(four.Viewers().at(3)->pos().y(), four.Viewers().at(0)->pos().y());
    QTest::mouseClick(four.Viewers().at(2), Qt::LeftButton);
    EXPECT_EQ(four.result(), QDialog::Accepted);
    EXPECT_EQ(four.Get3DObject(), "System/3D/MH/MH3.png");

    C3DViewer viewer;
    viewer.SetPicture("System/3D/MH/MH1.png");
    EXPECT_TRUE(viewer.IsAnimating());
    // The viewer starts at frame 0 and wraps after 15 frames, so 16 ticks end at 16 mod 15 = 1,
    // whose grey is 10.
    for (int i = 0; i < 16; ++i)
        viewer.OnTimer();
    EXPECT_EQ(viewer.Frame(), 1);
    EXPECT_EQ(viewer.grab().toImage().pixel(64, 64), qRgb(10, 10, 10));
    // A missing file must also drop the old picture: the timer stops and the viewer paints black
    // instead of the last frame.
    viewer.SetPicture("System/3D/MH/none.png");
    EXPECT_FALSE(viewer.IsAnimating());
    EXPECT_EQ(viewer.grab().toImage().pixel(64, 64), qRgb(0, 0, 0));
}

// The tab for an LED, a moving head and a scan, and the browser. OB_PICTURES_DIR keeps them.
TEST_F(ThreeDTabTest, LooksAsDrawn)
{
    C3DTab& t = Make();
    t.resize(720, 300);
    t.show();
    CPlaceholderScan scan;
    struct Look {
        int type;
        const char* picture;
        const char* name;
    };
    for (const Look& l : {Look{0, "System/3D/LED/LED5.png", "3D tab led"}, Look{3, "System/3D/MH/MH7.png", "3D tab moving head"},
                          Look{2, "", "3D tab scan"}}) {
        t.SetConfig(l.type, true, QString::fromLatin1(l.picture));
        // Lets the rows that SetConfig has just shown or hidden take their places before the grab.
        QCoreApplication::processEvents();
        scan.Widget(&t, QString::fromLatin1(l.name));
    }
    C3DBrowser browser("System/3D/LED");
    browser.show();
    scan.Widget(&browser, "3D browser");
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}

namespace {

// A preset row as the channel editor's 3D display shows it.
struct SPresetRow {
    SPresetRow(obPresetType type, int min, int max)
    {
        channel.type = CHANNEL_GOBO_WHEEL;
        preset = AddTestPreset(&channel, type, 0, 100);
        // The parameters are set before the row is built, because the row fills its lists from the
        // preset on construction.
        preset->paramMin = min;
        preset->paramMax = max;
        row = std::make_unique<CProfilePresetCtrl>(preset, &channel, QPixmap(), true, nullptr);
    }
    COBChannel channel;
    COBPreset* preset;
    std::unique_ptr<CProfilePresetCtrl> row;
};

}  // namespace

TEST_F(ThreeDTabTest, PresetParameterLists)
{
    struct Case {
        obPresetType type;
        int min, max;
        QString shownMin, shownMax;
        QString choose;     // entry chosen as maximum
        int stored;
    };
    // Hz values are stored in tenths, so 250 shows as "25 Hz" and "12 Hz" stores 120. Degrees and
    // percent are stored as they read. The dimmer's 52 has no entry of its own and shows as "50
    // %".
    for (const Case& c : {Case{PRESET_STROBE, 0, 250, "0 Hz", "25 Hz", "12 Hz", 120},
                          Case{PRESET_GOBO_INDEX, 0, 720, "0 d", "720 d", "90 d", 90},
                          Case{PRESET_ZOOM, 0, 75, "0 d", "75 d", "30 d", 30},
                          Case{PRESET_DIMMER, 50, 52, "50 %", "50 %", "95 %", 95},
                          Case{PRESET_GOBO_ROT, 0, 25, "0 Hz", "2.5 Hz", "0.1 Hz", 1}}) {
        SPresetRow r(c.type, c.min, c.max);
        C3DParamsWnd* panel = r.row->ParamsPanel();
        ASSERT_NE(panel, nullptr) << c.type;
        EXPECT_EQ(panel->MinCombo()->currentText(), c.shownMin) << c.type;
        EXPECT_EQ(panel->MaxCombo()->currentText(), c.shownMax) << c.type;
        EXPECT_EQ(r.preset->paramMax, c.max) << "a refill writes nothing";
        // On a list that cannot be typed into, setCurrentText works only if the entry exists, so
        // this also proves that the text is in the list.
        panel->MaxCombo()->setCurrentText(c.choose);
        EXPECT_EQ(r.preset->paramMax, c.stored) << c.type;
        EXPECT_EQ(r.preset->paramMin, c.min);
    }
    // Beyond the list: no entry, the value untouched.
    SPresetRow far(PRESET_GOBO_ROT, 0, 400);
    // Read in tenths, 400 would be 40 Hz. Choosing the nearest entry here would look like a valid
    // setting that nobody made.
    EXPECT_EQ(far.row->ParamsPanel()->MaxCombo()->currentIndex(), -1);
    EXPECT_EQ(far.preset->paramMax, 400);
    // The rows tested here carry one of two panels: the gobo panel for gobo and prism presets, the
    // 3D panel for the others. The accessor of the absent one returns null.
    EXPECT_EQ(far.row->GoboPanel(), nullptr);
}

TEST_F(ThreeDTabTest, SpeedPresetTimes)
{
    SPresetRow r(PRESET_SPEED, 1000, 65000);
    C3DParamsWnd* panel = r.row->ParamsPanel();
    EXPECT_EQ(panel->MinLabel()->text(), "Time :");
    EXPECT_EQ(panel->MaxLabel()->text(), "Time :");
    EXPECT_EQ(panel->MinTime()->time(), QTime(0, 0, 1, 0));
    // 65000 ms is 1 min 5 s, and taking off the 60 seconds leaves the 5 s that the editor shows.
    EXPECT_EQ(panel->MaxTime()->time(), QTime(0, 1, 5, 0).addSecs(-60));
    EXPECT_TRUE(panel->TargetShown());
    // The maximum edited by the user to 2 s 500: stored; the minimum stays as it was.
    panel->MaxTime()->SecondsBox()->setValue(2);
    panel->MaxTime()->MillisecondsBox()->setValue(500);
    // Each box writes on its own change, and the two together give 2 × 1000 + 500 = 2500.
    EXPECT_EQ(r.preset->paramMax, 2500);
    EXPECT_EQ(r.preset->paramMin, 1000);
    SPresetRow untouched(PRESET_SPEED, 1000, 65000);
    // Building the panel alone must not write back the 5 s it shows, or the stored minute would be
    // lost.
    EXPECT_EQ(untouched.preset->paramMax, 65000);
}

TEST_F(ThreeDTabTest, GoboPanel)
{
    SPresetRow r(PRESET_GOBO, 0, 0);
    CGoboParamsWnd* panel = r.row->GoboPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(r.row->ParamsPanel(), nullptr);
    EXPECT_TRUE(panel->Shake()->isEnabled());
    EXPECT_FALSE(panel->MinCombo()->isEnabled());

    // The first click turns the function on and fills the lists, with clockwise as the starting
    // direction.
    QTest::mouseClick(panel->Rotary(), Qt::LeftButton);
    EXPECT_EQ(r.preset->function, 1);
    EXPECT_TRUE(panel->CW()->isChecked());
    // 0 to 5 Hz in steps of 0.1 makes 51 entries, so the entry's index is also the stored value:
    // entry 30 is 3 Hz and stores 30.
    EXPECT_EQ(panel->MaxCombo()->count(), 51);
    EXPECT_EQ(panel->MaxCombo()->itemText(50), "5 Hz");
    EXPECT_EQ(panel->MinLabel()->text(), "Freq :");
    QTest::mouseClick(panel->CCW(), Qt::LeftButton);
    EXPECT_FALSE(panel->CW()->isChecked());
    EXPECT_EQ(r.preset->rotationEffect, 1);
    panel->MaxCombo()->setCurrentIndex(30);
    EXPECT_EQ(r.preset->paramMax, 30);

    QTest::mouseClick(panel->Index(), Qt::LeftButton);
    EXPECT_EQ(r.preset->function, 2);
    EXPECT_FALSE(panel->Rotary()->isChecked());
    EXPECT_EQ(panel->MaxCombo()->currentText(), "30 d");     // the stored 30 is not converted
    panel->MaxCombo()->setCurrentText("90 d");
    EXPECT_EQ(r.preset->paramMax, 90);

    // A second click on the checked button switches the function off, which empties the lists and
    // disables the direction buttons.
    QTest::mouseClick(panel->Index(), Qt::LeftButton);
    EXPECT_EQ(r.preset->function, 0);
    EXPECT_EQ(panel->MaxCombo()->count(), 0);
    EXPECT_FALSE(panel->MaxCombo()->isEnabled());
    EXPECT_FALSE(panel->CW()->isEnabled());
    EXPECT_FALSE(panel->CCW()->isEnabled());

    SPresetRow prism(PRESET_PRISM, 0, 0);
    EXPECT_FALSE(prism.row->GoboPanel()->Shake()->isEnabled());
}

TEST_F(ThreeDTabTest, PresetTargets)
{
    {
        SPresetRow alone(PRESET_COLOR_WHEEL_ROT, 0, 10);
        // The mode has no channels yet, so the list holds just the empty entry.
        EXPECT_EQ(alone.row->ParamsPanel()->TargetCombo()->count(), 1);
    }
    COBMode* mode = profile.modes[0];
    for (obChannelType t : {CHANNEL_PAN, CHANNEL_TILT, CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE, CHANNEL_DIMMER,
                            CHANNEL_SATURATION, CHANNEL_SPEED})
        AddTestChannel(mode, t);
    mode->channels[5]->name = "Dim";
    // The row is built after the channels are added and named, because its target list is filled
    // from the edited profile's mode.
    SPresetRow r(PRESET_COLOR_WHEEL_ROT, 0, 10);
    QComboBox* targets = r.row->ParamsPanel()->TargetCombo();
    QStringList texts;
    for (int i = 0; i < targets->count(); ++i)
        texts << targets->itemText(i);
    // Pan and tilt share one entry, as do red, green and blue, so eight channels give five entries
    // after the empty one.
    EXPECT_EQ(texts, QStringList({"", "Pan / Tilt", "RGB", "Dim", mode->channels[6]->name, mode->channels[7]->name}));
    targets->setCurrentIndex(2);
    // targetIndex is a channel index, not a list row. A group stands for its first channel, here
    // red at index 2, which happens to equal the row of "RGB".
    EXPECT_EQ(r.preset->targetIndex, 2);
    EXPECT_EQ(r.preset->target, mode->channels[2]);
}

// The gobo panel of a Gobo preset and the 3D panel of a Strobe preset. OB_PICTURES_DIR keeps them.
TEST_F(ThreeDTabTest, PresetPanelsLook)
{
    SPresetRow gobo(PRESET_GOBO, 10, 40);
    gobo.preset->function = 1;
    // The function was changed after the row was built, so the panel has to be refreshed by hand.
    gobo.row->GoboPanel()->UpdateParams(gobo.preset);
    SPresetRow strobe(PRESET_STROBE, 0, 250);
    CPlaceholderScan scan;
    gobo.row->GoboPanel()->show();
    strobe.row->ParamsPanel()->show();
    scan.Widget(gobo.row->GoboPanel(), "gobo panel");
    scan.Widget(strobe.row->ParamsPanel(), "3D panel strobe");
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}
