/*
 * Drives the MIDI options page through its widgets and checks what reaches the settings, the MIDI
 * managers and the main window. The fixture installs a logging host, fills the fake ports and
 * builds pages on demand. Each test then changes widgets, usually calls Apply or clicks a button,
 * and compares the settings, the port states or the host's log. Two tests go through the whole
 * options dialog instead, to cover cancelling and the updates it passes on.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "links/BeatDetector.h"
#include "links/MidiInManager.h"
#include "links/MidiOutManager.h"
#include "options/MidiPage.h"
#include "options/OptionsDlg.h"
#include "support/FakeMidi.h"
#include "support/windows/OptionsKit.h"
#include "widgets/OBSlider.h"

namespace {

// A main window with fake MIDI ports and a beat detector that never captures; it logs the
// calls the page makes of it.
class CAudioMainWnd : public IMainWndHost
{
public:
    // Installs itself as the global host and keeps the previous one for the destructor, so nested
    // hosts must be destroyed in reverse order.
    CAudioMainWnd() : m_old(pMainWndHost) { pMainWndHost = this; }
    ~CAudioMainWnd() override { pMainWndHost = m_old; }
    CMidiInManager* GetMidiIn() override { return &midiIn; }
    CMidiOutManager* GetMidiOut() override { return &midiOut; }
    CBeatDetector* GetBeatDetector() override { return &detector; }
    void UpdateBPM() override { log << "UpdateBPM"; }
    void TriggerOut(COBTrigger& trigger, bool on) override
    {
        log << QStringLiteral("TriggerOut %1").arg(on);
    }
    void UpdatePlayStopIcon() override { log << "UpdatePlayStopIcon"; }
    // Logging the manager's frame rate at the moment of the call shows whether a stop or start ran
    // before or after the rate changed.
    void StopMTCOut() override { log << QStringLiteral("StopMTCOut %1").arg(midiOut.GetMTCFrameRate()); }
    void StartMTCOut() override { log << QStringLiteral("StartMTCOut %1").arg(midiOut.GetMTCFrameRate()); }
    bool EditTrigger(COBTrigger& trigger, QWidget*) override
    {
        // The trigger is written only on acceptance, so a refused edit leaves it as it was.
        if (accept)
            trigger.strShortCut = QStringLiteral("B");
        return accept;
    }

    CMidiTestSettings settings;
    // Members are built in declaration order, so the fake system exists before the two managers
    // that receive its address and outlives them.
    CFakeMidiSystem system;
    CMidiInManager midiIn{nullptr, &system};
    CMidiOutManager midiOut{nullptr, &system};
    CBeatDetector detector;
    QStringList log;
    bool accept = true;

private:
    IMainWndHost* m_old;
};

// The host is declared before the page, so the page is destroyed first, while the global host
// still points to a live object.
class MidiPage : public OptionsTest
{
protected:
    MidiPage()
    {
        // The fake ports have to be listed before InitMidi runs; the tests then address them by
        // index, with Keys as input 0 and Pads as input 1.
        host.system.inputs = QStringList{"Keys", "Pads"};
        host.system.outputs = QStringList{"Lights"};
        host.midiIn.InitMidi();
        host.midiOut.InitMidi();
    }
    CMidiPage* NewPage()
    {
        // The new page is built before reset deletes the previous one. The fixture keeps
        // ownership, so a returned pointer is dead after the next call.
        m_page.reset(new CMidiPage(ini, ini.m_bMtcIn, ini.m_bMtcOut, ini.m_iMtcRate));
        return m_page.get();
    }
    static QStringList Names(const QList<QCheckBox*>& boxes)
    {
        QStringList names;
        for (QCheckBox* box : boxes)
            names << box->text();
        return names;
    }

    CAudioMainWnd host;
    std::unique_ptr<CMidiPage> m_page;
};

} // namespace

TEST_F(MidiPage, RefreshFollowsThePortsAndTheNotice)
{
    CMidiPage* page = NewPage();
    EXPECT_EQ(Names(page->m_in.boxes), (QStringList{"Keys", "Pads"}));
    EXPECT_TRUE(page->m_in.pNotice->isHidden());

    host.system.inputs << "Drums";
    // The button on the output side is clicked on purpose: it has to refresh the input list as
    // well.
    QTest::mouseClick(page->m_out.pRefresh, Qt::LeftButton);
    EXPECT_EQ(Names(page->m_in.boxes), (QStringList{"Keys", "Pads", "Drums"}));

    host.system.inputs.clear();
    host.system.outputs.clear();
    QTest::mouseClick(page->m_in.pRefresh, Qt::LeftButton);
    EXPECT_TRUE(page->m_in.boxes.isEmpty());
    // isHidden reports the explicit hidden flag. The page is never shown here, so isVisible would
    // be false in either case.
    EXPECT_FALSE(page->m_in.pNotice->isHidden());
    EXPECT_FALSE(page->m_out.pNotice->isHidden());

    // Only an input comes back, which shows that the two notices are switched independently.
    host.system.inputs << "Keys";
    page->RefreshMidi();
    EXPECT_EQ(Names(page->m_in.boxes), QStringList{"Keys"});
    EXPECT_TRUE(page->m_in.pNotice->isHidden());
    EXPECT_FALSE(page->m_out.pNotice->isHidden());
}

TEST_F(MidiPage, PortThatWillNotOpenIsReportedAndTheRestApplies)
{
    // Pads starts closed and its opening is set to fail, so checking its box makes Apply attempt
    // an open that cannot succeed.
    host.midiIn.SetPortState(1, false);
    host.midiOut.SetPortState(0, false);
    host.system.failOpen.insert("Pads");
    CMidiPage* page = NewPage();
    ASSERT_FALSE(page->m_in.boxes[1]->isChecked());
    page->m_in.boxes[0]->setChecked(false);
    page->m_in.boxes[1]->setChecked(true);
    page->m_out.boxes[0]->setChecked(true);
    page->m_in.pMtc->setChecked(true);
    // The limits are entered the wrong way round: 180 and 60 have to be stored as low 60 and high
    // 180.
    page->m_pFaderMin->setText("180");
    page->m_pFaderMax->setText("60");
    page->Apply();

    EXPECT_EQ(boxes, QStringList{GetOBWord(70) + "|Cannot open midi device(s) :\n- Pads"});
    EXPECT_FALSE(host.midiIn.GetPortState(0));
    EXPECT_FALSE(host.midiIn.GetPortState(1));
    // The box keeps the user's choice even though the port stayed closed, so box and port state
    // may differ after a failed Apply.
    EXPECT_TRUE(page->m_in.boxes[1]->isChecked());
    EXPECT_TRUE(host.midiOut.GetPortState(0));
    EXPECT_TRUE(ini.m_bMtcIn);
    EXPECT_EQ(ini.m_iBpmLow, 60);
    EXPECT_EQ(ini.m_iBpmHigh, 180);
}

TEST_F(MidiPage, FaderFieldsWithoutDigitsGiveZero)
{
    CMidiPage* page = NewPage();
    EXPECT_EQ(page->m_pFaderMax->text(), "200 bpm");
    // An empty field counts as 0 and raises no message, while the untouched "200 bpm" is read as
    // 200 despite its suffix.
    page->m_pFaderMin->clear();
    page->Apply();
    EXPECT_EQ(ini.m_iBpmLow, 0);
    EXPECT_EQ(ini.m_iBpmHigh, 200);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(MidiPage, RateChangeRestartsTheTimeCodeAndOnlyThen)
{
    CMidiPage* page = NewPage();
    // Applying with an unchanged rate must leave the time code running, so the icon update is the
    // sole entry.
    page->Apply();
    EXPECT_EQ(host.log, QStringList{"UpdatePlayStopIcon"});

    host.log.clear();
    page->m_pMtcRate->setCurrentIndex(0);
    page->Apply();
    // The stop still sees 25 and the start already sees 24, so the new rate is set between the two
    // calls.
    EXPECT_EQ(host.log, (QStringList{"UpdatePlayStopIcon", "StopMTCOut 25", "StartMTCOut 24"}));
    EXPECT_EQ(ini.m_iMtcRate, 0);
}

TEST_F(MidiPage, StoredModeThreeShowsManual)
{
    // Modes 2 and 3 share one radio button, and the out-of-range 7 falls back to automatic.
    // Pointers to members let one loop check a different button per mode.
    const struct { int mode; QRadioButton* CMidiPage::*radio; } cases[] = {
        {0, &CMidiPage::m_pAuto}, {1, &CMidiPage::m_pThreshold}, {2, &CMidiPage::m_pManual},
        {3, &CMidiPage::m_pManual}, {7, &CMidiPage::m_pAuto}};
    for (const auto& c : cases) {
        ini.m_iBpmSource = c.mode;
        // The stored mode is read when a page is built, hence a fresh page for each case.
        CMidiPage* page = NewPage();
        EXPECT_TRUE((page->*c.radio)->isChecked()) << c.mode;
    }
}

TEST_F(MidiPage, OnOffSwitchesDetectionAndShowsIt)
{
    CMidiPage* page = NewPage();
    EXPECT_EQ(page->m_pOnOff->toolTip(), "OFF");
    QTest::mouseClick(page->m_pOnOff, Qt::LeftButton);
    EXPECT_TRUE(ini.m_bBpmOn);
    EXPECT_EQ(page->m_pOnOff->toolTip(), "ON");
    // Icons have no comparison of their own, so both are rendered at the same size and compared as
    // images.
    EXPECT_EQ(page->m_pOnOff->icon().pixmap(48, 48).toImage(),
              QIcon(pSkinManager->m_listIcons48.at(10)).pixmap(48, 48).toImage());
    EXPECT_EQ(host.log, (QStringList{"UpdateBPM", "TriggerOut 1"}));
    QTest::mouseClick(page->m_pOnOff, Qt::LeftButton);
    EXPECT_FALSE(ini.m_bBpmOn);
    EXPECT_EQ(host.log.last(), "TriggerOut 0");
}

TEST_F(MidiPage, BindingFollowsOnlyAnAcceptedEdit)
{
    CMidiPage* page = NewPage();
    host.accept = false;
    QTest::mouseClick(page->m_pTriggers[CMidiPage::BPM_X4], Qt::LeftButton);
    // A trigger without a shortcut reads "[...]"; once "B" is accepted, the caption becomes "[ B
    // ]".
    EXPECT_EQ(page->m_pTriggers[CMidiPage::BPM_X4]->text(), "[...]");
    host.accept = true;
    QTest::mouseClick(page->m_pTriggers[CMidiPage::BPM_X4], Qt::LeftButton);
    EXPECT_EQ(page->m_pTriggers[CMidiPage::BPM_X4]->text(), "[ B ]");
    EXPECT_EQ(ini.m_bpmTriggers[CMidiPage::BPM_X4].strShortCut, "B");
}

TEST_F(MidiPage, ImmediateControlsSurviveCancelOthersWaitForApply)
{
    {
        COptionsDlg dlg(COptionsDlg::PAGE_MIDI, ini);
        auto* page = qobject_cast<CMidiPage*>(dlg.GetPage(COptionsDlg::PAGE_MIDI));
        ASSERT_NE(page, nullptr);
        // The source and the level take effect at once. The port box, time code, rate and fader
        // changes below wait for Apply, which reject never reaches.
        QTest::mouseClick(page->m_pThreshold, Qt::LeftButton);
        page->m_pLevel->setValue(-4);
        page->m_in.boxes[0]->setChecked(false);
        page->m_in.pMtc->setChecked(true);
        page->m_pMtcRate->setCurrentIndex(2);
        page->m_pFaderMax->setText("150");
        dlg.reject();
    }
    // The dialog is already destroyed here, so these checks also cover anything its destruction
    // might write.
    EXPECT_EQ(ini.m_iBpmSource, 1);
    EXPECT_EQ(ini.m_iSoundLevel, -4);
    EXPECT_EQ(host.detector.GetSoundLevel(), -4);
    EXPECT_TRUE(host.midiIn.GetPortState(0));
    EXPECT_FALSE(ini.m_bMtcIn);
    EXPECT_EQ(ini.m_iMtcRate, 1);
    EXPECT_EQ(ini.m_iBpmHigh, 200);
}

TEST_F(MidiPage, LanguageAndBpmButtonUpdates)
{
    COptionsDlg dlg(COptionsDlg::PAGE_MIDI, ini);
    auto* page = qobject_cast<CMidiPage*>(dlg.GetPage(COptionsDlg::PAGE_MIDI));
    ASSERT_NE(page, nullptr);
    // Switched elsewhere: the dialog passes it on to the button.
    ini.m_bBpmOn = true;
    dlg.UpdateBpmButton();
    EXPECT_EQ(page->m_pOnOff->toolTip(), "ON");

    // The marker text shows which captions a language update rewrites: the label and the radio
    // button change, the time code box and the trigger button keep it.
    page->m_in.pLabel->setText("stale");
    page->m_pManual->setText("stale");
    page->m_in.pMtc->setText("stale");
    page->m_pTriggers[CMidiPage::BPM_ON]->setText("stale");
    dlg.UpdateLanguage();
    EXPECT_EQ(page->m_in.pLabel->text(), GetOBWord(316) + " :");
    EXPECT_EQ(page->m_pManual->text(), GetOBWord(65));
    EXPECT_EQ(page->m_in.pMtc->text(), "stale");
    EXPECT_EQ(page->m_pTriggers[CMidiPage::BPM_ON]->text(), "stale");
}
