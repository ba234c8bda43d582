/*
 * Builds the Art-Net options page: a row with the interface combo and a connect button, above the
 * output settings and, outside Orbena, an input tab beside them. The combo's rows run parallel to
 * m_listAddresses, so a row number finds the address to store. A choice goes into the ini settings
 * together with a reconnect flag, and the output tab's signal leads back to
 * UpdateNetworkInterface, which puts the combo on the stored address.
 */
#include "options/ArtNetPage.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/IniFile.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "options/ArtNetInputTab.h"
#include "options/ArtNetOutputTab.h"
#include "options/InterfaceCombo.h"
#include "widgets/SkinManager.h"

namespace {
enum { WORD_NETWORK_INTERFACE = 433, WORD_INPUT = 553, WORD_OUTPUT = 554 };
}

CArtNetPage::CArtNetPage(QWidget* parent) : COptionPage(parent)
{
    m_pLabel = new QLabel(GetOBWord(WORD_NETWORK_INTERFACE) + " :", this);
    m_pLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pInterfaces = new QComboBox(this);
    m_pInterfaces->setMinimumWidth(200);
    m_pConnect = new QPushButton(this);
    m_pConnect->setFlat(true);
    // Icon 12 needs a list of at least 13; without it the button stays without an icon.
    if (pSkinManager && pSkinManager->m_listIcons32.size() > 12)
        m_pConnect->setIcon(QIcon(pSkinManager->m_listIcons32.at(12)));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_pLabel, 1);
    row->addSpacing(10);
    row->addWidget(m_pInterfaces);
    row->addWidget(m_pConnect);

    m_pOutputTab = new CArtNetOutputTab(this);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->addLayout(row);
    // Orbena takes no Art-Net input: its output settings sit right under the interface row.
    if (IsOrbena()) {
        layout->addWidget(m_pOutputTab, 1);
    } else {
        m_pInputTab = new CArtNetInputTab(this);
        m_pTabs = new QTabWidget(this);
        m_pTabs->addTab(m_pOutputTab, GetOBWord(WORD_OUTPUT));
        m_pTabs->addTab(m_pInputTab, GetOBWord(WORD_INPUT));
        layout->addWidget(m_pTabs, 1);
    }

    InitNetworkInterfaces();
    UpdateNetworkInterface();
    // Connected last: building the page writes no setting.
    connect(m_pOutputTab, &CArtNetOutputTab::updateNetworkInterface, this, &CArtNetPage::UpdateNetworkInterface);
    connect(m_pInterfaces, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CArtNetPage::OnNIArtNetChanged);
    connect(m_pConnect, &QPushButton::pressed, this, &CArtNetPage::Connect);
}

void CArtNetPage::InitNetworkInterfaces()
{
    // The combo and the address list must be filled together, because OnNIArtNetChanged looks up
    // the address by combo row.
    m_listAddresses = FillInterfaceCombo(m_pInterfaces);
    NameFirstInterfaceAuto(m_pInterfaces);
}

void CArtNetPage::UpdateNetworkInterface()
{
    SelectInterface(m_pInterfaces, m_listAddresses, pIniFile ? pIniFile->m_strArtNetIp : QString());
}

void CArtNetPage::OnNIArtNetChanged(int index)
{
    // An index of -1 means that no row is selected, as when this machine lacks the stored address;
    // returning here keeps that address in the settings.
    if (!pIniFile || index < 0 || index >= m_listAddresses.size())
        return;
    pIniFile->m_strArtNetIp = m_listAddresses.at(index);
    pIniFile->m_bArtNetReconnect = true;
}

void CArtNetPage::Connect()
{
    if (pIniFile)
        pIniFile->m_bArtNetReconnect = true;
    m_pOutputTab->Refresh();
}

void CArtNetPage::UpdateLanguage()
{
    m_pLabel->setText(GetOBWord(WORD_NETWORK_INTERFACE) + " :");
    NameFirstInterfaceAuto(m_pInterfaces);
    // The input tab is created only together with m_pTabs, so this one test covers both pointers.
    // The indices follow the order of the addTab calls: output 0, input 1.
    if (m_pTabs) {
        m_pTabs->setTabText(0, GetOBWord(WORD_OUTPUT));
        m_pTabs->setTabText(1, GetOBWord(WORD_INPUT));
        m_pInputTab->UpdateLanguage();
    }
    m_pOutputTab->UpdateLanguage();
}
