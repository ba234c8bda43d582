/*
 * Builds the page that reports a missing USB or network device and lets the user try another
 * network interface. ShowWarning() picks which texts are visible, and InitNetworkInterfaces()
 * fills the combo and connects it. A choice there is stored in the settings and announced by
 * openAgain(). One flag tells the user's choices from changes made by the filling itself.
 */
#include "wizard/WizardWarningWnd.h"

#include "devices/DeviceManager.h"
#include "frame/IniFile.h"
#include "frame/OBTranslate.h"
#include "widgets/OBHelpers.h"
#include "widgets/SkinManager.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace
{
QLabel* WarningText(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    label->setFixedWidth(250);
    label->setWordWrap(true);
    return label;
}
} // namespace

CWizardWarningWnd::CWizardWarningWnd(QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(422);

    m_pNoDevice = WarningText(this);
    m_pNoNetwork = WarningText(this);
    m_pNetworkLabel = new QLabel(this);
    m_pNetworkLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // At least the 120 pixels of the layout: a wider font must not cut the text.
    m_pNetworkLabel->setMinimumWidth(120);
    m_pNetwork = new QComboBox(this);
    // 160 pixels, wider where an interface's name and address need it.
    m_pNetwork->setMinimumWidth(160);
    m_pNetwork->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    auto* network = new QHBoxLayout;
    network->setSpacing(10);
    network->addStretch();
    network->addWidget(m_pNetworkLabel);
    network->addWidget(m_pNetwork);
    network->addStretch();

    auto* texts = new QVBoxLayout;
    texts->setSpacing(20);
    texts->addStretch();
    texts->addLayout(CentredRow(m_pNoDevice));
    texts->addLayout(CentredRow(m_pNoNetwork));
    texts->addLayout(network);
    texts->addStretch();

    auto* picture = new QLabel(this);
    if (pSkinManager)
        picture->setPixmap(pSkinManager->m_listPictures[16]);

    auto* columns = new QHBoxLayout;
    columns->addWidget(picture, 0, Qt::AlignCenter);
    columns->addLayout(texts, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 0);
    layout->addLayout(columns);

    // The labels are created empty and get their texts here, so this must come after all three
    // exist.
    UpdateLanguage();
}

// The network choice goes with the network text: when only the USB device is missing, the first
// text stands alone.
void CWizardWarningWnd::ShowWarning(bool noUsbDevice, bool noNetworkDevice)
{
    m_pNoDevice->setVisible(noUsbDevice);
    m_pNoNetwork->setVisible(noNetworkDevice);
    m_pNetworkLabel->setVisible(noNetworkDevice);
    m_pNetwork->setVisible(noNetworkDevice);
}

void CWizardWarningWnd::InitNetworkInterfaces()
{
    m_bFilling = true;
    m_addresses.clear();
    m_pNetwork->clear();
    QStringList names;
    CDeviceManager::GetNetworkInterfaces(names, m_addresses);
    m_pNetwork->addItems(names);
    // Names and addresses run in parallel, so a position in m_addresses is also the combo's row. A
    // stored address that this machine no longer has gives -1, which leaves nothing selected.
    m_pNetwork->setCurrentIndex(pIniFile ? m_addresses.indexOf(pIniFile->m_strDevicesIp) : -1);
    // The combo may be filled many times, but a second connect would run the slot twice for one
    // change.
    if (!m_bConnected) {
        connect(m_pNetwork, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CWizardWarningWnd::OnNIDevicesChanged);
        m_bConnected = true;
    }
    m_bFilling = false;
}

void CWizardWarningWnd::OnNIDevicesChanged(int index)
{
    if (m_bFilling || index < 0 || index >= m_addresses.size())
        return;
    // Stored before the signal, so a receiver that opens the interfaces again finds the new
    // address in the settings.
    pIniFile->m_strDevicesIp = m_addresses[index];
    m_bFilling = true;
    emit openAgain();
}

void CWizardWarningWnd::UpdateLanguage()
{
    m_pNoDevice->setText(COBTranslate::GetOBHelp(20));
    m_pNoNetwork->setText(COBTranslate::GetOBHelp(21));
    m_pNetworkLabel->setText(GetOBWord(433) + QStringLiteral(" :"));
}
