#include "standalone/SaDeviceConfigTab.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include <algorithm>

#include "devices/OBDevice.h"
#include "devices/SaModel.h"
#include "devices/SaShow.h"
#include "frame/OBTranslate.h"
#include "standalone/SaCurrentDevice.h"
#include "standalone/SaLock.h"
#include "standalone/SaPageLayout.h"

namespace {

constexpr int ControlWidth = 160;
constexpr int ReducedLabelWidth = 160;
// Values of nIoMode, which are also the row numbers of ioCombo: 0 is one line out, 1 both lines
// out, 2 the second line in. Reordering the combo's items would change the meaning of stored
// configurations.
constexpr int InputMode = 2;
constexpr int OutputMode = 1;

QLabel* RightLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

CSaDeviceConfigTab::CSaDeviceConfigTab(QWidget* parent) : QWidget(parent)
{
    m_ioLabel = RightLabel(this);
    m_universe1Label = RightLabel(this);
    m_universe2Label = RightLabel(this);
    m_channels1Label = RightLabel(this);
    m_channels2Label = RightLabel(this);
    ioCombo = new QComboBox(this);
    // The line names are the interfaces' own, the same in every language.
    ioCombo->addItems({QStringLiteral("DMX 1 Out"), QStringLiteral("DMX 1 Out / DMX 2 Out"),
                       QStringLiteral("DMX 1 Out / DMX 2 In")});
    universe1Combo = new QComboBox(this);
    universe2Combo = new QComboBox(this);
    channels1Combo = new QComboBox(this);
    channels2Combo = new QComboBox(this);
    inputChannelsSpin = new QSpinBox(this);
    // The range is the only check on the input count: OnNbChanInU2Changed stores whatever value
    // arrives.
    inputChannelsSpin->setRange(2, 512);
    inputChannelsSpin->hide();
    FillUniverses();

    if (g_bFullSaDisplay) {
        for (QWidget* w : std::initializer_list<QWidget*>{universe1Combo, universe2Combo, channels1Combo,
                                                          channels2Combo, inputChannelsSpin})
            w->setFixedWidth(ControlWidth);
        // Its longest line name needs more than one column.
        ioCombo->setMinimumWidth(ControlWidth);
        auto* grid = new QGridLayout;
        grid->setContentsMargins(0, 0, 0, 0);
        grid->addWidget(m_ioLabel, 0, 0, 1, 2);
        grid->setColumnMinimumWidth(2, 40);
        grid->addWidget(ioCombo, 0, 3, 1, 2);
        grid->addWidget(m_universe1Label, 1, 0);
        grid->addWidget(universe1Combo, 1, 1);
        grid->addWidget(m_channels1Label, 1, 3);
        grid->addWidget(channels1Combo, 1, 4);
        grid->addWidget(m_universe2Label, 2, 0);
        grid->addWidget(universe2Combo, 2, 1);
        grid->addWidget(m_channels2Label, 2, 3);
        // One of the two shows, by what the second line does.
        grid->addWidget(channels2Combo, 2, 4);
        grid->addWidget(inputChannelsSpin, 2, 4);
        SaPageLayout(this, grid);
    } else {
        // The unused controls are created and hidden rather than left out, so UpdateLanguage and
        // FillUniverses can use them without null checks in both displays.
        for (QWidget* hidden : std::initializer_list<QWidget*>{m_ioLabel, ioCombo, m_universe2Label, universe2Combo,
                                                               m_channels2Label, channels2Combo})
            hidden->hide();
        m_universe1Label->setMinimumWidth(ReducedLabelWidth);
        m_channels1Label->setMinimumWidth(ReducedLabelWidth);
        auto* grid = new QGridLayout(this);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->addWidget(m_universe1Label, 0, 0);
        grid->addWidget(universe1Combo, 0, 1);
        grid->addWidget(m_channels1Label, 1, 0);
        grid->addWidget(channels1Combo, 1, 1);
        grid->setColumnStretch(1, 1);
    }

    using Combo = void (QComboBox::*)(int);
    // Connected only after the combos have their items: the first item added to an empty combo
    // moves its index from -1 to 0, which would otherwise reach the slots as a choice.
    const Combo changed = &QComboBox::currentIndexChanged;
    connect(ioCombo, changed, this, &CSaDeviceConfigTab::OnIOConfigChanged);
    connect(universe1Combo, changed, this, &CSaDeviceConfigTab::OnUniverse1Changed);
    connect(universe2Combo, changed, this, &CSaDeviceConfigTab::OnUniverse2Changed);
    connect(channels1Combo, changed, this, &CSaDeviceConfigTab::OnNbChanU1Changed);
    connect(channels2Combo, changed, this, &CSaDeviceConfigTab::OnNbChanU2Changed);
    connect(inputChannelsSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CSaDeviceConfigTab::OnNbChanInU2Changed);
    UpdateLanguage();
}

void CSaDeviceConfigTab::UpdateLanguage()
{
    const QString universe = GetOBWord(69);
    const QString channels = GetOBWord(34) + QStringLiteral(" :");
    m_ioLabel->setText(GetOBWord(261) + QStringLiteral(" :"));
    // The reduced display has a single universe row, so its label carries no number.
    m_universe1Label->setText(universe + (g_bFullSaDisplay ? QStringLiteral(" 1 :") : QStringLiteral(" :")));
    m_universe2Label->setText(universe + QStringLiteral(" 2 :"));
    m_channels1Label->setText(channels);
    m_channels2Label->setText(channels);
}

// Both combos are always filled together, so the count of the first stands for both. Without a
// show they end up empty. A refill loses the selection and lands on the first universe, so the
// caller has to select the configured one afterwards, as UpdateCurrentDevice does.
void CSaDeviceConfigTab::FillUniverses()
{
    const int universes = pSaShow ? pSaShow->GetSaNbUniverses() : 0;
    if (universe1Combo->count() == universes)
        return;
    CSaLock lock;
    for (QComboBox* combo : {universe1Combo, universe2Combo}) {
        combo->clear();
        for (int u = 1; u <= universes; ++u)
            combo->addItem(QStringLiteral("U%1").arg(u));
    }
}

// Both the row and the column are clamped, so an out-of-range nLayout or index reads the nearest
// valid entry instead of running off the table.
int CSaDeviceConfigTab::RowValue(const CSaConfig* config, int index)
{
    const unsigned short* row = Nb_Sa_Channels[std::clamp(config->nLayout, 0, Nb_Sa_Layouts - 1)];
    return row[std::clamp(index, 0, Nb_Sa_Channel_Counts - 1)];
}

// A count that is not listed gives -1 from findText and leaves the combo blank. ChooseCount
// ignores negative indexes, so the stored count survives.
void CSaDeviceConfigTab::SelectCount(QComboBox* combo, int channels)
{
    combo->setCurrentIndex(combo->findText(QString::number(channels)));
}

// Universes and counts must be listed before anything is selected, as selecting needs the items to
// exist. The configuration pointer is used unchecked, so SaCurrentDevice() must supply one even
// when no interface is current.
void CSaDeviceConfigTab::UpdateCurrentDevice()
{
    CSaLock lock;
    const SSaCurrentDevice current = SaCurrentDevice();
    CSaConfig* config = current.config;
    // A show whose patch grew since the window was built offers its new universes.
    FillUniverses();

    // nChannelIndex is the last entry offered, inclusive: a value of 2 lists entries 0, 1 and 2 of
    // the row, less any repeats.
    const int last = std::clamp(config->nChannelIndex, 0, Nb_Sa_Channel_Counts - 1);
    for (QComboBox* combo : {channels1Combo, channels2Combo}) {
        combo->clear();
        // The rows end in repeats of their top count: listed once, so each item's index is
        // still its index in the row.
        for (int i = 0; i <= last; ++i)
            if (i == 0 || RowValue(config, i) != RowValue(config, i - 1))
                combo->addItem(QString::number(RowValue(config, i)));
    }
    universe1Combo->setCurrentIndex(config->iUniverseA);
    SelectCount(channels1Combo, config->nChannelsA);
    if (!g_bFullSaDisplay)
        return;

    // The second line is offered only by a full interface with two universes. One that duplicates
    // its output shows its mode but does not let it be chosen here.
    if (current.fullSa && current.twoUniverses) {
        ioCombo->setCurrentIndex(config->nIoMode);
        ioCombo->setEnabled(!current.duplicateOutput);
        UpdateUniverse2Config(config);
        return;
    }
    // Only the display falls back to one line out: the configuration's nIoMode is not written
    // here.
    ioCombo->setCurrentIndex(0);
    ioCombo->setEnabled(false);
    for (QComboBox* combo : {universe2Combo, channels2Combo}) {
        combo->setCurrentIndex(-1);
        combo->setEnabled(false);
    }
    channels2Combo->show();
    inputChannelsSpin->hide();
}

// Called both when a configuration is shown and after a mode change, so each branch sets the
// index, enabled state and visibility of the controls in full and does not rely on the previous
// mode. channels2Combo and inputChannelsSpin share one grid cell, so exactly one of them may be
// visible.
void CSaDeviceConfigTab::UpdateUniverse2Config(CSaConfig* config)
{
    if (!g_bFullSaDisplay || !config)
        return;
    if (config->nIoMode == OutputMode) {
        universe2Combo->setCurrentIndex(config->iUniverseB);
        universe2Combo->setEnabled(true);
        SelectCount(channels2Combo, config->nChannelsB);
        channels2Combo->setEnabled(true);
        channels2Combo->show();
        inputChannelsSpin->hide();
    } else if (config->nIoMode == InputMode) {
        config->nChannelsB = 512;
        universe2Combo->setCurrentIndex(-1);
        universe2Combo->setEnabled(false);
        channels2Combo->hide();
        inputChannelsSpin->setValue(config->nChannelsB);
        inputChannelsSpin->show();
    } else {
        // With one line out the controls go blank, but iUniverseB and nChannelsB stay in the
        // configuration, so going back to two outputs shows the earlier choice again.
        universe2Combo->setCurrentIndex(-1);
        universe2Combo->setEnabled(false);
        channels2Combo->setCurrentIndex(-1);
        channels2Combo->setEnabled(false);
        channels2Combo->show();
        inputChannelsSpin->hide();
    }
}

// The combo row is stored directly as nIoMode. Index -1, which a cleared combo reports, is not a
// mode and is dropped.
void CSaDeviceConfigTab::OnIOConfigChanged(int index)
{
    CSaConfig* config = GetSaConfig();
    if (!config || index < 0)
        return;
    config->nIoMode = index;
    {
        CSaLock lock;
        UpdateUniverse2Config(config);
    }
    // Sent after the lock's scope has closed and nIoMode is stored, so receivers read the new mode
    // and run outside this lock.
    emit configChanged();
    emit disableSaConfig();
}

void CSaDeviceConfigTab::OnUniverse1Changed(int index) { ChooseUniverse(index, false); }

void CSaDeviceConfigTab::OnUniverse2Changed(int index) { ChooseUniverse(index, true); }

void CSaDeviceConfigTab::OnNbChanU1Changed(int index) { ChooseCount(index, false); }

void CSaDeviceConfigTab::OnNbChanU2Changed(int index) { ChooseCount(index, true); }

void CSaDeviceConfigTab::ChooseUniverse(int index, bool second)
{
    CSaConfig* config = GetSaConfig();
    if (!config || index < 0)
        return;
    // A reference, so that the assignment below replaces the count of the chosen line in the
    // configuration itself.
    int& channels = second ? config->nChannelsB : config->nChannelsA;
    (second ? config->iUniverseB : config->iUniverseA) = index;
    // A new universe brings its own channel count, so any count picked earlier for this line is
    // replaced.
    channels = GetNbSaChannels(config, index);
    {
        // The count is already stored; the lock covers the combo's own change signal, which would
        // otherwise lead into ChooseCount as if the user had picked it.
        CSaLock lock;
        SelectCount(second ? channels2Combo : channels1Combo, channels);
    }
    emit disableSaConfig();
}

// The item index can serve as the row index because UpdateCurrentDevice leaves out only the
// repeats at the row's end. In a row of 100, 200, 300, 300, item 2 is 300 and reads entry 2.
void CSaDeviceConfigTab::ChooseCount(int index, bool second)
{
    CSaConfig* config = GetSaConfig();
    if (!config || index < 0)
        return;
    (second ? config->nChannelsB : config->nChannelsA) = RowValue(config, index);
    emit updateMemory();
    emit disableSaConfig();
}

void CSaDeviceConfigTab::OnNbChanInU2Changed(int value)
{
    if (CSaConfig* config = GetSaConfig())
        config->nChannelsB = value;
}
