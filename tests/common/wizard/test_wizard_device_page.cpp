/*
 * Runs the wizard's device page over simulated FTDI and USB interfaces and checks its table, its
 * firmware updates and its MIDI groups. Most tests set fields straight on the COBDevice, call
 * FillDeviceList to redraw the row, then act on a cell and read back both the cell and the device.
 * Boxes the page raises are answered by a hook and recorded, and the exit code of an update goes
 * to a handler. The MIDI tests put a fake main window host in place before the wizard opens,
 * because the page takes its ports from there.
 */
#include "support/windows/WizardKit.h"

#include "frame/MainWndHost.h"
#include "links/MidiInManager.h"
#include "links/MidiOutManager.h"
#include "support/FakeMidi.h"
#include "widgets/FirmwareVersionDlg.h"
#include "widgets/MidiHelpDlg.h"
#include "widgets/OBBoxHook.h"
#include "wizard/WizardDevicesWnd.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <cstring>

namespace
{
// The main window's MIDI ports, on a fake MIDI system.
class CMidiMainWnd : public IMainWndHost
{
public:
    // Unlike the device fields, the ports are not ready after construction: InitMidi is left to
    // the test, so that it can first set the names the fake system refuses.
    CMidiMainWnd(const QStringList& inputs, const QStringList& outputs) : m_old(pMainWndHost)
    {
        system.inputs = inputs;
        system.outputs = outputs;
        pMainWndHost = this;
    }
    // Puts the former host back, so these objects must end in the reverse order of their creation.
    ~CMidiMainWnd() override { pMainWndHost = m_old; }
    CMidiInManager* GetMidiIn() override { return &midiIn; }
    CMidiOutManager* GetMidiOut() override { return &midiOut; }

    // Built before the managers that take its address, and destroyed after them.
    CFakeMidiSystem system;
    CMidiInManager midiIn{nullptr, &system};
    CMidiOutManager midiOut{nullptr, &system};

private:
    IMainWndHost* m_old;
};

// The device page over one answering FTDI interface, its boxes answered as a user would:
// Ok (or Cancel) on a confirmation, Yes (or No) on a question.
class WizardDevicePage : public WizardTest
{
protected:
    // Also called from inside tests, after TearDown, to start over with a fresh wizard; that is
    // why the lists and the answers are reset here and not only by their initialisers.
    void SetUp() override
    {
        WizardTest::SetUp();
        boxes.clear();
        exits.clear();
        confirm = answerYes = true;
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            boxes << info.title + "|" + info.text;
            auto* message = qobject_cast<QMessageBox*>(box);
            QAbstractButton* button = nullptr;
            // A Cancel button marks a confirmation and a No button a question. A box with neither,
            // such as a plain message, falls through to accept.
            if (message && message->button(QMessageBox::Cancel))
                button = message->button(confirm ? QMessageBox::Ok : QMessageBox::Cancel);
            else if (message && message->button(QMessageBox::No))
                button = message->button(answerYes ? QMessageBox::Yes : QMessageBox::No);
            // Clicking the button, rather than accepting the box, makes the message box return
            // that button as its result, which is what the calling code would compare.
            if (button)
                button->click();
            else
                box->accept();
        });
        ini.m_bWizardStart = false;
    }
    void TearDown() override
    {
        SetOBBoxHook(nullptr);
        WizardTest::TearDown();
    }

    // The wizard opened on its device page; the update's end of the program is recorded.
    CWizardDevicesWnd& Open()
    {
        CWizardDlg& w = Start();
        // Without the handler's record a test could not tell that an update asked the program to
        // end; it is set before any cell can be clicked.
        w.DevicesPage()->SetExitHandler([this](int code) { exits << code; });
        return *w.DevicesPage();
    }
    // An index past the end gives a null pointer, so tests check the row count before they use the
    // result.
    COBDevice* Device(int row = 0) { return manager.GetDevices().value(row); }
    QTableWidget* Table() { return wizard->DevicesPage()->DeviceTable(); }
    QString Text(int row, int column) { return Table()->item(row, column)->text(); }
    bool Editable(int row, int column) { return Table()->item(row, column)->flags() & Qt::ItemIsEditable; }
    void ClickCell(int row, int column)
    {
        QTableWidget* table = Table();
        // Item rectangles are in viewport coordinates, so the click goes to the viewport and not
        // to the table.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table->visualItemRect(table->item(row, column)).center());
    }
    // Opens the cell's editor as a click does and picks `entry` in its list.
    void Pick(int row, int column, int entry)
    {
        QTableWidget* table = Table();
        table->setCurrentCell(row, column);
        // Opens an editor only on an editable cell. On another one indexWidget finds nothing and
        // the assertion below ends Pick, though not the test that called it.
        table->editItem(table->item(row, column));
        auto* combo = qobject_cast<QComboBox*>(table->indexWidget(table->model()->index(row, column)));
        ASSERT_NE(combo, nullptr) << "no editor on " << row << "," << column;
        // Picking the entry that is already current sends no change signal, so callers pick one
        // that differs from what the device holds.
        combo->setCurrentIndex(entry);
        // Lets whatever the change has queued run before the caller reads the cells.
        QCoreApplication::processEvents();
    }

    QStringList boxes;
    QList<int> exits;
    bool confirm = true;
    bool answerYes = true;
};

// Universes are stored from 0 and shown from 1: a device field of 2 reads "DMX Universe 3".
QString Universe(int shown)
{
    return QStringLiteral("DMX Universe %1").arg(shown);
}
} // namespace

// Each case sets the device fields, refills the table and checks text and editability of columns 6
// to 9: role A, universe A, role B and universe B.
TEST_F(WizardDevicePage, PortCellsFollowTheRepeatAndTheConfigurationCode)
{
    AddFtdi("XK19000001");
    CWizardDevicesWnd& page = Open();
    ASSERT_EQ(Table()->rowCount(), 1);
    COBDevice* device = Device();

    struct Case
    {
        // The configuration code decides whether the roles come from the code or from the device
        // fields. 0x22 reads In and Out whatever the fields hold, while 0x21 follows the roles and
        // lets both be edited.
        int code;
        bool two, repeat;
        // 0 is no role yet, 1 is In, 2 is Out. Under code 0x21 a role B of 0 turns both role cells
        // to "...", even though role A is 1.
        int roleB;
        const char* a;
        bool editA;
        const char* b;
        bool editB;
        QString universeB;
        bool editUniverseB;
    };
    // Port A is an input, universe A is 3, universe B is 6 unless the repeat moves it.
    const Case cases[] = {
        {0x10, false, false, 2, "Out", false, "...", false, "...", false},
        {0x11, false, false, 2, "In", true, "...", false, "...", false},
        {0x20, true, false, 2, "Out", false, "Out", false, Universe(6), true},
        {0x21, true, false, 2, "In", true, "Out", true, Universe(6), true},
        {0x21, true, false, 0, "...", true, "...", true, Universe(6), true},
        {0x22, true, false, 2, "In", false, "Out", false, Universe(6), true},
        {0x23, true, false, 2, "Out", false, "In", false, Universe(6), true},
        {0x24, true, false, 2, "In", false, "In", false, Universe(6), true},
        {0x24, false, false, 2, "In", false, "In", false, "...", false},
        {0x7F, true, false, 2, "...", false, "...", false, Universe(6), true},
        {0x20, true, true, 2, "Out", false, "Out", true, Universe(3), false},
        {0x20, true, true, 1, "Out", false, "In", true, Universe(1), false},
    };
    // With the repeat on, role B becomes editable and its universe does not. As Out, port B shows
    // port A's universe, 3; as In it shows universe 1, although iUniverseB was set to 5.
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("code %1 two %2 repeat %3 role B %4")
                         .arg(c.code, 0, 16).arg(c.two).arg(c.repeat).arg(c.roleB).toStdString());
        // The same device is reused for each case, so every field that matters is written again
        // before the refill.
        device->ucPortConfig = static_cast<unsigned char>(c.code);
        device->bTwoUniverses = c.two;
        device->bDuplicateOutput = c.repeat;
        device->nRoleA = 1;
        device->nRoleB = c.roleB;
        device->iUniverseA = 2;
        device->iUniverseB = 5;
        page.FillDeviceList();
        EXPECT_EQ(Text(0, 6), c.a);
        EXPECT_EQ(Editable(0, 6), c.editA);
        EXPECT_EQ(Text(0, 7), Universe(3));
        EXPECT_TRUE(Editable(0, 7));
        EXPECT_EQ(Text(0, 8), c.b);
        EXPECT_EQ(Editable(0, 8), c.editB);
        EXPECT_EQ(Text(0, 9), c.universeB);
        EXPECT_EQ(Editable(0, 9), c.editUniverseB);
        // A port B that cannot carry its own universe is greyed.
        const bool greyB = c.repeat || !c.two;
        // Grey needs only one of the two: {0x24, false, false} is grey for want of a second
        // universe, {0x20, true, true} because port B repeats port A.
        EXPECT_EQ(Table()->item(0, 9)->background().color() == QColor(190, 190, 190), greyB);
    }
}

// While the repeat is on, port B follows port A's universe only as an output. The steps build on
// each other, each one starting from the device state the last one left.
TEST_F(WizardDevicePage, PortEditorsChangeTheInterfaceAndTheRepeatFollowsPortA)
{
    AddFtdi("XK19000001");
    Open();
    COBDevice* device = Device();
    device->ucPortConfig = 0x20;
    device->bTwoUniverses = true;
    device->bDuplicateOutput = true;
    device->nRoleB = 2;
    device->iUniverseA = 2;
    wizard->DevicesPage()->FillDeviceList();
    // iUniverseB was never set here: the 3 comes from port A's stored 2.
    ASSERT_EQ(Text(0, 9), Universe(3));

    Pick(0, 8, 0); // "In"
    // List entries count from 0 and roles from 1, so entry 0 stores role 1. The switch to In also
    // sets universe B to 0, shown as 1.
    EXPECT_EQ(device->nRoleB, 1);
    EXPECT_EQ(device->iUniverseB, 0);
    EXPECT_EQ(Text(0, 8), "In");
    EXPECT_EQ(Text(0, 9), Universe(1));

    Pick(0, 7, 9); // universe 10: port B listens on its own
    EXPECT_EQ(device->iUniverseA, 9);
    EXPECT_EQ(Text(0, 7), Universe(10));
    EXPECT_EQ(Text(0, 9), Universe(1));

    Pick(0, 8, 1); // "Out": repeats port A again
    EXPECT_EQ(device->nRoleB, 2);
    // Going back to Out copies port A's current universe, 9, not the one port B had before it
    // listened.
    EXPECT_EQ(device->iUniverseB, 9);
    EXPECT_EQ(Text(0, 9), Universe(10));

    Pick(0, 7, 127);
    EXPECT_EQ(device->iUniverseA, 127);
    EXPECT_EQ(device->iUniverseB, 127);
    EXPECT_EQ(Text(0, 7), Universe(128));
    EXPECT_EQ(Text(0, 9), Universe(128));

    // A two-port interface: each editor sets its own port only.
    device->bDuplicateOutput = false;
    // With the repeat off and code 0x21, both roles and both universes can be edited. Both roles
    // start as Out, so a pick that leaked to the other port would show.
    device->ucPortConfig = 0x21;
    device->nRoleA = device->nRoleB = 2;
    wizard->DevicesPage()->FillDeviceList();
    Pick(0, 6, 0);
    EXPECT_EQ(device->nRoleA, 1);
    EXPECT_EQ(device->nRoleB, 2);
    Pick(0, 9, 4);
    EXPECT_EQ(device->iUniverseB, 4);
    // Port A still holds 127 from the repeat steps above.
    EXPECT_EQ(device->iUniverseA, 127);
    EXPECT_EQ(Text(0, 9), Universe(5));

    // A role list left without a pick (focus lost) leaves "..." as it was.
    device->nRoleB = 0;
    wizard->DevicesPage()->FillDeviceList();
    QTableWidget* table = Table();
    table->setCurrentCell(0, 8);
    table->editItem(table->item(0, 8));
    QWidget* editor = table->indexWidget(table->model()->index(0, 8));
    ASSERT_NE(editor, nullptr);
    // commitData is a protected slot, so it is called by name. It stands for the table storing the
    // editor's value on focus loss: with nothing picked, the list must not write its first entry,
    // which would make the port an input.
    QMetaObject::invokeMethod(table, "commitData", Q_ARG(QWidget*, editor));
    EXPECT_EQ(Text(0, 8), "...");
    EXPECT_EQ(device->nRoleB, 0);
}

// The cell's text and colour come from the model, the four firmware bytes and the silent flag; a
// click on it then either does nothing or offers the software update.
TEST_F(WizardDevicePage, FirmwareCellOffersTheUpdateOrTheNewerProgram)
{
    AddFtdi("XK19000001");
    Open();
    COBDevice* device = Device();
    struct Case
    {
        int model;
        unsigned char firmware[4];
        bool silent;
        const char* text;
        QColor colour;
    };
    const Case cases[] = {
        {12, {2, 4, 0, 7}, false, "Update", QColor(0, 255, 100)},
        {12, {2, 4, 0, 9}, false, "Update", QColor(255, 100, 0)},
        {12, {2, 4, 0, 8}, false, " - ", QColor(190, 190, 190)},
        {0, {9, 9, 9, 9}, false, " - ", QColor(190, 190, 190)},
        {12, {2, 4, 0, 8}, true, "Update", QColor(0, 255, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        device->nModel = c.model;
        std::memcpy(device->ucFirmware, c.firmware, 4);
        device->bNotResponding = c.silent;
        wizard->DevicesPage()->FillDeviceList();
        EXPECT_EQ(Text(0, 5), c.text);
        EXPECT_EQ(Table()->item(0, 5)->background().color(), c.colour);
        // The cell is no editor; its action hangs on the click alone.
        EXPECT_FALSE(Editable(0, 5));
    }
    // The last case left the interface silent, which would make the cell offer an update whatever
    // the version.
    device->bNotResponding = false;

    // Up to date: a click does nothing.
    device->nModel = 12;
    // The string holds a zero byte, so it is copied by length; a string copy would stop after two
    // bytes.
    std::memcpy(device->ucFirmware, "\x02\x04\x00\x08", 4);
    wizard->DevicesPage()->FillDeviceList();
    ClickCell(0, 5);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_FALSE(wizard->IsLocked());

    // Newer than this program: the software update is offered; No leaves everything.
    std::memcpy(device->ucFirmware, "\x02\x04\x00\x09", 4);
    wizard->DevicesPage()->FillDeviceList();
    // No comes first, so the count of software updates can be seen to stay at 0 and then reach 1
    // with Yes. Both clicks add a box, as the list is not cleared between them.
    answerYes = false;
    ClickCell(0, 5);
    ASSERT_EQ(boxes, QStringList{_OEM_APP_NAME_ + "|Update software"});
    EXPECT_EQ(host.softwareUpdates, 0);
    answerYes = true;
    ClickCell(0, 5);
    EXPECT_EQ(host.softwareUpdates, 1);
    EXPECT_TRUE(exits.isEmpty());
    EXPECT_FALSE(wizard->IsLocked());
    EXPECT_EQ(manager.GetDevices().size(), 1);

    // Another column of the row does nothing.
    ClickCell(0, 4);
    // Still the two questions from above.
    EXPECT_EQ(boxes.size(), 2);
}

TEST_F(WizardDevicePage, CancelledFirmwareConfirmationLeavesTheWizardRunning)
{
    AddFtdi("XK19000001");
    Open();
    COBDevice* device = Device();
    device->nModel = 12;
    std::memcpy(device->ucFirmware, "\x02\x04\x00\x07", 4);
    wizard->DevicesPage()->FillDeviceList();
    confirm = false;
    // The hook presses Cancel, so the update must stop before it locks the wizard, closes the
    // interface or asks for the program's end.
    ClickCell(0, 5);
    EXPECT_EQ(boxes, QStringList{_OEM_APP_NAME_ + "|Warning, do not unplug the device while updating firmware !"});
    EXPECT_FALSE(wizard->IsLocked());
    EXPECT_TRUE(exits.isEmpty());
    EXPECT_EQ(manager.GetDevices().size(), 1);
}

// The same closing steps are expected whether the image was written or could not be opened: one
// message, exit code 0, no interface left and an empty table.
TEST_F(WizardDevicePage, FirmwareUpdateEndsTheProgramAndClosesTheInterfaceOnce)
{
    struct Case
    {
        const char* what;
        bool image;
        QString message;
    };
    const Case cases[] = {
        {"written", true, "Reconnect the updated Device and restart the software to use the new firmware."},
        {"no image", false, "Failed to open binary file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own wizard and interface, because the update closes the interface
        // and leaves the wizard locked.
        TearDown();
        SetUp();
        // Silent: found in its boot loader, listed "Not responding".
        for (size_t i = 0; i < ftdi.Count(); ++i)
            ftdi.Device(i).present = false;
        SScriptedFtdiDevice& d = AddFtdi("XK19000077");
        // An empty list of replies to each write is what makes the search list the interface as
        // not responding.
        d.onWrite = [](const QByteArray&) { return std::vector<QByteArray>{}; };
        Open();
        ASSERT_EQ(Table()->rowCount(), 1);
        ASSERT_TRUE(Device()->bNotResponding);
        ASSERT_EQ(Text(0, 5), "Update");
        // The boot loader is switched on only after the search. Had it answered earlier, the row
        // might not have been listed as silent, which the assertions above rely on.
        d.onWrite = nullptr;
        d.bootLoader = true;
        QTemporaryDir folder;
        // Only the first case puts XK02.aeb in the folder. In the second the folder stays empty,
        // so opening the image fails after the product has been chosen.
        if (c.image) {
            QFile file(folder.filePath("XK02.aeb"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(16, '\x5A'));
        }
        manager.SetFirmwareFolder(folder.path());
        manager.SetFirmwareWindowFactory(nullptr);

        // Its product is asked for; "OBSA TRIG / Brev 1024" is model 9.
        bool asked = false;
        // The click below does not return until the product dialog is closed, so the answer is
        // queued first: the zero timer fires inside the dialog's own event loop, finds the dialog
        // among the top-level windows and accepts it.
        QTimer::singleShot(0, [&asked] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dlg = qobject_cast<CFirmwareVersionDlg*>(w)) {
                    asked = true;
                    dlg->m_pRef->setCurrentIndex(4);
                    dlg->accept();
                }
        });
        ClickCell(0, 5);
        EXPECT_TRUE(asked);
        EXPECT_TRUE(wizard->IsLocked());
        EXPECT_EQ(boxes, QStringList{_OEM_APP_NAME_ + "|" + c.message}) << "no confirmation after the dialog";
        // One entry of 0 proves the handler ran exactly once.
        EXPECT_EQ(exits, QList<int>{0});
        EXPECT_TRUE(manager.GetDevices().isEmpty());
        // Counts uses of an interface after its closing; a second close or a late write would
        // raise it.
        EXPECT_EQ(ftdi.useAfterClose, 0);
        EXPECT_EQ(Table()->rowCount(), 0);
        if (c.image) {
            EXPECT_FALSE(d.bootPackets.empty());
        }
    }
}

// When the boot loader names its own model there is no need to ask for it, and no confirmation
// either: the update goes straight to the image file.
TEST_F(WizardDevicePage, UsbBootLoaderThatTellsItsModelIsUpdatedWithoutQuestions)
{
    // A USB interface that answers only its boot loader's protocol.
    SSimUsbDevice& d = usb.Add();
    d.onBulkWrite = [](const QByteArray&) { return std::vector<QByteArray>{}; };
    Open();
    ASSERT_EQ(Table()->rowCount(), 1);
    ASSERT_TRUE(Device()->bNotResponding);
    // Set after Open for the same reason as with the FTDI interface: the search has to see it
    // silent, the update has to reach the boot loader.
    d.bootLoader = true;
    d.bootModel = 1;
    QTemporaryDir empty;
    manager.SetFirmwareFolder(empty.path());
    manager.SetFirmwareWindowFactory(nullptr);
    bool asked = false;
    // Nothing should open, but if the product dialog did, this rejects it so that the test fails
    // on the flag instead of hanging.
    QTimer::singleShot(0, [&asked] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dlg = qobject_cast<CFirmwareVersionDlg*>(w)) {
                asked = true;
                dlg->reject();
            }
    });
    ClickCell(0, 5);
    EXPECT_FALSE(asked);
    // Stops here when nothing was sent, since front() on an empty container is undefined.
    ASSERT_FALSE(d.bootPackets.empty());
    EXPECT_EQ(d.bootPackets.front(), QByteArray(1, '&'));
    // The folder is empty, so the update ends in this message, after the boot loader was already
    // spoken to.
    EXPECT_EQ(boxes, QStringList{_OEM_APP_NAME_ + "|Failed to open binary file"});
    EXPECT_EQ(exits, QList<int>{0});
    EXPECT_TRUE(manager.GetDevices().isEmpty());
}

TEST_F(WizardDevicePage, MidiHelpRunsModallyUntilClosed)
{
    CMidiMainWnd midi({"Keys"}, {"Lights"});
    midi.midiIn.InitMidi();
    midi.midiOut.InitMidi();
    AddFtdi("XK19000001");
    CWizardDevicesWnd& page = Open();
    for (QPushButton* help : {page.MidiInHelp(), page.MidiOutHelp()}) {
        Qt::WindowModality modality = Qt::NonModal;
        // Queued before the click, which returns only when the help window closes. It reads the
        // modality from inside the window's loop and then closes it; if no window appears, the
        // value stays NonModal and the check fails.
        QTimer::singleShot(0, [&modality] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dlg = qobject_cast<CMidiHelpDlg*>(w); dlg && dlg->isVisible()) {
                    modality = dlg->windowModality();
                    dlg->close();
                }
        });
        QTest::mouseClick(help, Qt::LeftButton);
        EXPECT_EQ(modality, Qt::ApplicationModal);
    }
}

TEST_F(WizardDevicePage, MidiPortsThatDoNotOpenAreReportedOnce)
{
    CMidiMainWnd midi({"Keys", "Pads", "Drums"}, {"Lights"});
    // Set before InitMidi, so Pads has never been open and its box starts unchecked, while Keys
    // and Drums start checked.
    midi.system.refuse = {"Pads"};
    midi.midiIn.InitMidi();
    midi.midiOut.InitMidi();
    AddFtdi("XK19000001");
    CWizardDevicesWnd& page = Open();

    ASSERT_EQ(page.MidiInBoxes().size(), 3);
    ASSERT_EQ(page.MidiOutBoxes().size(), 1);
    EXPECT_EQ(page.MidiInBoxes()[1]->text(), "Pads");
    EXPECT_TRUE(page.MidiInBoxes()[0]->isChecked());
    EXPECT_FALSE(page.MidiInBoxes()[1]->isChecked()) << "not open";
    EXPECT_TRUE(page.MidiInGroup()->isVisible());
    EXPECT_TRUE(page.MidiOutGroup()->isVisible());
    EXPECT_EQ(page.MidiInGroup()->title(), "Select Midi input");
    EXPECT_EQ(page.MidiOutGroup()->title(), "Select Midi output");
    EXPECT_EQ(page.MidiInHelp()->size(), QSize(24, 24));

    page.MidiInBoxes()[1]->setChecked(true);
    page.MidiInBoxes()[2]->setChecked(false);
    page.MidiOutBoxes()[0]->setChecked(false);
    // Return accepts the page, and that applies the boxes: Pads is tried again and fails, Drums
    // and Lights are closed.
    QTest::keyClick(wizard.get(), Qt::Key_Return);
    // One box for the whole selection, listing only the port that failed; the two closed on
    // request are not mentioned.
    EXPECT_EQ(boxes, QStringList{"Error|Cannot open midi device(s) :\n- Pads"});
    EXPECT_TRUE(midi.midiIn.GetPortState(0));
    EXPECT_FALSE(midi.midiIn.GetPortState(2));
    EXPECT_FALSE(midi.midiOut.GetPortState(0));
    EXPECT_EQ(okSpy->count(), 1) << "the wizard goes on";
}

TEST_F(WizardDevicePage, MidiGroupsShowOnlyWhenThereArePorts)
{
    {
        // InitMidi is not called, so neither manager has a port to show. The inner scope ends this
        // host before the second one is made, so the second saves the real former host.
        CMidiMainWnd midi({}, {});
        AddFtdi("XK19000001");
        CWizardDevicesWnd& page = Open();
        EXPECT_TRUE(page.DeviceTable()->isVisible());
        EXPECT_FALSE(page.MidiInGroup()->isVisible());
        EXPECT_FALSE(page.MidiOutGroup()->isVisible());
        page.ApplyMidiSelection();
        EXPECT_TRUE(boxes.isEmpty());
    }
    TearDown();
    SetUp();
    CMidiMainWnd midi({"Keys"}, {});
    midi.midiIn.InitMidi();
    midi.midiOut.InitMidi();
    AddFtdi("XK19000001");
    CWizardDevicesWnd& page = Open();
    // One input port is enough to show both groups: the output group then holds a notice in place
    // of boxes.
    EXPECT_TRUE(page.MidiOutGroup()->isVisible());
    EXPECT_TRUE(page.MidiOutBoxes().isEmpty());
    QStringList labels;
    for (QLabel* label : page.MidiOutGroup()->findChildren<QLabel*>())
        labels << label->text();
    EXPECT_EQ(labels, QStringList{"!! NO MIDI OUTPUT !!"});
    EXPECT_TRUE(page.MidiInGroup()->findChildren<QLabel*>().isEmpty());
    // Back to the opening look: only the opening text.
    page.SetInitConfig();
    EXPECT_FALSE(page.MidiInGroup()->isVisible());
}

TEST_F(WizardDevicePage, LanguageChangeRelabelsAndKeepsTheUniverseCount)
{
    AddFtdi("XK19000001");
    CWizardDevicesWnd& page = Open();
    // The list starts at 4 universes, so index 5 stands for 4 + 5 = 9.
    page.UniverseCombo()->setCurrentIndex(5);
    // Stale texts of the old language, which the change must replace.
    page.UniverseCombo()->setItemText(5, "stale");
    QTableWidget* table = page.DeviceTable();
    table->setHorizontalHeaderLabels(QVector<QString>(10, "stale").toList());
    page.MidiInGroup()->setTitle("stale");
    // Created after the index was set, so it counts only what the language change sends. A
    // relabelling that emptied and refilled the list would show up here and could lose the chosen
    // count.
    QSignalSpy changes(page.UniverseCombo(), QOverload<int>::of(&QComboBox::currentIndexChanged));

    COBTranslate::SetLanguage(1);
    page.UpdateLanguage();
    ASSERT_EQ(page.UniverseCombo()->count(), 22);
    EXPECT_EQ(page.UniverseCombo()->currentIndex(), 5);
    EXPECT_EQ(page.UniverseCombo()->currentText(), QStringLiteral("9 %1").arg(GetOBWord(69)));
    EXPECT_EQ(page.GetNbUniverses(), 9);
    EXPECT_EQ(changes.count(), 0);
    // The first two columns have no title, so their stale texts must be replaced by empty ones.
    const QStringList headers = {QString(), QString(), "Ref.", "Serial", GetOBWord(248), GetOBWord(86), "A",
                                 GetOBWord(69) + " A", "B", GetOBWord(69) + " B"};
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(table->horizontalHeaderItem(c)->text(), headers[c]) << c;
    EXPECT_EQ(page.MidiInGroup()->title(), GetOBWord(316));
}
