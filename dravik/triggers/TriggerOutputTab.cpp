/*
 * Shows the outgoing MIDI message and serial text of a binding, using the same MIDI group class as
 * the input side but in its output form. Learnt events change the controls, and Apply() copies
 * them into the binding's output fields.
 */
#include "triggers/TriggerOutputTab.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "frame/OBTrigger.h"
#include "triggers/TriggerMidiGroup.h"

CTriggerOutputTab::CTriggerOutputTab(COBTrigger* trigger, QWidget* parent) : QWidget(parent), pTrigger(trigger)
{
    auto* layout = new QVBoxLayout(this);
    pMidi = new CTriggerMidiGroup(pTrigger->midiOutTrigger, true, pTrigger->bChannelTrigger, pTrigger->nChannel, this);
    pMidi->LeftColumn()->addStretch();
    layout->addWidget(pMidi);

    auto* groupRS232 = new QGroupBox(QStringLiteral("RS232"), this);
    auto* rsRow = new QHBoxLayout(groupRS232);
    rsRow->addWidget(TriggerPicture(4, groupRS232));
    rsRow->addWidget(new QLabel(TriggerLabel(467), groupRS232));
    pEditRS232 = new QLineEdit(pTrigger->strRS232OutTrigger, groupRS232);
    rsRow->addWidget(pEditRS232, 1);
    layout->addWidget(groupRS232);
    layout->addStretch();

    pMidi->PressMode(pTrigger->midiOutTrigger.eType);
    // A binding that already echoes its input starts with the MIDI group off, because the dialog's
    // signal covers later changes only. It follows PressMode() so that disabling is the last step.
    if (pTrigger->bMidiFeedBack)
        EnableMidi(false);
}

void CTriggerOutputTab::EnableMidi(bool on)
{
    pMidi->EnableMidi(on);
}

void CTriggerOutputTab::MidiEvent(int type, int channel, int number, int)
{
    pMidi->Learn(type, channel, number);
}

void CTriggerOutputTab::RS232Event(const QString& text)
{
    pEditRS232->setText(text);
}

void CTriggerOutputTab::GetMidiChannels(QList<int>& list) const
{
    pMidi->GetChannels(list);
}

// Does not ask whether the MIDI group is enabled: its settings are stored even while feedback is
// on.
void CTriggerOutputTab::Apply()
{
    pMidi->Apply(pTrigger->midiOutTrigger);
    pTrigger->strRS232OutTrigger = pEditRS232->text();
}
