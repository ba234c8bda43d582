// Orbena's builds of the shared device, audio/MIDI, Art-Net and network pages: Orbena sends
// no MIDI, plays no time code, takes no Art-Net input, merges no DMX input and has no serial
// triggers, and its network page chooses when the phone/tablet server starts.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "devices/DmxThread.h"
#include "frame/OBClock.h"
#include "frame/OBOem.h"
#include "links/BeatDetector.h"
#include "links/MidiInManager.h"
#include "options/ArtNetOutputTab.h"
#include "options/ArtNetPage.h"
#include "options/DevicePage.h"
#include "options/MidiPage.h"
#include "options/NetworkPage.h"
#include "support/ArtNetKit.h"
#include "support/FakeMidi.h"
#include "support/ProfileKit.h"
#include "support/UsbBench.h"
#include "support/windows/NetHostKit.h"
#include "support/windows/OptionsKit.h"
#include "support/windows/PageScopeKit.h"

namespace {

// Builds the device, audio/MIDI, Art-Net and network pages with the software type set to Orbena
// and checks which widgets exist, what they show and what a click or Apply changes. The pages
// reach the program through the global pMainWndHost, so a host must be up before a page is made
// and must outlive it. The hosts log calls or keep values, which lets a test check the order of
// steps and also that something was not called. Settings go into a fixture's own CIniFile, and the
// network addresses are loopback ones.
enum : quint16 { PORT_ARTNET = 28454, PORT_NETWORK = 28554 };

// Searches all levels below root and takes hidden widgets too, so a text missing from the result
// belongs to no label, button or group title at all. Line edits and combo box entries are not
// covered.
QStringList Texts(const QWidget* root)
{
    QStringList texts;
    for (const QLabel* label : root->findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : root->findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QGroupBox* group : root->findChildren<QGroupBox*>())
        texts << group->title();
    return texts;
}

// ---- Device page ----

// Orbena's main window as the device page meets it, logging what it is told; at the save it
// notes what the page had done by then.
class COrbenaDeviceWnd : public IMainWndHost
{
public:
    explicit COrbenaDeviceWnd(CDeviceManager* manager) : m_manager(manager), m_old(pMainWndHost)
    {
        pMainWndHost = this;
    }
    ~COrbenaDeviceWnd() override { pMainWndHost = m_old; }
    CDeviceManager* GetDeviceManager() override { return m_manager; }
    CDmxThread* GetDmxThread() override { return thread; }
    // onSave runs at the very moment of the save and its answer becomes part of the log entry, so
    // a test can record the state in the middle of an Apply.
    void SaveDevicesConfig() override { calls << (onSave ? "save " + onSave() : QStringLiteral("save")); }
    void UpdateRecordingState() override
    {
        // The thread pointer is null until the fixture sets it; the entry then reads 0, the same
        // as for a running thread.
        calls << QStringLiteral("recording paused %1").arg(thread && thread->IsPaused());
    }
    void SetMergeInOut() override { calls << "merge"; }
    void ResetMergeInOut() override { calls << "reset merge"; }

    CDmxThread* thread = nullptr;
    std::function<QString()> onSave;
    QStringList calls;

private:
    CDeviceManager* m_manager;
    IMainWndHost* m_old;
};

class OrbenaDevicePage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        scope.Install(ini);
        device = bench.OpenUsb();
        ASSERT_NE(device, nullptr);
        thread.SetDeviceManager(&bench.manager);
        host.thread = &thread;
    }

    // Members are built in this order and destroyed in reverse: the software type is set before
    // anything that may depend on it, and the host, which points into bench and at thread, goes
    // before both.
    ScopedSoftwareType kind{SOFT_ORBENA};
    CIniFile ini{"OrbenaDevicePage"};  // four universes, never written
    CUsbBench bench;
    CUsbDevice* device = nullptr;
    CDmxThread thread{SOFT_ORBENA, 4};
    COrbenaDeviceWnd host{&bench.manager};
    CPageScope scope;
};

// The interface's port-configuration writes the device has seen.
int ConfigWrites(const CUsbBench& bench)
{
    // Counts everything since the list was last cleared, so a test clears bench.codec.requests
    // first if it wants the writes of one click only.
    int writes = 0;
    for (const SimFrame& frame : bench.codec.requests)
        writes += frame.Sub() == 0x60;
    return writes;
}

TEST_F(OrbenaDevicePage, ApplyKeepsAMergeSetElsewhereAndRunsInOrder)
{
    // Merging was switched on by another program on this interface.
    device->bTwoUniverses = true;
    device->ucPortConfig = 0x21;
    device->bMerge = true;
    // Role 2 is output and role 1 input, and universes count from 0: port A sends universe 1 while
    // port B receives universe 2.
    device->nRoleA = 2;
    device->nRoleB = 1;
    device->iUniverseA = 0;
    device->iUniverseB = 1;
    CDevicePage page;
    page.resize(700, 700);
    // isVisible() is false for every child of a window that is not shown, so without this the
    // check on the merge box would pass for any box.
    page.show();
    EXPECT_FALSE(page.m_pMerge->isVisible());
    // The hidden box does not follow the interface either.
    EXPECT_FALSE(page.m_pMerge->isChecked());

    // Index 2 is the third universe: the list entry must then say #3, while the device stores 2.
    page.m_pUniverseA->setCurrentIndex(2);
    // Drops what was sent while the page was being built, so the count in onSave covers the Apply
    // click alone.
    bench.codec.requests.clear();
    // The callback refers to the local page but sits in the fixture's host, so nothing may trigger
    // a save after the test body ends.
    host.onSave = [&] {
        return QStringLiteral("paused %1 written %2 entry %3")
            .arg(thread.IsPaused())
            .arg(ConfigWrites(bench))
            .arg(page.m_pList->item(0)->text().contains(GetOBWord(69) + " #3"));
    };
    QTest::mouseClick(page.m_pDmxApply, Qt::LeftButton);
    // Apply pauses the output, writes the port configuration once, renews the list entry, saves,
    // reports the recording state and only then resumes. The list is compared whole, so a call to
    // SetMergeInOut or ResetMergeInOut would fail here as well.
    EXPECT_EQ(host.calls, QStringList({"save paused 1 written 1 entry 1", "recording paused 1"}));
    EXPECT_FALSE(thread.IsPaused()) << "output restored after the save";
    EXPECT_TRUE(device->bMerge);
    EXPECT_EQ(device->iUniverseA, 2);
    EXPECT_EQ(device->nRoleA, 2);
    EXPECT_EQ(device->nRoleB, 1);

    // Showing the interface again leaves its flag alone too.
    page.UpdateCurrentDevice();
    EXPECT_TRUE(device->bMerge);
    EXPECT_FALSE(page.m_pMerge->isChecked());
}

TEST_F(OrbenaDevicePage, WithoutAnInterfaceEveryListIsClearedAndDisabled)
{
    // The interface has to be gone before the page is built, so that the page starts out with
    // nothing to show.
    bench.manager.CloseAllDevices();
    CDevicePage page;
    for (QComboBox* box : {page.m_pBreak, page.m_pMab, page.m_pPeriod, page.m_pDelay, page.m_pRoleA,
                           page.m_pRoleB, page.m_pUniverseA, page.m_pUniverseB}) {
        // Index -1 is Qt's "no selection": the box is blank and does not show a first entry that
        // no interface stands behind.
        EXPECT_EQ(box->currentIndex(), -1);
        EXPECT_FALSE(box->isEnabled());
    }
    for (QSpinBox* channels : {page.m_pChannelsA, page.m_pChannelsB}) {
        // A spin box has no blank state like a combo box, so it falls back to the 512 channels of
        // a full DMX universe.
        EXPECT_EQ(channels->value(), 512);
        EXPECT_FALSE(channels->isEnabled());
    }
    EXPECT_FALSE(page.m_pDmxApply->isEnabled());
    // Called directly because the disabled button cannot be clicked: without an interface it must
    // return before the save and before the recording state is reported.
    page.UpdateDmxConfig();
    EXPECT_TRUE(host.calls.isEmpty());
}

// ---- Audio / MIDI page ----

class COrbenaAudioWnd : public IMainWndHost
{
public:
    COrbenaAudioWnd() : m_old(pMainWndHost) { pMainWndHost = this; }
    ~COrbenaAudioWnd() override { pMainWndHost = m_old; }
    // Orbena has no MIDI output: its window answers null.
    CMidiInManager* GetMidiIn() override { return &midiIn; }
    CBeatDetector* GetBeatDetector() override { return &detector; }
    void UpdateBPM() override { log << "UpdateBPM"; }
    void TriggerOut(COBTrigger&, bool on) override { log << QStringLiteral("TriggerOut %1").arg(on); }
    void UpdatePlayStopIcon() override { log << "UpdatePlayStopIcon"; }

    // Declared ahead of midiIn, which keeps its address and must be destroyed first.
    CFakeMidiSystem system;
    CMidiInManager midiIn{nullptr, &system};
    CBeatDetector detector;
    QStringList log;

private:
    IMainWndHost* m_old;
};

class OrbenaMidiPage : public OptionsTest
{
protected:
    void Ports(const QStringList& inputs)
    {
        // The manager learns of the ports only through InitMidi, so a test calls this before it
        // makes its page.
        host.system.inputs = inputs;
        host.midiIn.InitMidi();
    }
    // Orbena's page table makes it so: it has no time-code settings.
    CMidiPage& NewPage()
    {
        // The new page is built before the previous one is deleted, and a reference from an
        // earlier call is dead afterwards.
        m_page.reset(new CMidiPage(ini));
        return *m_page;
    }
    static QStringList Names(const QList<QCheckBox*>& boxes)
    {
        QStringList names;
        for (QCheckBox* box : boxes)
            names << box->text();
        return names;
    }

    ScopedSoftwareType kind{SOFT_ORBENA};
    COrbenaAudioWnd host;
    // Declared last so that the page is destroyed while its host is still installed.
    std::unique_ptr<CMidiPage> m_page;
};

TEST_F(OrbenaMidiPage, InputColumnAloneWithoutTimeCode)
{
    Ports({});
    CMidiPage& page = NewPage();
    page.resize(700, 700);
    page.show();
    EXPECT_TRUE(page.m_in.boxes.isEmpty());
    EXPECT_TRUE(page.m_in.pNotice->isVisible());
    EXPECT_TRUE(page.m_in.pHelp->isVisible());
    EXPECT_EQ(page.m_in.pLabel->text(), GetOBWord(316) + " :");
    // The output widgets are null, not hidden, so page code must test these pointers before it
    // uses them. The same goes for the time-code widgets below.
    EXPECT_EQ(page.m_out.pLabel, nullptr);
    EXPECT_EQ(page.m_out.pRefresh, nullptr);
    EXPECT_EQ(page.m_in.pMtc, nullptr);
    EXPECT_EQ(page.m_pMtcRate, nullptr);
    const QStringList texts = Texts(&page);
    for (const QString& absent : {GetOBWord(535) + " :", QStringLiteral("!! NO MIDI OUTPUT !!"),
                                  QStringLiteral("----------"), QStringLiteral("Midi Time Code In"),
                                  QStringLiteral("Midi Time Code Out :")})
        EXPECT_FALSE(texts.contains(absent)) << absent.toStdString();
    // The group holds the Update and help buttons and the notice, nothing else.
    EXPECT_TRUE(page.m_in.pNotice->parentWidget()->findChildren<QCheckBox*>().isEmpty());
    EXPECT_EQ(page.m_in.pNotice->parentWidget()->findChildren<QComboBox*>().size(), 0);

    // The port list changes without InitMidi here, so only the rescan behind the Update button can
    // bring in "Keys".
    host.system.inputs = QStringList{"Keys"};
    QTest::mouseClick(page.m_in.pRefresh, Qt::LeftButton);
    QCoreApplication::processEvents();  // a layout shows what it took in on the next round
    EXPECT_EQ(Names(page.m_in.boxes), QStringList{"Keys"});
    EXPECT_TRUE(page.m_in.boxes[0]->isVisible());
    EXPECT_FALSE(page.m_in.pNotice->isVisible());

    // The language change has no output column to name.
    page.UpdateLanguage();
    EXPECT_EQ(page.m_in.pRefresh->toolTip(), GetOBWord(86));
}

TEST_F(OrbenaMidiPage, ApplyWarnsOnceForEveryFailedPortAndOrdersTheFaderBounds)
{
    Ports({"Keys", "Pads", "Drums"});
    // Ports 1 and 2 are closed first, so ticking their boxes makes Apply open them, and failOpen
    // lets exactly these two fail. Port 0 goes the other way and is unticked.
    host.midiIn.SetPortState(1, false);
    host.midiIn.SetPortState(2, false);
    host.system.failOpen = {"Pads", "Drums"};
    CMidiPage& page = NewPage();
    ASSERT_EQ(page.m_in.boxes.size(), 3);
    page.m_in.boxes[0]->setChecked(false);
    page.m_in.boxes[1]->setChecked(true);
    page.m_in.boxes[2]->setChecked(true);
    // The bounds are entered the wrong way round; Apply stores the smaller as low and the larger
    // as high, 60 and 180, and does not reject them.
    page.m_pFaderMin->setText("180");
    page.m_pFaderMax->setText("60");
    page.Apply();

    // Both failures are gathered into one box, one line per port in port order. A port that failed
    // stays off even though its box was ticked.
    EXPECT_EQ(boxes, QStringList{GetOBWord(70) + "|Cannot open midi device(s) :\n- Pads\n- Drums"});
    EXPECT_FALSE(host.midiIn.GetPortState(0));
    EXPECT_FALSE(host.midiIn.GetPortState(1));
    EXPECT_EQ(ini.m_iBpmLow, 60);
    EXPECT_EQ(ini.m_iBpmHigh, 180);
    // The time line's play button is Dravik's.
    EXPECT_TRUE(host.log.isEmpty());
}

TEST_F(OrbenaMidiPage, BeatSwitchSendsNoMidi)
{
    Ports({"Keys"});
    CMidiPage& page = NewPage();
    QTest::mouseClick(page.m_pOnOff, Qt::LeftButton);
    // The switch writes the setting at the click and does not wait for Apply.
    EXPECT_TRUE(ini.m_bBpmOn);
    EXPECT_EQ(page.m_pOnOff->toolTip(), "ON");
    QTest::mouseClick(page.m_pOnOff, Qt::LeftButton);
    EXPECT_FALSE(ini.m_bBpmOn);
    // Each click updates the BPM once. The host would also log TriggerOut, so the exact comparison
    // shows that no trigger went out in either direction.
    EXPECT_EQ(host.log, QStringList({"UpdateBPM", "UpdateBPM"}));
}

// Dravik's page made without time-code settings still has both columns, and no time code
// that would write nowhere.
TEST_F(OptionsTest, DravikMidiPageWithoutTimeCodeSettingsKeepsBothColumns)
{
    // The software type must be set before the page is constructed, since that is when the columns
    // are made.
    ScopedSoftwareType dravik(SOFT_DRAVIK);
    CCountingMainWnd plain;
    CMidiPage page(ini);
    EXPECT_NE(page.m_out.pLabel, nullptr);
    EXPECT_EQ(page.m_in.pMtc, nullptr);
    EXPECT_EQ(page.m_out.pMtc, nullptr);
    EXPECT_EQ(page.m_pMtcRate, nullptr);
    page.m_pFaderMin->setText("90");
    // The missing time-code settings must not keep Apply from storing the rest, here the lower BPM
    // bound.
    page.Apply();
    EXPECT_EQ(ini.m_iBpmLow, 90);
}

// ---- Art-Net page ----

class OrbenaArtNetPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        scope.Install(ini);
        // Eight universes, so that entry 5 exists in the software universe list when the test
        // selects it.
        ini.m_iNbUniverses = 8;
        ini.m_strArtNetIp = QStringLiteral("127.0.0.1");
    }

    ScopedSoftwareType kind{SOFT_ORBENA};
    CIniFile ini{"OrbenaArtNetPage"};
    CPageScope scope;
};

TEST_F(OrbenaArtNetPage, OutputTabRightUnderTheInterfaceRowAndWorking)
{
    CNetHost host(PORT_ARTNET);
    CArtNetNodeFarm farm(PORT_ARTNET, 1);
    // Without its port the farm could not answer the poll, so the test stops here and does not
    // fail later with a misleading empty list.
    ASSERT_TRUE(farm.bound);
    CArtNetPage page;
    page.resize(700, 600);
    page.show();
    // There is no tab widget at all: the output tab is a direct child of the page, and code that
    // switches tabs has to cope with the null pointer.
    EXPECT_EQ(page.m_pTabs, nullptr);
    EXPECT_EQ(page.m_pInputTab, nullptr);
    EXPECT_TRUE(page.findChildren<QTabWidget*>().isEmpty());
    EXPECT_EQ(page.m_pOutputTab->parentWidget(), &page);
    EXPECT_TRUE(page.m_pOutputTab->isVisible());
    EXPECT_GT(page.m_pOutputTab->y(), page.m_pInterfaces->y());
    EXPECT_EQ(page.m_pInterfaces->itemText(0), "Auto");

    // A poll through the output tab finds the node on 127.0.0.2, and a port takes a universe.
    CVirtualClock clock;
    // The poll's waits run on the virtual clock. The scope is declared after the clock, so it is
    // undone before the clock is destroyed.
    CScopedOBClock clockScope(&clock);
    int sleeps = 0;
    // Runs inside the poll whenever it sleeps. The first sleep brings nothing; at the second the
    // node announces itself, so it is found only if the poll keeps listening after an empty round.
    clock.onSleep = [&] {
        if (++sleeps == 2)
            farm.Announce(0, 1);
    };
    CArtNetOutputTab* out = page.m_pOutputTab;
    out->m_pActRefresh->trigger();
    CArtNetManager* manager = host.GetArtNetManager();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(out->m_pList->count(), 1);
    EXPECT_EQ(out->m_pList->item(0)->text(), "Node 0");
    EXPECT_EQ(out->m_pIpAddress->text(), "127.0.0.2");
    // List positions are the stored numbers: port entry 1 and universe entry 5 give universe 5 on
    // port 1, taken over at once without an Apply.
    out->m_pPort->setCurrentIndex(1);
    out->m_pSoftwareUniverse->setCurrentIndex(5);
    EXPECT_EQ(manager->GetNode(0).GetPort(1).m_iUniverse, 5);
    EXPECT_GE(host.modified, 1);

    COBTranslate::SetLanguage(1);
    page.UpdateLanguage();
    // The first entry is translated in place, so the interface list need not be built anew after a
    // language change.
    EXPECT_EQ(page.m_pInterfaces->itemText(0), GetOBWord(64));
    EXPECT_EQ(page.m_pLabel->text(), GetOBWord(433) + " :");
}

// ---- Network page ----

// The network host with Orbena's start setting of the phone/tablet server.
class COrbenaNetHost : public CNetHost
{
public:
    using CNetHost::CNetHost;
    int GetSmartPhoneServerStart() const override { return serverStart; }
    void SetSmartPhoneServerStart(int mode) override { serverStart = mode; }
    // Takes 0 to 2 for the page's three choices; 0 means "manually".
    int serverStart = 0;
};

class OrbenaNetworkPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        scope.Install(ini);
        // Points all four services at loopback, so the result does not depend on the network cards
        // of the machine.
        for (QString* address : {&ini.m_strDevicesIp, &ini.m_strArtNetIp, &ini.m_str3DLinkIp, &ini.m_strRemoteIp})
            *address = QStringLiteral("127.0.0.1");
    }

    ScopedSoftwareType kind{SOFT_ORBENA};
    CIniFile ini{"OrbenaNetworkPage"};
    CPageScope scope;
};

TEST_F(OrbenaNetworkPage, NoSerialPortsAndTheServerStartWaitsForApply)
{
    COrbenaNetHost host(PORT_NETWORK);
    CNetworkPage page;
    EXPECT_EQ(page.m_pComGroup, nullptr);
    const QStringList texts = Texts(&page);
    for (const char* absent : {"RS232", "Available COM Ports :", "!! NO COM PORTS !!"})
        EXPECT_FALSE(texts.contains(absent)) << absent;

    // The three choices sit in the server's group, below its button.
    QGroupBox* server = page.m_pGroups[CNetworkPage::SERVICE_SP_SERVER];
    // The positions compared below mean something only once the layout has run, which the show
    // brings about.
    page.resize(700, 700);
    page.show();
    for (int i = 0; i < CNetworkPage::NB_SERVER_STARTS; ++i) {
        ASSERT_NE(page.m_pServerStart[i], nullptr);
        EXPECT_EQ(page.m_pServerStart[i]->parentWidget(), server);
        // The words for the choices are consecutive: 604, 605 and 606 for choices 0, 1 and 2.
        EXPECT_EQ(page.m_pServerStart[i]->text(), GetOBWord(604 + i));
        EXPECT_GT(page.m_pServerStart[i]->y(), page.m_pSpServer->y());
    }

    // Pairs a stored value with the choice expected on screen; 7 and -1 lie outside 0 to 2 and
    // fall back to 0.
    const struct { int stored, shown; } shows[] = {{0, 0}, {1, 1}, {2, 2}, {7, 0}, {-1, 0}};
    for (const auto& c : shows) {
        SCOPED_TRACE(c.stored);
        // Set before the page is made, because the page reads the value while it is being
        // constructed.
        host.serverStart = c.stored;
        CNetworkPage shown;
        for (int i = 0; i < CNetworkPage::NB_SERVER_STARTS; ++i)
            EXPECT_EQ(shown.m_pServerStart[i]->isChecked(), i == c.shown);
        // Apply stores what is shown: "manually" for a value it does not know.
        shown.Apply();
        EXPECT_EQ(host.serverStart, c.shown);
    }

    // A click alone stores nothing; Apply does, and the choices exclude each other.
    host.serverStart = 0;
    CNetworkPage clicked;
    clicked.show();
    QTest::mouseClick(clicked.m_pServerStart[2], Qt::LeftButton);
    EXPECT_EQ(host.serverStart, 0);
    // Choice 0 was checked when the page opened, so this shows that the click on choice 2 released
    // it.
    EXPECT_FALSE(clicked.m_pServerStart[0]->isChecked());
    clicked.Apply();
    EXPECT_EQ(host.serverStart, 2);
    QTest::mouseClick(clicked.m_pServerStart[1], Qt::LeftButton);
    clicked.Apply();
    EXPECT_EQ(host.serverStart, 1);

    COBTranslate::SetLanguage(1);
    // With a text that no language has, the check proves that UpdateLanguage writes the label
    // again, even if the word were the same in both languages.
    clicked.m_pServerStart[1]->setText("stale");
    clicked.UpdateLanguage();
    EXPECT_EQ(clicked.m_pServerStart[1]->text(), GetOBWord(605));
}

TEST_F(OrbenaNetworkPage, DevicesGroupOnlyForBrandingsWithNetworkInterfaces)
{
    // Port 28564, apart from the 28554 of the test above, so the two tests' sockets do not meet.
    COrbenaNetHost host(PORT_NETWORK + 10);
    // The branding flags are globals shared with the other tests, so their values are kept here
    // and put back at the end.
    const bool wifi = _OEM_WIFI_DEVICE_, ethernet = _OEM_ETHERNET_DEVICE_;
    // Either kind of network interface is enough to show the group; only with neither does it
    // disappear.
    const struct { bool wifi, ethernet, shown; } cases[] = {
        {false, false, false}, {true, false, true}, {false, true, true}};
    for (const auto& c : cases) {
        _OEM_WIFI_DEVICE_ = c.wifi;
        _OEM_ETHERNET_DEVICE_ = c.ethernet;
        // A new page for each case, since the flags are set before it is built and it is expected
        // to follow them from the start.
        CNetworkPage page;
        // isVisibleTo asks whether the group would be seen if the page were shown, so the page
        // itself can stay hidden; isVisible would be false in every case.
        EXPECT_EQ(page.m_pGroups[CNetworkPage::SERVICE_DEVICES]->isVisibleTo(&page), c.shown)
            << c.wifi << c.ethernet;
        EXPECT_TRUE(page.m_pGroups[CNetworkPage::SERVICE_ARTNET]->isVisibleTo(&page));
    }
    // Reached even after a failed check, because EXPECT carries on; an ASSERT inside the loop
    // would return and leave the flags changed.
    _OEM_WIFI_DEVICE_ = wifi;
    _OEM_ETHERNET_DEVICE_ = ethernet;
}

} // namespace
