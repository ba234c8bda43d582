#ifndef WIZARDDEVICESWND_H
#define WIZARDDEVICESWND_H

#include "devices/UniverseCounts.h"
#include "frame/OBOem.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class CComboConfigDelegate;
class CComboUniverseDelegate;
class CDeviceManager;
class CMidiManagerBase;
class QCheckBox;
class QPushButton;
class COBDevice;
class QComboBox;
class QGroupBox;
class QTableWidgetItem;
class QLabel;
class QTableWidget;


// The wizard's middle page: it opens the interfaces of the chosen transports, reporting
// each one as a line of text, then lists them for the user to keep or drop, with each
// port's role and universe, the show's universe count, the network interfaces and the
// MIDI ports to use. Its firmware cell updates an interface (and then ends the program)
// or offers a newer program.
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
    // Writes a new firmware into one interface, then ends the program: the interface must
    // be found again as what it has become.
    void UpdateFirmware(COBDevice* device);
    // How the program ends after a firmware update; default: the event loop's exit.
    void SetExitHandler(std::function<void(int)> exit) { m_exit = std::move(exit); }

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
    QGroupBox* MidiInGroup() const { return m_pMidiInGroup; }
    QGroupBox* MidiOutGroup() const { return m_pMidiOutGroup; }
    const QList<QCheckBox*>& MidiInBoxes() const { return m_midiInBoxes; }
    const QList<QCheckBox*>& MidiOutBoxes() const { return m_midiOutBoxes; }
    QPushButton* MidiInHelp() const { return m_pMidiInHelp; }
    QPushButton* MidiOutHelp() const { return m_pMidiOutHelp; }

signals:
    void lockWizard();
    void warning(int nType);
    void open(int);

public slots:
    void OnNIDevicesChanged(int index);
    void OnNIArtNetChanged(int index);
    void OnCheckDevice(int state);
    void OnComboConfigAChanged(int index);
    void OnComboConfigBChanged(int index);
    void OnComboUniverseAChanged(int index);
    void OnComboUniverseBChanged(int index);
    void OnCelClicked(int iRow, int iColumn);
    void OnHelpMidi();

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
    // The interface of the table's current row, null for a row without one.
    COBDevice* CurrentDevice() const;
    // Row parts of FillDeviceList.
    void FillFirmwareCell(int row, const COBDevice* device);
    void FillPortCells(int row, COBDevice* device);
    void SetPortCell(int row, int column, const QString& text, bool editable, bool grey = false);
    QString UniverseText(int universe) const;
    // One MIDI direction's group: a box per port, or the no-port text, and the help.
    QGroupBox* BuildMidiGroup(CMidiManagerBase* manager, int word, const QString& none, int& count,
                              QList<QCheckBox*>& boxes, QPushButton*& help);
    static void ApplyMidiPorts(CMidiManagerBase* manager, const QList<QCheckBox*>& boxes, int count,
                               QString& failed);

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
    CComboConfigDelegate* m_pConfigA;
    CComboUniverseDelegate* m_pUniverseA;
    CComboConfigDelegate* m_pConfigB;
    CComboUniverseDelegate* m_pUniverseB;
    QTableWidget* m_pTable;
    CMidiManagerBase* m_pMidiIn = nullptr;
    CMidiManagerBase* m_pMidiOut = nullptr;
    QGroupBox* m_pMidiInGroup = nullptr;
    QList<QCheckBox*> m_midiInBoxes;
    QPushButton* m_pMidiInHelp = nullptr;
    QGroupBox* m_pMidiOutGroup = nullptr;
    QList<QCheckBox*> m_midiOutBoxes;
    QPushButton* m_pMidiOutHelp = nullptr;
    std::function<void(int)> m_exit;
    bool m_bOpened = false;
};

#endif
