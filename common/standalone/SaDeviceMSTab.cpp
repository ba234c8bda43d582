/*
 * Edits nSlave and the play options, which are held in the configurations of all full interfaces
 * and not just the current one. A play mode slot writes its options to everything FullConfigs
 * returns, sees to the master role, then redraws the dependent controls under CSaLock and informs
 * the window. UpdateCurrentDevice redraws the page for the current interface and on the way
 * corrects combinations that do not belong together. The role and option rules appear both there
 * and in the slots, so a change to one has to be matched in the other.
 */
#include "standalone/SaDeviceMSTab.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "devices/DeviceManager.h"
#include "devices/SaModel.h"
#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "standalone/SaCurrentDevice.h"
#include "standalone/SaLock.h"
#include "standalone/SaPageLayout.h"
#include "standalone/SaPictures.h"
#include "standalone/StandAloneWnd.h"
#include "widgets/OBMessageBox.h"

namespace {

constexpr int HelpPlayModes = 15;
// Both the value of nSlave and the row of modeCombo; the other value, 0, is Master.
constexpr int Slave = 1;

} // namespace

CSaDeviceMSTab::CSaDeviceMSTab(CStandAloneWnd* wnd, QWidget* parent) : QWidget(parent), m_wnd(wnd)
{
    m_modeLabel = new QLabel(this);
    m_modeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Wider where the word needs it.
    m_modeLabel->setMinimumWidth(60);
    modeCombo = new QComboBox(this);
    // The interfaces' own role names, the same in every language.
    modeCombo->addItems({QStringLiteral("Master"), QStringLiteral("Slave")});
    modeCombo->setFixedWidth(160);
    defaultRadio = new QRadioButton(this);
    desynchroRadio = new QRadioButton(this);
    ltpRadio = new QRadioButton(this);
    // The explicit group lets exclusivity be lifted for a moment, which is the only way to uncheck
    // all three buttons.
    m_radios = new QButtonGroup(this);
    for (QRadioButton* radio : {defaultRadio, desynchroRadio, ltpRadio})
        m_radios->addButton(radio);
    noReleaseBox = new QCheckBox(this);
    helpButton = SaFlatButton(SaIcon(SA_ICON52_HELP), 24, this);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_modeLabel, 0, 0);
    grid->addWidget(modeCombo, 0, 1);
    grid->setColumnMinimumWidth(2, 40);
    grid->addWidget(defaultRadio, 0, 3);
    grid->addWidget(noReleaseBox, 1, 1);
    grid->addWidget(desynchroRadio, 1, 3);
    grid->addWidget(helpButton, 1, 4);
    grid->addWidget(ltpRadio, 2, 3);
    SaPageLayout(this, grid, 80);

    connect(modeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CSaDeviceMSTab::OnModeChanged);
    // The radios report through pressed, which setChecked does not emit, so CheckRadios can set
    // them without running a play mode slot. Qt checks a button only on release, so these slots
    // must not read the radios' state. modeCombo and noReleaseBox do signal changes made by code
    // and need the lock.
    connect(defaultRadio, &QRadioButton::pressed, this, &CSaDeviceMSTab::OnRadioMSDefault);
    connect(desynchroRadio, &QRadioButton::pressed, this, &CSaDeviceMSTab::OnRadioMSDesynchro);
    connect(ltpRadio, &QRadioButton::pressed, this, &CSaDeviceMSTab::OnRadioMSLTP);
    connect(noReleaseBox, &QCheckBox::stateChanged, this, &CSaDeviceMSTab::OnCheckMSNoRelease);
    connect(helpButton, &QPushButton::pressed, this, &CSaDeviceMSTab::OnHelp);
    UpdateLanguage();
}

void CSaDeviceMSTab::UpdateLanguage()
{
    m_modeLabel->setText(GetOBWord(431) + QStringLiteral(" :"));
    defaultRadio->setText(GetOBWord(58));
    desynchroRadio->setText(GetOBWord(612));
    ltpRadio->setText(GetOBWord(618));
    noReleaseBox->setText(GetOBWord(619));
}

// Neither flag set means the default mode: false and false check defaultRadio, false and true
// check only ltpRadio.
void CSaDeviceMSTab::CheckRadios(bool desynchro, bool ltp)
{
    // An exclusive group cannot show none checked.
    m_radios->setExclusive(false);
    defaultRadio->setChecked(!desynchro && !ltp);
    desynchroRadio->setChecked(desynchro);
    ltpRadio->setChecked(ltp);
    m_radios->setExclusive(true);
}

// Enabling is part of showing the role, because LTP leaves the combo blank and disabled.
void CSaDeviceMSTab::ShowMode(const CSaConfig& config)
{
    modeCombo->setCurrentIndex(config.nSlave);
    modeCombo->setEnabled(true);
}

void CSaDeviceMSTab::UpdateCurrentDevice()
{
    CSaLock lock;
    const SSaCurrentDevice current = SaCurrentDevice();
    // A limited interface has neither role nor play mode, so the whole page is blanked and
    // disabled. With no interface at all the code goes on and shows current.config.
    if (current.device && !current.device->bFullSa) {
        modeCombo->setCurrentIndex(-1);
        m_radios->setExclusive(false);
        for (QRadioButton* radio : {defaultRadio, desynchroRadio, ltpRadio}) {
            radio->setChecked(false);
            radio->setEnabled(false);
        }
        m_radios->setExclusive(true);
        noReleaseBox->setChecked(false);
        modeCombo->setEnabled(false);
        noReleaseBox->setEnabled(false);
        return;
    }
    // Not const, as showing also corrects the configuration: LTP forces the slave role, and
    // no-release is cleared where it cannot apply.
    CSaConfig& config = *current.config;
    const bool desynchro = config.ucOptions[CSaConfig::OPT_DESYNCHRO];
    const bool ltp = config.ucOptions[CSaConfig::OPT_LTP];
    if (ltp) {
        // Under LTP no interface leads.
        config.nSlave = Slave;
        modeCombo->setCurrentIndex(-1);
        modeCombo->setEnabled(false);
    } else {
        ShowMode(config);
    }
    CheckRadios(desynchro, ltp);
    for (QRadioButton* radio : {defaultRadio, desynchroRadio, ltpRadio})
        radio->setEnabled(true);
    // No-release needs a slave in desynchronised or LTP mode. With desynchro on and nSlave 0 this
    // is false and the option is cleared. Under LTP it is always true, but only because nSlave was
    // set to Slave above, so that step has to come first.
    const bool noRelease = (desynchro || ltp) && config.nSlave == Slave;
    if (!noRelease)
        config.ucOptions[CSaConfig::OPT_NO_RELEASE] = 0;
    noReleaseBox->setChecked(noRelease && config.ucOptions[CSaConfig::OPT_NO_RELEASE]);
    noReleaseBox->setEnabled(noRelease);
}

// The pointers lead to the live configurations, so writing through them takes effect at once. They
// belong to the devices and must not be kept beyond the current call.
QList<CSaConfig*> CSaDeviceMSTab::FullConfigs()
{
    QList<CSaConfig*> configs;
    if (!g_pCurDevice)
        configs << &g_defaultSaConfig;
    if (pDeviceManager)
        for (COBDevice* device : pDeviceManager->GetDevices())
            if (CDeviceManager::IsFullSaDevice(device))
                configs << &device->saConfig;
    return configs;
}

// Needed when LTP is left, since that mode turns every full interface into a slave. One interface
// that is not a slave is enough to leave the roles as they are.
void CSaDeviceMSTab::KeepAMaster()
{
    if (!g_bFullSaDevices || !pDeviceManager)
        return;
    for (COBDevice* device : pDeviceManager->GetDevices())
        if (CDeviceManager::IsFullSaDevice(device) && device->saConfig.nSlave != Slave)
            return;
    SetDefaultMaster();
}

// Handles the role alone; the play mode stays as it is. A blank combo reports -1, which is not a
// role and is ignored.
void CSaDeviceMSTab::OnModeChanged(int index)
{
    CSaConfig* config = GetFullSaConfig();
    if (!config || index < 0)
        return;
    config->nSlave = index;
    {
        CSaLock lock;
        if (index == 0) {
            // A master has no no-release option, so it is cleared in the configuration as well as
            // in the box.
            config->ucOptions[CSaConfig::OPT_NO_RELEASE] = 0;
            noReleaseBox->setChecked(false);
            noReleaseBox->setEnabled(false);
            // One master: every other full interface follows it.
            const QList<COBDevice*> devices = pDeviceManager ? pDeviceManager->GetDevices() : QList<COBDevice*>();
            // Goes by position because g_iCurDevice is an index into this list. With three full
            // interfaces and the second one current, positions 0 and 2 become slaves and 1 stays
            // master.
            for (int i = 0; i < devices.size(); ++i)
                if (i != g_iCurDevice && CDeviceManager::IsFullSaDevice(devices.at(i)))
                    devices.at(i)->saConfig.nSlave = Slave;
        } else {
            noReleaseBox->setChecked(config->ucOptions[CSaConfig::OPT_NO_RELEASE]);
            noReleaseBox->setEnabled(true);
        }
    }
    m_wnd->EnableSaConfig(true);
}

// Does nothing unless the current configuration is a full one; otherwise it resets all three play
// options everywhere.
void CSaDeviceMSTab::OnRadioMSDefault()
{
    CSaConfig* config = GetFullSaConfig();
    if (!config)
        return;
    for (CSaConfig* c : FullConfigs()) {
        c->ucOptions[CSaConfig::OPT_DESYNCHRO] = 0;
        c->ucOptions[CSaConfig::OPT_LTP] = 0;
        c->ucOptions[CSaConfig::OPT_NO_RELEASE] = 0;
    }
    // Must run before ShowMode: it may change this configuration's nSlave, and the combo would
    // then show the old role.
    KeepAMaster();
    {
        CSaLock lock;
        ShowMode(*config);
        noReleaseBox->setChecked(false);
        noReleaseBox->setEnabled(false);
    }
    m_wnd->EnableSaConfig(true);
    MainWndHost().SetModified();
}

// Unlike the default mode, this one leaves OPT_NO_RELEASE alone in every configuration, since
// slaves may use it here.
void CSaDeviceMSTab::OnRadioMSDesynchro()
{
    CSaConfig* config = GetFullSaConfig();
    if (!config)
        return;
    for (CSaConfig* c : FullConfigs()) {
        c->ucOptions[CSaConfig::OPT_DESYNCHRO] = 1;
        c->ucOptions[CSaConfig::OPT_LTP] = 0;
    }
    KeepAMaster();
    {
        CSaLock lock;
        ShowMode(*config);
        // The option is kept: the box shows it wherever it applies.
        const bool slave = config->nSlave == Slave;
        noReleaseBox->setChecked(slave && config->ucOptions[CSaConfig::OPT_NO_RELEASE]);
        noReleaseBox->setEnabled(slave);
    }
    m_wnd->EnableSaConfig(true);
    MainWndHost().SetModified();
}

// KeepAMaster is left out on purpose of the mode: all interfaces are slaves here. For the same
// reason the no-release box is enabled without testing the role.
void CSaDeviceMSTab::OnRadioMSLTP()
{
    CSaConfig* config = GetFullSaConfig();
    if (!config)
        return;
    for (CSaConfig* c : FullConfigs()) {
        c->ucOptions[CSaConfig::OPT_DESYNCHRO] = 0;
        c->ucOptions[CSaConfig::OPT_LTP] = 1;
        c->nSlave = Slave;
    }
    {
        CSaLock lock;
        modeCombo->setCurrentIndex(-1);
        modeCombo->setEnabled(false);
        noReleaseBox->setChecked(config->ucOptions[CSaConfig::OPT_NO_RELEASE]);
        noReleaseBox->setEnabled(true);
    }
    m_wnd->EnableSaConfig(true);
    MainWndHost().SetModified();
}

// The role is tested again here, so a change of the box while the interface is master never
// reaches the configuration. Unlike the play mode, the option is set for the current interface
// only.
void CSaDeviceMSTab::OnCheckMSNoRelease(int state)
{
    CSaConfig* config = GetFullSaConfig();
    if (!config || config->nSlave != Slave)
        return;
    config->ucOptions[CSaConfig::OPT_NO_RELEASE] = state == Qt::Checked ? 1 : 0;
    m_wnd->EnableSaConfig(true);
    MainWndHost().SetModified();
}

void CSaDeviceMSTab::OnHelp() { OBInformation(this, GetOBWord(22), COBTranslate::GetOBHelp(HelpPlayModes)); }
