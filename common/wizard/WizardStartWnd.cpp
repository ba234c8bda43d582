/*
 * Builds the page on which the user ticks the transports to search and picks the language, and
 * writes each choice straight into the settings or the translator. The constructor loads the boxes
 * and the combo from the stored values; after that the slots carry changes the other way, with no
 * separate apply step. Ethernet and WiFi exclude each other when ticked. A language change goes
 * out through updateLanguage(), and UpdateLanguage() brings the combo back in line with a language
 * set elsewhere.
 */
#include "wizard/WizardStartWnd.h"

#include "frame/IniFile.h"
#include "frame/OBTranslate.h"
#include "widgets/SkinManager.h"
#include "wizard/WizardCheckBox.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace
{
// Flags of the languages in the word table's column order: English to Russian, Greek,
// the two Chinese columns (one flag), Korean, Japanese.
const int LanguageFlags[COBTranslate::NB_LANGUAGES] = {90, 91, 92, 93, 94, 95, 96, 97, 98, 99,
                                                       103, 100, 100, 101, 102};
} // namespace

CWizardStartWnd::CWizardStartWnd(eSoftwareType softwareType, QWidget* parent)
    : QWidget(parent)
{
    Q_UNUSED(softwareType);
    setFixedHeight(422);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    m_pUsb = new CWizardCheckBox(this);
    m_pEthernet = new CWizardCheckBox(this);
    m_pWifi = new CWizardCheckBox(this);
    m_pUsb->setObjectName(QStringLiteral("usbBox"));
    m_pEthernet->setObjectName(QStringLiteral("ethernetBox"));
    m_pWifi->setObjectName(QStringLiteral("wifiBox"));

    auto* rows = new QVBoxLayout;
    rows->setContentsMargins(60, 0, 0, 0);
    rows->addStretch();
    rows->addWidget(AddRow(m_pUsb, 1, QStringLiteral("USB"), true));
    // A transport that the _OEM_ switches do not offer still gets its box and row, only hidden, so
    // the accessors and the SetChecked() calls below have a widget to work on.
    rows->addWidget(AddRow(m_pEthernet, 2, QStringLiteral("ETHERNET"), _OEM_ETHERNET_DEVICE_));
    rows->addWidget(AddRow(m_pWifi, 3, QStringLiteral("WIFI"), _OEM_WIFI_DEVICE_));
    rows->addStretch();
    connect(m_pUsb, &CWizardCheckBox::pressed, this, &CWizardStartWnd::OnCheckUSB);
    if (_OEM_ETHERNET_DEVICE_)
        connect(m_pEthernet, &CWizardCheckBox::pressed, this, &CWizardStartWnd::OnCheckEthernet);
    if (_OEM_WIFI_DEVICE_)
        connect(m_pWifi, &CWizardCheckBox::pressed, this, &CWizardStartWnd::OnCheckWifi);

    auto* pictures = new QVBoxLayout;
    pictures->addStretch();
    if (_OEM_TYPE_ == 0 && pSkinManager) {
        auto* maker = new QLabel(this);
        maker->setPixmap(pSkinManager->m_listPictures[0]);
        pictures->addWidget(maker, 0, Qt::AlignHCenter);
    }
    auto* wizard = new QLabel(this);
    wizard->setPixmap(QPixmap(_OEM_WIZARD_));
    pictures->addWidget(wizard, 0, Qt::AlignHCenter);
    pictures->addStretch();

    auto* top = new QHBoxLayout;
    top->addLayout(rows);
    top->addStretch();
    top->addLayout(pictures);
    top->addStretch();

    m_pFlag = new QLabel(this);
    m_pFlag->setFixedSize(32, 32);
    m_pLanguage = new QComboBox(this);
    m_pLanguage->setFixedWidth(200);
    for (int i = 0; i < COBTranslate::NB_LANGUAGES; ++i)
        m_pLanguage->addItem(COBTranslate::GetOBTitle(i));
    // Chosen before the connect below, so building the page does not run OnLanguageChanged().
    m_pLanguage->setCurrentIndex(COBTranslate::GetLanguage());
    UpdateLanguageIcon(COBTranslate::GetLanguage());
    connect(m_pLanguage, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CWizardStartWnd::OnLanguageChanged);

    auto* language = new QHBoxLayout;
    language->setSpacing(10);
    language->addStretch();
    language->addWidget(m_pFlag);
    language->addWidget(m_pLanguage);
    language->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 10, 0, 10);
    layout->addLayout(top);
    layout->addLayout(language);

    if (pIniFile) {
        m_pUsb->SetChecked(pIniFile->m_bSearchUsb);
        m_pEthernet->SetChecked(pIniFile->m_bSearchEthernet);
        m_pWifi->SetChecked(pIniFile->m_bSearchWifi);
    }
}

QWidget* CWizardStartWnd::AddRow(CWizardCheckBox* box, int icon, const QString& name, bool offered)
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(20);
    // The box was made as a child of the page; it moves into the row so that hiding the row hides
    // it too.
    box->setParent(row);
    layout->addWidget(box, 0, Qt::AlignVCenter);
    auto* picture = new QLabel(row);
    picture->setFixedSize(96, 96);
    if (pSkinManager)
        picture->setPixmap(pSkinManager->m_listIcons96[icon]);
    layout->addWidget(picture);
    auto* label = new QLabel(name, row);
    label->setFixedHeight(96);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The skin's label style writes dark grey: on a dark skin's background the dialog's
    // light text stays.
    if (pSkinManager && pSkinManager->m_listColors.value(2).lightness() >= 128)
        label->setStyleSheet(pSkinManager->m_listStyles[0]);
    label->setFont(QFont(QStringLiteral("Arial"), 20, 81));
    layout->addWidget(label);
    layout->addStretch();
    row->setVisible(offered);
    return row;
}

void CWizardStartWnd::UpdateLanguage()
{
    // Keeps this from passing for a choice by the user. The slot would return early in any case,
    // as the index equals the current language, so the flag is set here by hand.
    const QSignalBlocker blocker(m_pLanguage);
    m_pLanguage->setCurrentIndex(COBTranslate::GetLanguage());
    UpdateLanguageIcon(COBTranslate::GetLanguage());
}

void CWizardStartWnd::UpdateLanguageIcon(int language)
{
    // Keeps the table lookup inside its bounds: language 10 reads entry 103, 11 and 12 both read
    // 100, and 15 is turned away.
    if (language < 0 || language >= COBTranslate::NB_LANGUAGES || !pSkinManager)
        return;
    m_pFlag->setPixmap(pSkinManager->m_listIcons32[LanguageFlags[language]]);
}

void CWizardStartWnd::OnCheckUSB()
{
    pIniFile->m_bSearchUsb = m_pUsb->IsChecked();
}

// Ticking Ethernet while WiFi is searched clears WiFi both on the page and in the settings, so the
// two stay in step. Unticking touches nothing else, so both may be off.
void CWizardStartWnd::OnCheckEthernet()
{
    pIniFile->m_bSearchEthernet = m_pEthernet->IsChecked();
    if (m_pEthernet->IsChecked() && pIniFile->m_bSearchWifi) {
        m_pWifi->SetChecked(false);
        pIniFile->m_bSearchWifi = false;
    }
}

// The mirror of OnCheckEthernet(): with Ethernet on, ticking WiFi ends with Ethernet false and
// WiFi true.
void CWizardStartWnd::OnCheckWifi()
{
    pIniFile->m_bSearchWifi = m_pWifi->IsChecked();
    if (m_pWifi->IsChecked() && pIniFile->m_bSearchEthernet) {
        m_pEthernet->SetChecked(false);
        pIniFile->m_bSearchEthernet = false;
    }
}

void CWizardStartWnd::OnLanguageChanged(int index)
{
    // An empty selection comes in as -1, and the current language needs no change; neither sends a
    // signal.
    if (index < 0 || index == COBTranslate::GetLanguage())
        return;
    // Set before the signal goes out, so receivers that renew their texts already read the new
    // language.
    COBTranslate::SetLanguage(index);
    UpdateLanguageIcon(index);
    emit updateLanguage();
}
