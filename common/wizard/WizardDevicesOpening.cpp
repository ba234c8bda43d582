// The opening of the interfaces by the wizard's device page.

#include "wizard/WizardDevicesWnd.h"

#include "devices/DeviceManager.h"
#include "frame/IniFile.h"
#include "frame/OBClock.h"
#include "frame/OBTranslate.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>

#include <mutex>

namespace
{
constexpr unsigned long FtdiPid = 0x9321;
// The most interfaces the FTDI and USB openings add to the list of all interfaces.
constexpr int MaxDevices = 12;
// Each opening line stays readable this long.
constexpr int LineWaitMs = 1000;

// Restores the cursor on every way out of an opening.
struct CWaitCursor
{
    // Qt stacks override cursors, so each one set needs exactly one restore.
    CWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CWaitCursor() { QApplication::restoreOverrideCursor(); }
};
} // namespace

// Tries USB, Ethernet and WiFi in turn and answers with one signal: open(1) if an interface was
// found, open(0) if none was and no search is switched on, else warning() with the result of the
// last check. That result stays 0 when no interface got as far as a check.
void CWizardDevicesWnd::OpenInterfaces()
{
    m_bOpened = false;
    m_iLastResult = 0;
    bool opened = false;
    {
        CWaitCursor cursor;
        QCoreApplication::processEvents();
        CDeviceManager& manager = Devices();
        // Held through the searches, the waits and the filling of the page. It is recursive, so
        // calls on this thread that take it again do not block. The end of this block frees it
        // before the signals go out.
        std::lock_guard<std::recursive_mutex> lock(manager.GetListLock());
        // With the wizard's start switched off, USB is tried even if its search setting is off.
        if (pIniFile->m_bSearchUsb || !pIniFile->m_bWizardStart) {
            if (_OEM_FTDI_DEVICE_ && OpenFtdiInterfaces())
                opened = true;
            if (OpenUsbInterfaces())
                opened = true;
        }
        if (pIniFile->m_bSearchEthernet && _OEM_ETHERNET_DEVICE_ && OpenEthernetInterfaces())
            opened = true;
        if (pIniFile->m_bSearchWifi && _OEM_WIFI_DEVICE_ && OpenWifiInterfaces())
            opened = true;
        m_bOpened = opened;
        if (opened) {
            InitDevices();
            // With the device page wanted, its table is filled for the user to work on. Otherwise
            // the opening lines just stay one wait longer.
            if (pIniFile->m_bWizardDevices) {
                FillDeviceList();
                SetDeviceConfig();
            } else {
                OBClock().SleepMs(LineWaitMs);
            }
        }
    }
    // Told after the lists are free again: the main window initialises on the answer.
    if (opened)
        emit open(1);
    else if (!pIniFile->m_bSearchUsb && !pIniFile->m_bSearchEthernet && !pIniFile->m_bSearchWifi)
        emit open(0);
    else
        emit warning(m_iLastResult);
}

// Opens only what is connected beyond the interfaces already listed, so a second call does not
// reopen the first ones.
bool CWizardDevicesWnd::OpenFtdiInterfaces()
{
    CDeviceManager& manager = Devices();
    manager.SetFtdiPid(FtdiPid);
    const int connected = manager.GetNumberOfConnectedFtdiDevices();
    const int listed = manager.GetFtdiDevices().size();
    if (connected == 0 || connected <= listed)
        return false;
    bool any = false;
    // With 1 listed and 3 connected, indexes 1 and 2 are opened.
    for (int i = listed; i < connected; ++i) {
        // Counts the interfaces of every kind, not just FTDI, and is read anew each time because
        // openings lengthen the list.
        if (manager.GetDevices().size() >= MaxDevices) {
            AddOpeningText(QStringLiteral("LIMIT of %1 USB Devices !!!").arg(MaxDevices));
            break;
        }
        if (OpenFtdiDevice(i, i, FtdiPid))
            any = true;
    }
    return any;
}

// Works as the FTDI opening does, under the same limit on the list of all interfaces.
bool CWizardDevicesWnd::OpenUsbInterfaces()
{
    CDeviceManager& manager = Devices();
    const int connected = manager.GetNumberOfConnectedUsbDevices();
    const int listed = manager.GetUsbDevices().size();
    if (connected == 0 || connected <= listed)
        return false;
    bool any = false;
    for (int i = listed; i < connected; ++i) {
        if (manager.GetDevices().size() >= MaxDevices) {
            AddOpeningText(QStringLiteral("LIMIT of %1 USB Devices !!!").arg(MaxDevices));
            break;
        }
        if (OpenUsbDevice(i, i))
            any = true;
    }
    return any;
}

// Finds the interface that an opening listed although it returned null: the list must have grown
// by exactly one and its last entry be marked as not responding. With 2 before, only a size of 3
// qualifies; otherwise the result is null.
COBDevice* CWizardDevicesWnd::NotResponding(const QList<COBDevice*>& list, int sizeBefore) const
{
    if (list.size() != sizeBefore + 1 || !list.last()->bNotResponding)
        return nullptr;
    return list.last();
}

// Returns true for a silent interface, so it counts as opened and reaches the device table, where
// a click on its firmware cell can start an update.
bool CWizardDevicesWnd::RecordNotResponding(COBDevice* device, int index)
{
    if (!device)
        return false;
    AddNewDevice(device, QStringLiteral("Device #%1 - %2.").arg(index + 1).arg(GetOBWord(277)));
    return true;
}

bool CWizardDevicesWnd::OpenFtdiDevice(int index, int ftdiIndex, unsigned long pid)
{
    CDeviceManager& manager = Devices();
    // Must be read before the opening, as NotResponding() compares the list's size with it.
    const int before = manager.GetFtdiDevices().size();
    if (COBDevice* device = manager.OpenFtdiDevice(-1, ftdiIndex, pid, true))
        return CheckInterface(device, index);
    return RecordNotResponding(NotResponding(manager.GetFtdiDevices(), before), index);
}

bool CWizardDevicesWnd::OpenUsbDevice(int index, int usbIndex)
{
    CDeviceManager& manager = Devices();
    const int before = manager.GetUsbDevices().size();
    if (COBDevice* device = manager.OpenUsbDevice(-1, usbIndex))
        return CheckInterface(device, index);
    return RecordNotResponding(NotResponding(manager.GetUsbDevices(), before), index);
}

bool CWizardDevicesWnd::OpenEthernetDevice(int index)
{
    CDeviceManager& manager = Devices();
    // Ethernet and WiFi interfaces share this one list.
    const int before = manager.GetNetworkDevices().size();
    if (COBDevice* device = manager.OpenEthernetDevice(index))
        return CheckInterface(device, index);
    return RecordNotResponding(NotResponding(manager.GetNetworkDevices(), before), index);
}

bool CWizardDevicesWnd::OpenWifiDevice(int index)
{
    CDeviceManager& manager = Devices();
    const int before = manager.GetNetworkDevices().size();
    if (COBDevice* device = manager.OpenWifiDevice(index))
        return CheckInterface(device, index);
    return RecordNotResponding(NotResponding(manager.GetNetworkDevices(), before), index);
}

// Tries the stored address first and asks the user only if that fails. An existing connection is
// reused, so after a successful Ethernet search the WiFi search does not ask again.
bool CWizardDevicesWnd::ConnectNetwork()
{
    CDeviceManager& manager = Devices();
    if (manager.IsConnected())
        return true;
    IDeviceHost& host = manager.Host();
    if (manager.Connect(pIniFile->m_strDevicesIp)) {
        host.Error(1, false);
        return true;
    }
    const QString address = host.SelectNetworkInterface(this);
    // No address chosen: the stored one is left as it was.
    if (address.isEmpty())
        return false;
    // Stored before the attempt, so the chosen address is kept even when the connection fails.
    pIniFile->m_strDevicesIp = address;
    if (!manager.Connect(address)) {
        host.Error(1, true);
        return false;
    }
    host.Error(1, false);
    return true;
}

bool CWizardDevicesWnd::OpenEthernetInterfaces()
{
    if (!ConnectNetwork())
        return false;
    // The search comes first, since the opening below walks the network devices found.
    Devices().SearchEthernetDevices(1);
    return OpenEthernetDevices();
}

bool CWizardDevicesWnd::OpenWifiInterfaces()
{
    if (!ConnectNetwork())
        return false;
    Devices().SearchWifiDevices(1);
    return OpenWifiDevices();
}

bool CWizardDevicesWnd::OpenNetworkDevices(bool ethernet)
{
    // Each opening takes its address out of the found list: the last first keeps the
    // indexes of the others.
    bool any = false;
    // Three found are opened as 2, 1, 0, so their opening lines count down from #3. None found
    // gives false.
    for (int i = Devices().GetNumberOfConnectedNetworkDevices() - 1; i >= 0; --i)
        if (ethernet ? OpenEthernetDevice(i) : OpenWifiDevice(i))
            any = true;
    return any;
}

bool CWizardDevicesWnd::OpenEthernetDevices()
{
    return OpenNetworkDevices(true);
}

bool CWizardDevicesWnd::OpenWifiDevices()
{
    return OpenNetworkDevices(false);
}

// Result 1 alone accepts the interface. Another result stays in m_iLastResult for the warning of
// OpenInterfaces(), and the device pointer must not be used after it.
bool CWizardDevicesWnd::CheckInterface(COBDevice* device, int index)
{
    CDeviceManager& manager = Devices();
    // Any other result: the manager has closed and deleted the interface.
    m_iLastResult = manager.CheckInterface(device, m_softwareType, QString());
    if (m_iLastResult != 1) {
        AddOpeningText(QStringLiteral("Device #%1 - %2.").arg(index + 1).arg(GetOBWord(276)));
        return false;
    }
    // The product and firmware texts are held by the manager, not the device, so they are taken
    // right after this interface's check.
    QString product = manager.strProductRef;
    SetProductRef(product);
    QString text = QStringLiteral("%1 - %2").arg(product, device->strSerial);
    if (IsShown())
        text += QStringLiteral(" - [ Firmware %1 ]").arg(manager.strFirmware);
    // The cast below holds only for these two kinds, which have an address.
    if (device->eCom == DEVICE_WIFI || device->eCom == DEVICE_ETHERNET)
        text += QStringLiteral(" - [ IP %1 ]").arg(static_cast<CNetworkDevice*>(device)->address.toString());
    AddNewDevice(device, text);
    return true;
}

void CWizardDevicesWnd::AddNewDevice(COBDevice* device, const QString& text)
{
    // Keyed by serial number, so the choice still fits after SortDevices() has changed the
    // positions.
    m_openChoices[device->strSerial] = pIniFile->MustOpenDevice(device->strSerial);
    AddOpeningText(text);
}

// Adds a line to the page's label, or sends the text to the splash screen while the page is
// hidden. The label is not changed in that second case.
void CWizardDevicesWnd::AddOpeningText(const QString& text)
{
    QString lines = m_pOpeningText->text();
    if (!lines.isEmpty())
        lines += QLatin1Char('\n');
    lines += QStringLiteral("- ") + text;
    if (IsShown()) {
        m_pOpeningText->setText(lines);
        // Painted at once, because the wait below blocks this thread and would hold the line back.
        m_pOpeningText->repaint();
        QCoreApplication::processEvents();
    } else {
        Devices().Host().ShowSplashScreen(lines);
    }
    OBClock().SleepMs(LineWaitMs);
}

// Fits the universe count to the opened interfaces, then gives the stored configuration to those
// chosen for opening.
void CWizardDevicesWnd::InitDevices()
{
    CDeviceManager& manager = Devices();
    // A reference into the settings: raising it changes the stored count. With 4 stored and 6
    // outputs it becomes 6; with 8 stored it stays 8.
    int& universes = pIniFile->m_iNbUniverses;
    universes = std::max(universes, manager.GetNbDmxOutput());
    // The last table entry being large enough is what stops the loop inside the table. The loop
    // takes the first entry not below the count: if the entries were 2, 4 and 8, 6 would select
    // the 8. A count above the last entry leaves the combo box alone.
    if (universes <= LUT_Universes[NB_LUT_UNIVERSES - 1]) {
        int entry = 0;
        while (LUT_Universes[entry] < universes)
            ++entry;
        m_pUniverses->setCurrentIndex(entry);
    }
    // Sorting comes before the configurations, which are matched by position, and the stored
    // values come after the defaults so that they win.
    manager.SortDevices();
    manager.SetDefaultUniverses(universes);
    for (COBDevice* device : manager.GetDevices())
        if (m_openChoices.value(device->strSerial, false))
            InitDeviceConfig(device);
}

// Takes the stored entry at the device's position in the sorted list, not by serial number. A
// device beyond the stored entries keeps its present values.
void CWizardDevicesWnd::InitDeviceConfig(COBDevice* device)
{
    const int position = Devices().GetDevices().indexOf(device);
    if (position < 0 || position >= pIniFile->m_lstDevicesConfig.size())
        return;
    const DeviceConfig& stored = pIniFile->m_lstDevicesConfig[position];
    const int universes = pIniFile->m_iNbUniverses;
    // Universes count from 0 here: with 4 of them, 0 to 3 pass, while -1 or 4 leaves the device's
    // own value.
    auto inRange = [universes](int universe) { return universe >= 0 && universe < universes; };
    const bool two = device->bTwoUniverses;
    // A stored role of 0 leaves the device's role unchanged.
    if (stored.nRoleA != 0)
        device->nRoleA = stored.nRoleA;
    if (two && stored.nRoleB != 0)
        device->nRoleB = stored.nRoleB;
    // Tests the device's roles, not the stored ones, so it has to follow the two assignments
    // above.
    if (stored.bMerge && device->nRoleA == 2 && device->nRoleB == 1) {
        device->bMerge = true;
        Devices().Host().SetDmxMerge();
    }
    if (inRange(stored.iUniverseA))
        device->iUniverseA = stored.iUniverseA;
    if (two && inRange(stored.iUniverseB))
        device->iUniverseB = stored.iUniverseB;
    device->nChannelsA = stored.nChannelsA;
    device->nChannelsB = stored.nChannelsB;
    if (inRange(stored.iSaUniverseA))
        device->saConfig.iUniverseA = stored.iSaUniverseA;
    if (two && inRange(stored.iSaUniverseB))
        device->saConfig.iUniverseB = stored.iSaUniverseB;
}
