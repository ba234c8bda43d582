#ifndef TRIGGERDLGSTANDIN_H
#define TRIGGERDLGSTANDIN_H

#include <QDialog>

#include "frame/OBTrigger.h"
#include "mainwindow/TriggerInput.h"

// Stands in for the trigger dialog until its issue lands: OK and Cancel, nothing learnt.
class CTriggerDlgStandIn : public QDialog, public ITriggerDlg
{
    Q_OBJECT

public:
    CTriggerDlgStandIn(COBTrigger& trigger, QWidget* parent);

    QDialog* Dialog() override { return this; }
    const CTimeTrigger& EditedTimeTrigger() const override { return m_timeTrigger; }
    void DmxInEvent(int) override {}
    void CheckSaTriggers(unsigned char, unsigned char, unsigned char) override {}
    void MidiEvent(int, int, int, int) override {}
    void RS232Event(const QString&) override {}

private:
    CTimeTrigger m_timeTrigger;
};

#endif
