/*
 * Drives the Art-Net options page and its output and input tabs through their widgets, then checks
 * what arrives in the settings, the manager's node lists and the output thread. Tests of the page
 * build a host on a port of their own first and the page after it, since the page shows what it
 * finds while it is built. The host's counters tell whether the project was marked modified or the
 * link started. Modal dialogs are answered by a callback queued before the action that opens them.
 * The last test runs the output thread's cycle beside the page's edits.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

#include "frame/OBClock.h"
#include "frame/OBTranslate.h"
#include "options/ArtNetInputTab.h"
#include "options/ArtNetOutputTab.h"
#include "options/ArtNetPage.h"
#include "options/VirtualNodeDlg.h"
#include "support/windows/NetHostKit.h"
#include "support/windows/PageScopeKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/OBBoxHook.h"

namespace {

// Ports of these tests' own (the Art-Net tests of the links use 26454 and up).
enum : quint16 { PORT_PAGE = 27454, PORT_KEEP = 27464, PORT_PERIOD = 27474, PORT_THREADS = 27484,
                 // The bases lie ten apart because tests add small offsets to them (PORT_PAGE + 1
                 // to + 4, PORT_PERIOD + 2), so no two tests here use the same port.
                 PORT_VIRTUAL = 27494 };

// Holds the settings that the page and the host work on. Tests declare a local `page` that hides
// the member of the same name, while `boxes` still reaches the message boxes recorded by the
// member.
class ArtNetPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to come before a test builds a host or page: StartCounting writes through pIniFile
        // while the tests read `ini`, so both must be the same settings by then.
        page.Install(ini);
        // Several expected numbers rest on a show of 8 universes: program universe 9 has no entry
        // in the box, and Art-Net universe 14 becomes program universe 14 % 8 = 6.
        ini.m_iNbUniverses = 8;
        ini.m_strArtNetIp = QStringLiteral("127.0.0.1");
    }
    void TearDown() override
    {
        page.Remove();
        // The language is shared by the whole process. Without this reset the tests that compare
        // English texts would depend on whether the language test ran before them.
        COBTranslate::SetLanguage(0);
    }

    // Answers the next virtual node dialog: `fill` sets its fields, then OK (or Cancel).
    static void AnswerNodeDialog(std::function<void(CVirtualNodeDlg&)> fill, bool ok = true)
    {
        // The zero timer fires once an event loop runs, which is the dialog's own loop, so this
        // must be called before the blocking trigger(). The lambda copies `fill` because it
        // outlives this call; whatever `fill` itself captures by reference has to live until the
        // dialog has closed.
        QTimer::singleShot(0, [fill, ok] {
            // The cast gives null both when no modal widget is open and when it is another kind of
            // dialog. The ASSERT leaves just this lambda, not the test.
            auto* dlg = qobject_cast<CVirtualNodeDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            // An empty function is allowed, as in the Cancel case, which passes nullptr.
            if (fill)
                fill(*dlg);
            ok ? dlg->accept() : dlg->reject();
        });
    }

    CIniFile ini{"ArtNetPageTest"};
    CPageScope page;
    // Bound to a field of `page`, so it has to be declared after it. An entry reads "title|text".
    QStringList& boxes = page.boxes;
};

// Returns the texts in item order, so one comparison checks the number, order and wording of the
// entries.
QStringList Items(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// A virtual node on `address` with `nbPorts` ports from `universe` of subnet 0.
CArtNetNode VirtualNode(const QString& address, int nbPorts, int universe = 0, int showUniverses = 8)
{
    CArtNetNode node(0, QHostAddress(address), QStringLiteral("V ") + address, QString(), true);
    // Universes wrap inside the subnet's 16: four ports from universe 14 get 14, 15, 0 and 1, and
    // the subnet stays 0.
    for (int k = 0; k < nbPorts; ++k)
        node.m_ports.append(CArtNetPort(0, (universe + k) % 16, showUniverses));
    return node;
}

// True when `port` is not on the subnet its node announces.
bool PortOffSubNet(const CArtNetPort& port, const CArtNetNode& node)
{
    // Bits 4 to 7 of the port address are compared with the node's text form of the subnet, read
    // as hex after its "0x". Port address 0x23 gives 2, which agrees with "0x02"; on a node
    // showing "0x01" the port counts as off its subnet.
    return ((port.m_iPortAddress >> 4) & 0xF) != node.m_strSubNet.mid(2).toInt(nullptr, 16);
}

// The host's Art-Net output to one virtual node with `period` ms stored, its output thread
// 20 ms into the period.
void StartCounting(CNetHost& host, int period)
{
    // Callers wrap this function in ASSERT_NO_FATAL_FAILURE, because a failed ASSERT in here
    // returns from this function alone and the test would go on with a thread that is not set up.
    pIniFile->m_iArtNetPeriod = period;
    pIniFile->m_iDmxMode = 1;
    host.StartArtNetServer(false);
    ASSERT_NE(host.GetArtNetManager(), nullptr);
    host.GetArtNetManager()->AddVirtualNode(VirtualNode("127.0.0.2", 1));
    CDmxThread& thread = host.Thread();
    thread.SetArtNetOptions(8, true, false);
    thread.EnableArtNet();
    // Both callers pass a period above 20 (30 and 100), so this cycle does not use the period up
    // and the sum stands at exactly 20. A later 0 then proves a restart.
    thread.Cycle(20);
    ASSERT_EQ(thread.GetArtNetPeriodSum(), 20);
}

} // namespace

TEST_F(ArtNetPageTest, WithoutManagerOnlyDeviceOutputAndNothingWritten)
{
    CNetHost host(PORT_PAGE);
    // Both stored values differ from what the page will show: mode 1 while the Device radio (mode
    // 0) is checked, and 30 ms while the box shows 25. If filling the widgets wrote back, the
    // checks below would find 0 and 25.
    ini.m_iDmxMode = 1;
    ini.m_iArtNetPeriod = 30;
    CArtNetPage page;
    CArtNetOutputTab* out = page.m_pOutputTab;

    EXPECT_EQ(out->m_pList->count(), 0);
    EXPECT_TRUE(out->m_pRadioDevice->isChecked());
    EXPECT_FALSE(out->m_pRadioArtNet->isEnabled());
    EXPECT_FALSE(out->m_pRadioAll->isEnabled());
    EXPECT_FALSE(out->m_pActRemove->isEnabled());
    EXPECT_FALSE(out->m_pActEdit->isEnabled());
    EXPECT_TRUE(out->m_pActRefresh->isEnabled());
    EXPECT_EQ(out->m_pUniversesLabel->text(), "Number of Art-Net Universes available : 8");
    // With no manager there is no node to take a port from, so the answer is null and callers have
    // to test for it.
    EXPECT_EQ(out->GetCurPort(), nullptr);
    // A period the combo lacks shows as the first entry and stays stored.
    EXPECT_EQ(out->m_pPeriod->currentText(), "25 ms / 40 Hz");
    EXPECT_EQ(ini.m_iArtNetPeriod, 30);
    // Building wrote nothing: the mode, the binding and the project stay as they were.
    EXPECT_EQ(ini.m_iDmxMode, 1);
    EXPECT_FALSE(ini.m_bArtNetReconnect);
    EXPECT_EQ(host.modified, 0);
    EXPECT_EQ(host.artNetStarts, 0);
    EXPECT_EQ(page.m_pInterfaces->currentIndex(), 0);
    EXPECT_EQ(page.m_pInterfaces->itemText(0), "Auto");
}

TEST_F(ArtNetPageTest, PickedPeriodIsStoredAndRestartsTheThreadsCount)
{
    CNetHost host(PORT_PERIOD);
    ASSERT_NO_FATAL_FAILURE(StartCounting(host, 30));
    CDmxThread& thread = host.Thread();

    CArtNetPage page;
    // Entry 4 is 1000 ms. The new value has to reach both the settings and the thread's own copy
    // of them.
    page.m_pOutputTab->m_pPeriod->setCurrentIndex(4);
    EXPECT_EQ(ini.m_iArtNetPeriod, 1000);
    EXPECT_EQ(thread.GetSettings().artNetPeriod, 1000);
    // A cycle of 0 ms adds no time, but lets the thread take up the new period. The sum therefore
    // falls from 20 to 0 instead of carrying the old count into the new period.
    thread.Cycle(0);
    EXPECT_EQ(thread.GetArtNetPeriodSum(), 0);

    // Entry 0 comes last on purpose. QComboBox signals a change only when the index really
    // changes, and the box began on entry 0 because it has no 30 ms; by now it stands on entry 3.
    const std::pair<int, int> picks[] = {{1, 40}, {2, 50}, {3, 100}, {0, 25}};
    for (const auto& pick : picks) {
        page.m_pOutputTab->m_pPeriod->setCurrentIndex(pick.first);
        EXPECT_EQ(ini.m_iArtNetPeriod, pick.second) << pick.first;
    }
}

// A period set by any path (here the settings read again, as after loading a project) takes
// effect whole on the output thread, not only one picked on the page.
TEST_F(ArtNetPageTest, PeriodSetOutsideThePageRestartsTheThreadsCount)
{
    CNetHost host(PORT_PERIOD + 2);
    ASSERT_NO_FATAL_FAILURE(StartCounting(host, 100));
    CDmxThread& thread = host.Thread();

    // Reading the same 100 ms again must not count as a change, or each reload of the settings
    // would put off the next output.
    thread.UpdateSettings();
    thread.Cycle(0);
    EXPECT_EQ(thread.GetArtNetPeriodSum(), 20) << "an unchanged period keeps its count";

    ini.m_iArtNetPeriod = 1000;
    thread.UpdateSettings();
    thread.Cycle(0);
    EXPECT_EQ(thread.GetArtNetPeriodSum(), 0);
}

TEST_F(ArtNetPageTest, PortsShowWithoutWritingAndChoicesAssign)
{
    CNetHost host(PORT_PAGE + 1);
    host.StartArtNetServer(false);
    CArtNetManager* manager = host.GetArtNetManager();
    ASSERT_NE(manager, nullptr);
    CArtNetNode node = VirtualNode("127.0.0.2", 2);
    // Index 9 lies outside the valid 0 to 7, which gives the page a value it cannot show in its
    // box.
    node.m_ports[1].m_iUniverse = 9;  // not below the show's 8 universes
    // The same node goes into the stored list and the live list, so the end of the test can check
    // that one choice updates both.
    manager->AddConfigNode(node);
    manager->AddVirtualNode(node);

    CArtNetPage page;
    CArtNetOutputTab* out = page.m_pOutputTab;
    ASSERT_EQ(out->m_pList->count(), 1);
    EXPECT_EQ(out->m_pShortName->text(), "V 127.0.0.2");
    EXPECT_EQ(out->m_pIpAddress->text(), "127.0.0.2");
    EXPECT_EQ(out->m_pSubNet->text(), "0x00");
    EXPECT_EQ(Items(out->m_pPort), QStringList({"#1", "#2"}));
    EXPECT_EQ(out->m_pSoftwareUniverse->currentIndex(), 0);
    EXPECT_TRUE(out->m_pActEdit->isEnabled());
    EXPECT_TRUE(out->m_pRadioArtNet->isEnabled());

    out->m_pPort->setCurrentIndex(1);
    EXPECT_EQ(out->m_pPortUniverse->text(), "0x01");
    // The DMX universe counts from 1 across all subnets: subnet 0 x 16 + universe 1 + 1 = 2.
    EXPECT_EQ(out->m_pDmxUniverse->text(), "DMX Universe 2");
    // The stored 9 has no entry, so nothing is selected, yet the box stays enabled to let the user
    // choose a valid universe.
    EXPECT_EQ(out->m_pSoftwareUniverse->currentIndex(), -1);
    EXPECT_TRUE(out->m_pSoftwareUniverse->isEnabled());
    // Showing wrote nothing back.
    EXPECT_EQ(manager->GetNode(0).GetPort(1).m_iUniverse, 9);
    EXPECT_EQ(host.modified, 0);

    out->m_pSoftwareUniverse->setCurrentIndex(5);
    EXPECT_EQ(manager->GetNode(0).GetPort(1).m_iUniverse, 5);
    EXPECT_EQ(manager->GetConfigNodes().at(0).GetPort(1).m_iUniverse, 5);
    // One choice marks the project once, although it changed two lists.
    EXPECT_EQ(host.modified, 1);
}

TEST_F(ArtNetPageTest, RemovingTheLastNodeAndTheOutputRadios)
{
    CNetHost host(PORT_PAGE + 2);
    host.StartArtNetServer(false);
    CArtNetManager* manager = host.GetArtNetManager();
    manager->AddVirtualNode(VirtualNode("127.0.0.2", 2));
    CArtNetPage page;
    CArtNetOutputTab* out = page.m_pOutputTab;
    // Leaves the first port, so that the removal has to drop a current port other than the default
    // one.
    out->m_pPort->setCurrentIndex(1);
    ASSERT_NE(out->GetCurPort(), nullptr);

    out->m_pActRemove->trigger();
    EXPECT_EQ(manager->GetNbNodes(), 0);
    EXPECT_EQ(out->m_pList->count(), 0);
    // The port belonged to the removed node, so a pointer kept from before would refer to
    // something that is gone.
    EXPECT_EQ(out->GetCurPort(), nullptr);
    EXPECT_FALSE(out->m_pActRemove->isEnabled());
    EXPECT_FALSE(out->m_pActEdit->isEnabled());
    EXPECT_TRUE(out->m_pPortUniverse->text().isEmpty());
    EXPECT_GE(host.modified, 1);

    // The radios are pressed by the user: "ArtNet" and both start the link without a poll
    // and leave the project as it was; "Device" marks it modified.
    manager->AddVirtualNode(VirtualNode("127.0.0.2", 1));
    // The removal above has already marked the project; the counter restarts so that the radios
    // are measured alone.
    host.modified = 0;
    const int starts = host.artNetStarts;
    // A real click is sent because setChecked() would not emit clicked(), the signal of a user's
    // action.
    QTest::mouseClick(out->m_pRadioArtNet, Qt::LeftButton);
    EXPECT_EQ(ini.m_iDmxMode, 1);
    EXPECT_EQ(host.artNetStarts, starts + 1);
    EXPECT_TRUE(host.Thread().GetSettings().dmxMode == 1);
    QTest::mouseClick(out->m_pRadioAll, Qt::LeftButton);
    // The modes checked here are 1 for Art-Net, 2 for both outputs and 0 for the device alone.
    EXPECT_EQ(ini.m_iDmxMode, 2);
    EXPECT_EQ(host.modified, 0);
    QTest::mouseClick(out->m_pRadioDevice, Qt::LeftButton);
    EXPECT_EQ(ini.m_iDmxMode, 0);
    EXPECT_EQ(host.modified, 1);
    EXPECT_EQ(manager->GetNbNodes(), 1);  // no poll cleared anything
}

TEST_F(ArtNetPageTest, KeepNodeConfigurationDisablesRefreshAndClearingItPolls)
{
    CNetHost host(PORT_KEEP);
    // Set before the page is built, so the check box loads it and the page starts with Refresh
    // disabled.
    ini.m_bKeepNodeConfig = true;
    CArtNetPage page;
    CArtNetOutputTab* out = page.m_pOutputTab;
    EXPECT_TRUE(out->m_pKeepConfig->isChecked());
    EXPECT_FALSE(out->m_pActRefresh->isEnabled());

    // Two loopback addresses share one port, so the page sees two separate nodes. Binding can fail
    // on a machine, hence the asserts before the poll.
    CLoopbackNode a(QStringLiteral("127.0.0.2"), PORT_KEEP), b(QStringLiteral("127.0.0.3"), PORT_KEEP);
    ASSERT_TRUE(a.IsBound());
    ASSERT_TRUE(b.IsBound());
    CVirtualClock clock;
    // While this scope lives, the poll's waits go to the virtual clock and its onSleep hook, so
    // the test spends no real time on them.
    CScopedOBClock scope(&clock);
    int sleeps = 0;
    clock.onSleep = [&] {
        // The answers are sent from inside the second wait, when the poll is already under way and
        // still has waits left in which to collect them.
        if (++sleeps == 2) {
            a.Reply("Dimmers", 0, 1);
            b.Reply("Movers", 1, 2);
        }
    };
    // Clearing the box runs the whole poll before it returns, so the list can be checked straight
    // after.
    out->m_pKeepConfig->setChecked(false);
    EXPECT_FALSE(ini.m_bKeepNodeConfig);
    EXPECT_TRUE(out->m_pActRefresh->isEnabled());
    EXPECT_EQ(sleeps, 10);  // one poll's wait
    ASSERT_EQ(out->m_pList->count(), 2);
    EXPECT_EQ(out->m_pList->item(0)->text(), "Dimmers");
    EXPECT_EQ(out->m_pList->item(1)->text(), "Movers");
    EXPECT_EQ(out->m_pList->currentRow(), 0);
    EXPECT_FALSE(out->m_pActEdit->isEnabled());  // detected nodes are not edited
    EXPECT_TRUE(out->m_pActRemove->isEnabled());

    out->m_pList->setCurrentRow(1);
    EXPECT_EQ(out->GetCurNode(), 1);
    EXPECT_EQ(out->m_pIpAddress->text(), "127.0.0.3");
    // "Movers" answered with subnet 1 and universe 2, so its number is 1 x 16 + 2 + 1 = 19.
    EXPECT_EQ(out->m_pDmxUniverse->text(), "DMX Universe 19");
}

TEST_F(ArtNetPageTest, InputTabPortsAndOnOff)
{
    CNetHost host(PORT_PAGE + 3);
    // Chosen so that each number can be told from the others: the subnet is 2, there are 8 ports
    // and the first of them feeds program universe 3.
    ini.m_iArtInSubNet = 2;
    ini.m_iArtInNbPorts = 8;
    ini.m_aArtInUniverse[0] = 3;
    CArtNetPage page;
    CArtNetInputTab* in = page.m_pInputTab;
    EXPECT_EQ(in->m_pPort->count(), 8);
    EXPECT_EQ(in->m_pSoftwareUniverse->currentIndex(), 3);

    in->m_pPort->setCurrentIndex(5);
    EXPECT_EQ(in->m_pPortUniverse->text(), "0x05");
    // Subnet 2 x 16 + universe 5 + 1 = 38.
    EXPECT_EQ(in->m_pDmxUniverse->text(), "DMX Universe 38");

    // Entry 1 means two ports. Port 6 was current and no longer exists, so the selection must fall
    // back to the first port instead of pointing past the end.
    in->m_pNbPorts->setCurrentIndex(1);
    EXPECT_EQ(ini.m_iArtInNbPorts, 2);
    EXPECT_EQ(Items(in->m_pPort), QStringList({"#1", "#2"}));
    EXPECT_EQ(in->GetCurPort(), 0);
    EXPECT_EQ(in->m_pDmxUniverse->text(), "DMX Universe 33");  // subnet 2 x 16 + 1
    EXPECT_EQ(host.Thread().GetSettings().artInNbPorts, 2);

    // Written to entry 0 of the array because the first port is current again.
    in->m_pSoftwareUniverse->setCurrentIndex(6);
    EXPECT_EQ(ini.m_aArtInUniverse[0], 6);

    EXPECT_EQ(in->m_pOnOff->toolTip(), "OFF");
    QTest::mouseClick(in->m_pOnOff, Qt::LeftButton);
    EXPECT_TRUE(ini.m_bArtNetIn);
    EXPECT_EQ(in->m_pOnOff->toolTip(), "ON");
    EXPECT_EQ(host.recordingUpdates, 1);
    EXPECT_NE(host.GetArtNetManager(), nullptr);  // input on created the link
    EXPECT_TRUE(host.errors.isEmpty());
    // The same button switches back. Switching off updates the recording state a second time and,
    // unlike switching on, leaves one entry in host.errors.
    QTest::mouseClick(in->m_pOnOff, Qt::LeftButton);
    EXPECT_FALSE(ini.m_bArtNetIn);
    EXPECT_EQ(host.recordingUpdates, 2);
    EXPECT_EQ(host.errors, (QList<QPair<int, bool>>{{2, false}}));
}

TEST_F(ArtNetPageTest, LanguageChangeRenamesTheFirstInterfaceOnly)
{
    CNetHost host(PORT_PAGE + 4);
    CArtNetPage page;
    COBTranslate::SetLanguage(1);
    page.UpdateLanguage();
    // The expected words are fetched after the switch, so they come from the new language and not
    // from a copy of the old text.
    EXPECT_EQ(page.m_pInterfaces->itemText(0), GetOBWord(64));
    EXPECT_EQ(page.m_pOutputTab->m_pRadioDevice->text(), GetOBWord(193));
    EXPECT_EQ(page.m_pInputTab->m_pLabels[0]->text(), GetOBWord(637) + " :");
    // Renaming entry 0 must change its text alone. The address behind it stays, and the change
    // must not pass for the user picking another interface.
    EXPECT_EQ(page.GetAddresses().value(0), "127.0.0.1");
    EXPECT_FALSE(ini.m_bArtNetReconnect);
}

TEST_F(ArtNetPageTest, VirtualNodeDialogKeepsTheUniversesInStep)
{
    CVirtualNodeDlg dlg(nullptr);
    EXPECT_EQ(dlg.m_pShortName->text(), "New Node");
    EXPECT_EQ(dlg.m_pIpAddress->text(), "2.0.0.11");
    EXPECT_EQ(dlg.m_pPorts->currentText(), "1");
    EXPECT_EQ(dlg.m_pSubNet->currentText(), "0x00");
    EXPECT_EQ(dlg.m_pUniverse->currentText(), "0x00");
    EXPECT_EQ(dlg.m_pMatchingUniverse->currentText(), "DMX Universe 1");
    // 16 subnets of 16 universes each.
    EXPECT_EQ(dlg.m_pMatchingUniverse->count(), 256);

    // Index 19 splits into subnet 19 / 16 = 1 and universe 19 % 16 = 3. Setting those two boxes
    // must not feed back and move the index, which is checked last.
    dlg.m_pMatchingUniverse->setCurrentIndex(19);
    EXPECT_EQ(dlg.m_pSubNet->currentText(), "0x01");
    EXPECT_EQ(dlg.m_pUniverse->currentText(), "0x03");
    EXPECT_EQ(dlg.m_pMatchingUniverse->currentIndex(), 19);
    // Universe 3 is kept, so the index becomes 2 x 16 + 3 = 35, shown counted from 1 as 36.
    dlg.m_pSubNet->setCurrentIndex(2);
    EXPECT_EQ(dlg.m_pMatchingUniverse->currentText(), "DMX Universe 36");
    dlg.m_pUniverse->setCurrentIndex(15);
    // 2 x 16 + 15 = 47, the last universe of subnet 2.
    EXPECT_EQ(dlg.m_pMatchingUniverse->currentIndex(), 47);

    // Characters and grouping only.
    QLineEdit* ip = dlg.m_pIpAddress;
    ip->clear();
    // Refused keys drop out singly and typing goes on: the "x" is ignored, and so is the last "0",
    // which would make the group 300.
    QTest::keyClicks(ip, "10.0.x0.300");
    EXPECT_EQ(ip->text(), "10.0.0.30");
}

// The address is typed over as a whole: a click anywhere in it, Tab from the name or a
// selection, and the typed address replaces the old one ("2.0.0.11" never becomes
// "122.0.0.11").
TEST_F(ArtNetPageTest, TypingOverTheVirtualNodeAddressReplacesIt)
{
    enum { CLICK_START, CLICK_MIDDLE, CLICK_END, TAB, SELECTED };
    for (int way : {CLICK_START, CLICK_MIDDLE, CLICK_END, TAB, SELECTED}) {
        SCOPED_TRACE(way);
        // A fresh dialog for each way, because the field must hold its default address and must
        // not have been typed in yet.
        CVirtualNodeDlg dlg(nullptr);
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        // Keyboard focus needs an active window; without this wait the clicks and the Tab key
        // could come too early.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        QLineEdit* ip = dlg.m_pIpAddress;
        ASSERT_EQ(ip->text(), "2.0.0.11");
        const int y = ip->height() / 2;
        switch (way) {
        case CLICK_START: QTest::mouseClick(ip, Qt::LeftButton, {}, QPoint(3, y)); break;
        case CLICK_MIDDLE: QTest::mouseClick(ip, Qt::LeftButton, {}, QPoint(ip->width() / 2, y)); break;
        case CLICK_END: QTest::mouseClick(ip, Qt::LeftButton, {}, QPoint(ip->width() - 3, y)); break;
        case TAB:
            dlg.m_pShortName->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(dlg.m_pShortName, Qt::Key_Tab);
            break;
        case SELECTED:
            // Selects by hand: a click, End, then Shift+Home from the end back to the start.
            QTest::mouseClick(ip, Qt::LeftButton, {}, QPoint(3, y));
            QTest::keyClick(ip, Qt::Key_End);
            QTest::keyClick(ip, Qt::Key_Home, Qt::ShiftModifier);
            break;
        }
        ASSERT_TRUE(ip->hasFocus());
        QTest::keyClicks(ip, "12.0.0.1");
        EXPECT_EQ(ip->text(), "12.0.0.1");
        // Once typing, a second click places the cursor as usual.
        QTest::mouseClick(ip, Qt::LeftButton, {}, QPoint(ip->width() - 3, y));
        // Had this click selected the whole address again, the next key would wipe out what was
        // just typed.
        EXPECT_FALSE(ip->hasSelectedText());
    }
}

TEST_F(ArtNetPageTest, AddAndEditVirtualNodes)
{
    CNetHost host(PORT_VIRTUAL);
    CVirtualClock clock;  // the first add polls: a second of waiting in virtual time
    CScopedOBClock scope(&clock);
    CArtNetPage page;
    CArtNetOutputTab* out = page.m_pOutputTab;

    // Cancel changes nothing, not even the link.
    AnswerNodeDialog(nullptr, false);
    out->m_pActAdd->trigger();
    // The manager is still null, so the link is made only once the dialog has been accepted.
    EXPECT_EQ(host.GetArtNetManager(), nullptr);

    // 4 ports at subnet 0 from universe 14 in a show of 8.
    AnswerNodeDialog([](CVirtualNodeDlg& dlg) {
        dlg.m_pShortName->setText("Wash");
        dlg.m_pIpAddress->setText("127.0.0.2");
        dlg.m_pPorts->setCurrentIndex(3);
        dlg.m_pUniverse->setCurrentIndex(14);
    });
    out->m_pActAdd->trigger();
    CArtNetManager* manager = host.GetArtNetManager();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->GetNbNodes(), 1);
    // This reference is read again after the edit below, so it relies on the edit changing the
    // node in place. The refused duplicate in between adds no node.
    const CArtNetNode& node = static_cast<const CArtNetManager*>(manager)->GetNode(0);
    EXPECT_TRUE(node.m_bVirtual);
    EXPECT_EQ(node.m_strShortName, "Wash");
    std::vector<int> artNet, program;
    for (const CArtNetPort& p : node.m_ports) {
        // The low byte holds subnet and universe; with subnet 0 it is the universe itself.
        artNet.push_back(p.m_iPortAddress & 0xFF);
        program.push_back(p.m_iUniverse);
    }
    EXPECT_EQ(artNet, (std::vector<int>{14, 15, 0, 1}));
    // Art-Net universes wrap at 16 and program universes at the show's 8, so 14, 15, 0, 1 become
    // 6, 7, 0, 1.
    EXPECT_EQ(program, (std::vector<int>{6, 7, 0, 1}));
    EXPECT_EQ(out->m_pList->count(), 1);
    EXPECT_TRUE(out->m_pActEdit->isEnabled());

    // Adding starts from the selected node: OK at once is a duplicate.
    host.modified = 0;
    QString shownName;
    // Reads the name the dialog opens with and accepts it unchanged. `shownName` may be captured
    // by reference because trigger() returns after the dialog has closed.
    AnswerNodeDialog([&](CVirtualNodeDlg& dlg) { shownName = dlg.m_pShortName->text(); });
    out->m_pActAdd->trigger();
    EXPECT_EQ(shownName, "Wash");
    EXPECT_EQ(boxes, QStringList({"Warning|A node with the same parameters alreay exists"}));
    EXPECT_EQ(manager->GetNbNodes(), 1);
    EXPECT_EQ(host.modified, 1);

    // Editing 4 ports to 3 replaces them all: a chosen program universe is lost.
    out->m_pSoftwareUniverse->setCurrentIndex(5);
    ASSERT_EQ(node.GetPort(0).m_iUniverse, 5);
    AnswerNodeDialog([](CVirtualNodeDlg& dlg) {
        dlg.m_pPorts->setCurrentIndex(2);
        dlg.m_pShortName->setText("Wash 2");
    });
    out->m_pActEdit->trigger();
    ASSERT_EQ(manager->GetNbNodes(), 1);
    EXPECT_EQ(node.GetNbPorts(), 3);
    // Port 1 is back at 14 % 8 = 6 and the 5 chosen above is gone, because the ports were made
    // anew.
    EXPECT_EQ(node.GetPort(0).m_iUniverse, 6);
    EXPECT_EQ(node.m_strShortName, "Wash 2");
    EXPECT_EQ(out->m_pList->item(0)->text(), "Wash 2");
}

// The output thread sends to loopback nodes while the page adds, edits and removes them;
// it must never see a node whose ports are being replaced. Run once under ThreadSanitizer.
TEST_F(ArtNetPageTest, OutputThreadSendsWhileThePageEditsNodes)
{
    CNetHost host(PORT_THREADS);
    ini.m_iDmxMode = 1;
    ini.m_iArtNetPeriod = 25;
    host.StartArtNetServer(false);
    CArtNetManager* manager = host.GetArtNetManager();
    ASSERT_NE(manager, nullptr);
    // Listens on the node's address, so that the end of the test can prove that data was really
    // sent.
    CLoopbackNode peer(QStringLiteral("127.0.0.2"), PORT_THREADS);
    ASSERT_TRUE(peer.IsBound());
    manager->AddVirtualNode(VirtualNode("127.0.0.2", 2));
    CDmxThread& thread = host.Thread();
    thread.SetArtNetOptions(8, true, false);
    thread.EnableArtNet();
    ASSERT_TRUE(thread.IsArtNetOn());

    CArtNetPage page;
    CArtNetOutputTab* out = page.m_pOutputTab;
    // Written by one thread and read by the other, hence atomic.
    std::atomic<bool> stop{false};
    std::atomic<int> halfNodes{0}, cycles{0};
    std::thread sender([&] {
        const CArtNetManager* m = manager;
        while (!stop) {
            thread.Cycle(0);
            {
                // Held for the whole walk, so the node count and the references stay valid, and
                // released before the yield so the page gets its turn.
                std::lock_guard<std::recursive_mutex> lock(m->GetLock());
                for (int i = 0; i < m->GetNbNodes(); ++i) {
                    const CArtNetNode& node = m->GetNode(i);
                    // Every node the page makes has ports, all on the node's subnet.
                    if (node.GetNbPorts() == 0)
                        ++halfNodes;
                    for (const CArtNetPort& port : node.m_ports)
                        if (PortOffSubNet(port, node))
                            ++halfNodes;
                }
            }
            ++cycles;
            // The real thread cycles every 25 ms; a busier one only slows the page down.
            std::this_thread::yield();
        }
    });

    // No ASSERT may stand in this function between the start of the thread and its join: returning
    // early would destroy a joinable std::thread, which ends the program.
    for (int round = 0; round < 300; ++round) {
        // A node arrives (as a poll's answer would add it), the user assigns a universe,
        // and every tenth round adds and edits through the dialog.
        manager->AddVirtualNode(VirtualNode("127.0.0.2", 1 + round % 4, round % 16));
        out->m_pList->setCurrentRow(out->m_pList->count() - 1);
        if (out->m_pSoftwareUniverse->isEnabled())
            out->m_pSoftwareUniverse->setCurrentIndex(round % 8);
        if (round % 10 == 0) {
            AnswerNodeDialog([round](CVirtualNodeDlg& dlg) {
                dlg.m_pIpAddress->setText("127.0.0.2");
                // Rounds here are multiples of 10, so round % 4 is 0 or 2. The node starts with 1
                // or 3 ports and the edit below turns 1 into 3 and 3 into 1, so port lists both
                // grow and shrink under the sender.
                dlg.m_pPorts->setCurrentIndex(round % 4);
                dlg.m_pSubNet->setCurrentIndex(round % 3);
                dlg.m_pUniverse->setCurrentIndex(round % 16);
            });
            out->m_pActAdd->trigger();
            out->m_pList->setCurrentRow(out->m_pList->count() - 1);
            AnswerNodeDialog([round](CVirtualNodeDlg& dlg) { dlg.m_pPorts->setCurrentIndex((round + 2) % 4); });
            out->m_pActEdit->trigger();
        }
        // Removing in odd rounds alone leaves nodes in the list for the sender to walk.
        if (round % 2)
            out->m_pActRemove->trigger();
    }
    stop = true;
    // The lambda uses locals by reference, so the thread must have ended before they go out of
    // scope.
    sender.join();
    EXPECT_EQ(halfNodes, 0);
    // Without cycles and received data a count of zero half-made nodes would prove nothing.
    EXPECT_GT(cycles, 0);
    EXPECT_GT(peer.CountDmx(), 0);
}
