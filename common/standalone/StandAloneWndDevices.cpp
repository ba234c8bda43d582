// Opening the window, the interface list and the change of the current interface.

#include "standalone/StandAloneWnd.h"

#include <QListWidgetItem>
#include <QProgressBar>
#include <QPushButton>

#include "devices/DeviceManager.h"
#include "devices/SaLimits.h"
#include "devices/SaModel.h"
#include "devices/SaShow.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "frame/OBTrigger.h"
#include "frame/SATrigger.h"
#include "standalone/SaDeviceAreasTab.h"
#include "standalone/SaDeviceClockTab.h"
#include "standalone/SaDeviceConfigTab.h"
#include "standalone/SaDeviceList.h"
#include "standalone/SaDeviceMSTab.h"
#include "standalone/SaDeviceOptionsTab.h"
#include "standalone/SaDeviceTriggersTab.h"
#include "standalone/SaLock.h"
#include "standalone/SaTriggersWnd.h"
#include "standalone/TimeTriggersWnd.h"
#include "standalone/SaButtons.h"
#include "widgets/OBMessageBox.h"

namespace {

// Option flags of the configuration record: display off and the extra option are the
// interface's own settings and survive a reset.
constexpr int KeptOptions = 2;
constexpr int NbOptions = 7;

// Clears the I/O mode, the slave flag, the options from index 2 up and the second universe.
// Universe A and the contact functions are not touched, so they keep whatever the record held
// before. ReadDeviceConfig() calls it for an erased interface and for a limited one.
void ResetConfig(CSaConfig& config, bool limited)
{
    config.nIoMode = 0;
    config.nSlave = 0;
    for (int i = KeptOptions; i < NbOptions; ++i)
        config.ucOptions[i] = 0;
    // A limited interface has no display to switch off.
    if (limited)
        config.ucOptions[0] = 0;
    // -1 stands for "no second universe"; FillDeviceList() works out both channel counts again
    // after this.
    config.iUniverseB = -1;
    config.nChannelsB = 0;
}

} // namespace

// The order matters: FillDeviceList() chooses g_iCurDevice, which UpdateCurrentDevice() then turns
// into g_pCurDevice. The lock is held throughout, so slots that test g_bLocked, such as
// OnDeviceChanged(), return at once while the list and tables are being filled.
void CStandAloneWnd::Init()
{
    g_pCurScene = nullptr;
    g_bLocked = true;
    g_bSaMode = false;
    // Paired with RestoreDmx(nullptr) below. The pause spans all the interface reads, which is why
    // UpdateCurrentDevice() is called with false and does not pause again.
    DisableDmx(nullptr);
    if (pSaShow)
        pSaShow->InitSaAreas();
    UpdateModeButtonText(false);
    m_buttons->Update();
    FillDeviceList();
    FillTables(false, false, true);
    UpdateTimeline();
    optionsTab->Init();
    if (areasTab)
        areasTab->Init();
    UpdateCurrentDevice(false);
    UpdateCurrentScene();
    // Must follow UpdateCurrentDevice(), which sets this button from m_memoryInSync and would
    // otherwise override the "off" state.
    EnableSaConfig(false);
    RestoreDmx(nullptr);
    g_bLocked = false;

    if (pSaShow && pSaShow->GetSaConvertedTriggers()) {
        // Kept in English: the older releases that wrote these projects said it so.
        OBWarning(this, GetOBWord(71),
                  QStringLiteral("Please update your Time triggers.\nFormat changed from older releases."));
        // Cleared once the warning has been shown, so the next opening does not repeat it.
        pSaShow->SetSaConvertedTriggers(false);
    }
}

// Adds one row for each entry of GetDevices(), the unusable ones included, so that a row number is
// also the index of its interface. OnDeviceChanged() depends on this when it takes the current row
// as g_iCurDevice.
void CStandAloneWnd::FillDeviceList()
{
    g_bDevices = false;
    g_bFullSaDevices = false;
    g_bSdCardDevices = false;
    g_bLimitedSaDevices = false;
    // Unlike the other flags, this one starts true and is cleared by a full interface with an SD
    // card but no areas. With no such interface it stays true.
    g_bAreaDevices = true;
    m_deviceList->clear();

    bool masterFound = false;
    const QList<COBDevice*> devices = pDeviceManager ? pDeviceManager->GetDevices() : QList<COBDevice*>();
    for (int i = 0; i < devices.size(); ++i) {
        COBDevice* device = devices.at(i);
        auto* item = new QListWidgetItem(m_deviceList);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        // The row is kept, with a grey background, because leaving it out would shift the index of
        // every later interface.
        if (!CDeviceManager::IsSaDevice(device)) {
            item->setText(tr("Device #%1 : %2").arg(i + 1).arg(GetOBWord(device && device->bNotResponding ? 277 : 278)));
            item->setBackground(QColor(220, 220, 220));
            continue;
        }
        g_bDevices = true;
        QString name = device->strProductRef;
        SetProductRef(name);
        item->setText(tr("Device #%1 : %2").arg(i + 1).arg(name));
        if (device->bFullSa) {
            g_bFullSaDevices = true;
            if (device->bSdCard) {
                g_bSdCardDevices = true;
                if (!device->bAreas)
                    g_bAreaDevices = false;
            }
        } else {
            g_bLimitedSaDevices = true;
        }

        ReadDeviceConfig(device);
        if (device->bContactType) {
            // The contact functions are read first, since the check then edits them in the
            // interface's record.
            pDeviceManager->ReadStandAloneContacts(device);
            CheckSaContacts(device);
        }
        CSaConfig& config = device->saConfig;
        // Counted only after ReadDeviceConfig(), which may have just set the second universe to
        // -1.
        config.nChannelsA = GetNbSaChannels(&config, config.iUniverseA);
        config.nChannelsB = GetNbSaChannels(&config, config.iUniverseB);
        // At most one full interface stays master: the first in list order whose slave flag is 0.
        // Flags of 1, 0, 0 become 1, 0, 1. Only the record in memory changes here; nothing is
        // written to the interface.
        if (device->bFullSa && config.nSlave == 0) {
            if (masterFound)
                config.nSlave = 1;
            masterFound = true;
        }
    }

    if (g_bDevices) {
        // In a mix of both kinds the full interfaces decide, so the limited flag survives only
        // when no full interface is present.
        if (g_bLimitedSaDevices && g_bFullSaDevices)
            g_bLimitedSaDevices = false;
        // Reached when every full interface is a slave or when there is none. The lock is lifted
        // for this one call and then put back as it was found, because Init() runs this method
        // locked.
        if (!masterFound) {
            const bool locked = g_bLocked;
            g_bLocked = false;
            SetDefaultMaster();
            g_bLocked = locked;
        }
        // Set by hand, since OnDeviceChanged() does not act on the row change while the lock is
        // on.
        g_iCurDevice = 0;
        m_deviceList->setCurrentRow(0);
        m_saModeButton->setEnabled(true);
    } else {
        // Nothing to configure: the tabs edit the default configuration.
        g_iCurDevice = -1;
        g_defaultSaConfig.nChannelsA = GetNbSaChannels(&g_defaultSaConfig, g_defaultSaConfig.iUniverseA);
        g_defaultSaConfig.nChannelsB = GetNbSaChannels(&g_defaultSaConfig, g_defaultSaConfig.iUniverseB);
        m_saModeButton->setEnabled(false);
    }
}

// Leaves the record in one of three states: reset for an erased interface, reset without the
// display option for a limited one, or decoded from the device manager's work area for a full one.
// It reads the receive buffer of the command just sent, so no other command may come in between.
void CStandAloneWnd::ReadDeviceConfig(COBDevice* device)
{
    // A failed read leaves the record as it was.
    if (!pDeviceManager->ReadStandAloneConfig(device))
        return;
    CSaConfig& config = device->saConfig;
    const unsigned char* payload = pDeviceManager->GetRxBuffer() + DeviceFrame::Payload;
    // Bytes 3 and 4 both at 255 mark an erased configuration. The length is tested first, so that
    // a short answer is not read past its end.
    const bool erased = pDeviceManager->GetRxPayloadLength() > 4 && payload[3] == 255 && payload[4] == 255;
    if (erased) {
        ResetConfig(config, false);
        pDeviceManager->SetDefaultSummerDates();
        return;
    }
    if (!device->bFullSa) {
        ResetConfig(config, true);
        return;
    }
    const SSaWorkArea& sa = pDeviceManager->sa;
    config.nIoMode = sa.ioMode;
    // Any mode above 2 falls back to 0, and so does mode 1 on an interface that duplicates its
    // output, which has no separate second universe to play.
    if (config.nIoMode > 2 || (config.nIoMode == 1 && device->bDuplicateOutput))
        config.nIoMode = 0;
    // The order here is the index order of ucOptions. ResetConfig() relies on it to leave indexes
    // 0 and 1 alone, so a new entry must not move those two.
    const bool options[NbOptions] = {sa.displayOff, sa.optionByte1 != 0, sa.merge, sa.option3,
                                     sa.option4,    sa.option5,          sa.summerTime};
    for (int i = 0; i < NbOptions; ++i)
        config.ucOptions[i] = options[i] ? 1 : 0;
    config.nSlave = sa.slave ? 1 : 0;
}

void CStandAloneWnd::CheckSaContacts(COBDevice* device)
{
    if (!device || !pSaShow)
        return;
    const int areas = GetSaNbAreas();
    for (int f = 0; f < 17; ++f) {
        // The record stores the contact number plus one, with 0 for none, while a scene counts
        // from 0. A stored 5 therefore clashes with a scene whose nContact is 4.
        const int combination = device->saConfig.ucContacts[f];
        if (combination == 0)
            continue;
        for (int a = 0; a < areas && device->saConfig.ucContacts[f]; ++a)
            for (int i = 0; i < pSaShow->GetSaAreaSize(a); ++i) {
                ISaScene* scene = pSaShow->GetSaAreaScene(a, i);
                if (scene && scene->GetSaTrigger().nContact == combination - 1) {
                    // A contact is either a function or a scene trigger, never both.
                    device->saConfig.ucContacts[f] = 0;
                    // Leaves only the scene loop; the area loop then stops because its condition
                    // tests the entry just cleared.
                    break;
                }
            }
    }
}

void CStandAloneWnd::OnDeviceChanged()
{
    if (g_bLocked)
        return;
    g_iCurDevice = m_deviceList->currentRow();
    UpdateCurrentDevice(true);
}

void CStandAloneWnd::UpdateCurrentDevice(bool pauseDmx)
{
    CSaLock lock;
    const int area = g_pCurScene ? g_pCurScene->GetSaArea() : 0;
    const QList<COBDevice*> devices = pDeviceManager ? pDeviceManager->GetDevices() : QList<COBDevice*>();
    // Covers both "no row selected" (-1) and an index beyond the present list. The panes are still
    // updated below, with a null current interface.
    if (g_iCurDevice < 0 || g_iCurDevice >= devices.size()) {
        g_pCurDevice = nullptr;
        SetButtonPagesView(nullptr, area);
        memoryBar->setValue(0);
    } else {
        g_pCurDevice = devices.at(g_iCurDevice);
        if (pauseDmx)
            DisableDmx(g_pCurDevice);
        SetButtonPagesView(g_pCurDevice, area);
        // The size has to be read before the gauge is computed, because UpdateMemorySize() shows 0
        // while the size is 0.
        ReadSaMemory(g_pCurDevice);
        UpdateMemorySize();
    }
    UpdatePanes();
    EnableSaConfig(m_memoryInSync);
    // Output resumes only after the memory read and the pane updates.
    if (pauseDmx && g_pCurDevice)
        RestoreDmx(g_pCurDevice);
}

// Chooses which button pages are shown for the interface. No interface shows everything; models 9
// and 11 have fixed views and pass -1 instead of an area. Without the full display it returns
// early, leaving even the visibility as it was.
void CStandAloneWnd::SetButtonPagesView(const COBDevice* device, int area)
{
    if (!g_bFullSaDisplay)
        return;
    bool shown = true;
    if (!device) {
        m_buttons->SetDisplayMode(true, true, area);
    } else if (!GetSaLimits(device).buttonPages) {
        shown = false;
    } else if (device->nModel == 9) {
        m_buttons->SetDisplayMode(false, false, -1);
    } else if (device->nModel == 11) {
        m_buttons->SetDisplayMode(true, false, -1);
    } else {
        // Areas appear only if the interface supports them, the show has its area mode on and
        // there is more than one area.
        const bool areas = device->bAreas && pSaShow && pSaShow->GetSaAreaMode() && GetSaNbAreas() > 1;
        m_buttons->SetDisplayMode(true, areas, area);
    }
    m_buttons->setVisible(shown);
}

// Takes no interface because the panes work from the current one, so g_pCurDevice must be set
// before the call. areasTab, which may be null, is not among them.
void CStandAloneWnd::UpdatePanes()
{
    clockTab->UpdateCurrentDevice(false);
    triggersPane->UpdateCurrentDevice();
    timeTriggersPane->UpdateCurrentDevice();
    configTab->UpdateCurrentDevice();
    optionsTab->UpdateCurrentDevice();
    msTab->UpdateCurrentDevice();
    contactsTab->UpdateCurrentDevice();
}
