/*
 * Shows the Art-Net nodes the manager knows and lets the user assign a program universe to a
 * node's port, add or edit virtual nodes, and choose where and how DMX is sent. The node data
 * stays in the manager and is reached by index under its lock; m_iCurNode and m_iCurPort say which
 * entry is on show. A change of nodes rebuilds the list, which refreshes the node fields and then
 * the port fields. During such a refresh m_bUpdating keeps the combos' signals from being taken
 * for user input. Output settings go to pIniFile first and from there to the DMX thread.
 */
#include "options/ArtNetOutputTab.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <memory>
#include <mutex>

#include "devices/DmxThread.h"
#include "frame/IniFile.h"
#include "frame/MainWndHost.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "links/ArtNetManager.h"
#include "options/ArtNetTexts.h"
#include "options/VirtualNodeDlg.h"
#include "widgets/OBMessageBox.h"
#include "widgets/SkinManager.h"

namespace {

enum {
    WORD_REMOVE = 43,
    WORD_EDIT = 67,
    WORD_WARNING = 71,
    WORD_OPTIONS = 146,
    WORD_DEVICE = 193,
    WORD_PERIOD = 252,
    WORD_REFRESH = 395,
    WORD_DMX_OUTPUT = 396,
    WORD_NB_UNIVERSES = 397,
    WORD_ADD_VIRTUAL_NODE = 473,
    WORD_MANUFACTURER = 474,
    WORD_KEEP_CONFIG = 564,
    WORD_ARTNET = 632,
    WORD_NODE = 633,
    WORD_BROADCAST = 641,
};

// The node fields' labels, in row order.
const int LABEL_WORDS[8] = {637, 638, 639, 640, 634, 636, 69, 664};

// The period combo's entries and the milliseconds each stores.
const char* const PERIOD_TEXTS[] = {"25 ms / 40 Hz", "40 ms / 25 Hz", "50 ms / 20 Hz", "100 ms / 10 Hz",
                                    "1000 ms / 1 Hz"};
// Parallel to PERIOD_TEXTS: the combo index is used directly in this table, so both need the same
// length and order. Entry 1, for example, reads "40 ms / 25 Hz" and stores 40.
const int PERIOD_MS[] = {25, 40, 50, 100, 1000};

QIcon Icon32(int index)
{
    if (pSkinManager && index >= 0 && index < pSkinManager->m_listIcons32.size())
        return QIcon(pSkinManager->m_listIcons32.at(index));
    return QIcon();
}

// Sizes the software universe combo and is also passed to the ports of virtual nodes. The running
// thread's count comes first, then the stored one, then 1.
int ShowUniverses()
{
    if (CDmxThread* thread = MainWndHost().GetDmxThread())
        return thread->GetNbUniverses();
    return pIniFile ? pIniFile->m_iNbUniverses : 1;
}

QLineEdit* ShowField(QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setEnabled(false);
    return field;
}

QVBoxLayout* GroupColumn(QGroupBox* group)
{
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(4, 6, 4, 4);
    column->setSpacing(0);
    return column;
}

} // namespace

CArtNetOutputTab::CArtNetOutputTab(QWidget* parent) : QWidget(parent)
{
    // Read once here; UpdateLanguage() shows this number and does not ask the thread again.
    if (CDmxThread* thread = MainWndHost().GetDmxThread())
        m_nAvailableUniverses = thread->GetArtNetUniverses();

    // The actions must exist before the tool bar, which adds them by pointer.
    CreateActions();
    CreateToolBar();

    m_pList = new QListWidget(this);
    m_pList->setDropIndicatorShown(true);
    m_pList->setItemDelegate(&m_delegate);

    // The node's fields: they only show.
    m_pNodeGroup = new QGroupBox(GetOBWord(WORD_NODE), this);
    auto* grid = new QGridLayout(m_pNodeGroup);
    grid->setContentsMargins(4, 6, 4, 4);
    for (int row = 0; row < 8; ++row) {
        m_pLabels[row] = new QLabel(GetOBWord(LABEL_WORDS[row]) + " :", m_pNodeGroup);
        m_pLabels[row]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(m_pLabels[row], row, 0);
    }
    m_pShortName = ShowField(m_pNodeGroup);
    m_pLongName = ShowField(m_pNodeGroup);
    m_pIpAddress = ShowField(m_pNodeGroup);
    m_pSubNet = ShowField(m_pNodeGroup);
    m_pPort = new QComboBox(m_pNodeGroup);
    m_pPort->setEnabled(false);
    m_pPortUniverse = ShowField(m_pNodeGroup);
    m_pDmxUniverse = ShowField(m_pNodeGroup);
    m_pSoftwareUniverse = new QComboBox(m_pNodeGroup);
    const int universes = ShowUniverses();
    for (int i = 0; i < universes; ++i)
        m_pSoftwareUniverse->addItem(DmxUniverseText(i));
    // The first item added to an empty combo becomes current, so the selection is taken back:
    // until a port is shown there is no universe to display.
    m_pSoftwareUniverse->setCurrentIndex(-1);
    m_pSoftwareUniverse->setEnabled(false);
    // Same order as LABEL_WORDS, as the position gives the grid row.
    const QList<QWidget*> fields = {m_pShortName, m_pLongName, m_pIpAddress, m_pSubNet,
                                    m_pPort, m_pPortUniverse, m_pDmxUniverse, m_pSoftwareUniverse};
    for (int row = 0; row < fields.size(); ++row)
        grid->addWidget(fields.at(row), row, 1);

    // Where the output goes. The radios react to presses only, so setting them here and
    // in UpdateNodeList() writes nothing.
    m_pOutputGroup = new QGroupBox(GetOBWord(WORD_DMX_OUTPUT), this);
    // The shared parent makes the three radios exclude one another, so checking one unchecks the
    // others without further code.
    m_pRadioDevice = new QRadioButton(m_pOutputGroup);
    m_pRadioArtNet = new QRadioButton(m_pOutputGroup);
    m_pRadioAll = new QRadioButton(m_pOutputGroup);
    m_pUniversesLabel = new QLabel(m_pOutputGroup);
    QVBoxLayout* output = GroupColumn(m_pOutputGroup);
    output->addWidget(m_pRadioDevice);
    output->addWidget(m_pRadioArtNet);
    output->addWidget(m_pRadioAll);
    output->addSpacing(6);
    output->addWidget(m_pUniversesLabel);
    connect(m_pRadioDevice, &QRadioButton::pressed, this, &CArtNetOutputTab::OnRadioDevice);
    connect(m_pRadioArtNet, &QRadioButton::pressed, this, &CArtNetOutputTab::OnRadioArtNet);
    connect(m_pRadioAll, &QRadioButton::pressed, this, &CArtNetOutputTab::OnRadioAll);

    // How it is sent.
    m_pOptionsGroup = new QGroupBox(GetOBWord(WORD_OPTIONS), this);
    m_pPeriodLabel = new QLabel(m_pOptionsGroup);
    m_pPeriod = new QComboBox(m_pOptionsGroup);
    for (const char* text : PERIOD_TEXTS)
        m_pPeriod->addItem(QString::fromLatin1(text));
    const int stored = pIniFile ? pIniFile->m_iArtNetPeriod : 25;
    // A stored 50 is found at position 2 and selects the third entry; a stored 30 is not in the
    // table, and the search ends at std::end.
    const int* period = std::find(std::begin(PERIOD_MS), std::end(PERIOD_MS), stored);
    // Any other stored period shows as the first entry and stays stored until a pick.
    m_pPeriod->setCurrentIndex(period == std::end(PERIOD_MS) ? 0 : int(period - std::begin(PERIOD_MS)));
    m_pBroadcast = new QCheckBox(m_pOptionsGroup);
    m_pManufacturer = new QCheckBox(m_pOptionsGroup);
    m_pKeepConfig = new QCheckBox(m_pOptionsGroup);
    // Each box gets its state before its signal is connected. The other way round, opening the
    // page would run the handlers and write the settings again.
    m_pBroadcast->setChecked(pIniFile && pIniFile->m_bArtNetBroadcast);
    connect(m_pBroadcast, &QCheckBox::stateChanged, this, &CArtNetOutputTab::OnCheckBroadcast);
    m_pManufacturer->setChecked(pIniFile && pIniFile->m_bManufacturerFrames);
    connect(m_pManufacturer, &QCheckBox::stateChanged, this, &CArtNetOutputTab::OnCheckManufacturer);
    m_pKeepConfig->setChecked(pIniFile && pIniFile->m_bKeepNodeConfig);
    connect(m_pKeepConfig, &QCheckBox::stateChanged, this, &CArtNetOutputTab::OnCheckKeepConfig);
    // This branding's nodes take no manufacturer frames.
    if (_OEM_TYPE_ == 20)
        m_pManufacturer->hide();
    auto* periodRow = new QHBoxLayout;
    periodRow->setContentsMargins(0, 0, 0, 0);
    periodRow->setSpacing(10);
    periodRow->addWidget(m_pPeriodLabel);
    periodRow->addWidget(m_pPeriod);
    QVBoxLayout* options = GroupColumn(m_pOptionsGroup);
    options->addLayout(periodRow);
    options->addSpacing(6);
    options->addWidget(m_pBroadcast);
    options->addWidget(m_pManufacturer);
    options->addWidget(m_pKeepConfig);

    auto* nodes = new QVBoxLayout;
    nodes->setContentsMargins(0, 0, 0, 0);
    nodes->setSpacing(0);
    nodes->addWidget(m_pToolBar);
    nodes->addWidget(m_pList);
    auto* groups = new QVBoxLayout;
    groups->setContentsMargins(0, 0, 0, 0);
    groups->addWidget(m_pNodeGroup);
    groups->addWidget(m_pOutputGroup);
    groups->addWidget(m_pOptionsGroup);
    groups->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(nodes);
    layout->addLayout(groups);

    // Supplies the texts of the radios, check boxes and labels created empty above.
    UpdateLanguage();
    UpdateNodeList();

    // The notifier is known here only as a QObject, so the connection goes by name. The names are
    // matched at run time: renaming the signal or the slot breaks it without a compile error.
    if (QObject* notifier = MainWndHost().GetArtNetNotifier())
        connect(notifier, SIGNAL(artNodeDetected()), this, SLOT(OnNodeDetected()));
    // Connected after the first UpdateNodeList(), so filling the list and the combos above does
    // not reach these handlers.
    connect(m_pList, &QListWidget::itemSelectionChanged, this, &CArtNetOutputTab::OnNodeChanged);
    connect(m_pPort, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CArtNetOutputTab::OnPortChanged);
    connect(m_pSoftwareUniverse, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CArtNetOutputTab::OnSoftwareUniverseChanged);
    connect(m_pPeriod, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CArtNetOutputTab::OnArtNetFrequencyChanged);
}

// Remove and Edit start disabled and are switched by UpdateCurrentNode(). Refresh follows the
// keep-configuration setting, as in OnCheckKeepConfig(), because a refresh drops the known nodes.
void CArtNetOutputTab::CreateActions()
{
    m_pActRefresh = new QAction(Icon32(12), GetOBWord(WORD_REFRESH), this);
    m_pActRefresh->setEnabled(!(pIniFile && pIniFile->m_bKeepNodeConfig));
    connect(m_pActRefresh, &QAction::triggered, this, &CArtNetOutputTab::Refresh);
    m_pActAdd = new QAction(Icon32(10), GetOBWord(WORD_ADD_VIRTUAL_NODE), this);
    connect(m_pActAdd, &QAction::triggered, this, &CArtNetOutputTab::AddVirtualNode);
    m_pActRemove = new QAction(Icon32(11), GetOBWord(WORD_REMOVE), this);
    m_pActRemove->setEnabled(false);
    connect(m_pActRemove, &QAction::triggered, this, &CArtNetOutputTab::RemoveCurrentNode);
    m_pActEdit = new QAction(Icon32(60), GetOBWord(WORD_EDIT), this);
    m_pActEdit->setEnabled(false);
    connect(m_pActEdit, &QAction::triggered, this, &CArtNetOutputTab::EditCurrentNode);
}

void CArtNetOutputTab::CreateToolBar()
{
    m_pToolBar = new QToolBar(this);
    m_pToolBar->setIconSize(QSize(32, 32));
    m_pToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_pToolBar->addAction(m_pActRefresh);
    m_pToolBar->addAction(m_pActAdd);
    m_pToolBar->addAction(m_pActRemove);
    m_pToolBar->addAction(m_pActEdit);
}

// Asked from the host each time rather than stored, since the manager may be absent at first and
// appear after Refresh().
CArtNetManager* CArtNetOutputTab::Manager() const
{
    return MainWndHost().GetArtNetManager();
}

// The common guard before a node is accessed. m_iCurNode can be 0 with an empty list, so the index
// is compared with the manager's count and not just tested for -1.
bool CArtNetOutputTab::HasCurrentNode() const
{
    CArtNetManager* manager = Manager();
    return manager && m_iCurNode >= 0 && m_iCurNode < manager->GetNbNodes();
}

// Returns null without a valid node and port. The pointer leads into the manager's own node, so it
// must not be kept across a change of nodes or ports.
const CArtNetPort* CArtNetOutputTab::GetCurPort() const
{
    if (!HasCurrentNode() || m_iCurPort < 0)
        return nullptr;
    const CArtNetNode& node = static_cast<const CArtNetManager*>(Manager())->GetNode(m_iCurNode);
    return m_iCurPort < node.GetNbPorts() ? &node.GetPort(m_iCurPort) : nullptr;
}

// Rebuilds the list from the manager and returns to the first node. Without nodes the Art-Net
// radios are disabled and the device radio is checked, but the stored DMX mode is left as it is,
// so it shows again once a node appears.
void CArtNetOutputTab::UpdateNodeList()
{
    m_iCurNode = 0;
    // Whatever was shown may be gone: nothing points into the old list.
    m_iCurPort = -1;
    m_pList->clear();
    const CArtNetManager* manager = Manager();
    if (!manager || manager->GetNbNodes() == 0) {
        UpdateCurrentNode();
        m_pRadioDevice->setChecked(true);
        m_pRadioArtNet->setEnabled(false);
        m_pRadioAll->setEnabled(false);
        return;
    }
    {
        // Held across the loop so that the count and the names read belong to the same set of
        // nodes.
        std::lock_guard<std::recursive_mutex> lock(manager->GetLock());
        for (int i = 0; i < manager->GetNbNodes(); ++i) {
            auto* item = new QListWidgetItem(manager->GetNode(i).m_strShortName, m_pList);
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        }
    }
    {
        // Selecting row 0 is this rebuild's doing, not the user's.
        const QSignalBlocker block(m_pList);
        m_pList->setCurrentRow(0);
    }
    UpdateCurrentNode();
    m_pRadioArtNet->setEnabled(true);
    m_pRadioAll->setEnabled(true);
    // Mode 1 is Art-Net alone and 2 is both outputs; anything else shows as device output.
    const int mode = pIniFile ? pIniFile->m_iDmxMode : 0;
    (mode == 1 ? m_pRadioArtNet : mode == 2 ? m_pRadioAll : m_pRadioDevice)->setChecked(true);
}

// Fills the node fields, rebuilds the port combo and shows the node's first port. Without a
// current node it disables the node actions and empties the port part.
void CArtNetOutputTab::UpdateCurrentNode()
{
    if (!HasCurrentNode()) {
        m_pActRemove->setEnabled(false);
        m_pActEdit->setEnabled(false);
        m_bUpdating = true;
        m_pPort->clear();
        m_pPort->setEnabled(false);
        UpdateCurrentPort(-1, -1);
        m_bUpdating = false;
        return;
    }
    const CArtNetManager* manager = Manager();
    // UpdateCurrentPort() takes this lock again before it is released here, which works because
    // the mutex is recursive.
    std::lock_guard<std::recursive_mutex> lock(manager->GetLock());
    const CArtNetNode& node = manager->GetNode(m_iCurNode);
    m_pActRemove->setEnabled(true);
    // Only virtual nodes can be edited; EditNode() checks the same flag again before it writes.
    m_pActEdit->setEnabled(node.m_bVirtual);
    m_pShortName->setText(node.m_strShortName);
    m_pLongName->setText(node.m_strLongName);
    m_pIpAddress->setText(node.m_address.toString());
    m_pSubNet->setText(node.m_strSubNet);
    // Clearing and refilling the combo changes its index several times. The flag stays set until
    // the first port is shown, so that none of these steps counts as a choice.
    m_bUpdating = true;
    m_pPort->clear();
    for (int i = 1; i <= node.GetNbPorts(); ++i)
        m_pPort->addItem(QStringLiteral("#%1").arg(i));
    m_pPort->setEnabled(node.GetNbPorts() > 0);
    // A node without ports gets -1 here, and UpdateCurrentPort() then finds port 0 out of range
    // and blanks the port fields.
    m_pPort->setCurrentIndex(node.GetNbPorts() > 0 ? 0 : -1);
    UpdateCurrentPort(m_iCurNode, 0);
    m_bUpdating = false;
}

// Callers set m_bUpdating around this call. Changing the software universe combo emits its signal,
// and without the flag OnSoftwareUniverseChanged() would write the displayed value back to the
// node and mark the document modified. An index out of range, such as the -1, -1 passed when there
// is no node, clears and disables the port fields.
void CArtNetOutputTab::UpdateCurrentPort(int node, int port)
{
    const CArtNetManager* manager = Manager();
    const bool valid = manager && node >= 0 && node < manager->GetNbNodes() && port >= 0
                       && port < manager->GetNode(node).GetNbPorts();
    if (!valid) {
        m_iCurPort = -1;
        m_pPortUniverse->clear();
        m_pDmxUniverse->clear();
        m_pSoftwareUniverse->setCurrentIndex(-1);
        m_pSoftwareUniverse->setEnabled(false);
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(manager->GetLock());
    const CArtNetPort& p = manager->GetNode(node).GetPort(port);
    m_iCurPort = port;
    m_pPortUniverse->setText(p.m_strUniverse);
    // Shows the low eight bits of the port address: 0x123 becomes 0x23, which is 35, or subnet 2
    // and universe 3.
    m_pDmxUniverse->setText(DmxUniverseText(p.m_iPortAddress & 0xFF));
    m_pSoftwareUniverse->setEnabled(true);
    // A port assigned to a universe the combo does not hold shows as no selection, and its stored
    // number is not changed.
    m_pSoftwareUniverse->setCurrentIndex(p.m_iUniverse >= 0 && p.m_iUniverse < m_pSoftwareUniverse->count()
                                             ? p.m_iUniverse
                                             : -1);
}

// A signal for the row already shown is ignored, which keeps the chosen port instead of jumping
// back to the first. The range check covers signals sent while the list is being emptied, when the
// row may be -1.
void CArtNetOutputTab::OnNodeChanged()
{
    const int row = m_pList->currentRow();
    if (!Manager() || row < 0 || row >= Manager()->GetNbNodes() || row == m_iCurNode)
        return;
    m_iCurNode = row;
    UpdateCurrentNode();
}

// Runs on the notifier's signal. The rebuild selects the first node again, whichever was selected
// before.
void CArtNetOutputTab::OnNodeDetected()
{
    UpdateNodeList();
    MainWndHost().SetModified();
}

// Forgets the known nodes, empties the view and restarts the server. The server is started even
// without a manager, which EditNode() relies on to obtain one.
void CArtNetOutputTab::Refresh()
{
    if (CArtNetManager* manager = Manager()) {
        manager->ClearNodes();
        UpdateNodeList();
    }
    MainWndHost().StartArtNetServer(true);
    // The binding may have gone to another interface.
    emit updateNetworkInterface();
}

void CArtNetOutputTab::AddVirtualNode()
{
    EditNode(true);
}

void CArtNetOutputTab::EditCurrentNode()
{
    EditNode(false);
}

void CArtNetOutputTab::RemoveCurrentNode()
{
    if (!HasCurrentNode())
        return;
    // The manager signals the change, which rebuilds the list.
    Manager()->RemoveNode(m_iCurNode);
    MainWndHost().SetModified();
}

// Serves both adding and editing. The dialog collects the values, and nothing is changed in the
// manager until it is accepted. An edit needs a current node; an add works without one.
void CArtNetOutputTab::EditNode(bool bNew)
{
    const bool current = HasCurrentNode();
    if (!bNew && !current)
        return;
    std::unique_ptr<CArtNetNode> shown;
    if (current) {
        // The dialog gets its own copy. Its event loop runs while nodes may come and go, so a
        // reference into the manager could become invalid, and holding the lock that long would
        // block the other users of the nodes.
        std::lock_guard<std::recursive_mutex> lock(Manager()->GetLock());
        shown.reset(new CArtNetNode(static_cast<const CArtNetManager*>(Manager())->GetNode(m_iCurNode)));
    }
    CVirtualNodeDlg dlg(shown.get(), this);
    dlg.setWindowModality(Qt::ApplicationModal);
    dlg.show();
    dlg.activateWindow();
    if (dlg.exec() != QDialog::Accepted)
        return;

    // An add can be made before a manager exists. Refresh() asks the host to start the server, and
    // the manager is then fetched anew, with a return if there is still none.
    if (!Manager())
        Refresh();
    CArtNetManager* manager = Manager();
    if (!manager)
        return;
    // The subnet and universe combos are read by position, so entry 0 means 0; the port combo
    // starts at one port, hence the + 1.
    const int subNet = dlg.m_pSubNet->currentIndex();
    const int universe = dlg.m_pUniverse->currentIndex();
    const int nbPorts = dlg.m_pPorts->currentIndex() + 1;
    const QString address = dlg.m_pIpAddress->text();
    const QString name = dlg.m_pShortName->text();
    const int showUniverses = ShowUniverses();
    // Gives the ports consecutive universes and wraps within the subnet: universe 14 with four
    // ports gives 14, 15, 0 and 1, all in the same subnet.
    auto makePorts = [&](CArtNetNode& node) {
        for (int k = 0; k < nbPorts; ++k)
            node.m_ports.append(CArtNetPort(subNet, (universe + k) % 16, showUniverses));
    };

    if (!bNew) {
        {
            // Edited in place under the lock: the output thread never sees the node with
            // its old ports gone and the new ones not yet there.
            std::lock_guard<std::recursive_mutex> lock(manager->GetLock());
            // Checked again because the node list may have changed while the dialog was open; the
            // index may now be out of range or lead to a node that is not virtual.
            if (m_iCurNode < 0 || m_iCurNode >= manager->GetNbNodes())
                return;
            CArtNetNode& node = manager->GetNode(m_iCurNode);
            if (!node.m_bVirtual)
                return;
            node.SetAddress(address);
            node.UpdateStrSubNet(subNet);
            node.m_strShortName = name;
            node.m_ports.clear();
            makePorts(node);
        }
        UpdateNodeList();
        MainWndHost().SetModified();
        return;
    }

    CArtNetNode node(subNet, QHostAddress(address), name, QString(), true);
    // The ports are added before the comparison, so Contains() and AddVirtualNode() both get the
    // complete node.
    makePorts(node);
    if (manager->Contains(node))
        OBWarning(this, GetOBWord(WORD_WARNING), QStringLiteral("A node with the same parameters alreay exists"));
    else
        manager->AddVirtualNode(node);  // its change signal rebuilds the list
    MainWndHost().SetModified();
}

// Handles the user's pick. UpdateCurrentPort() changes the universe combo, so the flag is set
// around it to keep the new port's universe from being stored as a choice.
void CArtNetOutputTab::OnPortChanged(int index)
{
    if (m_bUpdating || !HasCurrentNode())
        return;
    m_bUpdating = true;
    UpdateCurrentPort(m_iCurNode, index);
    m_bUpdating = false;
}

// Assigns the picked program universe to the port on show. The -1 that stands for no selection is
// ignored, so it never reaches the port.
void CArtNetOutputTab::OnSoftwareUniverseChanged(int index)
{
    if (m_bUpdating || index < 0 || !HasCurrentNode() || m_iCurPort < 0)
        return;
    CArtNetManager* manager = Manager();
    {
        std::lock_guard<std::recursive_mutex> lock(manager->GetLock());
        CArtNetNode& node = manager->GetNode(m_iCurNode);
        // The port count is checked under the lock, as the node may have got fewer ports since it
        // was shown.
        if (m_iCurPort >= node.GetNbPorts())
            return;
        node.GetPort(m_iCurPort).m_iUniverse = index;
        // Called while the lock is still held, so the assignment and the configuration update are
        // not separated by another thread's change.
        manager->UpdateNodeConfig(m_iCurNode);
    }
    MainWndHost().SetModified();
}

// The mode is stored first because HandToThread() reads it from the settings.
void CArtNetOutputTab::SetDmxMode(int mode)
{
    if (pIniFile)
        pIniFile->m_iDmxMode = mode;
    HandToThread();
}

// Common last step of the output settings: the handlers store their value and then call this.
// Modes 1 and 2 both allow Art-Net output, and 0 forbids it. Without a thread the stored value
// simply stays in the settings.
void CArtNetOutputTab::HandToThread()
{
    CDmxThread* thread = MainWndHost().GetDmxThread();
    if (!thread || !pIniFile)
        return;
    thread->SetArtNetOptions(thread->GetArtNetUniverses(), pIniFile->m_iDmxMode != 0, pIniFile->m_bArtNetIn);
    thread->UpdateSettings();
}

void CArtNetOutputTab::OnRadioDevice()
{
    SetDmxMode(0);
    MainWndHost().SetModified();
}

// The server is started before the mode is stored, and the signal lets listeners show the
// interface it is now bound to. OnRadioAll() follows the same order.
void CArtNetOutputTab::OnRadioArtNet()
{
    MainWndHost().StartArtNetServer(false);
    emit updateNetworkInterface();
    SetDmxMode(1);
}

void CArtNetOutputTab::OnRadioAll()
{
    MainWndHost().StartArtNetServer(false);
    emit updateNetworkInterface();
    SetDmxMode(2);
}

void CArtNetOutputTab::OnArtNetFrequencyChanged(int index)
{
    if (index < 0)
        return;
    // Stores milliseconds, not the position: entry 2 stores 50. An entry past the end of the table
    // would fall back to 25.
    if (pIniFile)
        pIniFile->m_iArtNetPeriod = index < int(std::size(PERIOD_MS)) ? PERIOD_MS[index] : PERIOD_MS[0];
    HandToThread();
}

void CArtNetOutputTab::OnCheckBroadcast(int state)
{
    if (pIniFile)
        pIniFile->m_bArtNetBroadcast = state == Qt::Checked;
    HandToThread();
}

void CArtNetOutputTab::OnCheckManufacturer(int state)
{
    if (pIniFile)
        pIniFile->m_bManufacturerFrames = state == Qt::Checked;
    HandToThread();
}

// Clearing the box makes the refresh action available and refreshes at once, dropping the kept
// nodes; setting it starts nothing. The setting is stored before Refresh() because ConnectArtNet()
// reads it to choose between configured nodes and detection.
void CArtNetOutputTab::OnCheckKeepConfig(int state)
{
    const bool keep = state == Qt::Checked;
    if (pIniFile)
        pIniFile->m_bKeepNodeConfig = keep;
    m_pActRefresh->setEnabled(!keep);
    if (!keep)
        Refresh();
}

// Sets the translated texts again without touching selections or settings. The period entries are
// fixed text and are not included. The constructor calls this too, so a new label needs its text
// here and not at its creation.
void CArtNetOutputTab::UpdateLanguage()
{
    m_pActRefresh->setText(GetOBWord(WORD_REFRESH));
    m_pActAdd->setText(GetOBWord(WORD_ADD_VIRTUAL_NODE));
    m_pActRemove->setText(GetOBWord(WORD_REMOVE));
    m_pActEdit->setText(GetOBWord(WORD_EDIT));
    for (int row = 0; row < 8; ++row)
        m_pLabels[row]->setText(GetOBWord(LABEL_WORDS[row]) + " :");
    m_pNodeGroup->setTitle(GetOBWord(WORD_NODE));
    m_pOutputGroup->setTitle(GetOBWord(WORD_DMX_OUTPUT));
    m_pOptionsGroup->setTitle(GetOBWord(WORD_OPTIONS));
    m_pRadioDevice->setText(GetOBWord(WORD_DEVICE));
    m_pRadioArtNet->setText(GetOBWord(WORD_ARTNET));
    m_pRadioAll->setText(GetOBWord(WORD_DEVICE) + " + " + GetOBWord(WORD_ARTNET));
    m_pUniversesLabel->setText(QStringLiteral("%1 : %2").arg(GetOBWord(WORD_NB_UNIVERSES)).arg(m_nAvailableUniverses));
    m_pPeriodLabel->setText(GetOBWord(WORD_PERIOD) + " :");
    m_pBroadcast->setText(GetOBWord(WORD_BROADCAST));
    m_pManufacturer->setText(GetOBWord(WORD_MANUFACTURER));
    m_pKeepConfig->setText(GetOBWord(WORD_KEEP_CONFIG));
}
