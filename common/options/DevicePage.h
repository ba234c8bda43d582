#ifndef DEVICEPAGE_H
#define DEVICEPAGE_H

#include <QList>
#include <QStringList>

#include "options/OptionPage.h"
#include "widgets/OBItemDelegate.h"

class CDeviceManager;
class CDmxThread;
class COBDevice;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QButtonGroup;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The interfaces opened at start-up, one line each, and the selected one's ports, firmware
// and DMX timing. Each group writes to the interface at once through its own Apply button,
// with the output paused; the page's Apply() stores only the stand-alone triggers flag.
class CDevicePage : public COptionPage
{
    Q_OBJECT
public:
    explicit CDevicePage(QWidget* parent = nullptr);

    void Apply() override;
    void UpdateLanguage() override;

    void Init();
    void UpdateCurrentDevice();
    QString GetDeviceDescription(COBDevice* device, int index);
    void ReadFirmwareVersion();
    void ReadSpeedConfig();
    void FillSpeedConfig();
    // The network group: enabled and filled for Wi-Fi and Ethernet interfaces.
    void EnableNetwork(bool bEnable);

    // The codes the timing boxes' items stand for.
    const QList<unsigned char>& BreakCodes() const { return m_breakCodes; }
    const QList<unsigned char>& MabCodes() const { return m_mabCodes; }
    const QList<unsigned char>& PeriodCodes() const { return m_periodCodes; }

public slots:
    void OnDeviceChanged();
    void OnComboConfigAChanged(int index);
    void OnComboConfigBChanged(int index);
    void OnComboUniverseAChanged(int index);
    void OnCheckMergeInOut(int state);
    void DefaultSpeed();
    void OnRadioRouter();
    void OnRadioNetwork();
    void OnCheckRouterPWD(int state);
    void OnCheckNetworkPWD(int state);
    void OnNetworkTypeChanged(int nIndex);
    void OnCheckDHCP(int state);
    void UpdateFirmware();
    void UpdateSpeedConfig();
    void UpdateDmxConfig();
    void UpdateNetworkConfig();

private:
    QList<COBDevice*> Devices() const;
    CDeviceManager* Manager() const;
    void DisableDmx(COBDevice* device);
    void RestoreDmx(COBDevice* device);
    void ShowNothing();
    void ShowMerge(bool checked, bool enabled);
    void SelectRole(QComboBox* box, int role);
    // Builds the list again and shows the interface of row `row` (or the first): after an
    // exchange that may have closed the current interface, its record is not used again.
    void RebuildAt(int row);
    // DevicePageNetwork.cpp
    void BuildNetworkGroup();
    void ConnectNetworkGroup();
    void UpdateNetworkLanguage();
    void ClearTypeAndKey();
    // Writes the group to a Wi-Fi or Ethernet interface; true when the interface took it
    // (it then restarts, and the manager has closed it).
    bool WriteNetworkConfig(COBDevice* device);

    int m_iCurDevice = 0;
    bool m_bUpdating = false;
    COBDevice* m_pCurDevice = nullptr;
    QStringList m_productNames;
    QList<unsigned char> m_breakCodes;
    QList<unsigned char> m_mabCodes;
    QList<unsigned char> m_periodCodes;

public:
    QListWidget* m_pList = nullptr;
    COBItemDelegate m_delegate;

    QGroupBox* m_pDmxGroup = nullptr;
    QComboBox* m_pRoleA = nullptr;
    QComboBox* m_pRoleB = nullptr;
    QComboBox* m_pUniverseA = nullptr;
    QComboBox* m_pUniverseB = nullptr;
    QSpinBox* m_pChannelsA = nullptr;
    QSpinBox* m_pChannelsB = nullptr;
    QCheckBox* m_pMerge = nullptr;
    QPushButton* m_pDmxApply = nullptr;

    QGroupBox* m_pFirmwareGroup = nullptr;
    QLabel* m_pVersionLabel = nullptr;
    QLineEdit* m_pVersion = nullptr;
    QPushButton* m_pUpdateFirmware = nullptr;

    QGroupBox* m_pSpeedGroup = nullptr;
    QLabel* m_pBreakLabel = nullptr;
    QLabel* m_pMabLabel = nullptr;
    QLabel* m_pPeriodLabel = nullptr;
    QLabel* m_pDelayLabel = nullptr;
    QComboBox* m_pBreak = nullptr;
    QComboBox* m_pMab = nullptr;
    QComboBox* m_pPeriod = nullptr;
    QComboBox* m_pDelay = nullptr;
    QPushButton* m_pDefault = nullptr;
    QPushButton* m_pSpeedApply = nullptr;

    QGroupBox* m_pNetworkGroup = nullptr;
    QRadioButton* m_pRadioRouter = nullptr;
    QLineEdit* m_pRouterName = nullptr;
    QCheckBox* m_pRouterPwdCheck = nullptr;
    QLineEdit* m_pRouterPwd = nullptr;
    QRadioButton* m_pRadioNetwork = nullptr;
    QLineEdit* m_pNetworkName = nullptr;
    QCheckBox* m_pNetworkPwdCheck = nullptr;
    QLineEdit* m_pNetworkPwd = nullptr;
    QLabel* m_pTypeLabel = nullptr;
    QComboBox* m_pNetworkType = nullptr;
    QComboBox* m_pKey = nullptr;
    QLabel* m_pKeyLabel = nullptr;
    QCheckBox* m_pDhcp = nullptr;
    QLabel* m_pMaskLabel = nullptr;
    QLabel* m_pGatewayLabel = nullptr;
    QLineEdit* m_pIp = nullptr;
    QLineEdit* m_pMask = nullptr;
    QLineEdit* m_pGateway = nullptr;
    QPushButton* m_pNetworkApply = nullptr;
    QButtonGroup* m_pRadioGroup = nullptr;

    QCheckBox* m_pSaTriggers = nullptr;
};

#endif
