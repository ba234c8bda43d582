/*
 * Builds the wizard page that first shows a text while interfaces are opened, then a review of
 * settings, interfaces and MIDI ports. SetInitConfig and SetDeviceConfig switch between these two
 * looks by hiding and showing the same widgets. Table rows are positions in the device manager's
 * list, so the table has to be refilled or emptied when that list changes. The check boxes store
 * their state by serial text in m_openChoices, which CloseUncheckedDevices later reads to save the
 * choices and close what was not kept. Both network combos index the one address list that
 * InitNetworkInterfaces fills.
 */
#include "wizard/WizardDevicesWnd.h"

#include "devices/DeviceManager.h"
#include "frame/IniFile.h"
#include "frame/MainWndHost.h"
#include "links/MidiInManager.h"
#include "links/MidiOutManager.h"
#include "wizard/ComboConfigDelegate.h"
#include "wizard/ComboUniverseDelegate.h"
#include "frame/OBTranslate.h"
#include "widgets/SkinManager.h"
#include "widgets/TableCheckBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <mutex>

namespace
{
// Without a skin manager the label stays empty but keeps its 32 by 32 size, so the layout does not
// shift.
QLabel* SkinIcon(int index, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFixedSize(32, 32);
    if (pSkinManager)
        label->setPixmap(pSkinManager->m_listIcons32[index]);
    return label;
}

// Nine widths for ten columns: the last column stretches, and UpdateTableHeader starts it from the
// header's default size.
const int ColumnWidths[] = {21, 20, 120, 80, 80, 60, 40, 110, 40};
} // namespace

// Creates every widget once, whichever look is shown first. SetInitConfig comes last because it
// uses the groups and the table built before it.
CWizardDevicesWnd::CWizardDevicesWnd(eSoftwareType softwareType, QWidget* parent)
    : QWidget(parent)
    , m_softwareType(softwareType)
    , m_exit([](int code) { QCoreApplication::exit(code); })
{
    setFixedHeight(422);
    m_pConfigA = new CComboConfigDelegate(this);
    m_pUniverseA = new CComboUniverseDelegate(this);
    m_pConfigB = new CComboConfigDelegate(this);
    m_pUniverseB = new CComboUniverseDelegate(this);
    // Each port column has its own delegate, so the slot that runs already tells the port and the
    // field. The row is then taken from the table's current cell.
    connect(m_pConfigA, &CComboDelegate::comboChanged, this, &CWizardDevicesWnd::OnComboConfigAChanged);
    connect(m_pUniverseA, &CComboDelegate::comboChanged, this, &CWizardDevicesWnd::OnComboUniverseAChanged);
    connect(m_pConfigB, &CComboDelegate::comboChanged, this, &CWizardDevicesWnd::OnComboConfigBChanged);
    connect(m_pUniverseB, &CComboDelegate::comboChanged, this, &CWizardDevicesWnd::OnComboUniverseBChanged);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    m_pOpeningGroup = new QGroupBox(GetOBWord(308), this);
    // With the top margin of 10 this fills the page's fixed height: 10 + 412 = 422.
    m_pOpeningGroup->setFixedHeight(412);
    m_pOpeningText = new QLabel(m_pOpeningGroup);
    m_pOpeningText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* opening = new QVBoxLayout(m_pOpeningGroup);
    opening->addWidget(m_pOpeningText);

    m_pSettingsGroup = new QGroupBox(this);
    m_pSettingsGroup->setFixedHeight(100);
    m_pUniverses = new QComboBox(m_pSettingsGroup);
    // As wide as its longest entry in the current language.
    m_pUniverses->setMinimumWidth(160);
    m_pUniverses->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    FillUniverseCombo();
    m_pNetwork = new QComboBox(m_pSettingsGroup);
    m_pNetwork->setFixedWidth(160);
    m_pArtNet = new QComboBox(m_pSettingsGroup);
    m_pArtNet->setFixedWidth(160);
    // The network combo is created even when neither device kind is built in, because
    // InitNetworkInterfaces fills it in every case.
    const bool network = _OEM_ETHERNET_DEVICE_ || _OEM_WIFI_DEVICE_;
    auto* settings = new QHBoxLayout(m_pSettingsGroup);
    settings->setContentsMargins(10, 10, 10, 10);
    settings->addWidget(SkinIcon(50, m_pSettingsGroup));
    settings->addWidget(m_pUniverses);
    settings->addStretch();
    if (network) {
        settings->addWidget(SkinIcon(54, m_pSettingsGroup));
        settings->addWidget(m_pNetwork);
        settings->addStretch();
        connect(m_pNetwork, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CWizardDevicesWnd::OnNIDevicesChanged);
    } else {
        // Left out of the layout but still a child of the group, it would otherwise appear in the
        // group's corner.
        m_pNetwork->hide();
    }
    settings->addWidget(SkinIcon(58, m_pSettingsGroup));
    settings->addWidget(m_pArtNet);
    connect(m_pArtNet, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CWizardDevicesWnd::OnNIArtNetChanged);

    m_pTable = new QTableWidget(0, 10, this);
    // The palette is derived from this light grey, which keeps the table light when the dialog has
    // a dark skin.
    QPalette palette(QColor(200, 200, 200));
    m_pTable->setPalette(palette);
    // Columns 6 to 9 are the COL_ values that FillPortCells writes to; change both together.
    m_pTable->setItemDelegateForColumn(6, m_pConfigA);
    m_pTable->setItemDelegateForColumn(7, m_pUniverseA);
    m_pTable->setItemDelegateForColumn(8, m_pConfigB);
    m_pTable->setItemDelegateForColumn(9, m_pUniverseB);
    // One click on a port cell opens its list.
    m_pTable->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked
                              | QAbstractItemView::EditKeyPressed);
    m_pTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_pTable->verticalHeader()->hide();
    m_pTable->verticalHeader()->setDefaultSectionSize(20);
    m_pTable->verticalHeader()->setMinimumSectionSize(20);
    m_pTable->horizontalHeader()->setHighlightSections(false);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->horizontalHeader()->setDefaultSectionSize(80);
    m_pTable->horizontalHeader()->setMinimumSectionSize(21);
    UpdateTableHeader();
    connect(m_pTable, &QTableWidget::cellClicked, this, &CWizardDevicesWnd::OnCelClicked);

    // Orbena sends no MIDI: its page has no output group.
    m_pMidiIn = MainWndHost().GetMidiIn();
    // The word number given here is the group's title, and UpdateLanguage repeats the same number
    // to translate it again.
    m_pMidiInGroup = BuildMidiGroup(m_pMidiIn, 316, QStringLiteral("!! NO MIDI INPUT !!"), m_nMidiIn,
                                    m_midiInBoxes, m_pMidiInHelp);
    // For Orbena the output group stays null and the output count stays 0, hence the null checks
    // wherever that group is used.
    if (m_softwareType != SOFT_ORBENA) {
        m_pMidiOut = MainWndHost().GetMidiOut();
        m_pMidiOutGroup = BuildMidiGroup(m_pMidiOut, 535, QStringLiteral("!! NO MIDI OUTPUT !!"), m_nMidiOut,
                                         m_midiOutBoxes, m_pMidiOutHelp);
    }
    auto* midi = new QHBoxLayout;
    midi->setSpacing(10);
    midi->addWidget(m_pMidiInGroup);
    if (m_pMidiOutGroup)
        midi->addWidget(m_pMidiOutGroup);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 0);
    layout->setSpacing(10);
    layout->addWidget(m_pOpeningGroup);
    layout->addWidget(m_pSettingsGroup);
    // The table takes the height left over by the settings and the MIDI groups.
    layout->addWidget(m_pTable, 1);
    layout->addLayout(midi);

    SetInitConfig();
}

// The global manager must exist before any method that lists or closes devices is called.
CDeviceManager& CWizardDevicesWnd::Devices() const
{
    return *pDeviceManager;
}

bool CWizardDevicesWnd::IsShown() const
{
    return pIniFile->m_bWizardStart || pIniFile->m_bWizardDevices;
}

void CWizardDevicesWnd::SetInitConfig()
{
    m_pOpeningGroup->show();
    m_pSettingsGroup->hide();
    m_pTable->hide();
    m_pMidiInGroup->hide();
    if (m_pMidiOutGroup)
        m_pMidiOutGroup->hide();
}

void CWizardDevicesWnd::SetDeviceConfig()
{
    m_pOpeningGroup->hide();
    m_pSettingsGroup->show();
    m_pTable->show();
    // One port in either direction shows both groups: with two inputs and no output, the output
    // group appears with its no-port text. With no port at all, both stay hidden.
    const bool midi = m_nMidiIn + m_nMidiOut > 0;
    m_pMidiInGroup->setVisible(midi);
    if (m_pMidiOutGroup)
        m_pMidiOutGroup->setVisible(midi);
}

void CWizardDevicesWnd::FillUniverseCombo()
{
    // Clearing and refilling would otherwise announce index changes that the user did not make.
    const QSignalBlocker blocker(m_pUniverses);
    const int index = m_pUniverses->currentIndex();
    m_pUniverses->clear();
    for (int count : LUT_Universes)
        m_pUniverses->addItem(QStringLiteral("%1 %2").arg(count).arg(GetOBWord(69)));
    // The entry is restored by position, which works because the counts keep their order in every
    // language. The very first fill finds -1 and selects the first count.
    m_pUniverses->setCurrentIndex(index < 0 ? 0 : index);
}

int CWizardDevicesWnd::GetNbUniverses() const
{
    const int index = m_pUniverses->currentIndex();
    // No selection, or an index past the table, falls back to the first count.
    return LUT_Universes[index < 0 || index >= NB_LUT_UNIVERSES ? 0 : index];
}

void CWizardDevicesWnd::InitNetworkInterfaces()
{
    // Adding items to an empty combo selects the first one and fires its signal. Without this flag
    // the slots would overwrite the stored addresses before they are looked up below.
    m_bFilling = true;
    m_addresses.clear();
    m_pNetwork->clear();
    m_pArtNet->clear();
    QStringList names;
    // Names and addresses are parallel lists: the combo's index for a name is the index of its
    // address.
    CDeviceManager::GetNetworkInterfaces(names, m_addresses);
    m_pNetwork->addItems(names);
    m_pArtNet->addItems(names);
    // A stored address this machine no longer has gives -1: the combo shows no selection and the
    // setting is kept.
    m_pNetwork->setCurrentIndex(m_addresses.indexOf(pIniFile->m_strDevicesIp));
    m_pArtNet->setCurrentIndex(m_addresses.indexOf(pIniFile->m_strArtNetIp));
    m_bFilling = false;
}

void CWizardDevicesWnd::OnNIDevicesChanged(int index)
{
    // Used by the next opening or start; nothing reconnects now.
    if (!m_bFilling && index >= 0 && index < m_addresses.size())
        pIniFile->m_strDevicesIp = m_addresses[index];
}

void CWizardDevicesWnd::OnNIArtNetChanged(int index)
{
    if (!m_bFilling && index >= 0 && index < m_addresses.size())
        pIniFile->m_strArtNetIp = m_addresses[index];
}

void CWizardDevicesWnd::CloseUncheckedDevices()
{
    // Both lists are rebuilt together, so entry n of the second is the choice for serial n of the
    // first. With no device they are left empty.
    pIniFile->m_lstDevicesOpen.clear();
    pIniFile->m_lstDevicesOpenOn.clear();
    CDeviceManager& manager = Devices();
    // Held for the whole loop so that the list cannot change under it. The mutex is recursive, so
    // the same thread may take it again in a nested call.
    std::lock_guard<std::recursive_mutex> lock(manager.GetListLock());
    // A copy, so the loop's indexes stay valid even if closing a device changes the manager's own
    // list.
    const QList<COBDevice*> devices = manager.GetDevices();
    if (devices.isEmpty()) {
        m_bOpened = false;
        return;
    }
    // Goes from last to first, so the stored order is reversed: devices 0, 1, 2 are saved as 2, 1,
    // 0.
    for (int i = devices.size() - 1; i >= 0; --i) {
        COBDevice* device = devices[i];
        // A serial without a recorded choice counts as unchecked, and its device is closed.
        const bool keep = m_openChoices.value(device->strSerial, false);
        // The serial is saved before the close, as the device must not be used after it.
        pIniFile->m_lstDevicesOpen.append(device->strSerial);
        pIniFile->m_lstDevicesOpenOn.append(keep);
        if (!keep)
            manager.CloseDevice(device);
    }
}

void CWizardDevicesWnd::CloseAllDevices()
{
    m_openChoices.clear();
    {
        // The inner block releases the list lock before the widgets are touched.
        CDeviceManager& manager = Devices();
        std::lock_guard<std::recursive_mutex> lock(manager.GetListLock());
        manager.CloseAllDevices();
    }
    // The rows stood for the devices just closed, and a row left behind would no longer match the
    // list.
    m_pTable->setRowCount(0);
    m_pOpeningText->clear();
    SetInitConfig();
}

void CWizardDevicesWnd::OnCheckDevice(int state)
{
    const QObject* box = sender();
    if (!box)
        return;
    // FillDeviceList stored the row in the box as a property, which lets one slot serve every row.
    const int row = box->property("checkdevice").toInt();
    const QList<COBDevice*>& devices = Devices().GetDevices();
    if (row >= 0 && row < devices.size())
        m_openChoices[devices[row]->strSerial] = state == Qt::Checked;
}

// Rebuilds the whole table from the device list, one row per device in list order. CurrentDevice
// and OnCheckDevice depend on that order.
void CWizardDevicesWnd::FillDeviceList()
{
    m_pTable->clearContents();
    m_pTable->setRowCount(0);
    const QList<COBDevice*>& devices = Devices().GetDevices();
    for (int r = 0; r < devices.size(); ++r) {
        const COBDevice* device = devices[r];
        m_pTable->insertRow(r);

        auto* box = new QCheckBox;
        box->setProperty("checkdevice", r);
        // Set before the signal is connected, so filling the table does not count as a user's
        // choice.
        box->setChecked(m_openChoices.value(device->strSerial, false));
        connect(box, &QCheckBox::stateChanged, this, &CWizardDevicesWnd::OnCheckDevice);
        m_pTable->setCellWidget(r, 0, new CTableCheckBox(box, m_pTable));

        const bool network = device->eCom == DEVICE_WIFI || device->eCom == DEVICE_ETHERNET;
        auto* icon = new QTableWidgetItem;
        if (pSkinManager)
            icon->setIcon(QIcon(pSkinManager->m_listIcons32[network ? 107 : 106]));
        // Works on a copy, so SetProductRef cannot alter the device's own reference.
        QString ref = device->strProductRef;
        SetProductRef(ref);
        const bool silent = device->bNotResponding;
        // A silent device shows a status word in place of its reference, and dots for the serial
        // and the firmware.
        const QString texts[] = {silent ? GetOBWord(277) : ref,
                                 silent ? QStringLiteral("...") : device->strSerial,
                                 silent ? QStringLiteral("...") : device->strFirmware};
        m_pTable->setItem(r, 1, icon);
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            if (c > 0)
                item->setTextAlignment(Qt::AlignCenter);
            m_pTable->setItem(r, 2 + c, item);
        }
        // Runs after the items are set, because item() returns null for a cell that has none.
        for (int c = 1; c < 5; ++c) {
            m_pTable->item(r, c)->setFlags(Qt::ItemIsSelectable);
            // Not enabled, yet as readable as the editable cells.
            m_pTable->item(r, c)->setForeground(QColor(Qt::black));
        }
        FillFirmwareCell(r, device);
        // Takes the list's own pointer, not the const one above, because filling the port cells
        // may correct universe B.
        FillPortCells(r, devices[r]);
    }
}

void CWizardDevicesWnd::UpdateLanguage()
{
    m_pOpeningGroup->setTitle(GetOBWord(308));
    m_pMidiInGroup->setTitle(GetOBWord(316));
    if (m_pMidiOutGroup)
        m_pMidiOutGroup->setTitle(GetOBWord(535));
    // The entries contain a translated word, so they are rebuilt; the selected count stays.
    FillUniverseCombo();
    UpdateTableHeader();
}

void CWizardDevicesWnd::UpdateTableHeader()
{
    // One label per column, in column order; an added column needs its label here as well.
    m_pTable->setHorizontalHeaderLabels({QString(), QString(), tr("Ref."), tr("Serial"), GetOBWord(248),
                                         GetOBWord(86), QStringLiteral("A"), GetOBWord(69) + tr(" A"),
                                         QStringLiteral("B"), GetOBWord(69) + tr(" B")});
    // A column is never narrower than its title: in a longer language the table scrolls
    // sideways rather than cut the titles. The last one stretches and keeps its title's
    // width as the least it shrinks to.
    QHeaderView* header = m_pTable->horizontalHeader();
    const int widths = int(sizeof ColumnWidths / sizeof ColumnWidths[0]);
    // Column 6 is 40 wide unless its title needs more. Column 9 has no entry in the table and
    // starts from the default of 80.
    for (int c = 0; c < m_pTable->columnCount(); ++c)
        m_pTable->setColumnWidth(c, qMax(c < widths ? ColumnWidths[c] : header->defaultSectionSize(),
                                         header->sectionSizeHint(c)));
}
