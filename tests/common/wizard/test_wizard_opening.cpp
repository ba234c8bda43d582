/*
 * Runs the start wizard against simulated interfaces, from the choices stored in `ini` until it
 * signals OK or stops on a page. A test fills `ini` and adds its FTDI or network interfaces before
 * Start(), because with the start page switched off the opening already runs inside that call;
 * with the page on it waits for Next. The outcome is then read from the pages, the device manager,
 * `ini` again, the host's records and the signal spies. Openings finish before the triggering call
 * returns, so a test that interferes halfway does it through `duringWait`.
 */
#include "support/windows/CutTextKit.h"
#include "support/windows/WizardKit.h"

#include "wizard/WizardButton.h"
#include "wizard/WizardCheckBox.h"
#include "wizard/WizardDevicesWnd.h"
#include "wizard/WizardStartWnd.h"
#include "wizard/WizardWarningWnd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

namespace
{
// Test ports of the loop-back network, one pair per test.
constexpr quint16 PORT_NO_PEER = 38610;
constexpr quint16 PORT_ONE_PEER = 38620;
constexpr quint16 PORT_REOPEN = 38630;

constexpr unsigned char NetCommand = 0x30;
constexpr unsigned char DiscoverySub = 0x91;

// Clicks near the top left corner instead of QTest's default, the centre: a check box wider than
// its mark and text may not react to a click in its middle.
void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
}

// Keeps the manager's order, so comparing the result checks which interfaces are open and their
// sequence.
QStringList Serials(const CDeviceManager& manager)
{
    QStringList out;
    for (const COBDevice* device : manager.GetDevices())
        out << device->strSerial;
    return out;
}

// The check box sits inside a container widget in column 0, so it is looked up among that cell's
// children. The result is null for a row without a cell widget.
QCheckBox* RowBox(CWizardDlg& w, int row)
{
    QWidget* cell = w.DevicesPage()->DeviceTable()->cellWidget(row, 0);
    return cell ? cell->findChild<QCheckBox*>() : nullptr;
}
} // namespace

// With both pages off, Start() opens the interface and signals OK by itself, with no click. The
// result line goes to the host's splash, and the device page's text stays empty.
TEST_F(WizardTest, WithoutPagesTheOpeningIsReportedOnTheSplashAndFinishes)
{
    ini.m_bWizardStart = ini.m_bWizardDevices = false;
    AddFtdi("XK19000001");
    CWizardDlg& w = Start();
    EXPECT_FALSE(w.isVisible()) << "never shown";
    EXPECT_EQ(okSpy->count(), 1);
    EXPECT_TRUE(w.IsOpened());
    EXPECT_FALSE(w.IsLocked());
    EXPECT_EQ(host.splash, QStringList{"- Tarn DMX - XK19000001"}) << "no firmware without the pages";
    EXPECT_TRUE(w.DevicesPage()->OpeningText()->text().isEmpty());
    EXPECT_EQ(Serials(manager), QStringList{"XK19000001"});
    // The whole list is compared, so registering the same pair a second time would fail too.
    EXPECT_EQ(ftdi.vidPidCalls, (std::vector<std::pair<uint32_t, uint32_t>>{{0x0403, Pid}}));
}

// With the start page off, USB is searched although only Ethernet is chosen; with the page on, as
// in the next test, the choice is respected. As nothing is found, the hidden wizard has to appear
// on its warning page and hold OK back until Next is clicked.
TEST_F(WizardTest, HiddenWizardSearchesUsbAndShowsTheWarningWhenNoPeerAnswers)
{
    UseNetwork(PORT_NO_PEER);
    ini.m_bWizardStart = ini.m_bWizardDevices = false;
    ini.m_bSearchEthernet = true;
    ini.m_strDevicesIp = Local;
    CWizardDlg& w = Start();
    EXPECT_GT(usb.scans, 0) << "USB searched although not chosen";
    EXPECT_FALSE(ftdi.vidPidCalls.empty());
    ASSERT_TRUE(w.isVisible()) << "shown for the warning";
    EXPECT_EQ(w.GetPage(), int(CWizardDlg::PAGE_WARNING));
    EXPECT_TRUE(w.WarningPage()->isVisible());
    EXPECT_FALSE(w.DevicesPage()->isVisible());
    EXPECT_FALSE(w.WarningPage()->NoDeviceText()->isVisible());
    EXPECT_TRUE(w.WarningPage()->NoNetworkText()->isVisible());
    EXPECT_TRUE(w.WarningPage()->NetworkCombo()->isVisible());
    EXPECT_EQ(w.WarningPage()->NetworkCombo()->currentText(), "Localhost : 127.0.0.1");
    EXPECT_EQ(CutTexts(w.WarningPage()).join(QLatin1Char('\n')).toStdString(), "") << "the interface stays whole";
    EXPECT_EQ(okSpy->count(), 0);
    // The reopening test gets this same entry once a network is bound, and none while no network
    // is chosen.
    EXPECT_EQ(host.errors, QStringList{"1:0"});
    EXPECT_TRUE(host.splash.isEmpty()) << "nothing opened, no line";
    EXPECT_FALSE(w.IsOpened());

    // Help reads the first manual; Next goes on without interfaces.
    Click(w.HelpButton());
    EXPECT_EQ(host.manuals, QList<int>{0});
    Click(w.NextButton());
    EXPECT_EQ(okSpy->count(), 1);
}

TEST_F(WizardTest, EthernetInterfaceIsOpenedWithItsAddressInTheLine)
{
    UseNetwork(PORT_ONE_PEER);
    CSimNetworkInterface& sim = net->Add(QStringLiteral("127.0.0.2"), true);
    SetIdentity(sim.codec, QStringLiteral("Tarn DMX"), QByteArray("\x02\x02\x00\x00", 4), QByteArray("\x21\xFF\x03", 3));
    ini.m_bSearchEthernet = true;
    ini.m_strDevicesIp = Local;
    CWizardDlg& w = Start();
    Click(w.NextButton());
    // The serial's place is empty here, hence the two blanks between the dashes.
    EXPECT_EQ(w.DevicesPage()->OpeningText()->text(), "- Tarn DMX -  - [ Firmware 2.2.0.0 ] - [ IP 127.0.0.2 ]");
    ASSERT_EQ(manager.GetNetworkDevices().size(), 1);
    EXPECT_TRUE(w.IsOpened());
    EXPECT_EQ(w.DevicesPage()->DeviceTable()->rowCount(), 1);
    EXPECT_EQ(ftdi.vidPidCalls.size(), 0u) << "USB not chosen with the start page";
}

// The two stored lists belong together by index: XK19000001 goes with false. Both interfaces are
// opened all the same, since the stored choice only sets the check boxes at first; closing the
// unchecked one is left to Next.
TEST_F(WizardTest, DevicePageReviewsTheInterfacesAndNextKeepsTheChecked)
{
    ini.m_bWizardStart = false;
    ini.m_lstDevicesOpen = QStringList{"XK19000001"};
    ini.m_lstDevicesOpenOn = {false};
    AddFtdi("XK19000001");
    AddFtdi("XK19000002");
    CWizardDlg& w = Start();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.GetPage(), int(CWizardDlg::PAGE_DEVICES));
    EXPECT_EQ(okSpy->count(), 0) << "waits on the review";
    EXPECT_FALSE(w.IsLocked());
    EXPECT_TRUE(w.DontShowBox()->isVisible());
    EXPECT_TRUE(w.PreviousButton()->isVisible());
    EXPECT_TRUE(w.NextButton()->isVisible());
    EXPECT_FALSE(w.HelpButton()->isVisible());
    EXPECT_FALSE(w.DevicesPage()->OpeningGroup()->isVisible());
    EXPECT_TRUE(w.DevicesPage()->DeviceTable()->isVisible());
    EXPECT_EQ(w.DevicesPage()->OpeningText()->text(),
              "- Tarn DMX - XK19000001 - [ Firmware 2.2.0.0 ]\n- Tarn DMX - XK19000002 - [ Firmware 2.2.0.0 ]");
    // Two interfaces were opened, and the test clock has to stand at 2 * 1000 = 2000 ms or later.
    EXPECT_EQ(clock.NowMs() >= 2 * 1000, true);

    // The interface unchecked at the last Next is listed unchecked; a new one checked.
    QTableWidget* table = w.DevicesPage()->DeviceTable();
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(0, 3)->text(), "XK19000001");
    ASSERT_NE(RowBox(w, 0), nullptr);
    EXPECT_FALSE(RowBox(w, 0)->isChecked());
    EXPECT_TRUE(RowBox(w, 1)->isChecked());
    // Two interfaces with two ports each make 4 universes.
    EXPECT_EQ(w.DevicesPage()->UniverseCombo()->currentText(), "4 DMX Universe");

    // Index 3 is the entry for 7 universes, as the value stored after Return shows.
    w.DevicesPage()->UniverseCombo()->setCurrentIndex(3);
    Click(w.DontShowBox());
    // Return does the same as a click on Next: it stores the choices, closes the unchecked
    // interface and signals OK.
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_EQ(okSpy->count(), 1);
    EXPECT_EQ(ini.m_iNbUniverses, 7);
    EXPECT_FALSE(ini.m_bWizardDevices);
    // Both lists are written in reverse table order and have to stay in step: XK19000002 with
    // true, then XK19000001 with false.
    EXPECT_EQ(ini.m_lstDevicesOpen, QStringList({"XK19000002", "XK19000001"})) << "last interface first";
    EXPECT_EQ(ini.m_lstDevicesOpenOn, QList<bool>({true, false}));
    EXPECT_EQ(Serials(manager), QStringList{"XK19000002"});
    EXPECT_TRUE(w.IsOpened());
}

TEST_F(WizardTest, UncheckingARowClosesThatInterfaceOnNext)
{
    ini.m_bWizardStart = false;
    AddFtdi("XK19000001");
    AddFtdi("XK19000002");
    CWizardDlg& w = Start();
    ASSERT_NE(RowBox(w, 1), nullptr);
    Click(RowBox(w, 1));
    // The choice changes with the click, but the interface is closed by Next.
    EXPECT_FALSE(w.DevicesPage()->GetOpenChoice("XK19000002"));
    Click(w.NextButton());
    EXPECT_EQ(Serials(manager), QStringList{"XK19000001"});
    // Last interface first again, so the false belongs to XK19000002.
    EXPECT_EQ(ini.m_lstDevicesOpenOn, QList<bool>({false, true}));
    EXPECT_TRUE(ini.m_bWizardDevices);
}

// The serials run from XK19000001 to XK19000014, the number padded to two digits. Twelve
// interfaces are opened and the last two are left alone, not opened and closed again.
TEST_F(WizardTest, FourteenFtdiInterfacesOpenTwelveAndReportTheLimit)
{
    for (int i = 1; i <= 14; ++i)
        AddFtdi(QStringLiteral("XK190000%1").arg(i, 2, 10, QLatin1Char('0')).toStdString(), QStringLiteral("Orbena 512"));
    ini.m_bSearchUsb = true;
    CWizardDlg& w = Start();
    Click(w.NextButton());
    EXPECT_EQ(manager.GetDevices().size(), 12);
    const QStringList lines = w.DevicesPage()->OpeningText()->text().split('\n');
    // Twelve lines for the opened interfaces and one for the limit.
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines.last(), "- LIMIT of 12 USB Devices !!!");
    // Devices count from 0, so 12 and 13 are the thirteenth and fourteenth.
    EXPECT_EQ(ftdi.Device(12).opens, 0);
    EXPECT_EQ(ftdi.Device(13).opens, 0);
    EXPECT_EQ(ini.m_iNbUniverses, 12) << "one port each";
    EXPECT_EQ(w.DevicesPage()->UniverseCombo()->currentText(), "12 DMX Universe");
}

TEST_F(WizardTest, UsbChosenWithNothingConnectedWarnsWithoutALine)
{
    ini.m_bSearchUsb = true;
    CWizardDlg& w = Start();
    // The spy has to be connected before Next, because the search and its warning both happen
    // during that click.
    QSignalSpy warnings(w.DevicesPage(), &CWizardDevicesWnd::warning);
    Click(w.NextButton());
    ASSERT_EQ(warnings.count(), 1);
    EXPECT_EQ(warnings.first().first().toInt(), 0);
    EXPECT_EQ(w.GetPage(), int(CWizardDlg::PAGE_WARNING));
    EXPECT_TRUE(w.WarningPage()->NoDeviceText()->isVisible());
    EXPECT_FALSE(w.WarningPage()->NoNetworkText()->isVisible());
    EXPECT_FALSE(w.WarningPage()->NetworkCombo()->isVisible());
    EXPECT_TRUE(w.DevicesPage()->OpeningText()->text().isEmpty());
    // The warning page swaps these two: on the device page the box is shown and Help is hidden.
    EXPECT_FALSE(w.DontShowBox()->isVisible());
    EXPECT_TRUE(w.HelpButton()->isVisible());
    EXPECT_EQ(okSpy->count(), 0);

    // Previous goes back to the start page with everything closed.
    Click(w.PreviousButton());
    EXPECT_EQ(w.GetPage(), int(CWizardDlg::PAGE_START));
    EXPECT_TRUE(w.StartPage()->isVisible());
    EXPECT_FALSE(w.WarningPage()->isVisible());
}

// Opening raises the stored count to the number of ports if that is larger: 3 interfaces * 2 ports
// = 6 replaces 4, while 1 * 2 = 2 leaves 4 alone. The combo box then shows an entry for the count,
// and Next stores that entry, which may differ from the count.
TEST_F(WizardTest, UniverseCountFollowsThePortsAndTheTable)
{
    struct Row
    {
        int stored;
        int interfaces; // two ports each
        int raised;
        const char* combo;
        int next; // stored by Next
    };
    // In the third row 11 stays in `ini` but the combo box shows 12, so Next stores 12. In the
    // fourth, 130 stays until Next replaces it with the 4 shown.
    const Row rows[] = {
        {4, 3, 6, "6 DMX Universe", 6},
        {4, 1, 4, "4 DMX Universe", 4},
        {11, 1, 11, "12 DMX Universe", 12},
        {130, 3, 130, "4 DMX Universe", 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored);
        // Each row needs its own run of the fixture. TearDown() comes first because the framework
        // has already called SetUp(), and the framework's closing TearDown() then pairs with the
        // last row's SetUp().
        TearDown();
        SetUp();
        for (size_t i = 0; i < ftdi.Count(); ++i)
            ftdi.Device(i).present = false; // unplugged: the row brings its own
        ini.m_bWizardStart = false;
        ini.m_iNbUniverses = row.stored;
        for (int i = 0; i < row.interfaces; ++i)
            AddFtdi(QStringLiteral("XK1900010%1").arg(i).toStdString());
        CWizardDlg& w = Start();
        // Read before Next: the opening itself has raised the count, and the combo box has not
        // been stored yet.
        EXPECT_EQ(ini.m_iNbUniverses, row.raised);
        EXPECT_EQ(w.DevicesPage()->UniverseCombo()->currentText(), row.combo);
        Click(w.NextButton());
        EXPECT_EQ(ini.m_iNbUniverses, row.next);
    }
}

// The values are restored one by one, so a universe out of range is dropped without losing the
// rest of the entry. Universes count from 0: with 4 of them, 3 is the last that fits and 4 is
// ignored.
TEST_F(WizardTest, StoredPortConfigurationIsRestoredWhereItFits)
{
    ini.m_bWizardStart = false;
    DeviceConfig stored;
    stored.nRoleB = 1;        // port B as input: with port A out, the merge applies
    stored.iUniverseA = 4;    // not below "NbUniverses" 4: ignored
    stored.iUniverseB = 3;
    stored.nChannelsA = 100;
    stored.iSaUniverseA = 2;
    stored.bMerge = true;
    ini.m_lstDevicesConfig = {stored};
    AddFtdi("XK19000001");
    Start();
    ASSERT_EQ(manager.GetDevices().size(), 1);
    const COBDevice* d = manager.GetDevices().first();
    EXPECT_EQ(d->nRoleA, 2);
    EXPECT_EQ(d->nRoleB, 1);
    EXPECT_EQ(d->iUniverseA, 0) << "the default universe stays";
    EXPECT_EQ(d->iUniverseB, 3);
    EXPECT_EQ(d->nChannelsA, 100);
    EXPECT_EQ(d->saConfig.iUniverseA, 2);
    EXPECT_TRUE(d->bMerge);
    EXPECT_EQ(host.merges, 1);
}

// Universe 2 would fit, so the unchecked state alone keeps it from being applied. The interface is
// still open because Next has not been clicked.
TEST_F(WizardTest, StoredConfigurationOfAnUncheckedInterfaceIsNotApplied)
{
    ini.m_bWizardStart = false;
    ini.m_lstDevicesOpen = QStringList{"XK19000001"};
    ini.m_lstDevicesOpenOn = {false};
    DeviceConfig stored;
    stored.iUniverseA = 2;
    ini.m_lstDevicesConfig = {stored};
    AddFtdi("XK19000001");
    Start();
    ASSERT_EQ(manager.GetDevices().size(), 1);
    EXPECT_EQ(manager.GetDevices().first()->iUniverseA, 0);
}

// `duringWait` is called while the opening waits, and its first call tries every way to leave or
// go on: Return, Escape, closing the window and Next. None may end the wizard, open a second time
// or change the page.
TEST_F(WizardTest, ReturnAndEscapeAreIgnoredWhileAnOpeningRuns)
{
    ini.m_bSearchUsb = true;
    AddFtdi("XK19000001");
    CWizardDlg& w = Start();
    int pokes = 0;
    duringWait = [&] {
        // Acts on the first call only, so later waits pass undisturbed.
        if (pokes++ == 0) {
            EXPECT_TRUE(w.IsLocked());
            QTest::keyClick(&w, Qt::Key_Return);
            QTest::keyClick(&w, Qt::Key_Escape);
            w.close();
            Click(w.NextButton());
        }
    };
    // On the start page Return starts the opening, and the call comes back when the opening is
    // over.
    QTest::keyClick(&w, Qt::Key_Return);
    duringWait = nullptr;
    // Guards against an empty pass: without a wait, none of the keys above would have been tried.
    EXPECT_GT(pokes, 0);
    EXPECT_EQ(okSpy->count(), 0);
    EXPECT_EQ(cancelSpy->count(), 0);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.GetPage(), int(CWizardDlg::PAGE_DEVICES));
    EXPECT_EQ(manager.GetDevices().size(), 1);
    EXPECT_FALSE(w.IsLocked());
    // The same key is accepted now that the lock is gone, so it was the lock that stopped it
    // before.
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_EQ(okSpy->count(), 1);
}

TEST_F(WizardTest, AnotherNetworkOnTheWarningPageReopensOnce)
{
    UseNetwork(PORT_REOPEN);
    CSimNetworkInterface& listener = net->Add(QStringLiteral("127.0.0.3"), true);
    // The listener counts the requests it gets but does not answer, so the search runs and still
    // ends on the warning page.
    listener.silent = true;
    ini.m_bSearchEthernet = true;
    ini.m_strDevicesIp.clear();   // no stored network: the main window is asked ...
    host.networkAnswer.clear();   // ... and the user chooses none
    CWizardDlg& w = Start();
    Click(w.NextButton());
    ASSERT_EQ(w.GetPage(), int(CWizardDlg::PAGE_WARNING));
    EXPECT_EQ(host.networkQuestions, 1);
    EXPECT_TRUE(host.errors.isEmpty());
    EXPECT_EQ(listener.CountRequests(NetCommand, DiscoverySub), 0) << "no search without a network";
    QComboBox* combo = w.WarningPage()->NetworkCombo();
    EXPECT_EQ(combo->currentIndex(), -1) << "the stored network is not listed";

    QSignalSpy again(w.WarningPage(), &CWizardWarningWnd::openAgain);
    bool changed = false;
    duringWait = [&] {
        // The wizard is on the device page while the rerun is going on, which makes this the
        // moment to change the network again. `changed` limits it to one attempt.
        if (!changed && w.GetPage() == CWizardDlg::PAGE_DEVICES) {
            changed = true;
            // The combo box already stands at 0, and Qt signals only a real change, so it has to
            // leave the entry before choosing it again.
            combo->setCurrentIndex(-1);
            combo->setCurrentIndex(0);
        }
    };
    // This one call carries out the whole rerun, including the interference above.
    combo->setCurrentIndex(0);
    duringWait = nullptr;
    EXPECT_TRUE(changed);
    EXPECT_EQ(again.count(), 1) << "the change during the rerun is ignored";
    EXPECT_EQ(ini.m_strDevicesIp, Local);
    EXPECT_EQ(host.errors, QStringList{"1:0"}) << "the network bound";
    EXPECT_EQ(listener.CountRequests(NetCommand, DiscoverySub), 1) << "one rerun";
    EXPECT_EQ(w.GetPage(), int(CWizardDlg::PAGE_WARNING));
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(okSpy->count(), 0);

    // Filled again: the next change reruns again.
    combo->setCurrentIndex(-1);
    EXPECT_EQ(again.count(), 1) << "no entry, no rerun";
}

// An interface that answers with an unknown product is closed and leads to the warning page. One
// that does not answer at all stays open, is listed as not responding and counts as opened. Both
// are reported by number instead of by name.
TEST_F(WizardTest, FailedIdentificationAndSilenceAreReportedByNumber)
{
    struct Row
    {
        const char* what;
        bool silent;        // never answers: kept, not responding
        const char* line;
        bool opened;
    };
    const Row rows[] = {
        {"unknown product", false, "- Device #1 - Bad parameters.", false},
        {"silent", true, "- Device #1 - Not responding.", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TearDown();
        SetUp();
        for (size_t i = 0; i < ftdi.Count(); ++i)
            ftdi.Device(i).present = false;
        ini.m_bSearchUsb = true;
        SScriptedFtdiDevice& d = AddFtdi("XK19000077", QStringLiteral("Nobody 9"));
        // Replaces the simulated interface's replies with none, before the opening first writes to
        // it.
        if (row.silent)
            d.onWrite = [](const QByteArray&) { return std::vector<QByteArray>{}; };
        CWizardDlg& w = Start();
        QSignalSpy warnings(w.DevicesPage(), &CWizardDevicesWnd::warning);
        Click(w.NextButton());
        EXPECT_EQ(w.DevicesPage()->OpeningText()->text(), row.line);
        EXPECT_EQ(w.IsOpened(), row.opened);
        if (row.opened) {
            EXPECT_EQ(w.GetPage(), int(CWizardDlg::PAGE_DEVICES));
            ASSERT_EQ(w.DevicesPage()->DeviceTable()->rowCount(), 1);
            EXPECT_EQ(w.DevicesPage()->DeviceTable()->item(0, 2)->text(), "Not responding");
            EXPECT_EQ(w.DevicesPage()->DeviceTable()->item(0, 3)->text(), "...");
        } else {
            EXPECT_TRUE(manager.GetDevices().isEmpty()) << "closed by the manager";
            ASSERT_EQ(warnings.count(), 1);
            EXPECT_EQ(warnings.first().first().toInt(), 0);
            EXPECT_EQ(w.GetPage(), int(CWizardDlg::PAGE_WARNING));
        }
    }
}

// Unticking a row is not stored until Next on the device page, so going back forgets it. The
// second opening starts again from the USB choice in `ini`.
TEST_F(WizardTest, PreviousClosesEverythingAndNextOpensAgainFromTheChoices)
{
    ini.m_bSearchUsb = true;
    SScriptedFtdiDevice& d = AddFtdi("XK19000001");
    CWizardDlg& w = Start();
    Click(w.NextButton());
    ASSERT_EQ(w.GetPage(), int(CWizardDlg::PAGE_DEVICES));
    Click(RowBox(w, 0));
    ASSERT_FALSE(w.DevicesPage()->GetOpenChoice("XK19000001"));

    Click(w.PreviousButton());
    EXPECT_EQ(w.GetPage(), int(CWizardDlg::PAGE_START));
    EXPECT_TRUE(manager.GetDevices().isEmpty());
    // Compared with the opens instead of a fixed number, so it holds however many times the port
    // was opened.
    EXPECT_EQ(d.closes, d.opens) << "the port was closed";
    EXPECT_FALSE(manager.IsConnected());
    EXPECT_TRUE(w.DevicesPage()->OpeningText()->text().isEmpty());

    Click(w.NextButton());
    EXPECT_EQ(manager.GetDevices().size(), 1);
    EXPECT_TRUE(RowBox(w, 0)->isChecked()) << "the unticking was forgotten";
    EXPECT_EQ(w.DevicesPage()->OpeningText()->text().count('\n'), 0) << "one line, the old ones gone";
    EXPECT_EQ(okSpy->count(), 0);
}
