#ifndef MASTERWND_H
#define MASTERWND_H

#include "live/LiveCmdWnd.h"

class COBTrigger;
class COnOffCtrl;
class CShow;
class CSliderTriggerCtrl;
class CVWideSlider;
class ILiveCommandsHost;

// A master of the whole show, 0 to 100 with 50 unchanged: its fader, a light that is on
// while the master is away from 50 (pressing it lit brings the master back) and the
// binding button with its MIDI and DMX marks. Speed and dimmer differ only in the show
// value they set.
class CMasterWnd : public CLiveCmdWnd
{
    Q_OBJECT
public:
    CVWideSlider* GetSlider() const { return m_pSlider; }
    COnOffCtrl* GetDefaultButton() const { return m_pDefault; }
    CSliderTriggerCtrl* GetTriggerButton() const { return m_pTriggerCtrl; }
    // Back to 50 without telling anyone (the show was released with it).
    void Reset();

protected:
    CMasterWnd(int nType, const QString& title, const QPixmap& icon, CShow& show, COBTrigger& binding,
               ILiveCommandsHost& host, QWidget* parent);

    // The show's own setter of this master, which holds the value within 0..100.
    virtual void ApplyToShow(int value) = 0;
    virtual int ShowValue() const = 0;

    void OnValueChanged(int value);
    void OnDefault(bool bState);
    void OnTriggerPressed();
    void OnTriggerModified();

    CShow& m_show;

private:
    void UpdateIndicators();

    COBTrigger& m_binding;
    ILiveCommandsHost& m_host;
    CVWideSlider* m_pSlider;
    COnOffCtrl* m_pDefault;
    CSliderTriggerCtrl* m_pTriggerCtrl;
};

#endif
