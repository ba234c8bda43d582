// The profile editor's 3D tab: rows by fixture type and 3D object, the beam-number boxes,
// default sizes and amplitudes, times kept as stored, the colour swatches, the picture
// browser and the animated viewer. A temporary working folder holds "System/3D/".

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "fixtures/FixtureProfile.h"
#include "patch/ColorViewer.h"
#include "patch/PatchTab.h"
#include "patch/ThreeDBrowser.h"
#include "patch/ThreeDTab.h"
#include "patch/ThreeDViewer.h"
#include "patch/TimeEdit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/SkinKit.h"
#include "widgets/OBSlider.h"

namespace {

class ThreeDTabTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSkin(1);
        ASSERT_TRUE(folder.isValid());
        oldDir = QDir::currentPath();
        QDir::setCurrent(folder.path());
        for (const char* path : {"System/3D/LED/LED1.png", "System/3D/LED/LED5.png", "System/3D/MH/MH1.png",
                                 "System/3D/MH/MH7.png", "System/3D/SCAN/SCAN1.png", "System/3D/OTHER/OTHER4.png",
                                 "System/3D/TRAD/TRAD1.png", "System/3D/LASER/LASER1.png"})
            Strip(QString::fromLatin1(path));
        pEditProfile = &profile;
    }
    void TearDown() override
    {
        pEditProfile = nullptr;
        tab.reset();
        QDir::setCurrent(oldDir);
    }
    // A strip of 15 frames, frame n filled with grey n × 10.
    static void Strip(const QString& path)
    {
        QDir().mkpath(QFileInfo(path).path());
        QImage strip(128 * 15, 128, QImage::Format_RGB32);
        for (int f = 0; f < 15; ++f)
            for (int y = 0; y < 128; ++y)
                for (int x = 0; x < 128; ++x)
                    strip.setPixel(f * 128 + x, y, qRgb(f * 10, f * 10, f * 10));
        strip.save(path);
    }
    C3DTab& Make()
    {
        tab = std::make_unique<C3DTab>();
        return *tab;
    }

    QTemporaryDir folder;
    QString oldDir;
    CFixtureProfile profile;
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
    for (const Case& c : {Case{8, "8"}, Case{20, "1"}, Case{-3, "1"}}) {
        profile.beamNumber = c.stored;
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
    profile.beamNumber = 4;
    profile.beamNumberY = 6;
    t.SetConfig(C3DTab::TYPE_MH, true, "System/3D/MH/MH7.png");
    EXPECT_EQ(Items(t.BoxX()), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_TRUE(t.BoxYShown());
    EXPECT_EQ(t.BoxX()->currentText(), "4");
    EXPECT_EQ(t.BoxY()->currentText(), "6");
    EXPECT_TRUE(t.SizeClassShown());
    EXPECT_FALSE(t.SizeClass(1)->isHidden());
    EXPECT_EQ(t.PanSpin()->value(), 540);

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
    EXPECT_EQ(t.SizeSpin(2)->value(), 50);
    t.SetConfig(C3DTab::TYPE_LASER, false, QString());
    EXPECT_TRUE(t.ColorShown());
    EXPECT_FALSE(t.SizeClass(1)->isVisibleTo(&t));
}

TEST_F(ThreeDTabTest, ValuesGoBackAsStored)
{
    C3DTab& t = Make();
    struct Case {
        int dim;
        int shownClass;
    };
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
    EXPECT_EQ(t.TiltTime()->time(), QTime(0, 0, 5, 432));
    EXPECT_TRUE(t.Rotation(1)->isChecked());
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
    EXPECT_EQ(profile.timeTilt, 2000);
}

TEST_F(ThreeDTabTest, BrowserAndViewer)
{
    {
        C3DBrowser one("System/3D/SCAN");
        EXPECT_EQ(one.Count(), 1);
    }
    for (const char* extra : {"System/3D/MH/MH2.png", "System/3D/MH/MH3.png"})
        Strip(QString::fromLatin1(extra));
    C3DBrowser four("System/3D/MH");
    ASSERT_EQ(four.Count(), 4);
    EXPECT_EQ(four.size(), QSize(424, 286));
    four.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(four.Viewers().at(3)->pos().x(), four.Viewers().at(0)->pos().x());
    EXPECT_GT(four.Viewers().at(3)->pos().y(), four.Viewers().at(0)->pos().y());
    QTest::mouseClick(four.Viewers().at(2), Qt::LeftButton);
    EXPECT_EQ(four.result(), QDialog::Accepted);
    EXPECT_EQ(four.Get3DObject(), "System/3D/MH/MH3.png");

    C3DViewer viewer;
    viewer.SetPicture("System/3D/MH/MH1.png");
    EXPECT_TRUE(viewer.IsAnimating());
    for (int i = 0; i < 16; ++i)
        viewer.OnTimer();
    EXPECT_EQ(viewer.Frame(), 1);
    EXPECT_EQ(viewer.grab().toImage().pixel(64, 64), qRgb(10, 10, 10));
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
        QCoreApplication::processEvents();
        scan.Widget(&t, QString::fromLatin1(l.name));
    }
    C3DBrowser browser("System/3D/LED");
    browser.show();
    scan.Widget(&browser, "3D browser");
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}
