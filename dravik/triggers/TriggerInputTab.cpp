/*
 * Lays out a MIDI group, a serial text row and a DMX group, each filled from the binding, and
 * writes them back in Apply(). Learning changes controls only: MIDI and DMX events are passed to
 * their groups, while serial text goes straight into its edit field. The constructor makes all
 * controls and connections before it selects the starting modes.
 */
#include "triggers/TriggerInputTab.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "show/Show.h"
#include "triggers/TriggerDmxGroup.h"
#include "triggers/TriggerMidiGroup.h"

CTriggerInputTab::CTriggerInputTab(COBTrigger* trigger, QWidget* parent) : QWidget(parent), pTrigger(trigger)
{
    auto* layout = new QVBoxLayout(this);
    const bool channelTrigger = pTrigger->bChannelTrigger;

    // MIDI
    pMidi = new CTriggerMidiGroup(pTrigger->midiTrigger, false, channelTrigger, pTrigger->nChannel, this);
    // Without an output the box is hidden but keeps the binding's value, so Apply() writes
    // bMidiFeedBack back unchanged.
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
    // Auto release applies to notes, so other modes grey the box out. The connection is made
    // before PressMode() below, so a mode change signalled from there is not missed.
    connect(pMidi, &CTriggerMidiGroup::modeChanged, this,
            [this](int mode) { pCheckNoteAutoRelease->setEnabled(mode == MIDI_CMD_NOTE); });
    // The group's own connection to its help button is dropped first; otherwise one press could
    // run its handler as well as OnHelp(). The button may be absent, hence the test.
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

    // DMX input: a first learnt binding starts as a range.
    pDmx = new CTriggerDmxGroup(pTrigger->dmxTrigger, pShow, 2, channelTrigger, pTrigger->nChannel, this);
    // These members are second pointers to controls of the DMX group, not further controls. They
    // stay valid only as long as the group does.
    for (int i = 0; i < 3; ++i)
        pRadioDmx[i] = pDmx->pRadioDmx[i];
    pComboUniverse = pDmx->pComboUniverse;
    pSpinDmxChannel = pDmx->pSpinDmxChannel;
    pSpinDmxValue = pDmx->pSpinDmxValue;
    pSpinDmxMin = pDmx->pSpinDmxMin;
    pSpinDmxMax = pDmx->pSpinDmxMax;
    pCheckDmxInTriggers = pDmx->pCheckDmxInTriggers;
    pEditDmxChannels = pDmx->pEditDmxChannels;
    pCheckDmxFollowingChannels = pDmx->pCheckDmxFollowingChannels;
    if (pDmx->pDmxHelp) {
        disconnect(pDmx->pDmxHelp, nullptr, pDmx, nullptr);
        connect(pDmx->pDmxHelp, &QPushButton::pressed, this, &CTriggerInputTab::OnHelp);
    }
    layout->addWidget(pDmx);
    layout->addStretch();

    // Selecting the modes comes last, when the controls and connections that a mode change can
    // touch exist.
    pMidi->PressMode(pTrigger->midiTrigger.eType);
    pDmx->PressMode(pTrigger->dmxTrigger.nMode);
}

// The value is ignored: a message is learnt by its type, channel and number, whatever value came
// with it.
void CTriggerInputTab::MidiEvent(int type, int channel, int number, int)
{
    pMidi->Learn(type, channel, number);
}

bool CTriggerInputTab::DmxInEvent(int universe)
{
    return pDmx->DmxInEvent(universe);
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
    pDmx->GetChannels(list);
}

void CTriggerInputTab::OnHelp()
{
    ShowChannelListHelp(this);
}

// Writes to the binding directly, so it must run on acceptance only. The two groups fill in their
// own trigger structures, and the remaining fields are copied here.
void CTriggerInputTab::Apply()
{
    CMidiTrigger& midi = pTrigger->midiTrigger;
    pTrigger->bMidiFeedBack = pCheckFeedback->isChecked();
    // In another mode the box is disabled, so its state is not copied and the binding keeps the
    // flag it had.
    if (pMidi->iMidiMode == MIDI_CMD_NOTE)
        midi.bNoteAutoRelease = pCheckNoteAutoRelease->isChecked();
    pMidi->Apply(midi);
    pTrigger->strRS232Trigger = pEditRS232->text();

    pDmx->Apply(pTrigger->dmxTrigger);
}
