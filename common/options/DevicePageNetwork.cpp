/*
 * Builds the network controls, keeps them in step with the stored settings and the selected
 * interface, and sends them on request. BuildNetworkGroup has to run before the other methods,
 * which use the widgets without testing them. EnableNetwork picks the look for the selected
 * interface and, for Wi-Fi, hands over to one of the radio slots, which set the remaining controls
 * through the password and DHCP code. The shared state is pIniFile: the slots read and write it,
 * and WriteNetworkConfig fills it from the widgets before calling the manager. UpdateNetworkConfig
 * puts that write between pausing and restoring the DMX output.
 */
#include "options/DevicePage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "devices/DeviceManager.h"
#include "devices/OBDevice.h"
#include "frame/IniFile.h"
#include "frame/OBTranslate.h"
#include "widgets/OBHelpers.h"
#include "widgets/OBMessageBox.h"

// The network group of the device page: how a Wi-Fi interface joins a network (its own
// access point, or an existing network) and the addresses of Wi-Fi and Ethernet interfaces.
// The radios and the access-point password box change the settings at once; the rest only
// on Apply, which sends them to the interface (it restarts on them).

namespace {

// Word numbers passed to GetOBWord, which gives the text in the current language.
enum {
    WORD_TYPE = 125,
    WORD_APPLY = 161,
    WORD_KEY = 302,
    WORD_NETWORK_CONFIG = 644,
    WORD_ACCESS_POINT = 645,
    WORD_INFRASTRUCTURE = 646,
    WORD_PWD = 647,
    WORD_MASK = 648,
    WORD_GATEWAY = 649,
};

// Values kept in m_iWifiMode. EnableNetwork takes whatever is not WIFI_ACCESS_POINT as
// infrastructure.
enum { WIFI_ACCESS_POINT = 0, WIFI_INFRASTRUCTURE = 2 };
// Values of m_ucSecurity. A secured network is stored as the index in the type box plus one, so
// WEP (index 0) is 1, WPA (index 1) is 2, and 0 is left for an open network.
enum { SECURITY_NONE = 0, SECURITY_WEP = 1 };

// Fills the address boxes while DHCP is on or addresses do not apply. It is for display:
// WriteNetworkConfig reads the boxes only when DHCP is unticked.
const QString NoAddress = QStringLiteral("000.000.000.000");
const QString PasswordLength = QStringLiteral("Password must contain 10 hexadecimal characters");
// The interfaces' own spelling, kept as users know it.
const QString InfrastructureTitle = QStringLiteral("Infastructure Config");

// Used both when building and when changing language, so the two give the same captions.
QString Labelled(int word)
{
    return GetOBWord(word) + " :";
}

QLineEdit* CentredEdit(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setAlignment(Qt::AlignCenter);
    return edit;
}

QLabel* RightLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

// Creates the group's widgets and lays them out. The Qt parent owns them, so nothing here is
// deleted by hand. Whether each control is enabled is left to EnableNetwork.
void CDevicePage::BuildNetworkGroup()
{
    CIniFile* ini = pIniFile;
    m_pNetworkGroup = new QGroupBox(Labelled(WORD_NETWORK_CONFIG), this);
    m_pRadioRouter = new QRadioButton(Labelled(WORD_ACCESS_POINT), m_pNetworkGroup);
    m_pRouterName = CentredEdit(m_pNetworkGroup);
    m_pRouterPwdCheck = new QCheckBox(Labelled(WORD_PWD), m_pNetworkGroup);
    m_pRouterPwd = CentredEdit(m_pNetworkGroup);
    // Each H requires a hexadecimal digit. text() leaves out the positions not filled in, so a
    // short password comes back with fewer than 10 characters and WriteNetworkConfig can check it
    // by length.
    m_pRouterPwd->setInputMask(QStringLiteral("HHHHHHHHHH"));
    m_pRadioNetwork = new QRadioButton(Labelled(WORD_INFRASTRUCTURE), m_pNetworkGroup);
    m_pNetworkName = CentredEdit(m_pNetworkGroup);
    m_pNetworkPwdCheck = new QCheckBox(Labelled(WORD_PWD), m_pNetworkGroup);
    m_pNetworkPwd = CentredEdit(m_pNetworkGroup);
    // Passwords are not shown to whoever looks at the screen.
    m_pRouterPwd->setEchoMode(QLineEdit::Password);
    m_pNetworkPwd->setEchoMode(QLineEdit::Password);
    m_pTypeLabel = RightLabel(Labelled(WORD_TYPE), m_pNetworkGroup);
    m_pNetworkType = new QComboBox(m_pNetworkGroup);
    m_pNetworkType->addItems({QStringLiteral("WEP"), QStringLiteral("WPA")});
    m_pKey = new QComboBox(m_pNetworkGroup);
    m_pKey->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    m_pKeyLabel = RightLabel(Labelled(WORD_KEY), m_pNetworkGroup);
    m_pDhcp = new QCheckBox(QStringLiteral("DHCP"), m_pNetworkGroup);
    m_pMaskLabel = RightLabel(Labelled(WORD_MASK), m_pNetworkGroup);
    m_pGatewayLabel = RightLabel(Labelled(WORD_GATEWAY), m_pNetworkGroup);
    auto* validator = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("(([0-2]?[0-9][0-9]?)(\\.|$)){4}")), m_pNetworkGroup);
    m_pIp = CentredEdit(m_pNetworkGroup);
    m_pMask = CentredEdit(m_pNetworkGroup);
    m_pGateway = CentredEdit(m_pNetworkGroup);
    for (QLineEdit* edit : {m_pIp, m_pMask, m_pGateway}) {
        edit->setValidator(validator);
        FitLineEditTo(edit, QStringLiteral("255.255.255.255"));
    }
    // A WEP key is ten characters: all of them stay in sight.
    for (QLineEdit* edit : {m_pRouterPwd, m_pNetworkPwd})
        FitLineEditTo(edit, QString(10, QLatin1Char('0')));
    m_pNetworkApply = new QPushButton(GetOBWord(WORD_APPLY), m_pNetworkGroup);
    m_pNetworkApply->setMinimumWidth(160);
    m_pNetworkApply->setFixedHeight(50);
    m_pRadioGroup = new QButtonGroup(m_pNetworkGroup);
    m_pRadioGroup->setExclusive(true);
    m_pRadioGroup->addButton(m_pRadioRouter);
    m_pRadioGroup->addButton(m_pRadioNetwork);

    // The three address boxes stay empty at this point: OnCheckDHCP fills them once EnableNetwork
    // has chosen what the interface needs.
    if (ini) {
        m_pRouterName->setText(ini->m_strApName);
        m_pRouterPwdCheck->setChecked(ini->m_bApPassword);
        m_pRouterPwd->setText(ini->m_strApPassword);
        m_pNetworkName->setText(ini->m_strSsid);
        // Any security other than none means a password, so the tick is derived from the type and
        // not stored on its own.
        m_pNetworkPwdCheck->setChecked(ini->m_ucSecurity != SECURITY_NONE);
        m_pNetworkPwd->setText(ini->m_strSsidPassword);
        m_pDhcp->setChecked(ini->m_bDhcp);
    }

    auto* grid = new QGridLayout(m_pNetworkGroup);
    grid->setContentsMargins(4, 6, 4, 4);
    grid->addWidget(m_pRadioRouter, 0, 0);
    grid->addWidget(m_pRouterName, 0, 1);
    grid->addWidget(m_pRouterPwdCheck, 0, 2);
    grid->addWidget(m_pRouterPwd, 0, 3);
    grid->addWidget(m_pRadioNetwork, 1, 0);
    grid->addWidget(m_pNetworkName, 1, 1);
    grid->addWidget(m_pNetworkPwdCheck, 1, 2);
    grid->addWidget(m_pNetworkPwd, 1, 3);
    grid->addWidget(m_pTypeLabel, 2, 0);
    grid->addWidget(m_pNetworkType, 2, 1);
    grid->addWidget(m_pKeyLabel, 2, 2);
    grid->addWidget(m_pKey, 2, 3);
    // Apply stands to the right of the two network rows and spans both.
    grid->addWidget(m_pNetworkApply, 0, 4, 2, 1);
    auto* addressRow = new QHBoxLayout;
    addressRow->setContentsMargins(0, 0, 0, 0);
    addressRow->addWidget(m_pDhcp);
    addressRow->addWidget(RightLabel(QStringLiteral("IP :"), m_pNetworkGroup));
    addressRow->addWidget(m_pIp);
    addressRow->addWidget(m_pMaskLabel);
    addressRow->addWidget(m_pMask);
    addressRow->addWidget(m_pGatewayLabel);
    addressRow->addWidget(m_pGateway);
    // The addresses have a row layout of their own across all five columns, so their widths do not
    // stretch the columns above.
    grid->addLayout(addressRow, 3, 0, 1, 5);
}

// The radios are connected through pressed, which comes from the user and not from setChecked().
// It is emitted before the button's checked state changes, so the two radio slots must not ask
// which radio is checked; each one stands for its own mode.
void CDevicePage::ConnectNetworkGroup()
{
    connect(m_pRadioRouter, &QRadioButton::pressed, this, &CDevicePage::OnRadioRouter);
    connect(m_pRadioNetwork, &QRadioButton::pressed, this, &CDevicePage::OnRadioNetwork);
    connect(m_pRouterPwdCheck, &QCheckBox::stateChanged, this, &CDevicePage::OnCheckRouterPWD);
    connect(m_pNetworkPwdCheck, &QCheckBox::stateChanged, this, &CDevicePage::OnCheckNetworkPWD);
    connect(m_pNetworkType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CDevicePage::OnNetworkTypeChanged);
    connect(m_pDhcp, &QCheckBox::stateChanged, this, &CDevicePage::OnCheckDHCP);
    connect(m_pNetworkApply, &QPushButton::pressed, this, &CDevicePage::UpdateNetworkConfig);
}

// Sets the translated captions again. DHCP, IP, WEP and WPA are fixed texts and need no update.
void CDevicePage::UpdateNetworkLanguage()
{
    m_pNetworkGroup->setTitle(Labelled(WORD_NETWORK_CONFIG));
    m_pRadioRouter->setText(Labelled(WORD_ACCESS_POINT));
    m_pRadioNetwork->setText(Labelled(WORD_INFRASTRUCTURE));
    m_pRouterPwdCheck->setText(Labelled(WORD_PWD));
    m_pNetworkPwdCheck->setText(Labelled(WORD_PWD));
    m_pTypeLabel->setText(Labelled(WORD_TYPE));
    m_pKeyLabel->setText(Labelled(WORD_KEY));
    m_pMaskLabel->setText(Labelled(WORD_MASK));
    m_pGatewayLabel->setText(Labelled(WORD_GATEWAY));
    m_pNetworkApply->setText(GetOBWord(WORD_APPLY));
}

// Shows no type and no key, for the cases where neither applies. Once the signals are connected,
// clearing the type also runs OnNetworkTypeChanged(-1), which clears and disables the key as well,
// so the order of the two boxes does no harm.
void CDevicePage::ClearTypeAndKey()
{
    for (QComboBox* box : {m_pNetworkType, m_pKey}) {
        box->setCurrentIndex(-1);
        box->setEnabled(false);
    }
}

// Also called directly to set the address boxes without touching the DHCP tick. Unticking brings
// back the stored addresses, not text typed earlier, since typed addresses reach the settings only
// on Apply. Without settings the boxes are emptied.
void CDevicePage::OnCheckDHCP(int state)
{
    const bool dhcp = state == Qt::Checked;
    CIniFile* ini = pIniFile;
    m_pIp->setText(dhcp ? NoAddress : ini ? ini->m_strIp : QString());
    m_pMask->setText(dhcp ? NoAddress : ini ? ini->m_strMask : QString());
    m_pGateway->setText(dhcp ? NoAddress : ini ? ini->m_strGateway : QString());
    for (QLineEdit* edit : {m_pIp, m_pMask, m_pGateway})
        edit->setEnabled(!dhcp);
}

// Puts the group in one of three states: all off, Wi-Fi, or Ethernet. It relies on m_pCurDevice
// being set to the selected interface beforehand; with none, the group is switched off whatever
// bEnable says.
void CDevicePage::EnableNetwork(bool bEnable)
{
    COBDevice* device = m_pCurDevice;
    if (!bEnable || !device) {
        for (QWidget* w : std::initializer_list<QWidget*>{m_pRadioRouter, m_pRadioNetwork, m_pRouterName, m_pRouterPwd,
                                                          m_pNetworkName, m_pNetworkPwd, m_pRouterPwdCheck,
                                                          m_pNetworkPwdCheck, m_pDhcp, m_pNetworkApply})
            w->setEnabled(false);
        ClearTypeAndKey();
        // Forces the all-zero, disabled look; the DHCP tick itself keeps its value.
        OnCheckDHCP(Qt::Checked);
        return;
    }
    if (device->eCom == DEVICE_WIFI) {
        m_pRadioRouter->setEnabled(true);
        m_pRadioNetwork->setEnabled(true);
        m_pNetworkApply->setEnabled(true);
        // The radio slots are called by hand because setChecked() does not emit pressed. Without
        // the call, the radio would change but the fields would keep the state of the previous
        // interface. With no settings the access point is shown.
        if (pIniFile && pIniFile->m_iWifiMode != WIFI_ACCESS_POINT) {
            m_pRadioNetwork->setChecked(true);
            OnRadioNetwork();
        } else {
            m_pRadioRouter->setChecked(true);
            OnRadioRouter();
        }
        return;
    }
    // Ethernet: only addresses.
    for (QWidget* w : std::initializer_list<QWidget*>{m_pRadioRouter, m_pRadioNetwork, m_pRouterName, m_pRouterPwd,
                                                      m_pNetworkName, m_pNetworkPwd, m_pRouterPwdCheck,
                                                      m_pNetworkPwdCheck})
        w->setEnabled(false);
    ClearTypeAndKey();
    m_pDhcp->setEnabled(true);
    m_pNetworkApply->setEnabled(true);
    // The interface's own addresses go into the settings first, because OnCheckDHCP fills the
    // boxes from there. In the other order the boxes would show the addresses stored before.
    if (pIniFile) {
        pIniFile->m_strIp = device->strIp;
        pIniFile->m_strMask = device->strMask;
        pIniFile->m_strGateway = device->strGateway;
    }
    m_pDhcp->setChecked(device->bDhcp);
    // setChecked() signals only when the tick changes. Going from one interface to another with
    // the same DHCP state would leave the old addresses in the boxes, so the slot is run directly.
    OnCheckDHCP(device->bDhcp ? Qt::Checked : Qt::Unchecked);
}

// Stores the mode at once, as WriteNetworkConfig decides from m_iWifiMode and not from the radios.
void CDevicePage::OnRadioRouter()
{
    if (pIniFile)
        pIniFile->m_iWifiMode = WIFI_ACCESS_POINT;
    m_pRouterName->setEnabled(true);
    m_pRouterPwdCheck->setEnabled(true);
    m_pRouterPwd->setEnabled(pIniFile && pIniFile->m_bApPassword);
    m_pNetworkName->setEnabled(false);
    m_pNetworkPwdCheck->setEnabled(false);
    m_pNetworkPwd->setEnabled(false);
    ClearTypeAndKey();
    // An access point has no address settings here.
    m_pDhcp->setEnabled(false);
    // Only the boxes show zeros; the tick is left alone, so OnRadioNetwork can restore the user's
    // choice from it.
    OnCheckDHCP(Qt::Checked);
}

// The counterpart of OnRadioRouter: stores the mode and swaps which of the two rows can be edited.
void CDevicePage::OnRadioNetwork()
{
    if (pIniFile)
        pIniFile->m_iWifiMode = WIFI_INFRASTRUCTURE;
    m_pRouterName->setEnabled(false);
    m_pRouterPwdCheck->setEnabled(false);
    m_pRouterPwd->setEnabled(false);
    m_pNetworkName->setEnabled(true);
    m_pNetworkPwdCheck->setEnabled(true);
    m_pNetworkPwd->setEnabled(true);
    m_pDhcp->setEnabled(true);
    // Comes after the password box is enabled, because it disables that box again when the
    // password is unticked. Both slots are run with the current ticks, as nothing has changed that
    // would signal them.
    OnCheckNetworkPWD(m_pNetworkPwdCheck->checkState());
    OnCheckDHCP(m_pDhcp->checkState());
}

// The flag is stored at once because OnRadioRouter reads it: after a change to the other mode and
// back, the password box is enabled according to the latest tick.
void CDevicePage::OnCheckRouterPWD(int state)
{
    const bool on = state == Qt::Checked;
    if (pIniFile)
        pIniFile->m_bApPassword = on;
    m_pRouterPwd->setEnabled(on);
}

// Without a password there is no type or key to choose. With one, the stored choice is shown
// again; the tick itself is not stored until Apply.
void CDevicePage::OnCheckNetworkPWD(int state)
{
    if (state != Qt::Checked) {
        m_pNetworkPwd->setEnabled(false);
        ClearTypeAndKey();
        return;
    }
    m_pNetworkPwd->setEnabled(true);
    const int security = pIniFile ? int(pIniFile->m_ucSecurity) : int(SECURITY_NONE);
    // The stored security is one more than the index: 1 selects WEP, 2 selects WPA, and 0 gives
    // -1, so no type is selected until the user picks one.
    m_pNetworkType->setEnabled(true);
    // Selecting the type runs OnNetworkTypeChanged, which the stored type then overrides.
    m_pNetworkType->setCurrentIndex(security - 1);
    if (security == SECURITY_WEP) {
        // Keys are numbered from 1 and the box from 0: key 3 is index 2, and a stored 0 selects
        // nothing.
        m_pKey->setCurrentIndex(pIniFile ? pIniFile->m_ucWepKey - 1 : -1);
        m_pKey->setEnabled(true);
    } else {
        m_pKey->setCurrentIndex(-1);
        m_pKey->setEnabled(false);
    }
}

// Only WEP, index 0, has a numbered key. WPA and the cleared box (-1) both take the other branch,
// so ClearTypeAndKey can trigger this slot without enabling the key again.
void CDevicePage::OnNetworkTypeChanged(int nIndex)
{
    if (nIndex == 0) {
        m_pKey->setCurrentIndex(pIniFile ? pIniFile->m_ucWepKey - 1 : -1);
        m_pKey->setEnabled(true);
    } else {
        m_pKey->setCurrentIndex(-1);
        m_pKey->setEnabled(false);
    }
}

// Copies the fields into the settings, checks them, then calls the manager function for the kind
// of interface. The settings are changed before the write and are not put back when it fails. A
// failed check or write shows a message; a missing manager, missing settings or an interface that
// is not a CNetworkDevice returns false without one.
bool CDevicePage::WriteNetworkConfig(COBDevice* device)
{
    CDeviceManager* manager = Manager();
    CIniFile* ini = pIniFile;
    if (!manager || !ini)
        return false;
    if (device->eCom == DEVICE_ETHERNET) {
        ini->m_bDhcp = m_pDhcp->isChecked();
        // With DHCP the boxes hold only zeros, so the stored addresses are kept and come back when
        // DHCP is unticked.
        if (!ini->m_bDhcp) {
            ini->m_strIp = m_pIp->text();
            ini->m_strMask = m_pMask->text();
            ini->m_strGateway = m_pGateway->text();
        }
        if (manager->WriteEthernetConfig(device, ini->m_bDhcp, ini->m_strIp, ini->m_strMask, ini->m_strGateway))
            return true;
        OBInformation(this, InfrastructureTitle, QStringLiteral("Writing Infastructure Config Failed"));
        return false;
    }
    auto* net = dynamic_cast<CNetworkDevice*>(device);
    if (!net)
        return false;
    if (ini->m_iWifiMode == WIFI_ACCESS_POINT) {
        ini->m_strApName = m_pRouterName->text();
        ini->m_bApPassword = m_pRouterPwdCheck->isChecked();
        ini->m_strApPassword = m_pRouterPwd->text();
        // The length matters only when the password is in use; without the tick, any length is
        // passed on.
        if (ini->m_bApPassword && ini->m_strApPassword.size() != 10) {
            OBInformation(this, QStringLiteral("Access Point Config"), PasswordLength);
            return false;
        }
        if (manager->WriteRouterConfig(net, ini->m_strApName, ini->m_bApPassword, ini->m_strApPassword))
            return true;
        OBInformation(this, QStringLiteral("Access Point"), QStringLiteral("Writing Access Point Config Failed"));
        return false;
    }
    ini->m_strSsid = m_pNetworkName->text();
    ini->m_strSsidPassword = m_pNetworkPwd->text();
    // Index plus one gives the stored code: WEP 0 becomes 1, WPA 1 becomes 2. A ticked password
    // with no type selected gives -1 + 1 = 0, which is SECURITY_NONE.
    ini->m_ucSecurity = m_pNetworkPwdCheck->isChecked() ? (unsigned char)(m_pNetworkType->currentIndex() + 1)
                                                        : (unsigned char)SECURITY_NONE;
    ini->m_bDhcp = m_pDhcp->isChecked();
    if (!ini->m_bDhcp) {
        ini->m_strIp = m_pIp->text();
        ini->m_strMask = m_pMask->text();
        ini->m_strGateway = m_pGateway->text();
    }
    // The key box is empty unless WEP is selected. The stored key is then kept, so it is offered
    // again when the user returns to WEP.
    if (m_pKey->currentIndex() >= 0)
        ini->m_ucWepKey = (unsigned char)(m_pKey->currentIndex() + 1);
    if (ini->m_ucSecurity == SECURITY_WEP && ini->m_ucWepKey == 1 && ini->m_strSsidPassword.size() != 10) {
        OBInformation(this, InfrastructureTitle, PasswordLength);
        return false;
    }
    if (manager->WriteWifiConfig(net, ini->m_strSsid, ini->m_strSsidPassword, ini->m_ucSecurity, ini->m_ucWepKey,
                                 ini->m_bDhcp, ini->m_strIp, ini->m_strMask, ini->m_strGateway))
        return true;
    OBInformation(this, InfrastructureTitle, QStringLiteral("Writing Infastructure Config Failed"));
    return false;
}

// Runs the whole exchange for the selected interface and does nothing for kinds other than Wi-Fi
// and Ethernet. After a failed write the interface is still the current one, so the output is
// restored and the page stays as it is.
void CDevicePage::UpdateNetworkConfig()
{
    COBDevice* device = m_pCurDevice;
    CDeviceManager* manager = Manager();
    if (!device || !manager || (device->eCom != DEVICE_WIFI && device->eCom != DEVICE_ETHERNET))
        return;
    DisableDmx(device);
    const bool written = WriteNetworkConfig(device);
    if (!written) {
        RestoreDmx(device);
        return;
    }
    // The manager closed the interface (it restarts on its new settings): the record is
    // not used again, the list is built anew and lists it "Disconnected".
    const int row = m_iCurDevice;
    m_pCurDevice = nullptr;
    // The old pointer is only compared with the manager's list here, and is passed on only if it
    // is still listed.
    RestoreDmx(manager->IsListed(device) ? device : nullptr);
    RebuildAt(row);
}
