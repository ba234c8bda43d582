/*
 * Edits one MIDI binding through four radio buttons and four number boxes, and holds the small
 * helpers for labels, pictures and display texts. Choosing a kind goes through Load, which refills
 * the boxes from the stored binding and then emits modeChanged; a learnt message then overwrites
 * the channel and number. Nothing reaches a binding until Apply, which checks the kind and range
 * and makes the display text. The stored binding is held by reference, so it must outlive the
 * group, and PressMode has to be called after construction to check a first button.
 */
#include "triggers/TriggerMidiGroup.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "frame/IniFile.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "widgets/OBMessageBox.h"
#include "widgets/SkinManager.h"

void SetSpinOff(QSpinBox* spin)
{
    spin->setEnabled(false);
    spin->clear();
}

void SetSpinOn(QSpinBox* spin, int value)
{
    spin->setEnabled(true);
    // Also shows the number again in a cleared box holding that value.
    spin->setValue(value);
}

QString TriggerLabel(int word)
{
    return GetOBWord(word) + QStringLiteral(" :");
}

QLabel* TriggerPicture(int index, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // Without a skin, or with an index past the end of its sheet, the label stays without a
    // picture.
    if (pSkinManager && index < pSkinManager->m_listIcons64.size())
        label->setPixmap(pSkinManager->m_listIcons64.at(index));
    label->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    return label;
}

QPushButton* ChannelListHelpButton(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setFlat(true);
    button->setFixedSize(24, 24);
    // The two programs' 52-pixel sheets keep the help picture at different places.
    const int icon = IsOrbena() ? 2 : 4;
    // A sheet too short for the picture, or no skin at all, gives a plain question mark, so the
    // button never stays blank.
    if (pSkinManager && icon < pSkinManager->m_listIcons52.size())
        button->setIcon(QIcon(pSkinManager->m_listIcons52.at(icon)));
    else
        button->setText(QStringLiteral("?"));
    button->setIconSize(QSize(24, 24));
    return button;
}

void ShowChannelListHelp(QWidget* parent)
{
    const QString text = GetOBWord(511) + QStringLiteral(" :\n- ") + GetOBWord(512) + QStringLiteral(".\n- ")
                         + GetOBWord(513) + QLatin1Char('.');
    OBInformation(parent, GetOBWord(22), text);
}

QString MidiText(const CMidiTrigger& midi)
{
    switch (midi.eType) {
    case MIDI_CMD_CONTROL: return QStringLiteral("C%1").arg(midi.ucValue);
    case MIDI_CMD_PROGRAM: return QStringLiteral("P%1").arg(midi.ucValue);
    case MIDI_CMD_NOTE: return QStringLiteral("N%1").arg(midi.ucValue);
    default: return QString();
    }
}

// Channels are stored from 0 and shown from 1: channel 0 with level 127 reads "C1-127" in mode 1,
// and with the range 127 to 255 it reads "C1-(127-255)" in mode 2. Other modes give an empty text.
QString DmxText(const CDmxTrigger& dmx)
{
    if (dmx.nMode == 1)
        return QStringLiteral("C%1-%2").arg(dmx.nDmxChannel + 1).arg(dmx.ucLevel);
    if (dmx.nMode == 2)
        return QStringLiteral("C%1-(%2-%3)").arg(dmx.nDmxChannel + 1).arg(dmx.ucMin).arg(dmx.ucMax);
    return QString();
}

CTriggerMidiGroup::CTriggerMidiGroup(const CMidiTrigger& stored, bool output, bool channelTrigger, int nChannel,
                                     QWidget* parent)
    : QGroupBox(GetOBWord(317), parent), m_stored(stored), m_output(output)
{
    // The rows keep 2 pixels apart: the dialogs that show the group are of fixed height.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 6, 4, 4);
    outer->setSpacing(2);
    auto* row = new QHBoxLayout;
    outer->addLayout(row);
    m_rows = new QVBoxLayout;
    outer->addLayout(m_rows);
    m_left = new QVBoxLayout;
    m_left->addWidget(TriggerPicture(IsOrbena() ? 0 : 2, this));
    row->addLayout(m_left);

    auto* radios = new QVBoxLayout;
    radios->setSpacing(2);
    const int words[4] = {318, 319, 320, 321};
    for (int i = 0; i < 4; ++i) {
        pRadio[i] = new QRadioButton(GetOBWord(words[i]), this);
        radios->addWidget(pRadio[i]);
    }
    radios->addStretch();
    row->addLayout(radios);

    m_grid = new QGridLayout;
    m_grid->setVerticalSpacing(2);
    // Makes one label and box per grid line. The label is handed back only where `label` is given,
    // which is the minimum's, because Load changes its words later.
    auto addSpin = [this](int line, int word, int low, int high, QLabel** label) {
        auto* text = new QLabel(TriggerLabel(word), this);
        if (label)
            *label = text;
        auto* spin = new QSpinBox(this);
        spin->setRange(low, high);
        m_grid->addWidget(text, line, 0);
        m_grid->addWidget(spin, line, 1);
        return spin;
    };
    pSpinChannel = addSpin(0, 35, 1, 16, nullptr);
    pSpinValue = addSpin(1, 323, 0, 127, nullptr);
    pSpinMin = addSpin(2, 324, 0, 127, &pLabelMin);
    pSpinMax = addSpin(3, 325, 0, 127, nullptr);
    row->addLayout(m_grid, 1);

    if (channelTrigger) {
        auto* list = new QHBoxLayout;
        pEditMidiChannels = new QLineEdit(QString::number(nChannel + 1), this);
        pHelp = ChannelListHelpButton(this);
        list->addWidget(pEditMidiChannels);
        list->addWidget(pHelp);
        outer->addLayout(list);
        auto* following = new QHBoxLayout;
        pCheckFollowingValues = new QCheckBox(GetOBWord(509), this);
        pCheckFollowingChannels = new QCheckBox(GetOBWord(510), this);
        following->addWidget(pCheckFollowingValues);
        following->addWidget(pCheckFollowingChannels);
        following->addStretch();
        outer->addLayout(following);
        connect(pHelp, &QPushButton::pressed, this, [this]() { ShowChannelListHelp(this); });
        connect(pCheckFollowingValues, &QCheckBox::stateChanged, this, &CTriggerMidiGroup::OnCheckFollowingMidiValues);
        connect(pCheckFollowingChannels, &QCheckBox::stateChanged, this,
                &CTriggerMidiGroup::OnCheckFollowingMidiChannels);
    }

    // The slots hang on `pressed`, which setChecked does not emit, so PressMode and Learn call
    // Load themselves. A press on the button already checked loads the stored values again and
    // drops what was typed.
    connect(pRadio[0], &QRadioButton::pressed, this, &CTriggerMidiGroup::OnRadioMidiNone);
    connect(pRadio[1], &QRadioButton::pressed, this, &CTriggerMidiGroup::OnRadioMidiNote);
    connect(pRadio[2], &QRadioButton::pressed, this, &CTriggerMidiGroup::OnRadioMidiCtrl);
    connect(pRadio[3], &QRadioButton::pressed, this, &CTriggerMidiGroup::OnRadioMidiProg);
}

void CTriggerMidiGroup::PressMode(int mode)
{
    // A kind outside 1 to 3 counts as none, which also keeps the index inside pRadio.
    const int index = mode >= 1 && mode <= 3 ? mode : 0;
    pRadio[index]->setChecked(true);
    Load(index);
}

void CTriggerMidiGroup::OnRadioMidiNone() { Load(0); }
void CTriggerMidiGroup::OnRadioMidiNote() { Load(1); }
void CTriggerMidiGroup::OnRadioMidiCtrl() { Load(2); }
void CTriggerMidiGroup::OnRadioMidiProg() { Load(3); }

void CTriggerMidiGroup::Load(int mode)
{
    iMidiMode = mode;
    pLabelMin->setText(TriggerLabel(m_output && mode == 1 ? 660 : 324));
    if (mode == 0) {
        for (QSpinBox* spin : {pSpinChannel, pSpinValue, pSpinMin, pSpinMax})
            SetSpinOff(spin);
    } else {
        SetSpinOn(pSpinChannel, m_stored.ucChannel + 1);
        SetSpinOn(pSpinValue, m_stored.ucValue);
        // The minimum box serves two kinds: the lower limit of a controller and, on the output
        // side, the velocity of a note. A stored velocity of 0 is loaded as 1, since MIDI takes a
        // note-on with velocity 0 as a note-off.
        if (mode == 2)
            SetSpinOn(pSpinMin, m_stored.ucMin);
        else if (mode == 1 && m_output)
            SetSpinOn(pSpinMin, m_stored.ucMin == 0 ? 1 : m_stored.ucMin);
        else
            SetSpinOff(pSpinMin);
        if (mode == 2)
            SetSpinOn(pSpinMax, m_stored.ucMax);
        else
            SetSpinOff(pSpinMax);
    }
    // Emitted last, so that a receiver finds iMidiMode and the boxes already in their new state.
    emit modeChanged(mode);
}

void CTriggerMidiGroup::Learn(int type, int channel, int number)
{
    const int index = type >= 1 && type <= 3 ? type : 0;
    // Load runs only when the kind changes. Further messages of the same kind therefore leave a
    // range typed in the meantime alone and replace just the channel and number.
    if (!pRadio[index]->isChecked()) {
        pRadio[index]->setChecked(true);
        Load(index);
    }
    iMidiMode = type;
    // These follow Load, which would otherwise put the stored channel and number back over the
    // learnt ones. Message channel 0 shows as 1.
    pSpinChannel->setValue(channel + 1);
    pSpinValue->setValue(number);
}

void CTriggerMidiGroup::EnableMidi(bool on)
{
    for (QRadioButton* radio : pRadio)
        radio->setEnabled(on);
    // Switching off leaves iMidiMode as it is, so switching on returns to the same kind, but with
    // the boxes read afresh from the stored binding.
    if (on) {
        PressMode(iMidiMode);
    } else {
        for (QSpinBox* spin : {pSpinChannel, pSpinValue, pSpinMin, pSpinMax})
            SetSpinOff(spin);
    }
    // The three are null unless the group was built for a channel trigger.
    for (QWidget* w : {static_cast<QWidget*>(pEditMidiChannels), static_cast<QWidget*>(pCheckFollowingValues),
                       static_cast<QWidget*>(pCheckFollowingChannels)})
        if (w)
            w->setEnabled(on);
}

QCheckBox* CTriggerMidiGroup::AddNoteAutoRelease(bool checked)
{
    pCheckNoteAutoRelease = new QCheckBox(QStringLiteral("Midi Controller Auto Release"), this);
    pCheckNoteAutoRelease->setChecked(checked);
    // The state is taken from the present kind here and from modeChanged afterwards, so the box
    // may be added before or after PressMode.
    pCheckNoteAutoRelease->setEnabled(iMidiMode == MIDI_CMD_NOTE);
    m_rows->addWidget(pCheckNoteAutoRelease);
    connect(this, &CTriggerMidiGroup::modeChanged, pCheckNoteAutoRelease,
            [this](int mode) { pCheckNoteAutoRelease->setEnabled(mode == MIDI_CMD_NOTE); });
    return pCheckNoteAutoRelease;
}

void CTriggerMidiGroup::Apply(CMidiTrigger& midi) const
{
    midi.eType = iMidiMode;
    if (pCheckNoteAutoRelease && iMidiMode == MIDI_CMD_NOTE)
        midi.bNoteAutoRelease = pCheckNoteAutoRelease->isChecked();
    if (iMidiMode >= 1 && iMidiMode <= 3) {
        // The box counts channels from 1 to 16, the binding from 0 to 15.
        midi.ucChannel = static_cast<unsigned char>(pSpinChannel->value() - 1);
        midi.ucValue = static_cast<unsigned char>(pSpinValue->value());
    }
    if (iMidiMode == 2) {
        midi.ucMin = static_cast<unsigned char>(pSpinMin->value());
        midi.ucMax = static_cast<unsigned char>(pSpinMax->value());
    } else if (iMidiMode == 1 && m_output) {
        midi.ucMin = static_cast<unsigned char>(pSpinMin->value());
    }
    // No kind, or a controller whose minimum is above its maximum, is stored as the default empty
    // binding. A controller range of 100 to 20, for example, ends as kind none with number 68 and
    // range 64 to 127. This must come after the boxes are written, as it compares the new limits
    // and overwrites them.
    if (iMidiMode < 1 || iMidiMode > 3 || (iMidiMode == 2 && midi.ucMin > midi.ucMax)) {
        midi.ucChannel = 0;
        midi.ucValue = 68;
        midi.ucMin = 64;
        midi.ucMax = 127;
        midi.bNoteAutoRelease = 0;
        midi.eType = MIDI_CMD_NONE;
    }
    // Made last, so that the text matches the binding after a possible reset.
    midi.strText = MidiText(midi);
}

void CTriggerMidiGroup::GetChannels(QList<int>& list) const
{
    // Without the channel-list row, `list` is left as it came.
    if (pEditMidiChannels)
        CIniFile::GetChannels(pEditMidiChannels->text(), list);
}

void CTriggerMidiGroup::OnCheckFollowingMidiValues(int state)
{
    // Only one of the two "following" boxes can be checked, though both may be off. Unchecking the
    // other one calls its slot with an unchecked state, which the test ignores, so the two do not
    // call each other in a loop.
    if (state == Qt::Checked && pCheckFollowingChannels)
        pCheckFollowingChannels->setChecked(false);
}

void CTriggerMidiGroup::OnCheckFollowingMidiChannels(int state)
{
    if (state == Qt::Checked && pCheckFollowingValues)
        pCheckFollowingValues->setChecked(false);
}
