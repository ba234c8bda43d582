#ifndef SADEVICEMSTAB_H
#define SADEVICEMSTAB_H

#include <QWidget>

class CSaConfig;
class CStandAloneWnd;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The "Master / Slave" page of the stand-alone window: whether the current interface leads
// or follows, and how all full interfaces play together (synchronous, desynchronised or
// LTP, with the no-release option of a slave). The play mode acts on every full interface
// at once.
class CSaDeviceMSTab : public QWidget
{
    Q_OBJECT

public:
    CSaDeviceMSTab(CStandAloneWnd* wnd, QWidget* parent = nullptr);

    void UpdateLanguage();
    // Shows the current configuration; the window calls it locked.
    void UpdateCurrentDevice();

    QComboBox* modeCombo = nullptr;
    QRadioButton* defaultRadio = nullptr;
    QRadioButton* desynchroRadio = nullptr;
    QRadioButton* ltpRadio = nullptr;
    QCheckBox* noReleaseBox = nullptr;
    QPushButton* helpButton = nullptr;

public slots:
    void OnModeChanged(int index);
    void OnRadioMSDefault();
    void OnRadioMSDesynchro();
    void OnRadioMSLTP();
    void OnCheckMSNoRelease(int state);
    void OnHelp();

private:
    // Every full interface's configuration, and the default one while no interface is current.
    static QList<CSaConfig*> FullConfigs();
    // With no full interface left as master, the first one in the list becomes it.
    static void KeepAMaster();
    void CheckRadios(bool desynchro, bool ltp);
    void ShowMode(const CSaConfig& config);

    CStandAloneWnd* m_wnd;
    QLabel* m_modeLabel = nullptr;
    QButtonGroup* m_radios = nullptr;
};

#endif
