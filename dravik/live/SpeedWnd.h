/*
 * Ties the generic master to the speed and offers its protected handlers as public slots.
 */
#ifndef SPEEDWND_H
#define SPEEDWND_H

#include "live/MasterWnd.h"

// The show's speed master.
class CSpeedWnd : public CMasterWnd
{
    Q_OBJECT
public:
    CSpeedWnd(CShow& show, COBTrigger& binding, ILiveCommandsHost& host, QWidget* parent);

public slots:
    void OnSpeedChanged(int value) { OnValueChanged(value); }
    void OnDefaultSpeed(bool bState) { OnDefault(bState); }
    // The class name is needed: an unqualified call would call this slot again without end.
    void OnTriggerPressed() { CMasterWnd::OnTriggerPressed(); }
    void OnSpeedTriggerModified() { OnTriggerModified(); }

protected:
    void ApplyToShow(int value) override;
    int ShowValue() const override;
};

#endif
