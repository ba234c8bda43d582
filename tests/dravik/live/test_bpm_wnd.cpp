// The BPM window on its settings: the tempo tapped four times on the injected clock, the
// source rules (slider, box, beat button), threshold and gain, on/off, binding learn and
// closing, and what it looks like with each source.

#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "frame/OBClock.h"
#include "links/BeatDetector.h"
#include "live/BPMWnd.h"
#include "options/DravikIniFile.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/RecordingTriggerHost.h"
#include "support/windows/SkinKit.h"
#include "widgets/BeatFrequencyCtrl.h"
#include "widgets/HSlider.h"
#include "widgets/OBSlider.h"
#include "widgets/SoundLevelCtrl.h"

namespace {

class CBpmHost : public CRecordingTriggerHost
{
public:
    void UpdateBPM() override { log << "update bpm"; }
};

class BPMWndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSkin(1);
        const char* names[4] = {"on/off", "tap", "beat", "frequency"};
        for (int i = 0; i < 4; i++)
            host.NameTrigger(ini.m_bpmTriggers[i], names[i]);
        ini.m_iBpmLow = 0;
        ini.m_iBpmHigh = 200;
        wnd = std::make_unique<CBPMWnd>(ini, detector, nullptr);
        // What the main window does with a new manual tempo.
        wnd->updateManualFrequency = [this](bool slider) {
            log << QStringLiteral("manual %1 %2").arg(ini.m_iManualBpm).arg(slider);
            wnd->RefreshFrequency(ini.m_iManualBpm);
            if (slider)
                wnd->ShowFrequency(ini.m_iManualBpm);
        };
        wnd->newBeat = [this] { log << "beat"; };
        wnd->Show(QRect());
        wnd->Update();
        host.Take();
        log.clear();
    }
    void Tap(qint64 afterMs)
    {
        clock.AdvanceMs(afterMs);
        QTest::mouseClick(wnd->TapButton(), Qt::LeftButton);
    }

    CVirtualClock clock{1000};
    CScopedOBClock scopedClock{&clock};
    CBpmHost host;
    CDravikIniFile ini;
    CBeatDetector detector;
    std::unique_ptr<CBPMWnd> wnd;
    QStringList log;
};

TEST_F(BPMWndTest, TapTempo)
{
    ini.m_iBpmSource = CBPMWnd::SOURCE_MANUAL;
    wnd->Update();
    const struct {
        QList<int> intervals;
        int bpm;
    } cases[] = {
        {{500, 500, 500}, 120}, {{400, 500, 600}, 120}, {{333, 333, 334}, 180}, {{10000, 10000, 10000}, 6},
        {{0, 0, 0}, 77},  // no tempo from a sum of 0: the one before stays
    };
    for (const auto& c : cases) {
        ini.m_iManualBpm = 77;
        Tap(1000);
        EXPECT_EQ(wnd->TapButton()->text(), "Beat X3");
        QStringList labels;
        for (int ms : c.intervals) {
            Tap(ms);
            labels << wnd->TapButton()->text();
        }
        EXPECT_EQ(labels, QStringList({"Beat X2", "Beat X1", "Beat X4"}));
        EXPECT_EQ(ini.m_iManualBpm, c.bpm) << c.intervals[0];
        EXPECT_EQ(wnd->TapCount(), 0);
    }
    // The fifth tap starts a new count, whatever the time since the fourth.
    EXPECT_EQ(host.Take().count(QStringLiteral("out tap 1")), 20);
    Tap(50);
    EXPECT_EQ(wnd->TapCount(), 1);
}

TEST_F(BPMWndTest, SourceRules)
{
    // Opening on manual beats while the box shows another tempo: manual frequency.
    ini.m_iBpmSource = CBPMWnd::SOURCE_MANUAL_BEATS;
    ini.m_iManualBpm = 95;
    wnd->FrequencyBox()->Refresh(60);
    wnd->Update();
    EXPECT_EQ(ini.m_iBpmSource, CBPMWnd::SOURCE_MANUAL);
    EXPECT_TRUE(wnd->SourceRadio(2)->isChecked());
    EXPECT_EQ(wnd->FrequencySlider()->m_nValue, 95);

    // The beat button: manual beats and one beat; the slider back to the frequency.
    QTest::mouseClick(wnd->BeatButton(), Qt::LeftButton);
    EXPECT_EQ(ini.m_iBpmSource, CBPMWnd::SOURCE_MANUAL_BEATS);
    EXPECT_EQ(log.count("beat"), 1);
    wnd->SetFrequency(130);
    EXPECT_EQ(ini.m_iBpmSource, CBPMWnd::SOURCE_MANUAL);
    EXPECT_EQ(ini.m_iManualBpm, 130);
    EXPECT_TRUE(host.Take().contains("out frequency 130 0..200"));

    // A tapped tempo the box cannot show is stored as the box shows it.
    for (int i = 0; i < 4; i++)
        Tap(50);
    EXPECT_EQ(ini.m_iManualBpm, 999);
    EXPECT_EQ(wnd->FrequencyBox()->value(), 999);
    EXPECT_EQ(wnd->FrequencySlider()->m_nValue, 200);

    // Threshold and gain go to the detector and the settings.
    ini.m_iBpmSource = CBPMWnd::SOURCE_AUTO;
    wnd->Update();
    EXPECT_FALSE(wnd->TapButton()->isEnabled());
    EXPECT_FALSE(wnd->FrequencySlider()->isEnabled());
    QTest::mousePress(wnd->SourceRadio(1), Qt::LeftButton);
    EXPECT_EQ(ini.m_iBpmSource, CBPMWnd::SOURCE_THRESHOLD);
    EXPECT_TRUE(wnd->LevelMeter()->IsThresholdShown());
    emit wnd->LevelMeter()->thresholdChanged(0.456);
    EXPECT_EQ(ini.m_iBpmThreshold, 45);
    EXPECT_DOUBLE_EQ(detector.GetThresholdLevel(), 0.456);
    wnd->GainSlider()->setValue(-4);
    EXPECT_EQ(ini.m_iSoundLevel, -4);
    EXPECT_EQ(detector.GetSoundLevel(), -4);
    QTest::mousePress(wnd->SourceRadio(2), Qt::LeftButton);
    EXPECT_EQ(ini.m_iBpmSource, CBPMWnd::SOURCE_MANUAL);
    EXPECT_FALSE(wnd->LevelMeter()->IsThresholdShown());
    EXPECT_TRUE(wnd->TapButton()->isEnabled());
    EXPECT_EQ(host.Take().count("update bpm"), 2);
}

TEST_F(BPMWndTest, OnOffLearnAndClose)
{
    ini.m_bBpmOn = false;
    wnd->Update();
    EXPECT_EQ(wnd->OnOffButton()->toolTip(), "OFF");
    QTest::mouseClick(wnd->OnOffButton(), Qt::LeftButton);
    EXPECT_TRUE(ini.m_bBpmOn);
    EXPECT_EQ(wnd->OnOffButton()->toolTip(), "ON");
    EXPECT_EQ(host.Take(), QStringList({"update bpm"}));

    // A press that learns a binding does nothing else.
    ini.m_iBpmSource = CBPMWnd::SOURCE_MANUAL;
    wnd->Update();
    host.Take();
    log.clear();
    host.learn = true;
    for (QPushButton* button : {wnd->TapButton(), wnd->BeatButton(), wnd->OnOffButton()})
        QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(host.Take(), QStringList({"learn tap", "learn beat", "learn on/off"}));
    EXPECT_TRUE(ini.m_bBpmOn);
    EXPECT_EQ(ini.m_iBpmSource, CBPMWnd::SOURCE_MANUAL);
    EXPECT_EQ(wnd->TapCount(), 0);
    EXPECT_TRUE(log.isEmpty());
    host.learn = false;

    QSignalSpy closed(wnd.get(), &CBPMWnd::closed);
    QTest::keyClick(wnd.get(), Qt::Key_Escape);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(wnd->isVisible());
}

TEST_F(BPMWndTest, Look)
{
    ini.m_bBpmOn = true;
    ini.m_iManualBpm = 128;
    const char* names[4] = {"auto", "threshold", "manual", "beats"};
    for (int source = 0; source < 4; source++) {
        ini.m_iBpmSource = source;
        wnd->FrequencyBox()->Refresh(128);
        wnd->Update();
        if (source == CBPMWnd::SOURCE_MANUAL_BEATS)
            QTest::mouseClick(wnd->BeatButton(), Qt::LeftButton);
        if (source == CBPMWnd::SOURCE_THRESHOLD)
            wnd->RefreshLevel(0.7);
        if (source == CBPMWnd::SOURCE_MANUAL)
            Tap(0);
        const QImage grab = wnd->grab().toImage();
        grab.save(qEnvironmentVariable("OB_PICTURES_DIR", QStringLiteral("/tmp")) +
                  QStringLiteral("/bpm_%1.png").arg(names[source]));
        CPlaceholderScan scan;
        scan.Widget(wnd.get(), QStringLiteral("bpm-%1").arg(names[source]));
        EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
    }
    EXPECT_GE(wnd->width(), 340);
    EXPECT_EQ(wnd->windowTitle(), "BPM");
}

} // namespace
