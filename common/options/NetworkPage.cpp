/*
 * Shows four network services, each with an interface combo and an up/down picture, and lets the
 * user start and stop the 3D and smartphone servers. All four combos have the same rows, parallel
 * to m_listAddresses, so a row number is enough to find an address. Choosing a row writes the
 * address into the global settings at once and, except for the devices, raises a flag asking for a
 * new connection. Apply() has only the smartphone server's start mode left to store. Service
 * states are read from the host each time they are shown.
 */
#include "options/NetworkPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "devices/DeviceManager.h"
#include "frame/IniFile.h"
#include "frame/MainWndHost.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "links/3DManager.h"
#include "links/ArtNetManager.h"
#include "links/RS232Manager.h"
#include "links/SpServer.h"
#include "options/InterfaceCombo.h"
#include "widgets/SkinManager.h"

namespace {

enum {
    WORD_DEVICES = 308,
    WORD_SP_SERVER_GROUP = 349,
    WORD_NETWORK_INTERFACE = 433,
    WORD_START_3D = 493,
    WORD_STOP_3D = 494,
    WORD_START_SP = 536,
    WORD_STOP_SP = 537,
    WORD_ARTNET = 632,
};
// The position is the start mode itself, 0 to 2, as BuildServerStart() and Apply() use it.
const int SERVER_START_WORDS[CNetworkPage::NB_SERVER_STARTS] = {604, 605, 606};

// Pictures of the skin's 32-pixel icons: (up, down) per service.
const int STATE_PICTURES[CNetworkPage::NB_SERVICES][2] = {{54, 55}, {58, 59}, {56, 57}, {52, 53}};

// Returns an empty pixmap without a skin or with an index outside its list, so a state label then
// stays blank.
QPixmap Icon32(int index)
{
    if (pSkinManager && index >= 0 && index < pSkinManager->m_listIcons32.size())
        return pSkinManager->m_listIcons32.at(index);
    return QPixmap();
}

// Gives a pointer into the global settings, so callers can both read and replace the address; it
// is null while there are no settings. Any number not named in the cases gets the smartphone
// server's address.
QString* StoredAddress(int service)
{
    if (!pIniFile)
        return nullptr;
    switch (service) {
    case CNetworkPage::SERVICE_DEVICES:
        return &pIniFile->m_strDevicesIp;
    case CNetworkPage::SERVICE_ARTNET:
        return &pIniFile->m_strArtNetIp;
    case CNetworkPage::SERVICE_3D:
        return &pIniFile->m_str3DLinkIp;
    default:
        return &pIniFile->m_strRemoteIp;
    }
}

// Null has two meanings here: no settings, or a service without such a flag. The slots that
// dereference the result have checked pIniFile first and pass only services that have one.
bool* RebindFlag(int service)
{
    if (!pIniFile)
        return nullptr;
    switch (service) {
    case CNetworkPage::SERVICE_ARTNET:
        return &pIniFile->m_bArtNetReconnect;
    case CNetworkPage::SERVICE_3D:
        return &pIniFile->m_b3DLinkReconnect;
    case CNetworkPage::SERVICE_SP_SERVER:
        return &pIniFile->m_bRemoteReconnect;
    default:
        return nullptr;  // the interfaces bind again at each search anyway
    }
}

} // namespace

CNetworkPage::CNetworkPage(QWidget* parent) : COptionPage(parent)
{
    auto* layout = new QVBoxLayout(this);
    // The groups come first because the buttons and radios added later go into the layouts that
    // CreateServiceGroup() gives them.
    m_pGroups[SERVICE_DEVICES] = CreateServiceGroup(SERVICE_DEVICES, GetOBWord(WORD_DEVICES));
    m_pGroups[SERVICE_ARTNET] = CreateServiceGroup(SERVICE_ARTNET, GetOBWord(WORD_ARTNET));
    m_pGroups[SERVICE_3D] = CreateServiceGroup(SERVICE_3D, QStringLiteral("3D"));
    m_pGroups[SERVICE_SP_SERVER] = CreateServiceGroup(SERVICE_SP_SERVER, GetOBWord(WORD_SP_SERVER_GROUP));
    // Only the brandings that sell network interfaces have a use for their address.
    m_pGroups[SERVICE_DEVICES]->setVisible(_OEM_WIFI_DEVICE_ || _OEM_ETHERNET_DEVICE_);

    m_p3DServer = new QPushButton(m_pGroups[SERVICE_3D]);
    m_pGroups[SERVICE_3D]->layout()->addWidget(m_p3DServer);
    connect(m_p3DServer, &QPushButton::pressed, this, &CNetworkPage::On3DServer);
    m_pSpServer = new QPushButton(m_pGroups[SERVICE_SP_SERVER]);
    m_pGroups[SERVICE_SP_SERVER]->layout()->addWidget(m_pSpServer);
    connect(m_pSpServer, &QPushButton::pressed, this, &CNetworkPage::OnSmartPhoneServer);
    // Sets the texts of both server buttons, so both must exist by now.
    UpdateServerButtons();

    // The page has either the start-mode radios or the serial group, never both. Other methods
    // test the pointers of these controls instead of asking for the program again.
    const bool orbena = IsOrbena();
    if (orbena)
        BuildServerStart();
    else
        BuildSerialGroup();

    for (QGroupBox* group : m_pGroups)
        layout->addWidget(group);
    if (m_pComGroup)
        layout->addWidget(m_pComGroup);
    layout->addStretch();

    // The rows must be there before a stored address can be selected among them.
    InitNetworkInterfaces();
    UpdateNetworkInterfaces();
    // Connected last: filling and selecting above must not store anything.
    connect(m_pInterfaces[SERVICE_DEVICES], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CNetworkPage::OnNIDevicesChanged);
    connect(m_pInterfaces[SERVICE_ARTNET], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CNetworkPage::OnNIArtNetChanged);
    connect(m_pInterfaces[SERVICE_3D], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CNetworkPage::OnNI3DChanged);
    connect(m_pInterfaces[SERVICE_SP_SERVER], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CNetworkPage::OnNISpServerChanged);
}

// The serial ports, shown as the serial manager has them; this page does not change them.
void CNetworkPage::BuildSerialGroup()
{
    m_pComGroup = new QGroupBox(QStringLiteral("RS232"), this);
    auto* comRow = new QHBoxLayout(m_pComGroup);
    auto* comColumn = new QVBoxLayout;
    m_pComLabel = new QLabel(QStringLiteral("Available COM Ports :"), m_pComGroup);
    comColumn->addWidget(m_pComLabel);
    CRS232Manager* serial = MainWndHost().GetRS232Manager();
    const int nbPorts = serial ? serial->GetNbPorts() : 0;
    for (int i = 0; i < nbPorts; ++i) {
        const COMDevice port = serial->GetPort(i);
        auto* box = new QCheckBox(QStringLiteral("COM%1").arg(QString::fromLocal8Bit(port.name)), m_pComGroup);
        box->setChecked(port.selected);
        // Disabled because the tick only displays the port's state; no handler or Apply() step
        // reads it.
        box->setEnabled(false);
        comColumn->addWidget(box);
        m_listComPorts.append(box);
    }
    if (nbPorts == 0)
        m_pComLabel->setText(QStringLiteral("!! NO COM PORTS !!"));
    comRow->addStretch();
    comRow->addLayout(comColumn);
    comRow->addStretch();
}

// Adds the three start modes below the server button, which the constructor has already put into
// the same group.
void CNetworkPage::BuildServerStart()
{
    QGroupBox* group = m_pGroups[SERVICE_SP_SERVER];
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < NB_SERVER_STARTS; ++i) {
        m_pServerStart[i] = new QRadioButton(GetOBWord(SERVER_START_WORDS[i]), group);
        column->addWidget(m_pServerStart[i]);
    }
    // Radios of one parent are exclusive by themselves.
    const int stored = MainWndHost().GetSmartPhoneServerStart();
    // Any stored value other than 1 or 2 selects the first radio, so one is always checked and
    // Apply() finds a valid mode.
    m_pServerStart[stored == 1 || stored == 2 ? stored : 0]->setChecked(true);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addLayout(column);
    row->addStretch();
    // The cast relies on CreateServiceGroup() giving each group a QVBoxLayout; addLayout() is not
    // available through the plain QLayout pointer.
    static_cast<QVBoxLayout*>(group->layout())->addLayout(row);
}

// Stores the start mode where the radios exist and does nothing elsewhere. The interface choices
// need no step here, since their slots have already written them.
void CNetworkPage::Apply()
{
    if (!m_pServerStart[0])
        return;
    const int mode = m_pServerStart[1]->isChecked() ? 1 : m_pServerStart[2]->isChecked() ? 2 : 0;
    MainWndHost().SetSmartPhoneServerStart(mode);
}

// Stores the label, combo and picture under the service's number, which the other methods use as
// index. The combo stays empty until InitNetworkInterfaces().
QGroupBox* CNetworkPage::CreateServiceGroup(int service, const QString& title)
{
    auto* group = new QGroupBox(title, this);
    m_pLabels[service] = new QLabel(GetOBWord(WORD_NETWORK_INTERFACE) + " :", group);
    m_pInterfaces[service] = new QComboBox(group);
    m_pInterfaces[service]->setFixedWidth(160);
    m_pStates[service] = new QLabel(group);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_pLabels[service]);
    row->addWidget(m_pInterfaces[service]);
    row->addWidget(m_pStates[service]);
    row->addStretch();
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(4, 6, 4, 4);
    column->addLayout(row);
    return group;
}

// Asks for the interfaces once and copies the rows of the first combo, with its first entry
// already renamed, to the other three. A single address list then serves them all; querying per
// combo could give lists that differ.
void CNetworkPage::InitNetworkInterfaces()
{
    QComboBox* first = m_pInterfaces[0];
    m_listAddresses = FillInterfaceCombo(first);
    NameFirstInterfaceAuto(first);
    for (int service = 1; service < NB_SERVICES; ++service)
        for (int i = 0; i < first->count(); ++i)
            m_pInterfaces[service]->addItem(first->itemText(i));
}

// A service whose manager is missing counts as down. The default branch answers for the smartphone
// server.
bool CNetworkPage::IsServiceUp(int service) const
{
    IMainWndHost& host = MainWndHost();
    switch (service) {
    case SERVICE_DEVICES: {
        CDeviceManager* devices = host.GetDeviceManager();
        return devices && devices->IsConnected();
    }
    case SERVICE_ARTNET: {
        CArtNetManager* artNet = host.GetArtNetManager();
        return artNet && artNet->IsConnected();
    }
    case SERVICE_3D: {
        C3DManager* link = host.Get3DManager();
        return link && link->IsConnected();
    }
    default: {
        CSpServer* server = host.GetSmartPhoneServer();
        return server && server->IsConnected();
    }
    }
}

// Also runs after a server is started or stopped, when the combos are already connected. A row
// chosen by the user has been stored by its slot, so selecting the stored address again changes
// nothing and emits no signal. An address absent from the list clears the selection.
void CNetworkPage::UpdateNetworkInterfaces()
{
    for (int service = 0; service < NB_SERVICES; ++service) {
        const QString* stored = StoredAddress(service);
        SelectInterface(m_pInterfaces[service], m_listAddresses, stored ? *stored : QString());
        m_pStates[service]->setPixmap(Icon32(STATE_PICTURES[service][IsServiceUp(service) ? 0 : 1]));
    }
}

void CNetworkPage::OnNIDevicesChanged(int index)
{
    // Clearing a selection reports -1, which is ignored here. The stored address of an interface
    // that is currently unplugged therefore survives opening this page.
    if (index < 0 || index >= m_listAddresses.size() || !pIniFile)
        return;
    *StoredAddress(SERVICE_DEVICES) = m_listAddresses.at(index);
}

void CNetworkPage::OnNIArtNetChanged(int index)
{
    if (index < 0 || index >= m_listAddresses.size() || !pIniFile)
        return;
    *StoredAddress(SERVICE_ARTNET) = m_listAddresses.at(index);
    *RebindFlag(SERVICE_ARTNET) = true;
}

void CNetworkPage::OnNI3DChanged(int index)
{
    if (index < 0 || index >= m_listAddresses.size() || !pIniFile)
        return;
    *StoredAddress(SERVICE_3D) = m_listAddresses.at(index);
    *RebindFlag(SERVICE_3D) = true;
}

void CNetworkPage::OnNISpServerChanged(int index)
{
    if (index < 0 || index >= m_listAddresses.size() || !pIniFile)
        return;
    *StoredAddress(SERVICE_SP_SERVER) = m_listAddresses.at(index);
    *RebindFlag(SERVICE_SP_SERVER) = true;
}

// Start or stop is decided by what the host reports, not by the button's text. Picture and text
// are then read back from the host, so a server that failed to start is still shown as stopped.
void CNetworkPage::On3DServer()
{
    IMainWndHost& host = MainWndHost();
    if (host.Is3DServerRunning())
        host.Stop3DServer();
    else
        host.Start3DServer();
    UpdateNetworkInterfaces();
    UpdateServerButtons();
}

void CNetworkPage::OnSmartPhoneServer()
{
    IMainWndHost& host = MainWndHost();
    if (host.IsSmartPhoneServerRunning())
        host.StopSmartPhoneServer();
    else
        host.StartSmartPhoneServer();
    UpdateNetworkInterfaces();
    UpdateServerButtons();
}

// The text names the action that the next press will perform, so a running server shows its stop
// word.
void CNetworkPage::UpdateServerButtons()
{
    IMainWndHost& host = MainWndHost();
    m_p3DServer->setText(GetOBWord(host.Is3DServerRunning() ? WORD_STOP_3D : WORD_START_3D));
    m_pSpServer->setText(GetOBWord(host.IsSmartPhoneServerRunning() ? WORD_STOP_SP : WORD_START_SP));
}

// The 3D group is left out because its title is the same in each language.
void CNetworkPage::UpdateLanguage()
{
    m_pGroups[SERVICE_DEVICES]->setTitle(GetOBWord(WORD_DEVICES));
    m_pGroups[SERVICE_ARTNET]->setTitle(GetOBWord(WORD_ARTNET));
    m_pGroups[SERVICE_SP_SERVER]->setTitle(GetOBWord(WORD_SP_SERVER_GROUP));
    for (int service = 0; service < NB_SERVICES; ++service) {
        m_pLabels[service]->setText(GetOBWord(WORD_NETWORK_INTERFACE) + " :");
        // Only the text of row 0 changes; the row order, and with it the match to m_listAddresses,
        // stays.
        NameFirstInterfaceAuto(m_pInterfaces[service]);
    }
    for (int i = 0; i < NB_SERVER_STARTS; ++i)
        if (m_pServerStart[i])
            m_pServerStart[i]->setText(GetOBWord(SERVER_START_WORDS[i]));
    // The button texts depend on the server state as well as on the language, so they are set
    // through the shared method.
    UpdateServerButtons();
}
