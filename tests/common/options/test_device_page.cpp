/*
 * Drives the device options page over simulated USB and network interfaces and checks three
 * things: what the widgets show, which requests reach the simulator, and what is stored in the
 * device, the settings and the main window. Device fields and prepared answers are set before the
 * page is built, because it reads them then; a later change needs Init() or UpdateCurrentDevice().
 * Tests clear the simulator's request log just before the step they measure. Buttons are mostly
 * pressed without a release, since their action runs on the press. The main window is a recorder
 * whose call list shows the order of the notifications.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "frame/IniFile.h"
#include "frame/MainWndHost.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "options/DevicePage.h"
#include "support/NetBench.h"
#include "support/UsbBench.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/PageScopeKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/FirmwareVersionDlg.h"
#include "widgets/OBBoxHook.h"
#include "support/windows/LookKit.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A main window that hands the page a device manager.
class CDeviceMainWnd : public IMainWndHost
{
public:
    // Takes the place of the global main window and remembers the one before it. Instances must
    // therefore end in the reverse order of their making. The manager is borrowed and may be null,
    // which stands for having no devices at all.
    explicit CDeviceMainWnd(CDeviceManager* manager) : m_manager(manager), m_old(pMainWndHost)
    {
        pMainWndHost = this;
    }
    ~CDeviceMainWnd() override { pMainWndHost = m_old; }
    CDeviceManager* GetDeviceManager() override { return m_manager; }
    void SaveDevicesConfig() override { calls << "save"; }
    void UpdateRecordingState() override { calls << "recording"; }
    void SetModified() override { calls << "modified"; }
    void SetMergeInOut() override { calls << "merge"; }
    void ResetMergeInOut() override { calls << "reset merge"; }
    void ClearDmxInput(int universe) override { calls << QString("clear %1").arg(universe); }
    // One list for all notifications, so a test can compare their order as well as their presence.
    QStringList calls;

private:
    CDeviceManager* m_manager;
    IMainWndHost* m_old;
};

class DevicePageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        page.Install(iniFile);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests may use `device`
        // without checking it again.
        device = bench.OpenUsb();
        ASSERT_NE(device, nullptr);
    }
    void TearDown() override
    {
        page.Remove();
    }

    // Picks the logged requests by their sub-command and keeps their order; the command byte is
    // not compared.
    QList<SimFrame> Requests(unsigned char sub) const
    {
        QList<SimFrame> out;
        for (const SimFrame& f : bench.codec.requests)
            if (f.Sub() == sub)
                out << f;
        return out;
    }

    CIniFile iniFile{"DevicePageTest"}; // four universes, never written
    CUsbBench bench;
    // Belongs to the bench and is not deleted here.
    CUsbDevice* device = nullptr;
    // Declared after `bench`, whose manager it points to, so it is destroyed first.
    CDeviceMainWnd mainWnd{&bench.manager};
    CPageScope page;
    QStringList& boxes = page.boxes;
};

QStringList Items(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

} // namespace

TEST(DevicePageTables, TimingBoxesHoldOneItemPerTime)
{
    // A null manager gives a page without interfaces, which is enough to check the tables filled
    // at construction.
    CDeviceMainWnd noDevices(nullptr);
    CDevicePage page;
    // One item for each microsecond from 90 to 268 makes 179. A byte has 256 codes, so 77 of them
    // have no item of their own.
    ASSERT_EQ(page.m_pBreak->count(), 179);
    EXPECT_EQ(page.m_pBreak->itemText(0), "90 us");
    EXPECT_EQ(page.m_pBreak->itemText(178), "268 us");
    EXPECT_EQ(page.BreakCodes().value(178), 255);
    // Codes without an item cannot be selected in the box; 1 is used again in the timing test
    // below.
    for (unsigned char missing : {1, 4, 7})
        EXPECT_FALSE(page.BreakCodes().contains(missing)) << int(missing);
    ASSERT_EQ(page.m_pMab->count(), 171);
    // The first item stands for code 85, not 0, so an item's index must be turned into a code
    // through this list.
    EXPECT_EQ(page.MabCodes().first(), 85);
    EXPECT_EQ(page.m_pMab->itemText(0), "20 us");
    EXPECT_EQ(page.m_pMab->itemText(170), "246 us");
    // A time is 25 ms + 2 x code. Codes 0 to 7 have one item each, then every fifth code from 10
    // to 255 follows: 8 + 50 = 58 items.
    ASSERT_EQ(page.m_pPeriod->count(), 58);
    EXPECT_EQ(Items(page.m_pPeriod).mid(0, 10),
              QStringList({"25 ms", "27 ms", "29 ms", "31 ms", "33 ms", "35 ms", "37 ms", "39 ms", "45 ms", "55 ms"}));
    // Items 7 to 9 are where the step changes: code 7 gives 39 ms, code 10 gives 45 ms and code 15
    // gives 55 ms.
    EXPECT_EQ(page.PeriodCodes().mid(7, 3), QList<unsigned char>({7, 10, 15}));
    EXPECT_EQ(page.m_pPeriod->itemText(57), "535 ms");
    EXPECT_EQ(Items(page.m_pDelay), QStringList({"0", "1", "2"}));

    // Without interfaces everything that would talk to one is disabled.
    EXPECT_EQ(page.m_pList->count(), 0);
    // The loop names the widget's class on failure, because several of these share one check.
    for (QWidget* w : std::initializer_list<QWidget*>{page.m_pRoleA, page.m_pRoleB, page.m_pUniverseA,
                                                      page.m_pUniverseB, page.m_pChannelsA, page.m_pChannelsB,
                                                      page.m_pMerge, page.m_pDmxApply, page.m_pBreak, page.m_pDefault,
                                                      page.m_pSpeedApply, page.m_pUpdateFirmware})
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();

    // The labels keep their colon through a language change.
    page.UpdateLanguage();
    EXPECT_TRUE(page.m_pBreakLabel->text().endsWith(" :"));
}

TEST_F(DevicePageTest, ReadsTimingDefaultsAndAppliesTheCodes)
{
    device->ucPortConfig = 0x10;
    // The answer holds break code 1, MAB code 0x55 = 85, period code 2 and delay 1. These give no
    // break item, 20 us, 25 + 2 x 2 = 29 ms and the entry "1".
    bench.codec.SetAnswer(0x30, 0x51, QByteArray::fromHex("01550201"));
    CDevicePage page;
    ASSERT_EQ(page.m_pList->count(), 1);
    // Break code 1 has no item of its own.
    EXPECT_EQ(page.m_pBreak->currentIndex(), -1);
    EXPECT_EQ(page.m_pMab->currentText(), "20 us");
    EXPECT_EQ(page.m_pPeriod->currentText(), "29 ms");
    EXPECT_EQ(page.m_pDelay->currentIndex(), 1);
    EXPECT_TRUE(page.m_pSpeedApply->isEnabled());

    bench.codec.requests.clear();
    QTest::mousePress(page.m_pDefault, Qt::LeftButton);
    QTest::mouseRelease(page.m_pDefault, Qt::LeftButton);
    // Default fills the boxes and sends nothing; the interface changes when Apply is pressed.
    EXPECT_TRUE(bench.codec.requests.isEmpty());
    EXPECT_EQ(page.m_pBreak->currentText(), "90 us");
    EXPECT_EQ(page.m_pPeriod->currentText(), "25 ms");

    // Checked before the release, so the write must come from the press.
    QTest::mousePress(page.m_pSpeedApply, Qt::LeftButton);
    const QList<SimFrame> writes = Requests(0x50);
    ASSERT_EQ(writes.size(), 1);
    // Codes and not item indexes are sent: break 0 (90 us), MAB 0x55 (20 us), period 0 (25 ms) and
    // delay 0.
    EXPECT_EQ(writes.first().payload.left(4), QByteArray::fromHex("00550000"));
    EXPECT_TRUE(boxes.isEmpty());
    QTest::mouseRelease(page.m_pSpeedApply, Qt::LeftButton);
}

TEST_F(DevicePageTest, DescribesAndShowsPortsByCapability)
{
    device->bTwoUniverses = true;
    // The device counts roles as 1 for In and 2 for Out, while the boxes have In at index 0 and
    // Out at index 1.
    device->nRoleA = 1;
    device->nRoleB = 1;
    device->iUniverseA = 0;
    device->iUniverseB = 3;
    device->nChannelsA = 100;
    device->nChannelsB = 200;
    device->ucPortConfig = 0x21;
    CDevicePage page;
    // A copy, because SetProductRef changes the string it is given into the name the list shows.
    QString product = device->strProductRef;
    SetProductRef(product);
    const QString u = GetOBWord(69);
    // Universes are stored from 0 and shown from 1, so 0 and 3 appear as #1 and #4.
    EXPECT_EQ(page.m_pList->item(0)->text(),
              QString("Device #1 : %1 | AB In | %2 #1 | %2 #4").arg(product, u));
    EXPECT_EQ(page.m_pRoleA->currentText(), "In");
    EXPECT_TRUE(page.m_pRoleA->isEnabled());
    EXPECT_EQ(page.m_pChannelsA->value(), 100);
    EXPECT_TRUE(page.m_pChannelsA->isEnabled());
    EXPECT_TRUE(page.m_pMerge->isEnabled());

    // Merge locks the roles; the channel boxes stay as they are.
    page.m_pMerge->setChecked(true);
    EXPECT_EQ(page.m_pRoleA->currentText(), "Out");
    EXPECT_EQ(page.m_pRoleB->currentText(), "In");
    EXPECT_FALSE(page.m_pRoleA->isEnabled());
    EXPECT_EQ(page.m_pChannelsA->value(), 100);

    struct Case {
        // The port configuration alone decides what can be chosen. 0x10 and 0x11 have no port B
        // (-1), 0x11 and 0x21 are the ones that leave a role to the user, and 0x42 shows no ports.
        unsigned char code;
        int roleA, roleB; // shown item, -1 none
        bool roleAEnabled, roleBEnabled, universeBEnabled, merge;
    } cases[] = {
        {0x10, 1, -1, false, false, false, false}, {0x11, 0, -1, true, false, false, false},
        {0x20, 1, 1, false, false, true, false},   {0x21, 0, 0, true, true, true, true},
        {0x22, 0, 1, false, false, true, false},   {0x23, 1, 0, false, false, true, true},
        {0x24, 0, 0, false, false, true, false},   {0x42, -1, -1, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.code));
        device->ucPortConfig = c.code;
        // Loads the widgets from the device again. The merge tick set above was not applied to the
        // device, so the row for 0x21 shows In and In with both roles open.
        page.UpdateCurrentDevice();
        EXPECT_EQ(page.m_pRoleA->currentIndex(), c.roleA);
        EXPECT_EQ(page.m_pRoleB->currentIndex(), c.roleB);
        EXPECT_EQ(page.m_pRoleA->isEnabled(), c.roleAEnabled);
        EXPECT_EQ(page.m_pRoleB->isEnabled(), c.roleBEnabled);
        EXPECT_EQ(page.m_pUniverseB->isEnabled(), c.universeBEnabled);
        EXPECT_EQ(page.m_pMerge->isEnabled(), c.merge);
        EXPECT_EQ(page.m_pUniverseA->isEnabled(), c.code != 0x42);
    }

    // Port B repeating port A follows its universe while it is an output.
    device->ucPortConfig = 0x21;
    device->bDuplicateOutput = true;
    // Role 2 makes port B an output, the condition for repeating port A. Port A then shows Out
    // with its role locked, although its stored role is still 1.
    device->nRoleB = 2;
    device->iUniverseA = 1;
    page.UpdateCurrentDevice();
    EXPECT_EQ(page.m_pRoleA->currentText(), "Out");
    EXPECT_FALSE(page.m_pRoleA->isEnabled());
    // Port B shows port A's universe 1 and not its own stored 3.
    EXPECT_EQ(page.m_pUniverseB->currentIndex(), 1);
    page.m_pUniverseA->setCurrentIndex(2);
    EXPECT_EQ(page.m_pUniverseB->currentIndex(), 2);
    // As an input port B no longer repeats port A, so its universe box lets go of port A's value
    // and its channel box can be used.
    page.m_pRoleB->setCurrentIndex(0);
    EXPECT_EQ(page.m_pUniverseB->currentIndex(), 0);
    EXPECT_TRUE(page.m_pChannelsB->isEnabled());
}

TEST_F(DevicePageTest, NotRespondingInterfaceOffersOnlyTheFirmwareUpdate)
{
    device->nFailures = -1;
    device->bNotResponding = true;
    CDevicePage page;
    EXPECT_EQ(page.m_pList->item(0)->text(), "Device #1 : " + GetOBWord(277));
    EXPECT_TRUE(page.m_pUpdateFirmware->isEnabled());
    EXPECT_FALSE(page.m_pSpeedApply->isEnabled());
    device->bNotResponding = false;
    // Init() builds the list again on the same page. The failure count is unchanged, so it is the
    // not-responding flag that chooses the text and offers the firmware update.
    page.Init();
    EXPECT_EQ(page.m_pList->item(0)->text(), "Device #1 : " + GetOBWord(278));
    EXPECT_FALSE(page.m_pUpdateFirmware->isEnabled());
}

TEST_F(DevicePageTest, DmxApplyStoresPortsAndTellsTheMainWindow)
{
    device->bTwoUniverses = true;
    device->ucPortConfig = 0x21;
    device->nRoleA = 2;
    device->nRoleB = 2;
    device->iUniverseA = 0;
    device->iUniverseB = 7; // beyond the show's four universes
    CDevicePage page;
    // There is no entry for universe 7, so nothing is selected. Applying in this state stores -1,
    // as checked below, and the old 7 is not kept.
    EXPECT_EQ(page.m_pUniverseB->currentIndex(), -1);

    // Index 0 is In, stored as role 1.
    page.m_pRoleA->setCurrentIndex(0);
    page.m_pUniverseA->setCurrentIndex(2);
    bench.codec.requests.clear();
    QTest::mousePress(page.m_pDmxApply, Qt::LeftButton);
    QTest::mouseRelease(page.m_pDmxApply, Qt::LeftButton);
    EXPECT_EQ(device->nRoleA, 1);
    EXPECT_EQ(device->nRoleB, 2);
    EXPECT_EQ(device->iUniverseA, 2);
    EXPECT_EQ(device->iUniverseB, -1);
    // The order matters here: the merge is settled and the input data of universe 2, now fed by
    // port A, is cleared before the devices are saved and the project is marked.
    EXPECT_EQ(mainWnd.calls, QStringList({"reset merge", "clear 2", "save", "recording", "modified"}));
    // Both ports go out together in a single request.
    EXPECT_EQ(bench.codec.requests.size(), 1);
    EXPECT_TRUE(page.m_pList->item(0)->text().contains("A In B Out"));
    EXPECT_TRUE(boxes.isEmpty());

    // Merging locks port A to output and port B to input.
    mainWnd.calls.clear();
    // The tick changes the boxes; the device gets the merge flag and the two roles from
    // UpdateDmxConfig().
    page.m_pMerge->setChecked(true);
    page.UpdateDmxConfig();
    EXPECT_TRUE(device->bMerge);
    EXPECT_EQ(device->nRoleA, 2);
    EXPECT_EQ(device->nRoleB, 1);
    EXPECT_EQ(mainWnd.calls.first(), "merge");
}

TEST_F(DevicePageTest, SilentInterfaceWarnsOnceForEachFailedWrite)
{
    device->ucPortConfig = 0x10;
    CDevicePage page;
    // Set after the page was built, so its first reading still gets answers and the silence hits
    // the writes alone.
    bench.dev->onBulkWrite = [](const QByteArray&) { return std::vector<QByteArray>(); };
    page.UpdateSpeedConfig();
    EXPECT_EQ(boxes, QStringList({GetOBWord(70) + "|" + GetOBWord(277)}));
    page.UpdateDmxConfig();
    // The second write adds one box of its own, so a silent interface is reported once for each
    // Apply and not once for each retry.
    EXPECT_EQ(boxes.size(), 2);
}

TEST_F(DevicePageTest, ApplyStoresOnlyTheStandAloneTriggersFlag)
{
    iniFile.bSaTriggers = 1;
    CDevicePage page;
    EXPECT_TRUE(page.m_pSaTriggers->isChecked());
    page.m_pSaTriggers->setChecked(false);
    // The tick stays in the page until Apply(), so leaving the page without it keeps the old
    // setting.
    EXPECT_EQ(iniFile.bSaTriggers, 1);
    bench.codec.requests.clear();
    page.Apply();
    EXPECT_EQ(iniFile.bSaTriggers, 0);
    // The flag lives in the settings file, so no request goes to the interface.
    EXPECT_TRUE(bench.codec.requests.isEmpty());
}

TEST(DevicePageNetwork, DescribesNetworkInterfacesByAddress)
{
    CNetBench bench(38321);
    CSimNetworkInterface& wifiSim = bench.Add("127.0.0.2");
    CNetworkDevice* wifi = bench.Open(wifiSim, false);
    ASSERT_NE(wifi, nullptr);
    CDeviceMainWnd mainWnd(&bench.m);
    {
        CDevicePage page;
        ASSERT_EQ(page.m_pList->count(), 1);
        EXPECT_TRUE(page.m_pList->item(0)->text().startsWith("Device #1 : 127.0.0.2 | ")) ;
    }
    // The Ethernet model is asked for its own address first.
    wifi->nModel = 14;
    wifiSim.codec.SetAnswer(0x30, 0xA1, QByteArray::fromHex("00C0A80105FFFFFF00C0A80101"));
    CDevicePage page;
    EXPECT_EQ(wifi->strIp, "192.168.1.5");
    EXPECT_TRUE(page.m_pList->item(0)->text().startsWith("Device #1 : 192.168.1.5 | "));
}

TEST_F(DevicePageTest, FirmwareButtonOffersOnlyAnOlderFirmwareAndReportsTheUpdate)
{
    device->nModel = 12;
    struct Case { QByteArray version; bool offered; };
    for (const Case& c : {Case{QByteArray("\x02\x04\x00\x08", 4), false}, Case{QByteArray("\x02\x04\x00\x09", 4), false},
                          Case{QByteArray("\x02\x03\x09\x09", 4), true}}) {
        // The version is read while a page is built, hence a new answer and a new page for each
        // case.
        bench.codec.SetAnswer(0x40, 0x41, c.version);
        CDevicePage page;
        EXPECT_EQ(page.m_pUpdateFirmware->isEnabled(), c.offered) << page.m_pVersion->text().toStdString();
    }

    // The program carries no image here: the manager's message is shown and nothing is sent.
    QTemporaryDir empty;
    // An empty folder makes opening the image fail before anything can be sent.
    bench.manager.SetFirmwareFolder(empty.path());
    CDevicePage page;
    ASSERT_TRUE(page.m_pUpdateFirmware->isEnabled());
    QTest::mousePress(page.m_pUpdateFirmware, Qt::LeftButton);
    EXPECT_EQ(boxes, QStringList({_OEM_APP_NAME_ + "|Failed to open binary file"}));
    for (const SimFrame& f : bench.codec.requests)
        EXPECT_FALSE(f.Command() == 0x40 && f.Sub() == 0x10) << "boot-loader request sent";
    // A failed update must leave the interface in the manager and on the page.
    EXPECT_TRUE(bench.manager.IsListed(device));
    EXPECT_EQ(page.m_pList->count(), 1);
}

TEST_F(DevicePageTest, FirmwareUpdateOfAnInterfaceInItsBootLoaderAsksItsModelFirst)
{
    // It answers nothing but the boot-loader protocol: listed "Not responding".
    device->bNotResponding = true;
    device->nFailures = -1;
    bench.dev->bootLoader = true;
    bench.dev->bootModel = 9; // not a model the boot loader may report: the dialog asks
    QTemporaryDir empty;
    bench.manager.SetFirmwareFolder(empty.path());
    CDevicePage page;
    ASSERT_TRUE(page.m_pUpdateFirmware->isEnabled());

    // Queued before the press, which blocks while the dialog is open. The top-level widgets are
    // searched by type, so other windows are passed over.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dlg = qobject_cast<CFirmwareVersionDlg*>(w)) {
                dlg->m_pRef->setCurrentIndex(1); // "B - XKSA 1024 / XKSA 512"
                dlg->accept();
            }
    });
    QTest::mousePress(page.m_pUpdateFirmware, Qt::LeftButton);
    // Serial 0000 makes entry B model 11; its image is missing here.
    EXPECT_EQ(device->nModel, 11);
    EXPECT_EQ(boxes, QStringList({_OEM_APP_NAME_ + "|Failed to open binary file"}));
    // The list must hold a packet before front() may be called on it.
    ASSERT_FALSE(bench.dev->bootPackets.empty());
    EXPECT_EQ(bench.dev->bootPackets.front(), QByteArray(1, '&'));
}

namespace {

// The page over one Wi-Fi or Ethernet interface on loop-back.
class DevicePageNetworkTest : public ::testing::Test
{
protected:
    // Called by each test and not by SetUp, because the tests first set the Wi-Fi fields of the
    // settings and choose the kind of interface. TearDown counts on it having installed the
    // settings.
    void Open(bool ethernet)
    {
        page.Install(iniFile);
        // Stored addresses that differ from those the tests show or type, so an unwanted write to
        // the settings is noticed.
        iniFile.m_strIp = "10.0.0.5";
        iniFile.m_strMask = "255.255.255.0";
        iniFile.m_strGateway = "10.0.0.1";
        device = bench.Open(sim, ethernet);
        ASSERT_NE(device, nullptr);
    }
    void TearDown() override
    {
        page.Remove();
    }
    // Counts the requests with command 0x30. The tests ask for 0xD0 after applying the access
    // point and for 0xA0 after applying the network settings.
    int Writes(unsigned char sub) const { return sim.CountRequests(0x30, sub); }

    CIniFile iniFile{"DevicePageNetworkTest"};
    CNetBench bench{TestOwnPort(47436)};
    // Refers to an interface held by `bench`, so it has to be declared after it.
    CSimNetworkInterface& sim = bench.Add("127.0.0.2");
    CNetworkDevice* device = nullptr;
    CDeviceMainWnd mainWnd{&bench.m};
    CPageScope page;
    QStringList& boxes = page.boxes;
};

} // namespace

TEST_F(DevicePageNetworkTest, AccessPointPasswordMustHaveTenDigits)
{
    iniFile.m_iWifiMode = 0;
    iniFile.m_bApPassword = false;
    iniFile.m_strApName = "Stage";
    Open(false);
    CDevicePage page;
    // Mode 0 selects the access point: its name can be edited, its password only with the tick,
    // and the other group's name is locked.
    EXPECT_TRUE(page.m_pRadioRouter->isChecked());
    EXPECT_TRUE(page.m_pRouterName->isEnabled());
    EXPECT_FALSE(page.m_pRouterPwd->isEnabled());
    EXPECT_FALSE(page.m_pNetworkName->isEnabled());
    EXPECT_EQ(page.m_pRouterPwd->echoMode(), QLineEdit::Password);

    // The tick goes to the settings at once, without Apply.
    QTest::mouseClick(page.m_pRouterPwdCheck, Qt::LeftButton);
    EXPECT_TRUE(iniFile.m_bApPassword);
    ASSERT_TRUE(page.m_pRouterPwd->isEnabled());
    page.m_pRouterPwd->clear();
    page.m_pRouterPwd->setFocus();
    page.m_pRouterPwd->setCursorPosition(0);
    // Eight characters, two short of the ten needed. The press must stop at the message: nothing
    // is sent and the interface stays listed.
    QTest::keyClicks(page.m_pRouterPwd, "12345678");
    QTest::mousePress(page.m_pNetworkApply, Qt::LeftButton);
    EXPECT_EQ(boxes, QStringList({"Access Point Config|Password must contain 10 hexadecimal characters"}));
    EXPECT_EQ(Writes(0xD0), 0);
    EXPECT_EQ(page.m_pList->count(), 1);

    // Without a password the name goes out; the interface restarts and leaves the list.
    QTest::mouseClick(page.m_pRouterPwdCheck, Qt::LeftButton);
    QTest::mousePress(page.m_pNetworkApply, Qt::LeftButton);
    EXPECT_EQ(Writes(0xD0), 1);
    EXPECT_EQ(boxes.size(), 1);
    // The pointer is looked up here and not read through, since the interface has left the
    // manager.
    EXPECT_FALSE(bench.m.IsListed(device));
    EXPECT_EQ(page.m_pList->count(), 0);
}

TEST_F(DevicePageNetworkTest, InfrastructureShowsTypeKeyAndAddresses)
{
    iniFile.m_iWifiMode = 2;
    iniFile.m_ucSecurity = 2; // WPA
    iniFile.m_ucWepKey = 3;
    iniFile.m_bDhcp = true;
    iniFile.m_strSsid = "Venue";
    Open(false);
    CDevicePage page;
    EXPECT_TRUE(page.m_pRadioNetwork->isChecked());
    EXPECT_TRUE(page.m_pNetworkName->isEnabled());
    EXPECT_FALSE(page.m_pRouterName->isEnabled());
    // Security 2 is entry 1 of the type box. WPA has no key number, so the key box is empty and
    // locked, while the stored key waits for a change to WEP.
    EXPECT_EQ(page.m_pNetworkType->currentIndex(), 1);
    EXPECT_EQ(page.m_pKey->currentIndex(), -1);
    EXPECT_FALSE(page.m_pKey->isEnabled());
    page.m_pNetworkType->setCurrentIndex(0); // WEP: the stored key
    // Key numbers count from 1 and the entries from 0, so key 3 is entry 2.
    EXPECT_EQ(page.m_pKey->currentIndex(), 2);
    EXPECT_TRUE(page.m_pKey->isEnabled());
    // Under DHCP the fields show zeros and are locked.
    EXPECT_EQ(page.m_pIp->text(), "000.000.000.000");
    EXPECT_FALSE(page.m_pIp->isEnabled());

    // With DHCP the stored addresses stay; a WEP key 3 password goes out whatever its length.
    page.m_pNetworkType->setCurrentIndex(1);
    QTest::mousePress(page.m_pNetworkApply, Qt::LeftButton);
    EXPECT_EQ(Writes(0xA0), 1);
    EXPECT_TRUE(boxes.isEmpty());
    // The zeros on screen must not overwrite the stored address, which is needed again once DHCP
    // is switched off.
    EXPECT_EQ(iniFile.m_strIp, "10.0.0.5");
    EXPECT_EQ(iniFile.m_ucSecurity, 2);
}

TEST_F(DevicePageNetworkTest, EthernetSendsItsAddressAndRefusesABadOne)
{
    Open(true);
    // Set after Open() and before the page, which shows the device's own addresses here and not
    // those in the settings.
    device->bDhcp = false;
    device->strIp = "192.168.1.50";
    device->strMask = "255.255.255.0";
    device->strGateway = "192.168.1.1";
    CDevicePage page;
    EXPECT_FALSE(page.m_pRadioRouter->isEnabled());
    EXPECT_FALSE(page.m_pRadioNetwork->isEnabled());
    EXPECT_FALSE(page.m_pNetworkName->isEnabled());
    EXPECT_TRUE(page.m_pDhcp->isEnabled());
    EXPECT_EQ(page.m_pIp->text(), "192.168.1.50");
    EXPECT_TRUE(page.m_pIp->isEnabled());

    // 256 is one more than a byte of an address can hold. The whole write is refused with one
    // message and no request is sent.
    page.m_pIp->setText("192.168.1.256");
    QTest::mousePress(page.m_pNetworkApply, Qt::LeftButton);
    EXPECT_EQ(boxes, QStringList({"Infastructure Config|Writing Infastructure Config Failed"}));
    EXPECT_EQ(Writes(0xA0), 0);

    page.m_pIp->setText("192.168.1.60");
    QTest::mousePress(page.m_pNetworkApply, Qt::LeftButton);
    EXPECT_EQ(Writes(0xA0), 1);
    // A valid address is sent and stored, and the interface then leaves the list just as after an
    // access point change.
    EXPECT_EQ(iniFile.m_strIp, "192.168.1.60");
    EXPECT_EQ(page.m_pList->count(), 0);
}

// Inside the options dialog (700 x 700, the page list beside it) no address, password or
// label of a Wi-Fi interface's page is cut, at the desktop's font and at a larger one.
TEST_F(DevicePageNetworkTest, NothingIsCutAtTheDefaultOrALargerFont)
{
    iniFile.m_iWifiMode = 2;
    iniFile.m_ucSecurity = 1;
    iniFile.m_bDhcp = false;
    iniFile.m_strSsid = "Venue";
    iniFile.m_strSsidPassword = "ABCDEF0123";
    iniFile.m_strApPassword = "ABCDEF0123";
    iniFile.m_bApPassword = true;
    Open(false);
    // A branding that sells Wi-Fi interfaces: the page shows its network group.
    const bool wifi = _OEM_WIFI_DEVICE_;
    _OEM_WIFI_DEVICE_ = true;
    for (const qreal factor : {1.0, 1.25}) {
        SCOPED_TRACE(factor);
        // Made before the widgets so that they are laid out with this font, and destroyed after
        // them.
        CScaledAppFont font(factor);
        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        // The layout hands the page to `host`, which deletes it at the end of each pass.
        auto* page = new CDevicePage;
        layout->addWidget(page);
        // The options dialog's page area, or the page's own minimum where the dialog grows.
        host.resize(qMax(596, host.minimumSizeHint().width()), 650);
        host.show();
        // Fifteen characters, the longest an address can be.
        for (QLineEdit* edit : {page->m_pIp, page->m_pMask, page->m_pGateway})
            edit->setText("255.255.255.255");
        page->m_pRouterPwd->setText("ABCDEF0123");
        page->m_pNetworkPwd->setText("ABCDEF0123");
        // On a hidden network group the check for cut texts would say nothing about these fields.
        ASSERT_TRUE(page->m_pIp->isVisible());
        // Comparing the joined texts with an empty string makes a failure print the texts that
        // were cut.
        EXPECT_EQ(CutTexts(page).join(QLatin1Char('\n')).toStdString(), "");
        // Pictures of the page are saved on request, when this environment variable is set; the
        // result of the test does not depend on them.
        if (qEnvironmentVariableIsSet("OB_GRAB"))
            SaveLook(host.grab(), QStringLiteral("device_page_%1").arg(factor));
    }
    _OEM_WIFI_DEVICE_ = wifi;
}
