#ifndef TRIGGERINPUTTAB_H
#define TRIGGERINPUTTAB_H

#include <QWidget>

#include "frame/OBTrigger.h"

class CTriggerDmxGroup;
class CTriggerMidiGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The trigger dialog's "Input" tab: the MIDI message, serial text and DMX input that fire
// a binding, learnt from the events the dialog passes on, and for the binding of a DMX
// channel fader the further channels that take the same binding.
class CTriggerInputTab : public QWidget
{
    Q_OBJECT

public:
    CTriggerInputTab(COBTrigger* pTrigger, QWidget* parent);

    void Apply();
    void MidiEvent(int type, int channel, int number, int value);
    // True when the event gave a channel (the input differed from the last one seen).
    bool DmxInEvent(int universe);
    void RS232Event(const QString& text);
    void GetMidiChannels(QList<int>& list) const;
    void GetDmxChannels(QList<int>& list) const;

    COBTrigger* pTrigger;
    CTriggerMidiGroup* pMidi;
    QCheckBox* pCheckNoteAutoRelease;
    QCheckBox* pCheckFeedback;
    QLineEdit* pEditRS232;
    CTriggerDmxGroup* pDmx;
    // The DMX group's controls, as the dialog's callers reach them.
    QRadioButton* pRadioDmx[3] = {};
    QComboBox* pComboUniverse;
    QSpinBox* pSpinDmxChannel;
    QSpinBox* pSpinDmxValue;
    QSpinBox* pSpinDmxMin;
    QSpinBox* pSpinDmxMax;
    QCheckBox* pCheckDmxInTriggers;
    // Channel triggers only (null otherwise).
    QLineEdit* pEditDmxChannels;
    QCheckBox* pCheckDmxFollowingChannels;

public slots:
    void OnHelp();
};

#endif
