// The shared BPM controls under both program kinds: the margins, the on/off button that
// Orbena holds back until beat input is there, and taps that take no time.

#include <QLayout>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "frame/IniFile.h"
#include "frame/OBClock.h"
#include "links/BeatDetector.h"
#include "support/ProfileKit.h"
#include "support/windows/PaintKit.h"
#include "support/windows/RecordingTriggerHost.h"
#include "support/windows/SkinKit.h"
#include "widgets/BPMPanel.h"
#include "support/windows/LookKit.h"

namespace {

struct Case {
    eSoftwareType kind;
    int margin;
    // On/off presses with no hook, a hook answering no, and one answering yes: toggles?
    bool noHook, hookNo, hookYes;
};

class BPMPanelKinds : public ::testing::TestWithParam<Case>
{
protected:
    BPMPanelKinds() : kind(GetParam().kind) { UseTestSkin(1); }

    ScopedSoftwareType kind;
    CVirtualClock clock{5000};
    CScopedOBClock scopedClock{&clock};
    CRecordingTriggerHost host;
    CIniFile ini{"BPMPanelTest"};
    CBeatDetector detector;
};

bool PressToggles(CBPMPanel& panel, CIniFile& ini)
{
    const bool before = ini.m_bBpmOn;
    QTest::mouseClick(panel.OnOffButton(), Qt::LeftButton);
    return ini.m_bBpmOn != before;
}

} // namespace

TEST_P(BPMPanelKinds, MarginsOnOffAndTapsAtOneInstant)
{
    const Case& c = GetParam();
    CBPMPanel panel(ini, detector, nullptr);
    panel.show();
    panel.Update();
    panel.resize(360, 260);
    SaveLook(Grabbed(&panel), QStringLiteral("presets_bpm_panel_%1").arg(c.kind));
    for (int i = 0; i < panel.layout()->count(); i++) {
        const QMargins m = panel.layout()->itemAt(i)->layout()->contentsMargins();
        EXPECT_EQ(m.left(), c.margin) << i;
        EXPECT_EQ(m.right(), c.margin) << i;
    }

    EXPECT_EQ(PressToggles(panel, ini), c.noHook);
    panel.beatInputAvailable = [] { return false; };
    EXPECT_EQ(PressToggles(panel, ini), c.hookNo);
    panel.beatInputAvailable = [] { return true; };
    EXPECT_EQ(PressToggles(panel, ini), c.hookYes);

    // Four taps within one instant give no tempo; the count starts again.
    ini.m_iBpmSource = CBPMPanel::SOURCE_MANUAL;
    ini.m_iManualBpm = 120;
    panel.Update();
    int refreshed = 0;
    panel.updateManualFrequency = [&](bool) { ++refreshed; };
    for (int i = 0; i < 4; i++)
        QTest::mouseClick(panel.TapButton(), Qt::LeftButton);
    EXPECT_EQ(ini.m_iManualBpm, 120);
    EXPECT_EQ(refreshed, 0);
    EXPECT_EQ(panel.TapCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BPMPanelKinds,
                         ::testing::Values(Case{SOFT_DRAVIK, 10, true, true, true},
                                           Case{SOFT_ORBENA, 6, false, false, true}));
