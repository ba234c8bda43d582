// The firmware cell of the wizard's device table: the update of one interface, or the
// offer of a newer program.

#include "wizard/WizardDevicesWnd.h"

#include "devices/DeviceManager.h"
#include "frame/OBTranslate.h"
#include "widgets/FirmwareVersionDlg.h"
#include "widgets/OBMessageBox.h"

#include <QMessageBox>

#include <mutex>

namespace
{
enum {
    WORD_DO_NOT_UNPLUG = 168,
    WORD_UPDATE_FIRMWARE = 249,
    WORD_RECONNECT_UPDATED = 311,
    WORD_UPDATE_SOFTWARE = 399,
    WORD_PLEASE_WAIT_UPDATING = 671,
};
constexpr int COL_FIRMWARE = 5;
// The model the network interfaces' boot loader takes.
constexpr int NetworkBootModel = 10;

// Ok and Cancel; true only for Ok.
bool ConfirmWarning(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, _OEM_APP_NAME_, text, QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setEscapeButton(QMessageBox::Cancel);
    LockOnTopWnds();
    const int result = RunOBBox(box, {OB_BOX_WARNING, _OEM_APP_NAME_, text});
    RestoreOnTopWnds();
    return result == QMessageBox::Ok;
}

// The product of an interface that cannot say it; false when the user cancels.
bool AskModel(COBDevice* device, QWidget* parent)
{
    CFirmwareVersionDlg dlg(device->eCom, parent);
    dlg.setWindowModality(Qt::ApplicationModal);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    device->nModel = dlg.GetTypeOfDevice();
    return true;
}
} // namespace

void CWizardDevicesWnd::OnCelClicked(int iRow, int iColumn)
{
    const QList<COBDevice*>& devices = Devices().GetDevices();
    if (iColumn != COL_FIRMWARE || iRow < 0 || iRow >= devices.size())
        return;
    COBDevice* device = devices[iRow];
    const int update = device->bNotResponding ? 1 : CDeviceManager::CanUpdateFirmware(device);
    if (update == 1) {
        UpdateFirmware(device);
    } else if (update == 2) {
        if (OBQuestion(this, _OEM_APP_NAME_, GetOBWord(WORD_UPDATE_SOFTWARE)) == QMessageBox::Yes)
            Devices().Host().UpdateSoftware();
    }
}

void CWizardDevicesWnd::UpdateFirmware(COBDevice* device)
{
    CDeviceManager& manager = Devices();
    QString confirmation;
    switch (device->eCom) {
    case DEVICE_FTDI:
        if (!device->bNotResponding)
            confirmation = GetOBWord(WORD_DO_NOT_UNPLUG);
        else if (!AskModel(device, this))
            return;
        break;
    case DEVICE_USB:
        if (!device->bNotResponding)
            confirmation = GetOBWord(WORD_UPDATE_FIRMWARE);
        else if (!manager.UpdateBootLoaderDevice(static_cast<CUsbDevice*>(device),
                                                 GetOBWord(WORD_PLEASE_WAIT_UPDATING), this)
                 && !AskModel(device, this))
            return;
        break;
    case DEVICE_WIFI:
    case DEVICE_ETHERNET:
        if (device->bNotResponding)
            device->nModel = NetworkBootModel;
        confirmation = GetOBWord(WORD_UPDATE_FIRMWARE);
        break;
    default:
        return;
    }
    if (!confirmation.isEmpty() && !ConfirmWarning(this, confirmation))
        return;

    // From here on the wizard's buttons do nothing: the program ends after the update.
    emit lockWizard();
    QString message;
    const bool done = manager.UpdateFirmware(device, -1, message, this);
    OBInformation(this, _OEM_APP_NAME_, done ? GetOBWord(WORD_RECONNECT_UPDATED) : message);
    {
        // An interface found in its boot loader was closed by the update itself: closing
        // its record again would free it twice.
        std::lock_guard<std::recursive_mutex> lock(manager.GetListLock());
        if (manager.IsListed(device))
            manager.CloseDevice(device);
    }
    FillDeviceList();
    if (m_exit)
        m_exit(0);
}
