/*
 * Edits a DMX trigger in three modes: 0 for none, 1 for a single level, 2 for a range from minimum
 * to maximum. The radios, PressMode and a learnt input all go through LoadDmx, which fills the
 * controls from the stored trigger and switches off those the mode does not use. While learning is
 * on, DmxInEvent compares the incoming levels with the last ones seen and puts the changed channel
 * into the controls. Nothing is written to a trigger until Apply, which reads the controls back.
 * Channels are counted from 0 in the data and from 1 on screen.
 */
#include "triggers/TriggerDmxGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cstring>

#include "frame/IniFile.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "frame/ShowQuery.h"
#include "triggers/TriggerMidiGroup.h"

namespace {
enum { NB_DMX_CHANNELS = 512 };
}

CTriggerDmxGroup::CTriggerDmxGroup(const CDmxTrigger& stored, const IShowQuery* show, int firstLearnt,
                                   bool channelTrigger, int nChannel, QWidget* parent)
    : QGroupBox(QStringLiteral("DMX"), parent), m_stored(stored), m_show(show),
      m_firstLearnt(firstLearnt == 1 ? 1 : 2)
{
    // The controls in their tab order; each program lays them out its own way.
    const int words[3] = {451, 452, 453};
    for (int i = 0; i < 3; ++i)
        pRadioDmx[i] = new QRadioButton(GetOBWord(words[i]), this);
    pCheckDmxInTriggers = new QCheckBox(GetOBWord(661), this);
    pCheckDmxInTriggers->setChecked(pIniFile && pIniFile->bDmxInTriggers);
    pComboUniverse = new QComboBox(this);
    // Without a show one universe is still offered; a show that reports none, or a negative count,
    // leaves the list empty.
    const int universes = m_show ? qMax(0, m_show->GetUniverseCount()) : 1;
    for (int i = 0; i < universes; ++i)
        pComboUniverse->addItem(GetOBWord(69) + QStringLiteral(" %1").arg(i + 1));
    auto newSpin = [this](int low, int high) {
        auto* spin = new QSpinBox(this);
        spin->setRange(low, high);
        return spin;
    };
    pSpinDmxChannel = newSpin(1, 512);
    pSpinDmxValue = newSpin(0, 255);
    pSpinDmxMin = newSpin(0, 255);
    pSpinDmxMax = newSpin(0, 255);
    // These controls exist only for channel triggers; the layouts and GetChannels test
    // pEditDmxChannels before using them.
    if (channelTrigger) {
        pEditDmxChannels = new QLineEdit(QString::number(nChannel + 1), this);
        pDmxHelp = ChannelListHelpButton(this);
        pCheckDmxFollowingChannels = new QCheckBox(GetOBWord(510), this);
        connect(pDmxHelp, &QPushButton::pressed, this, [this]() { ShowChannelListHelp(this); });
    }
    if (IsOrbena())
        LayOutOrbena();
    else
        LayOutDravik();

    // One block of 512 levels per universe, starting at 0. The first input is therefore compared
    // with darkness, and any channel already up counts as a change.
    pDmxInMemory.resize(universes);
    for (QByteArray& memory : pDmxInMemory)
        memory = QByteArray(NB_DMX_CHANNELS, '\0');

    // Tied to `pressed`, which only a user's press emits. Checking a radio from code does not load
    // the mode, so PressMode does that itself.
    connect(pRadioDmx[0], &QRadioButton::pressed, this, &CTriggerDmxGroup::OnRadioDmxNone);
    connect(pRadioDmx[1], &QRadioButton::pressed, this, &CTriggerDmxGroup::OnRadioDmxLevel);
    connect(pRadioDmx[2], &QRadioButton::pressed, this, &CTriggerDmxGroup::OnRadioDmxScale);
    connect(pCheckDmxInTriggers, &QCheckBox::stateChanged, this, &CTriggerDmxGroup::OnCheckDmxInTriggers);
}

// The layout has no parent yet; the addLayout call of the program's layout takes ownership.
QHBoxLayout* CTriggerDmxGroup::ChannelListRow() const
{
    auto* list = new QHBoxLayout;
    list->addWidget(pEditDmxChannels);
    list->addWidget(pDmxHelp);
    return list;
}

void CTriggerDmxGroup::LayOutDravik()
{
    auto* dmxRow = new QHBoxLayout(this);
    dmxRow->setContentsMargins(4, 6, 4, 4);
    dmxRow->setSpacing(4);
    // The learn box runs under the picture and the radios alike: in the radios' column
    // alone its words would take the width that the numbers beside them need.
    auto* left = new QGridLayout;
    left->setHorizontalSpacing(4);
    left->addWidget(TriggerPicture(3, this), 0, 0);
    auto* radios = new QVBoxLayout;
    for (QRadioButton* radio : pRadioDmx)
        radios->addWidget(radio);
    left->addLayout(radios, 0, 1);
    left->addWidget(pCheckDmxInTriggers, 1, 0, 1, 2);
    // The universe goes under the learn box, its label over its list: beside the numbers'
    // labels the two would not fit the dialog's fixed width.
    left->addWidget(new QLabel(TriggerLabel(69), this), 2, 0, 1, 2);
    left->addWidget(pComboUniverse, 3, 0, 1, 2);
    // The empty row below takes the spare height, so the controls above stay together.
    left->setRowStretch(4, 1);
    dmxRow->addLayout(left);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    const QPair<int, QSpinBox*> rows[4] = {
        {35, pSpinDmxChannel}, {323, pSpinDmxValue}, {324, pSpinDmxMin}, {325, pSpinDmxMax}};
    for (int line = 0; line < 4; ++line) {
        grid->addWidget(new QLabel(TriggerLabel(rows[line].first), this), line, 0);
        grid->addWidget(rows[line].second, line, 1);
    }
    if (pEditDmxChannels) {
        grid->addLayout(ChannelListRow(), 4, 0, 1, 2);
        grid->addWidget(pCheckDmxFollowingChannels, 5, 0, 1, 2);
    }
    dmxRow->addLayout(grid, 1);
}

void CTriggerDmxGroup::LayOutOrbena()
{
    // Picture, radios, right-aligned labels and editors in four columns. The universe goes
    // under the radios, its label over its list: beside the numbers' labels its long label
    // would leave the radios too little of the dialog's width in most languages. The
    // channel list under them and the learn box on the last row.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 6, 4, 4);
    // The rows keep 2 pixels apart: both dialogs that show the group are of fixed height.
    grid->setVerticalSpacing(2);
    QLabel* picture = TriggerPicture(1, this);
    picture->setContentsMargins(10, 0, 10, 0);
    grid->addWidget(picture, 0, 0, 3, 1);
    for (int i = 0; i < 3; ++i)
        grid->addWidget(pRadioDmx[i], i, 1);
    grid->addWidget(new QLabel(TriggerLabel(69), this), 3, 1);
    grid->addWidget(pComboUniverse, 4, 1);
    const QPair<int, QSpinBox*> rows[4] = {
        {35, pSpinDmxChannel}, {323, pSpinDmxValue}, {324, pSpinDmxMin}, {325, pSpinDmxMax}};
    for (int line = 0; line < 4; ++line) {
        auto* label = new QLabel(TriggerLabel(rows[line].first), this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, line, 2);
        grid->addWidget(rows[line].second, line, 3);
    }
    // The learn box goes on row 5, or on row 7 when the channel list and its check box take rows 5
    // and 6.
    int last = 5;
    if (pEditDmxChannels) {
        grid->addLayout(ChannelListRow(), 5, 1, 1, 3);
        grid->addWidget(pCheckDmxFollowingChannels, 6, 1, 1, 3);
        last = 7;
    }
    grid->addWidget(pCheckDmxInTriggers, last, 1, 1, 3);
    grid->setColumnStretch(3, 1);
}

void CTriggerDmxGroup::PressMode(int mode)
{
    // An unknown mode counts as 0, so the index always fits the three radios.
    const int index = mode == 1 || mode == 2 ? mode : 0;
    pRadioDmx[index]->setChecked(true);
    LoadDmx(index);
}

void CTriggerDmxGroup::OnRadioDmxNone() { LoadDmx(0); }
void CTriggerDmxGroup::OnRadioDmxLevel() { LoadDmx(1); }
void CTriggerDmxGroup::OnRadioDmxScale() { LoadDmx(2); }

// Always starts from the stored trigger, so switching modes drops numbers typed but not yet
// applied.
void CTriggerDmxGroup::LoadDmx(int mode)
{
    iDmxMode = mode;
    if (mode == 0) {
        pComboUniverse->setCurrentIndex(-1);
        pComboUniverse->setEnabled(false);
        for (QSpinBox* spin : {pSpinDmxChannel, pSpinDmxValue, pSpinDmxMin, pSpinDmxMax})
            SetSpinOff(spin);
        return;
    }
    pComboUniverse->setEnabled(true);
    // A stored universe that the show no longer has selects nothing: universe index 3 in a list of
    // 2 gives -1.
    pComboUniverse->setCurrentIndex(m_stored.nUniverse < pComboUniverse->count() ? m_stored.nUniverse : -1);
    SetSpinOn(pSpinDmxChannel, m_stored.nDmxChannel + 1);
    if (mode == 1) {
        SetSpinOn(pSpinDmxValue, m_stored.ucLevel);
        SetSpinOff(pSpinDmxMin);
        SetSpinOff(pSpinDmxMax);
    } else {
        SetSpinOff(pSpinDmxValue);
        SetSpinOn(pSpinDmxMin, m_stored.ucMin);
        SetSpinOn(pSpinDmxMax, m_stored.ucMax);
    }
}

// Returns true only when a level has changed and was taken over. It needs learning switched on, a
// show, and a universe that existed when the group was built.
bool CTriggerDmxGroup::DmxInEvent(int universe)
{
    if (!pIniFile || !pIniFile->bDmxInTriggers || !m_show || universe < 0 || universe >= pDmxInMemory.size())
        return false;
    const unsigned char* levels = m_show->GetDmxInLevels(universe);
    if (!levels)
        return false;
    QByteArray& memory = pDmxInMemory[universe];
    int channel = 0;
    // Stops at the first difference, so of several channels changed together only the lowest is
    // learnt. With the memory at 0 and levels[4] at 200, channel is 4; the controls show channel 5
    // and, in mode 1, value 200.
    while (channel < NB_DMX_CHANNELS && static_cast<unsigned char>(memory.at(channel)) == levels[channel])
        ++channel;
    if (channel == NB_DMX_CHANNELS)
        return false;
    // All 512 levels are remembered, not just the learnt one, so the other changes in this input
    // are not reported next time.
    std::memcpy(memory.data(), levels, NB_DMX_CHANNELS);
    // Must come before the controls are set below, since LoadDmx would overwrite them with the
    // stored values.
    if (iDmxMode == 0)
        PressMode(m_firstLearnt);
    // In mode 2 only the universe and channel are learnt; the minimum and maximum stay as they
    // are.
    if (iDmxMode == 1)
        SetSpinOn(pSpinDmxValue, levels[channel]);
    pComboUniverse->setCurrentIndex(universe);
    SetSpinOn(pSpinDmxChannel, channel + 1);
    return true;
}

void CTriggerDmxGroup::Apply(CDmxTrigger& dmx) const
{
    dmx.nMode = iDmxMode;
    if (iDmxMode == 1 || iDmxMode == 2) {
        // With no universe selected the index is -1, which is stored as universe 0.
        dmx.nUniverse = qMax(0, pComboUniverse->currentIndex());
        dmx.nDmxChannel = pSpinDmxChannel->value() - 1;
    }
    if (iDmxMode == 1) {
        dmx.ucLevel = static_cast<unsigned char>(pSpinDmxValue->value());
    } else if (iDmxMode == 2) {
        dmx.ucLevel = 0;
        dmx.ucMin = static_cast<unsigned char>(pSpinDmxMin->value());
        dmx.ucMax = static_cast<unsigned char>(pSpinDmxMax->value());
    }
    // Mode 0 and a reversed range both end here and store an unused trigger with its default
    // values. A minimum of 200 with a maximum of 100 thus switches the trigger off, while equal
    // limits are kept.
    if (!(iDmxMode == 1 || (iDmxMode == 2 && dmx.ucMin <= dmx.ucMax))) {
        dmx.nUniverse = 0;
        dmx.nDmxChannel = 0;
        dmx.ucLevel = 127;
        dmx.ucMin = 127;
        dmx.ucMax = 255;
        dmx.ucLastLevel = 0;
        dmx.nMode = 0;
    }
    // Made last, so that the text describes the values finally stored, including a reset.
    dmx.strText = DmxText(dmx);
}

// Leaves the list untouched when the group was built without a channel list.
void CTriggerDmxGroup::GetChannels(QList<int>& list) const
{
    if (pEditDmxChannels)
        CIniFile::GetChannels(pEditDmxChannels->text(), list);
}

void CTriggerDmxGroup::OnCheckDmxInTriggers(int state)
{
    // Written straight to the settings, so it takes effect at the next DmxInEvent and does not
    // wait for Apply.
    if (pIniFile)
        pIniFile->bDmxInTriggers = state == Qt::Checked;
}
