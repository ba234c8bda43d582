/*
 * Binds the base fader to the show's dimmer: the slots forward to the base class handlers, while
 * the two overrides give that class its way to write and read the value.
 */
#ifndef DIMMERWND_H
#define DIMMERWND_H

#include "live/MasterWnd.h"

// The show's dimmer master.
class CDimmerWnd : public CMasterWnd
{
    Q_OBJECT
public:
    CDimmerWnd(CShow& show, COBTrigger& binding, ILiveCommandsHost& host, QWidget* parent);

public slots:
    void OnDimmerChanged(int value) { OnValueChanged(value); }
    void OnDefaultDimmer(bool bState) { OnDefault(bState); }
    void OnTriggerPressed() { CMasterWnd::OnTriggerPressed(); }
    void OnDimmerTriggerModified() { OnTriggerModified(); }

protected:
    void ApplyToShow(int value) override;
    int ShowValue() const override;
};

#endif
