/*
 * Tests the network options page and the small interface dialog against a real host object and
 * real widgets. The fixture puts its own settings behind the global pointer, with loopback stored
 * for the four services. The tests then pick interfaces, click the server buttons or change the
 * language, and compare settings, captions and state pictures. Serial ports come from a manager
 * pointed at a temporary folder.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "devices/DeviceManager.h"
#include "frame/OBTranslate.h"
#include "options/GetNiDlg.h"
#include "options/NetworkPage.h"
#include "support/windows/NetHostKit.h"
#include "support/windows/SkinKit.h"

namespace {

// Base port for the hosts. Each test that builds one adds its own multiple of ten, from 27554 up
// to 27594, so no two share a base.
enum : quint16 { PORT_NETWORK = 27554 };

class NetworkPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSkin(1);
        COBTranslate::SetLanguage(0);
        // The page works on the global settings, so the pointer is swapped for the test and put
        // back in TearDown, where the language is reset too.
        oldIni = pIniFile;
        pIniFile = &ini;
        for (QString* address : {&ini.m_strDevicesIp, &ini.m_strArtNetIp, &ini.m_str3DLinkIp, &ini.m_strRemoteIp})
            *address = QStringLiteral("127.0.0.1");
    }
    void TearDown() override
    {
        pIniFile = oldIni;
        COBTranslate::SetLanguage(0);
    }

    // Pixmaps have no equality operator, so the expected and the shown picture are both turned
    // into images and compared by content.
    static QImage Picture(int index) { return pSkinManager->m_listIcons32.at(index).toImage(); }
    static QImage Shown(const QLabel* label) { return label->pixmap(Qt::ReturnByValue).toImage(); }

    CIniFile ini{"NetworkPageTest"};
    CIniFile* oldIni = nullptr;
};

} // namespace

// The tests run in a network namespace of their own, which has the loopback alone.
TEST_F(NetworkPageTest, ListsHoldLoopbackAloneAndFollowTheSettings)
{
    CNetHost host(PORT_NETWORK);
    ini.m_str3DLinkIp = QStringLiteral("10.9.8.7");  // an interface gone since
    CNetworkPage page;
    for (QComboBox* list : page.m_pInterfaces) {
        ASSERT_EQ(list->count(), 1);
        // This computer reads "Auto" from the start, as after a change of language.
        EXPECT_EQ(list->itemText(0), "Auto");
    }
    EXPECT_EQ(page.GetAddresses(), QStringList({"127.0.0.1"}));
    EXPECT_EQ(page.m_pInterfaces[CNetworkPage::SERVICE_ARTNET]->currentIndex(), 0);
    // A stored address that is not in the list selects nothing. The setting must survive that, and
    // filling the list must not count as a choice and raise the reconnect flag.
    EXPECT_EQ(page.m_pInterfaces[CNetworkPage::SERVICE_3D]->currentIndex(), -1);
    EXPECT_EQ(ini.m_str3DLinkIp, "10.9.8.7");
    EXPECT_FALSE(ini.m_b3DLinkReconnect);
    // Nothing runs: every service shows its "down" picture.
    EXPECT_EQ(Shown(page.m_pStates[CNetworkPage::SERVICE_ARTNET]), Picture(59));
    EXPECT_EQ(Shown(page.m_pStates[CNetworkPage::SERVICE_3D]), Picture(57));
    EXPECT_EQ(Shown(page.m_pStates[CNetworkPage::SERVICE_SP_SERVER]), Picture(53));
    EXPECT_EQ(page.m_pComLabel->text(), "!! NO COM PORTS !!");
    EXPECT_TRUE(page.m_listComPorts.isEmpty());
}

TEST_F(NetworkPageTest, ChoiceStoresTheAddressAndTheRebindFlag)
{
    CNetHost host(PORT_NETWORK + 10);
    // Starting from an address that is not listed leaves each box at index -1. With loopback
    // stored it would already be at 0, and setting 0 again would emit no change signal.
    for (QString* address : {&ini.m_strDevicesIp, &ini.m_strArtNetIp, &ini.m_str3DLinkIp, &ini.m_strRemoteIp})
        *address = QStringLiteral("10.9.8.7");
    CNetworkPage page;
    struct SCase {
        int service;
        QString* address;
        bool* rebind;
    };
    // The devices service has no rebind flag in this table, so its null pointer skips that check.
    const SCase cases[] = {{CNetworkPage::SERVICE_DEVICES, &ini.m_strDevicesIp, nullptr},
                           {CNetworkPage::SERVICE_ARTNET, &ini.m_strArtNetIp, &ini.m_bArtNetReconnect},
                           {CNetworkPage::SERVICE_3D, &ini.m_str3DLinkIp, &ini.m_b3DLinkReconnect},
                           {CNetworkPage::SERVICE_SP_SERVER, &ini.m_strRemoteIp, &ini.m_bRemoteReconnect}};
    for (const SCase& c : cases) {
        page.m_pInterfaces[c.service]->setCurrentIndex(0);
        EXPECT_EQ(*c.address, "127.0.0.1") << c.service;
        if (c.rebind) {
            EXPECT_TRUE(*c.rebind) << c.service;
        }
    }
    page.Apply();  // nothing to undo or add
    EXPECT_EQ(ini.m_strRemoteIp, "127.0.0.1");
}

TEST_F(NetworkPageTest, ServerButtonsStartAndStopTheLinks)
{
    CNetHost host(PORT_NETWORK + 20);
    CNetworkPage page;
    EXPECT_EQ(page.m_p3DServer->text(), "Start 3D Server");
    EXPECT_EQ(page.m_pSpServer->text(), "Start Smartphones server");

    // The same button starts and stops the server, so the caption and picture have to follow the
    // link: 57 when down, 56 when up, then 57 again. The smartphone server goes from 53 to 52.
    QTest::mouseClick(page.m_p3DServer, Qt::LeftButton);
    ASSERT_TRUE(host.Is3DServerRunning());
    ASSERT_TRUE(host.Get3DManager()->IsConnected());
    EXPECT_EQ(page.m_p3DServer->text(), "Stop 3D Server");
    EXPECT_EQ(Shown(page.m_pStates[CNetworkPage::SERVICE_3D]), Picture(56));

    QTest::mouseClick(page.m_pSpServer, Qt::LeftButton);
    ASSERT_TRUE(host.IsSmartPhoneServerRunning());
    EXPECT_EQ(page.m_pSpServer->text(), "Stop Smartphones server");
    EXPECT_EQ(Shown(page.m_pStates[CNetworkPage::SERVICE_SP_SERVER]), Picture(52));

    QTest::mouseClick(page.m_p3DServer, Qt::LeftButton);
    EXPECT_FALSE(host.Is3DServerRunning());
    EXPECT_EQ(page.m_p3DServer->text(), "Start 3D Server");
    EXPECT_EQ(Shown(page.m_pStates[CNetworkPage::SERVICE_3D]), Picture(57));
    QTest::mouseClick(page.m_pSpServer, Qt::LeftButton);
    EXPECT_FALSE(host.IsSmartPhoneServerRunning());
}

TEST_F(NetworkPageTest, AfterALanguageChangeTheFirstEntryReadsAutoAndStillMeansLoopback)
{
    CNetHost host(PORT_NETWORK + 30);
    // Again an unlisted address, so that the later choice of entry 0 is a real change of index.
    ini.m_strArtNetIp = QStringLiteral("10.9.8.7");
    CNetworkPage page;
    COBTranslate::SetLanguage(1);
    page.UpdateLanguage();
    for (QComboBox* list : page.m_pInterfaces)
        EXPECT_EQ(list->itemText(0), GetOBWord(64));
    EXPECT_EQ(page.m_pGroups[CNetworkPage::SERVICE_3D]->title(), "3D");
    EXPECT_EQ(page.m_p3DServer->text(), GetOBWord(493));
    // The entry shows a translated word, yet the address has to be stored, not the visible text.
    page.m_pInterfaces[CNetworkPage::SERVICE_ARTNET]->setCurrentIndex(0);
    EXPECT_EQ(ini.m_strArtNetIp, "127.0.0.1");
}

TEST_F(NetworkPageTest, SerialPortsAreShownAsTheManagerHasThem)
{
    CNetHost host(PORT_NETWORK + 40);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Empty files stand in for serial devices: the manager lists the names in the folder that
    // match the prefix. Each file is closed at the end of its loop pass.
    for (const char* name : {"ttyUSB0", "ttyUSB1"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    CRS232Manager serial;
    serial.SetDeviceFolder(folder.path());
    serial.SetPrefixes({QStringLiteral("ttyUSB")});
    serial.Enumerate();
    ASSERT_EQ(serial.GetNbPorts(), 2);
    // Selection goes by name rather than index, so the test does not depend on the order in which
    // the ports were found.
    for (int i = 0; i < serial.GetNbPorts(); ++i)
        serial.SetSelected(i, serial.GetPort(i).name != "ttyUSB1");
    // The host gets a plain pointer. The page is declared after the manager and is therefore
    // destroyed before it.
    host.serial = &serial;

    CNetworkPage page;
    EXPECT_EQ(page.m_pComLabel->text(), "Available COM Ports :");
    ASSERT_EQ(page.m_listComPorts.size(), 2);
    QStringList texts;
    for (QCheckBox* box : page.m_listComPorts)
        texts << box->text() + (box->isChecked() ? " on" : " off");
    // Sorting removes the order of enumeration from the comparison; the state is part of each
    // text, so a swapped selection would still show.
    texts.sort();
    EXPECT_EQ(texts, QStringList({"COMttyUSB0 on", "COMttyUSB1 off"}));
    // Shown only: the page never changes the manager.
    EXPECT_FALSE(page.m_listComPorts.at(0)->isEnabled());
}

TEST_F(NetworkPageTest, InterfaceDialogGivesTheSelectedAddressAfterCancelToo)
{
    CGetNiDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "Network Interface");
    EXPECT_EQ(dlg.size(), QSize(400, 120));
    ASSERT_EQ(dlg.m_pInterfaces->count(), 1);
    EXPECT_EQ(dlg.m_pInterfaces->currentIndex(), 0);
    // exec blocks in its own event loop, so the rejection is queued beforehand and runs as soon as
    // that loop starts.
    QTimer::singleShot(0, &dlg, &QDialog::reject);
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
    // The result code does not matter to GetIp: it reads the current selection, and gives an empty
    // string when nothing is selected.
    EXPECT_EQ(dlg.GetIp(), "127.0.0.1");
    dlg.m_pInterfaces->setCurrentIndex(-1);
    EXPECT_EQ(dlg.GetIp(), "");
}
