#ifndef TRIGGERMIDIGROUP_H
#define TRIGGERMIDIGROUP_H

#include <QGroupBox>

#include "frame/OBTrigger.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QVBoxLayout;

// The "Midi trigger" group of the trigger dialog's Input and Output tabs: the MIDI kind,
// channel, number and range of one MIDI binding, loaded from the stored binding whenever
// a kind is chosen. On the Output tab the third box is the note's velocity.
class CTriggerMidiGroup : public QGroupBox
{
    Q_OBJECT

public:
    // `stored`: the binding the boxes load from (read at each choice of kind). With
    // `channelTrigger` the group has the channel-list rows, starting as `nChannel` + 1.
    CTriggerMidiGroup(const CMidiTrigger& stored, bool output, bool channelTrigger, int nChannel, QWidget* parent);

    // The left column under the picture, for the Input tab's "Feedback" box.
    QVBoxLayout* LeftColumn() const { return m_left; }
    // The rows across the group under the boxes, for the Input tab's auto-release box.
    QVBoxLayout* Rows() const { return m_rows; }

    void PressMode(int mode);
    // The learnt message: its kind (checking its button unless it is), channel and number.
    void Learn(int type, int channel, int number);
    // The radio buttons and boxes on or off (off: disabled and cleared).
    void EnableMidi(bool on);
    // The "Midi Controller Auto Release" box across the rows, checked as `checked`, enabled
    // while a note is chosen; Apply then writes it into a note binding.
    QCheckBox* AddNoteAutoRelease(bool checked);
    // Writes the kind and the boxes into `midi` (the Apply steps shared by both tabs).
    void Apply(CMidiTrigger& midi) const;
    // Fills `list` from the channel-list text (0-based channels).
    void GetChannels(QList<int>& list) const;

    int iMidiMode = 0;
    QRadioButton* pRadio[4] = {};
    QSpinBox* pSpinChannel = nullptr;
    QSpinBox* pSpinValue = nullptr;
    QSpinBox* pSpinMin = nullptr;
    QSpinBox* pSpinMax = nullptr;
    QLabel* pLabelMin = nullptr;
    // Made by AddNoteAutoRelease (null otherwise).
    QCheckBox* pCheckNoteAutoRelease = nullptr;
    // Channel triggers only (null otherwise).
    QLineEdit* pEditMidiChannels = nullptr;
    QPushButton* pHelp = nullptr;
    QCheckBox* pCheckFollowingValues = nullptr;
    QCheckBox* pCheckFollowingChannels = nullptr;

signals:
    // A kind was chosen (by the user or by a learnt message).
    void modeChanged(int mode);

public slots:
    void OnRadioMidiNone();
    void OnRadioMidiNote();
    void OnRadioMidiCtrl();
    void OnRadioMidiProg();
    void OnCheckFollowingMidiValues(int state);
    void OnCheckFollowingMidiChannels(int state);

private:
    // Enables and loads the boxes for `mode` from the stored binding.
    void Load(int mode);

    const CMidiTrigger& m_stored;
    bool m_output;
    QVBoxLayout* m_left = nullptr;
    QGridLayout* m_grid = nullptr;
    QVBoxLayout* m_rows = nullptr;
};

// A box that is off: disabled and showing no number (its value stays).
void SetSpinOff(QSpinBox* spin);
// A box that is on, showing `value`.
void SetSpinOn(QSpinBox* spin, int value);
// "word :" as the tabs' labels read.
QString TriggerLabel(int word);
// The skin's picture `index` of the 64-pixel sheet in a label.
QLabel* TriggerPicture(int index, QWidget* parent);
// The help button of the channel lists and its box.
QPushButton* ChannelListHelpButton(QWidget* parent);
void ShowChannelListHelp(QWidget* parent);
// The MIDI and DMX display texts of a binding.
QString MidiText(const CMidiTrigger& midi);
QString DmxText(const CDmxTrigger& dmx);

#endif
