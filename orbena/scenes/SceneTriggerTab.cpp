/*
 * Edits what triggers a scene: a key, MIDI, DMX input, stand-alone inputs and the release flags.
 * The constructor fills the groups from the scene, learn events are passed to the group they
 * concern, and Apply writes the result back to the scene. The stand-alone check box is different:
 * it changes a program-wide setting as soon as it is clicked. The last stand-alone inputs learnt
 * are shared by every tab, to filter out repeats while a device is polled.
 */
#include "scenes/SceneTriggerTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "devices/DmxThread.h"
#include "engine/Scene.h"
#include "engine/Show.h"
#include "frame/IniFile.h"
#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "frame/ShowQuery.h"
#include "triggers/TriggerDmxGroup.h"
#include "triggers/TriggerKeyRow.h"
#include "triggers/TriggerMidiGroup.h"

namespace orbena {

// The last input learnt of each kind, 0 for none. Being static they outlive the dialog, so a
// button still held when another scene's dialog opens is not learnt there from polling until a
// report with no input clears them.
unsigned char CSceneTriggerTab::s_lastButton = 0;
unsigned char CSceneTriggerTab::s_lastRemote = 0;
unsigned char CSceneTriggerTab::s_lastContact = 0;

namespace {

// An empty entry, then "01" ... "09", "10" ... up to `count`, current at `index`.
QComboBox* NewSaCombo(int count, int index, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    // The empty entry makes a combo index equal to the input's number, with 0 for none; Apply
    // relies on this when it stores currentIndex.
    combo->addItem(QString());
    for (int n = 1; n <= count; ++n)
        combo->addItem(n <= 9 ? QStringLiteral("0%1").arg(n) : QString::number(n));
    // A number beyond the count selects nothing: with 8 inputs the combo has 9 entries, so a
    // stored 12 gives -1, which Apply saves as 0.
    combo->setCurrentIndex(index < combo->count() ? index : -1);
    return combo;
}

// A learnt stand-alone input: unless the device was polled and it repeats the last one
// learnt (a held button), it becomes the last one and the combo's choice.
void LearnSa(unsigned char& input, unsigned char& last, QComboBox* combo, bool polled)
{
    // With `last` at 3, a polled 3 is skipped, while a polled 4 or an unpolled 3 is learnt.
    if (!(polled && input == last)) {
        last = input;
        combo->setCurrentIndex(input < combo->count() ? input : -1);
    }
    // Cleared for a skipped repeat too, so the caller finds 0 in its variable either way.
    input = 0;
}

} // namespace

CSceneTriggerTab::CSceneTriggerTab(CScene* scene, QWidget* parent) : QWidget(parent), pScene(scene)
{
    COBTrigger& trigger = pScene->trigger;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    // The groups and their rows keep 2 pixels apart: the dialog is of fixed height.
    layout->setSpacing(2);
    layout->addWidget(CTriggerKeyRow::NewOrbenaGroup(trigger, pKeyRow, this));

    pMidi = new CTriggerMidiGroup(trigger.midiTrigger, false, false, -1, this);
    pMidi->AddNoteAutoRelease(trigger.midiTrigger.bNoteAutoRelease);
    layout->addWidget(pMidi);

    // A scene's first learnt DMX binding is a level.
    pDmx = new CTriggerDmxGroup(trigger.dmxTrigger, pShowQuery, 1, false, -1, this);
    layout->addWidget(pDmx);

    layout->addWidget(NewSaGroup());

    auto* flags = new QHBoxLayout;
    pCheckAutoRelease = new QCheckBox(GetOBWord(322), this);
    pCheckAutoRelease->setChecked(trigger.bAutoRelease);
    pCheckOnOff = new QCheckBox(QStringLiteral("On / Off"), this);
    pCheckOnOff->setChecked(trigger.bOnOff);
    flags->addWidget(pCheckAutoRelease);
    flags->addWidget(pCheckOnOff);
    flags->addStretch();
    layout->addLayout(flags);
    if (pScene->program) {
        pCheckReleaseProg = new QCheckBox(GetOBWord(603), this);
        pCheckReleaseProg->setChecked(pScene->releaseProg);
        layout->addWidget(pCheckReleaseProg);
    }
    layout->addStretch();

    pMidi->PressMode(trigger.midiTrigger.eType);
    pDmx->PressMode(trigger.dmxTrigger.nMode);
}

CSceneTriggerTab::~CSceneTriggerTab() = default;

QWidget* CSceneTriggerTab::NewSaGroup()
{
    const COBTrigger& trigger = pScene->trigger;
    auto* group = new QGroupBox(QStringLiteral("SA Triggers"), this);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(4, 6, 4, 4);
    grid->setVerticalSpacing(2);
    QLabel* picture = TriggerPicture(7, group);
    picture->setContentsMargins(10, 0, 10, 0);
    grid->addWidget(picture, 0, 0, 3, 1);
    // Without a show the counts are 0 and each combo holds only its empty entry.
    const int buttons = pShow ? pShow->nbSaButtons : 0;
    const int remotes = pShow ? pShow->nbSaRemotes : 0;
    const int contacts = pShow ? pShow->nbSaContacts : 0;
    pComboSaButton = NewSaCombo(buttons, trigger.ucSaButton, group);
    pComboSaRemote = NewSaCombo(remotes, trigger.ucSaRemote, group);
    pComboSaContact = NewSaCombo(contacts, trigger.ucSaContact, group);
    // Pairs each label's word number with its combo, so that the loop puts both on the same grid
    // line.
    const QPair<int, QComboBox*> rows[3] = {{194, pComboSaButton}, {295, pComboSaRemote}, {195, pComboSaContact}};
    for (int line = 0; line < 3; ++line) {
        auto* label = new QLabel(TriggerLabel(rows[line].first), group);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, line, 1);
        grid->addWidget(rows[line].second, line, 2);
    }
    pCheckSaTriggers = new QCheckBox(GetOBWord(561), group);
    pCheckSaTriggers->setChecked(pIniFile && pIniFile->bSaTriggers);
    grid->addWidget(pCheckSaTriggers, 3, 1, 1, 3);
    grid->setColumnStretch(3, 1);
    // Connected after setChecked, so that showing the stored setting does not run the slot and
    // update the output thread.
    connect(pCheckSaTriggers, &QCheckBox::stateChanged, this, &CSceneTriggerTab::OnCheckSaTriggers);
    return group;
}

void CSceneTriggerTab::OnCheckSaTriggers(int state)
{
    if (!pIniFile)
        return;
    // Takes effect on the click, without waiting for Apply, since the setting does not belong to
    // the scene.
    pIniFile->bSaTriggers = state == Qt::Checked;
    // The output thread decides which reports to pass on: it takes the change now.
    if (CDmxThread* thread = pMainWndHost ? pMainWndHost->GetDmxThread() : nullptr)
        thread->UpdateSettings();
}

void CSceneTriggerTab::MidiEvent(int type, int channel, int number, int)
{
    // The event's value is dropped: a MIDI binding is learnt from type, channel and number alone.
    pMidi->Learn(type, channel, number);
}

void CSceneTriggerTab::DmxInEvent(int universe)
{
    pDmx->DmxInEvent(universe);
}

void CSceneTriggerTab::StandAloneTrigger(unsigned char& button, unsigned char& remote, unsigned char& contact,
                                         bool polled)
{
    // One input is handled per report, in the order button, remote, contact: with button 2 and
    // contact 5, only the button is learnt and zeroed, and the contact stays 5. A report with all
    // three at 0 means nothing is held and forgets the last inputs, so the same button can be
    // learnt again.
    if (button != 0)
        LearnSa(button, s_lastButton, pComboSaButton, polled);
    else if (remote != 0)
        LearnSa(remote, s_lastRemote, pComboSaRemote, polled);
    else if (contact != 0)
        LearnSa(contact, s_lastContact, pComboSaContact, polled);
    else
        s_lastButton = s_lastRemote = s_lastContact = 0;
}

void CSceneTriggerTab::OnKeyPressed(const QString& text)
{
    pKeyRow->KeyPressEvent(text);
}

void CSceneTriggerTab::Apply()
{
    COBTrigger& trigger = pScene->trigger;
    pKeyRow->Apply(trigger);
    pMidi->Apply(trigger.midiTrigger);
    pDmx->Apply(trigger.dmxTrigger);
    // A combo with no selection returns -1, which qMax turns into 0, the value for no input.
    trigger.ucSaButton = static_cast<unsigned char>(qMax(0, pComboSaButton->currentIndex()));
    trigger.ucSaRemote = static_cast<unsigned char>(qMax(0, pComboSaRemote->currentIndex()));
    trigger.ucSaContact = static_cast<unsigned char>(qMax(0, pComboSaContact->currentIndex()));
    trigger.bAutoRelease = pCheckAutoRelease->isChecked();
    trigger.bOnOff = pCheckOnOff->isChecked();
    // The box is created only for a program; for a scene, releaseProg stays as it was.
    if (pCheckReleaseProg)
        pScene->releaseProg = pCheckReleaseProg->isChecked();
}

} // namespace orbena
