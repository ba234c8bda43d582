#include "triggers/TriggerInputTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cstring>

#include "frame/IniFile.h"
#include "frame/OBTranslate.h"
#include "show/Show.h"
#include "triggers/TriggerMidiGroup.h"

namespace {
enum { NB_DMX_CHANNELS = 512 };
}

CTriggerInputTab::CTriggerInputTab(COBTrigger* trigger, QWidget* parent) : QWidget(parent), pTrigger(trigger)
{
    auto* layout = new QVBoxLayout(this);
    const bool channelTrigger = pTrigger->bChannelTrigger;

    // MIDI
    pMidi = new CTriggerMidiGroup(pTrigger->midiTrigger, false, channelTrigger, pTrigger->nChannel, this);
    pCheckFeedback = new QCheckBox(QStringLiteral("Feedback"), pMidi);
    pCheckFeedback->setChecked(pTrigger->bMidiFeedBack);
    if (pTrigger->bHasOutput)
        pMidi->LeftColumn()->addWidget(pCheckFeedback);
    else
        pCheckFeedback->hide();
    pMidi->LeftColumn()->addStretch();
    pCheckNoteAutoRelease = new QCheckBox(QStringLiteral("Midi Controller Auto Release"), pMidi);
    pCheckNoteAutoRelease->setChecked(pTrigger->midiTrigger.bNoteAutoRelease);
    pMidi->Rows()->addWidget(pCheckNoteAutoRelease);
    connect(pMidi, &CTriggerMidiGroup::modeChanged, this,
            [this](int mode) { pCheckNoteAutoRelease->setEnabled(mode == MIDI_CMD_NOTE); });
    if (pMidi->pHelp) {
        disconnect(pMidi->pHelp, nullptr, pMidi, nullptr);
        connect(pMidi->pHelp, &QPushButton::pressed, this, &CTriggerInputTab::OnHelp);
    }
    layout->addWidget(pMidi);

    // Serial text
    auto* groupRS232 = new QGroupBox(QStringLiteral("RS232"), this);
    auto* rsRow = new QHBoxLayout(groupRS232);
    rsRow->setContentsMargins(4, 6, 4, 4);
    rsRow->addWidget(TriggerPicture(4, groupRS232));
    rsRow->addWidget(new QLabel(TriggerLabel(467), groupRS232));
    pEditRS232 = new QLineEdit(pTrigger->strRS232Trigger, groupRS232);
    rsRow->addWidget(pEditRS232, 1);
    layout->addWidget(groupRS232);

    // DMX input
    auto* groupDmx = new QGroupBox(QStringLiteral("DMX"), this);
    auto* dmxRow = new QHBoxLayout(groupDmx);
    dmxRow->setContentsMargins(4, 6, 4, 4);
    dmxRow->setSpacing(4);
    // The learn box runs under the picture and the radios alike: in the radios' column
    // alone its words would take the width that the numbers beside them need.
    auto* left = new QGridLayout;
    left->setHorizontalSpacing(4);
    left->addWidget(TriggerPicture(3, groupDmx), 0, 0);
    auto* radios = new QVBoxLayout;
    const int words[3] = {451, 452, 453};
    for (int i = 0; i < 3; ++i) {
        pRadioDmx[i] = new QRadioButton(GetOBWord(words[i]), groupDmx);
        radios->addWidget(pRadioDmx[i]);
    }
    left->addLayout(radios, 0, 1);
    pCheckDmxInTriggers = new QCheckBox(GetOBWord(661), groupDmx);
    pCheckDmxInTriggers->setChecked(pIniFile && pIniFile->bDmxInTriggers);
    left->addWidget(pCheckDmxInTriggers, 1, 0, 1, 2);
    left->setRowStretch(4, 1);
    dmxRow->addLayout(left);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    pComboUniverse = new QComboBox(groupDmx);
    const int universes = pShow ? pShow->GetNbUniverses() : 1;
    for (int i = 0; i < universes; ++i)
        pComboUniverse->addItem(GetOBWord(69) + QStringLiteral(" %1").arg(i + 1));
    // The universe goes under the learn box, its label over its list: beside the numbers'
    // labels the two would not fit the dialog's fixed width.
    left->addWidget(new QLabel(TriggerLabel(69), groupDmx), 2, 0, 1, 2);
    left->addWidget(pComboUniverse, 3, 0, 1, 2);
    auto addSpin = [grid, groupDmx](int line, int word, int low, int high) {
        auto* spin = new QSpinBox(groupDmx);
        spin->setRange(low, high);
        grid->addWidget(new QLabel(TriggerLabel(word), groupDmx), line, 0);
        grid->addWidget(spin, line, 1);
        return spin;
    };
    pSpinDmxChannel = addSpin(0, 35, 1, 512);
    pSpinDmxValue = addSpin(1, 323, 0, 255);
    pSpinDmxMin = addSpin(2, 324, 0, 255);
    pSpinDmxMax = addSpin(3, 325, 0, 255);
    if (channelTrigger) {
        auto* list = new QHBoxLayout;
        pEditDmxChannels = new QLineEdit(QString::number(pTrigger->nChannel + 1), groupDmx);
        pDmxHelp = ChannelListHelpButton(groupDmx);
        list->addWidget(pEditDmxChannels);
        list->addWidget(pDmxHelp);
        grid->addLayout(list, 4, 0, 1, 2);
        pCheckDmxFollowingChannels = new QCheckBox(GetOBWord(510), groupDmx);
        grid->addWidget(pCheckDmxFollowingChannels, 5, 0, 1, 2);
        connect(pDmxHelp, &QPushButton::pressed, this, &CTriggerInputTab::OnHelp);
    }
    dmxRow->addLayout(grid, 1);
    layout->addWidget(groupDmx);
    layout->addStretch();

    pDmxInMemory.resize(universes);
    for (QByteArray& memory : pDmxInMemory)
        memory = QByteArray(NB_DMX_CHANNELS, '\0');

    connect(pRadioDmx[0], &QRadioButton::pressed, this, &CTriggerInputTab::OnRadioDmxNone);
    connect(pRadioDmx[1], &QRadioButton::pressed, this, &CTriggerInputTab::OnRadioDmxLevel);
    connect(pRadioDmx[2], &QRadioButton::pressed, this, &CTriggerInputTab::OnRadioDmxScale);
    connect(pCheckDmxInTriggers, &QCheckBox::stateChanged, this, &CTriggerInputTab::OnCheckDmxInTriggers);

    pMidi->PressMode(pTrigger->midiTrigger.eType);
    const int dmxMode = pTrigger->dmxTrigger.nMode == 1 || pTrigger->dmxTrigger.nMode == 2 ? pTrigger->dmxTrigger.nMode : 0;
    pRadioDmx[dmxMode]->setChecked(true);
    LoadDmx(dmxMode);
}

void CTriggerInputTab::OnRadioDmxNone() { LoadDmx(0); }
void CTriggerInputTab::OnRadioDmxLevel() { LoadDmx(1); }
void CTriggerInputTab::OnRadioDmxScale() { LoadDmx(2); }

void CTriggerInputTab::LoadDmx(int mode)
{
    iDmxMode = mode;
    const CDmxTrigger& dmx = pTrigger->dmxTrigger;
    if (mode == 0) {
        pComboUniverse->setCurrentIndex(-1);
        pComboUniverse->setEnabled(false);
        for (QSpinBox* spin : {pSpinDmxChannel, pSpinDmxValue, pSpinDmxMin, pSpinDmxMax})
            SetSpinOff(spin);
        return;
    }
    pComboUniverse->setEnabled(true);
    pComboUniverse->setCurrentIndex(dmx.nUniverse < pComboUniverse->count() ? dmx.nUniverse : -1);
    SetSpinOn(pSpinDmxChannel, dmx.nDmxChannel + 1);
    if (mode == 1) {
        SetSpinOn(pSpinDmxValue, dmx.ucLevel);
        SetSpinOff(pSpinDmxMin);
        SetSpinOff(pSpinDmxMax);
    } else {
        SetSpinOff(pSpinDmxValue);
        SetSpinOn(pSpinDmxMin, dmx.ucMin);
        SetSpinOn(pSpinDmxMax, dmx.ucMax);
    }
}

void CTriggerInputTab::MidiEvent(int type, int channel, int number, int)
{
    pMidi->Learn(type, channel, number);
}

bool CTriggerInputTab::DmxInEvent(int universe)
{
    if (!pShow || universe < 0 || universe >= pDmxInMemory.size() || universe >= pShow->dmxInLevels.Count())
        return false;
    const unsigned char* levels = pShow->dmxInLevels[universe];
    QByteArray& memory = pDmxInMemory[universe];
    int channel = 0;
    while (channel < NB_DMX_CHANNELS && static_cast<unsigned char>(memory.at(channel)) == levels[channel])
        ++channel;
    if (channel == NB_DMX_CHANNELS)
        return false;
    std::memcpy(memory.data(), levels, NB_DMX_CHANNELS);
    if (iDmxMode == 1) {
        SetSpinOn(pSpinDmxValue, levels[channel]);
    } else if (iDmxMode == 0) {
        pRadioDmx[2]->setChecked(true);
        LoadDmx(2);
    }
    pComboUniverse->setCurrentIndex(universe);
    SetSpinOn(pSpinDmxChannel, channel + 1);
    return true;
}

void CTriggerInputTab::RS232Event(const QString& text)
{
    pEditRS232->setText(text);
}

void CTriggerInputTab::GetMidiChannels(QList<int>& list) const
{
    pMidi->GetChannels(list);
}

void CTriggerInputTab::GetDmxChannels(QList<int>& list) const
{
    if (pEditDmxChannels)
        CIniFile::GetChannels(pEditDmxChannels->text(), list);
}

void CTriggerInputTab::OnCheckDmxInTriggers(int state)
{
    if (pIniFile)
        pIniFile->bDmxInTriggers = state == Qt::Checked;
}

void CTriggerInputTab::OnHelp()
{
    ShowChannelListHelp(this);
}

void CTriggerInputTab::Apply()
{
    CMidiTrigger& midi = pTrigger->midiTrigger;
    pTrigger->bMidiFeedBack = pCheckFeedback->isChecked();
    if (pMidi->iMidiMode == MIDI_CMD_NOTE)
        midi.bNoteAutoRelease = pCheckNoteAutoRelease->isChecked();
    pMidi->Apply(midi);
    pTrigger->strRS232Trigger = pEditRS232->text();

    CDmxTrigger& dmx = pTrigger->dmxTrigger;
    dmx.nMode = iDmxMode;
    if (iDmxMode == 1 || iDmxMode == 2) {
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
    if (!(iDmxMode == 1 || (iDmxMode == 2 && dmx.ucMin <= dmx.ucMax))) {
        dmx.nUniverse = 0;
        dmx.nDmxChannel = 0;
        dmx.ucLevel = 127;
        dmx.ucMin = 127;
        dmx.ucMax = 255;
        dmx.ucLastLevel = 0;
        dmx.nMode = 0;
    }
    dmx.strText = DmxText(dmx);
}
