#ifndef WIZARDDEVICESWND_H
#define WIZARDDEVICESWND_H

#include "devices/UniverseCounts.h"
#include "frame/OBOem.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

class CDeviceManager;
class COBDevice;
class QComboBox;
class QGroupBox;
class QLabel;
class QTableWidget;


// The wizard's middle page: it opens the interfaces of the chosen transports, reporting
// each one as a line of text, then lists them for the user to keep or drop, with the
// show's universe count and the network interfaces to use.
class CWizardDevicesWnd : public QWidget
{
    Q_OBJECT

public:
    CWizardDevicesWnd(eSoftwareType softwareType, QWidget* parent);

    // One opening; ends by emitting open(int) or warning(int). The device manager's list
    // lock is held while the lists change.
    void OpenInterfaces();
    // The opening look: only the opening text.
    void SetInitConfig();
    // The review look: the settings and the table of interfaces.
    void SetDeviceConfig();

    // Next: closes the interfaces the user unchecked and stores every open choice.
    void CloseUncheckedDevices();
    void ApplyMidiSelection();
    int GetNbUniverses() const;
    // Previous: forgets the open choices and closes every interface.
    void CloseAllDevices();
    // Fills both network combos with the machine's addresses, the stored ones selected.
    void InitNetworkInterfaces();
    void UpdateLanguage();
    void UpdateTableHeader();

    // Steps of an opening; each opening step is true when it opened or found at least one
    // interface.
    void InitDevices();
    void FillDeviceList();
    void InitDeviceConfig(COBDevice* device);
    bool CheckInterface(COBDevice* device, int index);
    void AddNewDevice(COBDevice* device, const QString& text);
    void AddOpeningText(const QString& text);
    bool OpenFtdiInterfaces();
    bool OpenUsbInterfaces();
    bool OpenEthernetInterfaces();
    bool OpenWifiInterfaces();
    bool OpenEthernetDevices();
    bool OpenWifiDevices();
    bool OpenFtdiDevice(int index, int ftdiIndex, unsigned long pid);
    bool OpenUsbDevice(int index, int usbIndex);
    bool OpenEthernetDevice(int index);
    bool OpenWifiDevice(int index);

    // At least one interface was opened (or found not responding) in the last opening.
    bool IsOpened() const { return m_bOpened; }
    // The open choice of an interface's serial text (false when none).
    bool GetOpenChoice(const QString& serial) const { return m_openChoices.value(serial, false); }
    int GetLastResult() const { return m_iLastResult; }

    QLabel* OpeningText() const { return m_pOpeningText; }
    QGroupBox* OpeningGroup() const { return m_pOpeningGroup; }
    QGroupBox* SettingsGroup() const { return m_pSettingsGroup; }
    QComboBox* UniverseCombo() const { return m_pUniverses; }
    QComboBox* NetworkCombo() const { return m_pNetwork; }
    QComboBox* ArtNetCombo() const { return m_pArtNet; }
    QTableWidget* DeviceTable() const { return m_pTable; }

signals:
    void lockWizard();
    void warning(int nType);
    void open(int);

public slots:
    void OnNIDevicesChanged(int index);
    void OnNIArtNetChanged(int index);
    void OnCheckDevice(int state);

private:
    CDeviceManager& Devices() const;
    // Whether the wizard is shown: opening lines then go to the page, else to the splash.
    bool IsShown() const;
    // Fills the universe count combo in the current language, keeping its entry.
    void FillUniverseCombo();
    // Not-responding record the last opening attempt left in `list`, if it grew by one.
    COBDevice* NotResponding(const QList<COBDevice*>& list, int sizeBefore) const;
    bool RecordNotResponding(COBDevice* device, int index);
    // Opens found network interfaces from the last down to the first.
    bool OpenNetworkDevices(bool ethernet);
    // Binds the manager's socket for the DMX interfaces' network, asking the user for
    // another interface when the stored one fails.
    bool ConnectNetwork();

    bool m_bFilling = false;
    int m_nMidiIn = 0;
    int m_nMidiOut = 0;
    int m_iLastResult = 0;
    eSoftwareType m_softwareType;
    QMap<QString, bool> m_openChoices;
    QStringList m_addresses;
    QGroupBox* m_pOpeningGroup;
    QLabel* m_pOpeningText;
    QGroupBox* m_pSettingsGroup;
    QComboBox* m_pUniverses;
    QComboBox* m_pNetwork;
    QComboBox* m_pArtNet;
    QTableWidget* m_pTable;
    bool m_bOpened = false;
};

#endif
