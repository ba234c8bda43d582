/*
 * Builds the options page for the DMX interfaces and moves settings between its widgets and the
 * device records. Init lists the devices and selects the first; a selection runs through
 * OnDeviceChanged to UpdateCurrentDevice, which reads firmware version and timing and fits the
 * port boxes to what the interface can do. Port and timing edits stay in the widgets until their
 * apply button writes them. m_bUpdating silences the slots while code fills the widgets, and reads
 * and writes of timing and port settings run between DisableDmx and RestoreDmx.
 */
#include "options/DevicePage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <mutex>

#include "devices/DeviceManager.h"
#include "devices/DmxThread.h"
#include "devices/OBDevice.h"
#include "frame/IniFile.h"
#include "frame/MainWndHost.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "widgets/FirmwareVersionDlg.h"
#include "widgets/OBMessageBox.h"

namespace {

enum {
    WORD_UNIVERSE = 69,
    WORD_DEFAULT = 58,
    WORD_SPEED = 111,
    WORD_APPLY = 161,
    WORD_VERSION = 243,
    WORD_FIRMWARE = 248,
    WORD_UPDATE_FIRMWARE = 249,
    WORD_BREAK = 250,
    WORD_MAB = 251,
    WORD_PERIOD = 252,
    WORD_DELAY = 253,
    WORD_NOT_RESPONDING = 277,
    WORD_RECONNECT_UPDATED = 311,
    WORD_PLEASE_WAIT_UPDATING = 671,
    WORD_DISCONNECTED = 278,
    WORD_SA_TRIGGERS = 561,
    WORD_MERGE = 611,
};

// Roles in a device record and rows in a role box are different numbers: ROLE_IN is 1 but sits in
// row 0, ROLE_OUT is 2 but sits in row 1, and ROLE_NONE has no row. Convert between them, as
// SelectRole and UpdateDmxConfig do, and keep the rows in the order in which "In" and "Out" are
// added.
enum { ROLE_NONE = 0, ROLE_IN = 1, ROLE_OUT = 2 };
enum { ITEM_IN = 0, ITEM_OUT = 1 };

QString Labelled(int word)
{
    return GetOBWord(word) + " :";
}

QGridLayout* GroupGrid(QGroupBox* group)
{
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(4, 6, 4, 4);
    return grid;
}

// The running output thread knows the count; without one the stored setting serves, and without
// settings the answer is 1, so the universe boxes still get an item.
int UniverseCount()
{
    if (CDmxThread* thread = MainWndHost().GetDmxThread())
        return thread->GetNbUniverses();
    return pIniFile ? pIniFile->m_iNbUniverses : 1;
}

// Shows universe `universe`, or nothing when the box has no item for it.
void ShowUniverse(QComboBox* box, int universe)
{
    box->setCurrentIndex(universe >= 0 && universe < box->count() ? universe : -1);
}

} // namespace

CDevicePage::CDevicePage(QWidget* parent) : COptionPage(parent)
{
    m_pList = new QListWidget(this);
    m_pList->setDropIndicatorShown(true);
    // A Qt view does not take ownership of its delegate, so the page keeps it as a member for as
    // long as the list uses it.
    m_pList->setItemDelegate(&m_delegate);

    // Ports.
    m_pDmxGroup = new QGroupBox("DMX", this);
    auto* labelA = new QLabel("DMX A :", m_pDmxGroup);
    auto* labelB = new QLabel("DMX B :", m_pDmxGroup);
    labelA->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labelB->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pRoleA = new QComboBox(m_pDmxGroup);
    m_pRoleB = new QComboBox(m_pDmxGroup);
    m_pUniverseA = new QComboBox(m_pDmxGroup);
    m_pUniverseB = new QComboBox(m_pDmxGroup);
    for (QComboBox* role : {m_pRoleA, m_pRoleB})
        role->addItems({"In", "Out"});
    // The universe names grow with the language: the boxes take the row's room rather than
    // widen it past the page, and the role boxes, whose "In" and "Out" stay short, leave
    // that room to them (the grid's universe column stretches).
    for (QComboBox* role : {m_pRoleA, m_pRoleB})
        role->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // With this policy the width follows the minimum length of 4 characters and not the longest
    // item, which is what lets the column stretch decide the real width.
    for (QComboBox* box : {m_pUniverseA, m_pUniverseB}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(4);
    }
    // The row number is the zero-based universe that the device records hold; only the text counts
    // from 1. Row 0 reads as universe 1.
    const int universes = UniverseCount();
    for (int i = 0; i < universes; ++i) {
        const QString item = GetOBWord(WORD_UNIVERSE) + " " + QString::number(i + 1);
        m_pUniverseA->addItem(item);
        m_pUniverseB->addItem(item);
    }
    m_pChannelsA = new QSpinBox(m_pDmxGroup);
    m_pChannelsB = new QSpinBox(m_pDmxGroup);
    for (QSpinBox* channels : {m_pChannelsA, m_pChannelsB}) {
        channels->setRange(2, 512);
        channels->setValue(512);
    }
    m_pDmxApply = new QPushButton(GetOBWord(WORD_APPLY), m_pDmxGroup);
    m_pDmxApply->setMinimumWidth(160);
    m_pDmxApply->setFixedHeight(50);
    m_pMerge = new QCheckBox(GetOBWord(WORD_MERGE), m_pDmxGroup);
    QGridLayout* dmxGrid = GroupGrid(m_pDmxGroup);
    dmxGrid->addWidget(labelA, 0, 0);
    dmxGrid->addWidget(m_pRoleA, 0, 1);
    dmxGrid->addWidget(m_pUniverseA, 0, 2);
    dmxGrid->addWidget(m_pChannelsA, 0, 3);
    dmxGrid->addWidget(labelB, 1, 0);
    dmxGrid->addWidget(m_pRoleB, 1, 1);
    dmxGrid->addWidget(m_pUniverseB, 1, 2);
    dmxGrid->addWidget(m_pChannelsB, 1, 3);
    dmxGrid->addWidget(m_pDmxApply, 0, 4, 2, 1);
    dmxGrid->addWidget(m_pMerge, 2, 1, 1, 4);
    dmxGrid->setColumnStretch(2, 1);
    if (IsOrbena())
        m_pMerge->hide();

    // Firmware.
    m_pFirmwareGroup = new QGroupBox(GetOBWord(WORD_FIRMWARE), this);
    m_pVersionLabel = new QLabel(Labelled(WORD_VERSION), m_pFirmwareGroup);
    m_pVersionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pVersion = new QLineEdit(m_pFirmwareGroup);
    m_pVersion->setReadOnly(true);
    m_pVersion->setEnabled(false);
    m_pVersion->setAlignment(Qt::AlignCenter);
    m_pUpdateFirmware = new QPushButton(GetOBWord(WORD_UPDATE_FIRMWARE), m_pFirmwareGroup);
    m_pUpdateFirmware->setMinimumWidth(160);
    auto* firmwareRow = new QHBoxLayout(m_pFirmwareGroup);
    firmwareRow->setContentsMargins(4, 6, 4, 4);
    firmwareRow->addWidget(m_pVersionLabel);
    firmwareRow->addWidget(m_pVersion);
    firmwareRow->addWidget(m_pUpdateFirmware);

    // DMX timing.
    m_pSpeedGroup = new QGroupBox(GetOBWord(WORD_SPEED), this);
    m_pBreakLabel = new QLabel(Labelled(WORD_BREAK), m_pSpeedGroup);
    m_pMabLabel = new QLabel(Labelled(WORD_MAB), m_pSpeedGroup);
    m_pPeriodLabel = new QLabel(Labelled(WORD_PERIOD), m_pSpeedGroup);
    m_pDelayLabel = new QLabel(Labelled(WORD_DELAY), m_pSpeedGroup);
    for (QLabel* label : {m_pBreakLabel, m_pMabLabel, m_pPeriodLabel, m_pDelayLabel})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pBreak = new QComboBox(m_pSpeedGroup);
    m_pMab = new QComboBox(m_pSpeedGroup);
    m_pPeriod = new QComboBox(m_pSpeedGroup);
    m_pDelay = new QComboBox(m_pSpeedGroup);
    m_pDefault = new QPushButton(GetOBWord(WORD_DEFAULT), m_pSpeedGroup);
    m_pSpeedApply = new QPushButton(GetOBWord(WORD_APPLY), m_pSpeedGroup);
    m_pDefault->setMinimumWidth(160);
    m_pSpeedApply->setMinimumWidth(160);
    QGridLayout* speedGrid = GroupGrid(m_pSpeedGroup);
    speedGrid->addWidget(m_pBreakLabel, 0, 0);
    speedGrid->addWidget(m_pBreak, 0, 1);
    speedGrid->addWidget(m_pMabLabel, 0, 2);
    speedGrid->addWidget(m_pMab, 0, 3);
    speedGrid->addWidget(m_pDefault, 0, 4);
    speedGrid->addWidget(m_pPeriodLabel, 1, 0);
    speedGrid->addWidget(m_pPeriod, 1, 1);
    speedGrid->addWidget(m_pDelayLabel, 1, 2);
    speedGrid->addWidget(m_pDelay, 1, 3);
    speedGrid->addWidget(m_pSpeedApply, 1, 4);
    // The timing boxes and their code lists must be filled before Init below, because showing the
    // first device looks up its timing bytes in them.
    FillSpeedConfig();

    BuildNetworkGroup();

    m_pSaTriggers = new QCheckBox(GetOBWord(WORD_SA_TRIGGERS), this);
    // Unlike the port and timing settings, this box has no button of its own: its state reaches
    // the settings in Apply.
    m_pSaTriggers->setChecked(pIniFile && pIniFile->bSaTriggers);

    auto* page = new QVBoxLayout(this);
    page->addWidget(m_pList);
    page->addWidget(m_pDmxGroup);
    page->addWidget(m_pFirmwareGroup);
    page->addWidget(m_pSpeedGroup);
    // The network group is built in either case and only hidden when the product has no network
    // devices, since UpdateLanguage and UpdateCurrentDevice address it without asking whether it
    // is shown.
    if (_OEM_WIFI_DEVICE_ || _OEM_ETHERNET_DEVICE_)
        page->addWidget(m_pNetworkGroup);
    else
        m_pNetworkGroup->hide();
    page->addWidget(m_pSaTriggers);
    page->addStretch();

    // The slots are connected after the boxes have been filled, so that adding the first items
    // does not run them. Init comes after the connections and relies on m_bUpdating instead.
    connect(m_pList, &QListWidget::itemSelectionChanged, this, &CDevicePage::OnDeviceChanged);
    connect(m_pRoleA, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CDevicePage::OnComboConfigAChanged);
    connect(m_pRoleB, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CDevicePage::OnComboConfigBChanged);
    connect(m_pUniverseA, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CDevicePage::OnComboUniverseAChanged);
    if (!IsOrbena())
        connect(m_pMerge, &QCheckBox::stateChanged, this, &CDevicePage::OnCheckMergeInOut);
    connect(m_pDmxApply, &QPushButton::pressed, this, &CDevicePage::UpdateDmxConfig);
    connect(m_pUpdateFirmware, &QPushButton::pressed, this, &CDevicePage::UpdateFirmware);
    connect(m_pDefault, &QPushButton::pressed, this, &CDevicePage::DefaultSpeed);
    connect(m_pSpeedApply, &QPushButton::pressed, this, &CDevicePage::UpdateSpeedConfig);
    ConnectNetworkGroup();

    Init();
}

// Stores the trigger option alone. Ports and timing go to the interface through UpdateDmxConfig
// and UpdateSpeedConfig, each behind its own button.
void CDevicePage::Apply()
{
    if (pIniFile)
        pIniFile->bSaTriggers = m_pSaTriggers->isChecked() ? 1 : 0;
}

void CDevicePage::UpdateLanguage()
{
    m_pFirmwareGroup->setTitle(GetOBWord(WORD_FIRMWARE));
    m_pSpeedGroup->setTitle(GetOBWord(WORD_SPEED));
    m_pMerge->setText(GetOBWord(WORD_MERGE));
    m_pBreakLabel->setText(Labelled(WORD_BREAK));
    m_pMabLabel->setText(Labelled(WORD_MAB));
    m_pPeriodLabel->setText(Labelled(WORD_PERIOD));
    m_pDelayLabel->setText(Labelled(WORD_DELAY));
    m_pVersionLabel->setText(Labelled(WORD_VERSION));
    m_pUpdateFirmware->setText(GetOBWord(WORD_UPDATE_FIRMWARE));
    m_pDefault->setText(GetOBWord(WORD_DEFAULT));
    m_pDmxApply->setText(GetOBWord(WORD_APPLY));
    m_pSpeedApply->setText(GetOBWord(WORD_APPLY));
    UpdateNetworkLanguage();
    m_pSaTriggers->setText(GetOBWord(WORD_SA_TRIGGERS));
}

// The device codes step in finer units than the interface's timing can show, so several
// codes give the same time: each box keeps one item per distinct time, with the first code
// that gives it.
void CDevicePage::FillSpeedConfig()
{
    m_pBreak->clear();
    m_pMab->clear();
    m_pPeriod->clear();
    m_pDelay->clear();
    m_breakCodes.clear();
    m_mabCodes.clear();
    m_periodCodes.clear();
    int lastBreak = -1, lastMab = -1, lastPeriod = -1;
    // One pass over the 256 possible byte values fills three boxes at once. Each code list grows
    // in step with its box, so the row of a time is also the index of its code.
    for (int i = 0; i < 256; ++i) {
        // The cast cuts off the fraction: codes 0 and 1 give 90.0 and 90.7, both 90 us, so only
        // code 0 gets an item; code 2 gives 91.4 and becomes 91 us. Code 255 ends the list at 268
        // us.
        const int breakUs = int(i * 0.7 + 90.0);
        if (breakUs != lastBreak) {
            m_pBreak->addItem(QString("%1 us").arg(breakUs));
            m_breakCodes << (unsigned char)i;
            lastBreak = breakUs;
        }
        // This time starts at code 85 with 20 us; code 86 gives 21.33 and shows as 21 us. Lower
        // codes get no item.
        if (i >= 85) {
            const int mabUs = int((i - 85) * 1.33 + 20.0);
            if (mabUs != lastMab) {
                m_pMab->addItem(QString("%1 us").arg(mabUs));
                m_mabCodes << (unsigned char)i;
                lastMab = mabUs;
            }
        }
        const int periodMs = 25 + 2 * i;
        // The short periods are listed in full, 25 to 39 ms from codes 0 to 7, and above them only
        // multiples of 5. Code 8 gives 41 ms and is left out, code 10 gives 45 ms and is kept, and
        // the last item is 535 ms from code 255.
        if (periodMs != lastPeriod && (periodMs < 41 || periodMs % 5 == 0)) {
            m_pPeriod->addItem(QString("%1 ms").arg(periodMs));
            m_periodCodes << (unsigned char)i;
            lastPeriod = periodMs;
        }
    }
    m_pDelay->addItems({"0", "1", "2"});
}

// Returns a copy of the pointer list, taken under the manager's list lock, so a caller can loop
// over it without holding the lock. The copy does not keep the devices alive: a record the manager
// closes leaves a stale pointer behind, so fetch the list afresh and do not store it.
QList<COBDevice*> CDevicePage::Devices() const
{
    CDeviceManager* manager = Manager();
    if (!manager)
        return {};
    std::lock_guard<std::recursive_mutex> lock(manager->GetListLock());
    return manager->GetDevices();
}

// Asked of the host at each use and possibly null, so callers test the result before they touch a
// device.
CDeviceManager* CDevicePage::Manager() const
{
    return MainWndHost().GetDeviceManager();
}

// Opens the bracket around an exchange with a device; each call needs its RestoreDmx on the way
// out. Without an output thread there is nothing to hold back and both do nothing.
void CDevicePage::DisableDmx(COBDevice* device)
{
    if (CDmxThread* thread = MainWndHost().GetDmxThread())
        thread->DisableDmx(device);
}

void CDevicePage::RestoreDmx(COBDevice* device)
{
    if (CDmxThread* thread = MainWndHost().GetDmxThread())
        thread->RestoreDmx(device);
}

// Rebuilds the list from the manager's devices and goes back to the first one. A caller that wants
// to stay on another row must remember it beforehand, as RebuildAt's callers do.
void CDevicePage::Init()
{
    m_iCurDevice = 0;
    m_pList->clear();
    m_productNames.clear();
    const QList<COBDevice*> devices = Devices();
    for (int i = 0; i < devices.size(); ++i) {
        COBDevice* device = devices.at(i);
        QString text;
        if (!device->IsOpen()) {
            // A closed device still gets an empty name, so that m_productNames keeps the same
            // indices as the device list and GetDeviceDescription can look a name up by row.
            m_productNames << QString();
            text = QString("Device #%1 : %2")
                       .arg(i + 1)
                       .arg(GetOBWord(device->bNotResponding ? WORD_NOT_RESPONDING : WORD_DISCONNECTED));
        } else {
            QString product = device->strProductRef;
            SetProductRef(product);
            m_productNames << product;
            text = GetDeviceDescription(device, i);
        }
        auto* item = new QListWidgetItem(text, m_pList);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    m_pList->setCurrentRow(0);
    // With no devices there is no row to select and so no selection signal; this call is what then
    // clears and disables the controls.
    UpdateCurrentDevice();
}

// Composes the row of an open device, for example "Device #1 : product | A In B Out | universes",
// with the address put in after the number for network devices. Universes are stored from 0 and
// shown from 1. The product name comes from m_productNames, so Init must have added it before
// calling.
QString CDevicePage::GetDeviceDescription(COBDevice* device, int index)
{
    const QString universe = GetOBWord(WORD_UNIVERSE);
    QString universes, roles;
    if (!device->bTwoUniverses) {
        universes = QString("%1 #%2").arg(universe).arg(device->iUniverseA + 1);
        roles = device->nRoleA == ROLE_IN ? "A In" : "A Out";
    } else {
        universes = QString("%1 #%2 | %3 #%4")
                        .arg(universe)
                        .arg(device->iUniverseA + 1)
                        .arg(universe)
                        .arg(device->iUniverseB + 1);
        // Port A counts as output unless its role is exactly ROLE_IN, while port B may also have
        // no role; then only A is named, even though both universes are listed.
        const bool inA = device->nRoleA == ROLE_IN;
        if (device->nRoleB == ROLE_IN)
            roles = inA ? "AB In" : "A Out B In";
        else if (device->nRoleB == ROLE_OUT)
            roles = inA ? "A In B Out" : "AB Out";
        else
            roles = inA ? "A In" : "A Out";
    }
    const QString product = m_productNames.value(index);
    const QString format = "Device #%1 : %2 | %3 | %4 | %5";
    // This model's address has to be read from the device before strIp is used, hence the exchange
    // inside the DMX bracket.
    if (device->nModel == 14) {
        DisableDmx(device);
        if (CDeviceManager* manager = Manager())
            manager->ReadEthernetConfig(device);
        RestoreDmx(device);
        // The four texts go in with a single arg call, which replaces their markers in one pass,
        // so a percent sign followed by a digit inside a name is not taken for another marker.
        return format.arg(index + 1).arg(device->strIp, product, roles, universes);
    }
    if (device->eCom == DEVICE_WIFI || device->eCom == DEVICE_ETHERNET) {
        const QString address = static_cast<CNetworkDevice*>(device)->address.toString();
        return format.arg(index + 1).arg(address, product, roles, universes);
    }
    return QString("Device #%1 : %2 | %3 | %4").arg(index + 1).arg(product, roles, universes);
}

// ROLE_NONE, or a value outside the enum, leaves the box blank.
void CDevicePage::SelectRole(QComboBox* box, int role)
{
    box->setCurrentIndex(role == ROLE_IN ? ITEM_IN : role == ROLE_OUT ? ITEM_OUT : -1);
}

// Ticking the box from code also emits stateChanged, so callers hold m_bUpdating; otherwise
// OnCheckMergeInOut would overrule the role boxes just set for the device.
void CDevicePage::ShowMerge(bool checked, bool enabled)
{
    // Orbena merges no input into its output: its hidden box never follows an interface.
    if (IsOrbena())
        return;
    m_pMerge->setChecked(checked);
    m_pMerge->setEnabled(enabled);
}

// Blanks and locks the controls for a missing or closed device. It runs from UpdateCurrentDevice
// with m_bUpdating set, which keeps the index changes from reaching the slots.
void CDevicePage::ShowNothing()
{
    for (QComboBox* box : {m_pBreak, m_pMab, m_pPeriod, m_pDelay, m_pRoleA, m_pRoleB, m_pUniverseA, m_pUniverseB}) {
        box->setCurrentIndex(-1);
        box->setEnabled(false);
    }
    for (QSpinBox* channels : {m_pChannelsA, m_pChannelsB}) {
        channels->setValue(512);
        channels->setEnabled(false);
    }
    for (QPushButton* button : {m_pDefault, m_pSpeedApply, m_pDmxApply})
        button->setEnabled(false);
    ShowMerge(false, false);
    // A device that does not respond is not open, yet a firmware update is what may bring it back,
    // so this button alone stays usable for it.
    m_pUpdateFirmware->setEnabled(m_pCurDevice && m_pCurDevice->bNotResponding);
    EnableNetwork(false);
}

// Looks the selected row up in a fresh device list and shows its record. Every way out must clear
// m_bUpdating, or the slots would stay silent, and once DisableDmx has run it must also pass
// RestoreDmx. The two kinds of interface part at bDuplicateOutput: one can repeat port A on port
// B, the other is governed by its port capability code.
void CDevicePage::UpdateCurrentDevice()
{
    m_bUpdating = true;
    const QList<COBDevice*> devices = Devices();
    m_pCurDevice = m_iCurDevice >= 0 && m_iCurDevice < devices.size() ? devices.at(m_iCurDevice) : nullptr;
    COBDevice* device = m_pCurDevice;
    if (!device || !device->IsOpen()) {
        ShowNothing();
        m_bUpdating = false;
        return;
    }

    DisableDmx(device);
    for (QWidget* w : std::initializer_list<QWidget*>{m_pDefault, m_pSpeedApply, m_pDmxApply, m_pBreak, m_pMab,
                                                      m_pPeriod, m_pDelay})
        w->setEnabled(true);
    ReadFirmwareVersion();
    ReadSpeedConfig();

    if (device->bDuplicateOutput) {
        // Port B either listens or repeats port A's universe.
        m_pRoleA->setCurrentIndex(ITEM_OUT);
        m_pRoleA->setEnabled(false);
        m_pUniverseA->setEnabled(true);
        ShowUniverse(m_pUniverseA, device->iUniverseA);
        m_pChannelsA->setValue(device->nChannels);
        m_pChannelsA->setEnabled(false);
        m_pRoleB->setEnabled(true);
        m_pUniverseB->setEnabled(false);
        if (device->nRoleB == ROLE_IN) {
            m_pRoleB->setCurrentIndex(ITEM_IN);
            // Showing the device also settles port B's universe in its record: 0 when it listens
            // or has no role, and port A's when it repeats that port.
            device->iUniverseB = 0;
            m_pChannelsB->setValue(device->nChannelsB);
            m_pChannelsB->setEnabled(true);
        } else if (device->nRoleB == ROLE_OUT) {
            m_pRoleB->setCurrentIndex(ITEM_OUT);
            device->iUniverseB = device->iUniverseA;
            m_pChannelsB->setValue(device->nChannels);
            m_pChannelsB->setEnabled(false);
        } else {
            m_pRoleB->setCurrentIndex(ITEM_IN);
            device->iUniverseB = 0;
            m_pChannelsB->setValue(device->nChannels);
            m_pChannelsB->setEnabled(false);
        }
        ShowUniverse(m_pUniverseB, device->iUniverseB);
        ShowMerge(device->bMerge, true);
    } else {
        const bool inA = device->nRoleA == ROLE_IN, inB = device->nRoleB == ROLE_IN;
        // Each input has a channel count of its own that the user may edit, while outputs show the
        // shared nChannels, which is locked here.
        m_pChannelsA->setValue(inA ? device->nChannelsA : device->nChannels);
        m_pChannelsA->setEnabled(inA);
        m_pChannelsB->setValue(inB ? device->nChannelsB : device->nChannels);
        m_pChannelsB->setEnabled(inB);

        // Shows what the hardware dictates, whatever role the record holds, and locks the box; its
        // counterpart below shows the recorded role and lets the user change it.
        auto fixed = [](QComboBox* box, int item) {
            box->setCurrentIndex(item);
            box->setEnabled(false);
        };
        auto free = [this](QComboBox* box, int role) {
            SelectRole(box, role);
            box->setEnabled(true);
        };
        const unsigned char code = device->ucPortConfig;
        // Codes 0x10 and 0x11 belong to one port, 0x20 to 0x24 to two. Only 0x11 and 0x21 leave
        // the direction to the user, and 0x21 loses that choice while merging, which needs A as
        // output and B as input.
        switch (code) {
        case 0x10:
            fixed(m_pRoleA, ITEM_OUT);
            break;
        case 0x11:
            free(m_pRoleA, device->nRoleA);
            break;
        case 0x20:
            fixed(m_pRoleA, ITEM_OUT);
            fixed(m_pRoleB, ITEM_OUT);
            break;
        case 0x21:
            if (device->bMerge) {
                fixed(m_pRoleA, ITEM_OUT);
                fixed(m_pRoleB, ITEM_IN);
            } else {
                free(m_pRoleA, device->nRoleA);
                free(m_pRoleB, device->nRoleB);
            }
            break;
        case 0x22:
            fixed(m_pRoleA, ITEM_IN);
            fixed(m_pRoleB, ITEM_OUT);
            break;
        case 0x23:
            fixed(m_pRoleA, ITEM_OUT);
            fixed(m_pRoleB, ITEM_IN);
            break;
        case 0x24:
            fixed(m_pRoleA, ITEM_IN);
            fixed(m_pRoleB, ITEM_IN);
            break;
        default:
            break;
        }
        // Accepts exactly the codes handled in the switch: 0x12 or 0x25 fail both ranges, and the
        // port boxes are then blanked and locked. A code added to the switch must be added here
        // too.
        const bool known = code >= 0x10 && code <= 0x11 ? true : code >= 0x20 && code <= 0x24;
        if (!known) {
            for (QComboBox* box : {m_pRoleA, m_pRoleB, m_pUniverseA, m_pUniverseB}) {
                box->setCurrentIndex(-1);
                box->setEnabled(false);
            }
            for (QSpinBox* channels : {m_pChannelsA, m_pChannelsB}) {
                channels->setValue(512);
                channels->setEnabled(false);
            }
        } else {
            m_pUniverseA->setEnabled(true);
            ShowUniverse(m_pUniverseA, device->iUniverseA);
            // One-port interfaces never touched the port B role box in the switch, so it may still
            // show the previous device; it is blanked here together with its universe.
            if (code <= 0x11) {
                for (QComboBox* box : {m_pRoleB, m_pUniverseB}) {
                    box->setCurrentIndex(-1);
                    box->setEnabled(false);
                }
            } else {
                m_pUniverseB->setEnabled(true);
                ShowUniverse(m_pUniverseB, device->iUniverseB);
            }
        }
        // Merging needs port A as output with port B as input, and these are the two codes for
        // which the switch can show that pair.
        const bool canMerge = code == 0x21 || code == 0x23;
        ShowMerge(canMerge && device->bMerge, canMerge);
    }
    EnableNetwork(device->eCom == DEVICE_WIFI || device->eCom == DEVICE_ETHERNET || device->nModel == 14);
    RestoreDmx(device);
    m_bUpdating = false;
}

void CDevicePage::OnDeviceChanged()
{
    const int row = m_pList->currentRow();
    // The row is -1 while the list is being cleared, and the manager's list may have become
    // shorter than the one shown; in both cases the current device stays as it is.
    if (row < 0 || row >= Devices().size())
        return;
    m_iCurDevice = row;
    UpdateCurrentDevice();
}

void CDevicePage::OnComboConfigAChanged(int index)
{
    if (m_bUpdating || !m_pCurDevice)
        return;
    // An input shows its own count and can be edited; an output shows the device's output count,
    // locked. Only the widgets change here, and the record follows in UpdateDmxConfig.
    const bool in = index == ITEM_IN;
    m_pChannelsA->setValue(in ? m_pCurDevice->nChannelsA : m_pCurDevice->nChannels);
    m_pChannelsA->setEnabled(in);
}

void CDevicePage::OnComboConfigBChanged(int index)
{
    if (m_bUpdating || !m_pCurDevice)
        return;
    // On an interface that duplicates its output, port B follows port A's universe as an output
    // and falls back to the first one as an input. OnComboUniverseAChanged keeps the two together
    // when A changes later.
    if (m_pCurDevice->bDuplicateOutput)
        m_pUniverseB->setCurrentIndex(index == ITEM_OUT ? m_pUniverseA->currentIndex() : 0);
    const bool in = index == ITEM_IN;
    m_pChannelsB->setValue(in ? m_pCurDevice->nChannelsB : m_pCurDevice->nChannels);
    m_pChannelsB->setEnabled(in);
}

void CDevicePage::OnComboUniverseAChanged(int index)
{
    if (m_bUpdating || !m_pCurDevice)
        return;
    if (m_pCurDevice->bDuplicateOutput && m_pRoleB->currentIndex() == ITEM_OUT)
        m_pUniverseB->setCurrentIndex(index);
}

// Ticking the box forces the role pair that UpdateDmxConfig will store for merging and locks it.
// The flag is raised during the change so that the role slots do not run and the channel boxes
// keep their values.
void CDevicePage::OnCheckMergeInOut(int state)
{
    // While the page shows an interface, its capability decides the role boxes.
    if (m_bUpdating)
        return;
    m_bUpdating = true;
    if (state == Qt::Checked) {
        m_pRoleA->setCurrentIndex(ITEM_OUT);
        m_pRoleB->setCurrentIndex(ITEM_IN);
        m_pRoleA->setEnabled(false);
        m_pRoleB->setEnabled(false);
    } else {
        m_pRoleA->setEnabled(true);
        m_pRoleB->setEnabled(true);
    }
    m_bUpdating = false;
}

void CDevicePage::ReadFirmwareVersion()
{
    CDeviceManager* manager = Manager();
    if (!m_pCurDevice || !manager)
        return;
    manager->ReadFirmwareVersion(m_pCurDevice);
    // The manager holds the text of its latest read, so it is taken right after the call, before
    // another device is read.
    m_pVersion->setText(manager->strFirmware);
    // Only the answer 1 enables the button; other results count as no.
    m_pUpdateFirmware->setEnabled(CDeviceManager::CanUpdateFirmware(m_pCurDevice) == 1);
}

// Updates the current device and then rebuilds the page, since the record may not survive. A
// device stuck in its boot loader first needs a model number: network devices get a fixed one, a
// USB device may be identified by the manager, and otherwise the user picks the type.
void CDevicePage::UpdateFirmware()
{
    COBDevice* device = m_pCurDevice;
    CDeviceManager* manager = Manager();
    if (!device || !manager)
        return;
    // One found in its boot loader cannot say what it is: its kind picks the image.
    if (device->bNotResponding) {
        if (device->eCom == DEVICE_WIFI || device->eCom == DEVICE_ETHERNET) {
            device->nModel = 10;
        } else {
            const bool known = device->eCom == DEVICE_USB
                && manager->UpdateBootLoaderDevice(static_cast<CUsbDevice*>(device),
                                                   GetOBWord(WORD_PLEASE_WAIT_UPDATING), this);
            if (!known) {
                CFirmwareVersionDlg dlg(device->eCom, this);
                dlg.setWindowModality(Qt::ApplicationModal);
                // Cancelling leaves before DisableDmx has been called, so there is nothing to
                // restore.
                if (dlg.exec() != QDialog::Accepted)
                    return;
                device->nModel = dlg.GetTypeOfDevice();
            }
        }
    }
    DisableDmx(device);
    QString message;
    const bool done = manager->UpdateFirmware(device, -1, message, this);
    // The update may have closed the record: a stale pointer is only compared, never used.
    RestoreDmx(manager->IsListed(device) ? device : nullptr);
    // The row is saved because Init resets m_iCurDevice to 0. The device pointer is dropped before
    // the message appears, so a slot that runs meanwhile does not use a closed record.
    const int row = m_iCurDevice;
    m_pCurDevice = nullptr;
    OBInformation(this, _OEM_APP_NAME_, done ? GetOBWord(WORD_RECONNECT_UPDATED) : message);
    RebuildAt(row);
}

void CDevicePage::RebuildAt(int row)
{
    Init();
    // Init has already selected row 0, so only later rows need selecting, and only if they still
    // exist. Row 2 of a list now holding 2 devices fails the test and the page stays on the first.
    if (row > 0 && row < m_pList->count())
        m_pList->setCurrentRow(row);
}

void CDevicePage::ReadSpeedConfig()
{
    CDeviceManager* manager = Manager();
    if (!m_pCurDevice || !manager)
        return;
    // When the read fails the boxes go blank rather than show the timing of the device read
    // before.
    if (!manager->ReadSpeedConfig(m_pCurDevice)) {
        for (QComboBox* box : {m_pBreak, m_pMab, m_pPeriod, m_pDelay})
            box->setCurrentIndex(-1);
        return;
    }
    // The four bytes are break, MAB, period and delay, in this order. A code that FillSpeedConfig
    // skipped, such as break 1 or period 8, is not found, and indexOf's -1 leaves the box blank;
    // UpdateSpeedConfig then keeps the byte instead of rounding it.
    m_pBreak->setCurrentIndex(m_breakCodes.indexOf(manager->ucDmxTiming[0]));
    m_pMab->setCurrentIndex(m_mabCodes.indexOf(manager->ucDmxTiming[1]));
    m_pPeriod->setCurrentIndex(m_periodCodes.indexOf(manager->ucDmxTiming[2]));
    // The delay byte is its own row number, so only 0 to 2 can be shown.
    const int delay = manager->ucDmxTiming[3];
    m_pDelay->setCurrentIndex(delay < m_pDelay->count() ? delay : -1);
}

// The first rows are the shortest times: 90 us, 20 us, 25 ms and delay 0. Nothing is sent until
// the timing is applied.
void CDevicePage::DefaultSpeed()
{
    for (QComboBox* box : {m_pBreak, m_pMab, m_pPeriod, m_pDelay})
        box->setCurrentIndex(0);
}

void CDevicePage::UpdateSpeedConfig()
{
    CDeviceManager* manager = Manager();
    if (!m_pCurDevice || !manager)
        return;
    DisableDmx(m_pCurDevice);
    // A box without a selection keeps the byte the manager holds.
    auto take = [](QComboBox* box, const QList<unsigned char>& codes, unsigned char& byte) {
        const int index = box->currentIndex();
        if (index >= 0 && index < codes.size())
            byte = codes.at(index);
    };
    // The indices must match the order in which ReadSpeedConfig unpacks the bytes. Choosing 91 us,
    // row 1 of the first box, stores code 2.
    take(m_pBreak, m_breakCodes, manager->ucDmxTiming[0]);
    take(m_pMab, m_mabCodes, manager->ucDmxTiming[1]);
    take(m_pPeriod, m_periodCodes, manager->ucDmxTiming[2]);
    if (m_pDelay->currentIndex() >= 0)
        manager->ucDmxTiming[3] = (unsigned char)m_pDelay->currentIndex();
    const bool written = manager->WriteSpeedConfig(m_pCurDevice);
    RestoreDmx(m_pCurDevice);
    // The warning waits until RestoreDmx has run, so the output is not held up while the message
    // is open.
    if (!written)
        OBWarning(this, GetOBWord(70), GetOBWord(WORD_NOT_RESPONDING));
}

// Copies the port widgets into the device record, sets the show-wide merge state, writes the
// configuration to the interface and refreshes its row in the list. The record is saved and the
// show marked as modified even when the write fails; the failure is reported at the end.
void CDevicePage::UpdateDmxConfig()
{
    COBDevice* device = m_pCurDevice;
    CDeviceManager* manager = Manager();
    if (!device || !manager)
        return;
    IMainWndHost& host = MainWndHost();
    // The merge box is hidden for Orbena and does not follow the device, so its state must not
    // overwrite the record.
    if (!IsOrbena())
        device->bMerge = m_pMerge->isChecked();
    if (device->bMerge) {
        device->nRoleA = ROLE_OUT;
        device->nRoleB = ROLE_IN;
    } else {
        // A blank box for port A counts as output, whereas a blank one for port B means that it
        // has no role, as on one-port interfaces.
        device->nRoleA = m_pRoleA->currentIndex() == ITEM_IN ? ROLE_IN : ROLE_OUT;
        const int itemB = m_pRoleB->currentIndex();
        device->nRoleB = itemB == ITEM_IN ? ROLE_IN : itemB == ITEM_OUT ? ROLE_OUT : ROLE_NONE;
    }
    if (!IsOrbena()) {
        // The host has one merge state for all devices, so it is reset only when no device merges
        // any more. The current record already holds its new flag, so the loop counts it
        // correctly.
        bool anyMerge = false;
        for (COBDevice* d : Devices())
            anyMerge = anyMerge || d->bMerge;
        if (anyMerge)
            host.SetMergeInOut();
        else
            host.ResetMergeInOut();
    }
    // A box without a selection stands for a universe the show does not have: the port is
    // left without one rather than keep it.
    device->iUniverseA = m_pUniverseA->currentIndex();
    device->iUniverseB = m_pUniverseB->currentIndex();
    device->nChannelsA = m_pChannelsA->value();
    device->nChannelsB = m_pChannelsB->value();
    // A port that listens starts with its universe's input cleared; a universe of -1 has no input
    // to clear and is skipped.
    if (device->nRoleA == ROLE_IN && device->iUniverseA >= 0)
        host.ClearDmxInput(device->iUniverseA);
    if (device->nRoleB == ROLE_IN && device->iUniverseB >= 0)
        host.ClearDmxInput(device->iUniverseB);

    DisableDmx(device);
    const bool written = manager->UpdateDeviceConfig(device, false);
    // The row shows roles and universes, so its text is composed again from the record just
    // changed. The item may be missing, hence the test.
    if (QListWidgetItem* item = m_pList->item(m_iCurDevice))
        item->setText(GetDeviceDescription(device, m_iCurDevice));
    host.SaveDevicesConfig();
    host.UpdateRecordingState();
    RestoreDmx(device);
    host.SetModified();
    if (!written)
        OBWarning(this, GetOBWord(70), GetOBWord(WORD_NOT_RESPONDING));
}
