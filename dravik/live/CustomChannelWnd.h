#ifndef CUSTOMCHANNELWND_H
#define CUSTOMCHANNELWND_H

#include "live/LiveCmdWnd.h"

class CCustomChannel;
class COnOffCtrl;
class CPresetModeCtrl;
class CShow;
class CSliderTriggerCtrl;
class CVWideSlider;
class ILiveCommandsHost;
class QPushButton;
class QSpinBox;

// The live fader of one custom channel of the show. Its value sets DMX addresses (plain
// channels), scales them (masters, through the composition), or sets the speed or dimmer
// of scenes and starts or stops them at thresholds. The type number is the channel's
// index in the show's list, renumbered by the window when a channel before it goes.
class CCustomChannelWnd : public CLiveCmdWnd
{
    Q_OBJECT
public:
    // Builds the panel from the channel; nothing reaches the show until a value changes.
    CCustomChannelWnd(CCustomChannel* channel, int nType, CShow& show, ILiveCommandsHost& host, QWidget* parent);

    CCustomChannel* GetChannel() const { return m_pChannel; }
    // After the channel dialog: title, pictures and the controls the kind shows; the range
    // and value only when they changed, and then without applying them.
    void Update(CCustomChannel* channel);
    // A new value, applied by the channel's kind, with its feedback.
    void UpdateValue(int value);
    // Restores the value the channel had before it was released, or releases it (plain
    // channels leave the edit target; the others go back to 50).
    void Activate(bool bActiv);
    bool IsActiv() const;

    CVWideSlider* GetSlider() const { return m_pSlider; }
    QSpinBox* GetSpinBox() const { return m_pSpinBox; }
    QPushButton* GetIconButton() const { return m_pIconButton; }
    QPushButton* GetRemoveButton() const { return m_pRemoveButton; }
    QPushButton* GetEditButton() const { return m_pEditButton; }
    COnOffCtrl* GetDefaultButton() const { return m_pDefault; }
    CPresetModeCtrl* GetModeCtrl() const { return m_pModeCtrl; }
    CSliderTriggerCtrl* GetTriggerButton() const { return m_pTriggerCtrl; }

signals:
    void remove();
    void edit();

public slots:
    void OnRemove();
    void OnEdit();
    void OnIconPressed();
    void OnSpinBoxValueChanged(int value);
    void OnSliderValueChanged(int value);
    void OnModeChanged(bool bActiv);
    void OnTriggerPressed();
    void OnSliderTriggerModified();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool IsPlain() const;
    void ShowKindControls();
    void SetDefaultLit(bool lit);
    // The speed (or dimmer) of the channel's scenes, started or stopped as the value
    // crosses their thresholds upwards or downwards.
    void UpdateScenes(int value, int previous);
    void UpdateIndicators();
    bool ValidUniverse(int universe) const;

    CShow& m_show;
    ILiveCommandsHost& m_host;
    CCustomChannel* m_pChannel;
    int m_iRememberedValue = 0;
    bool m_bUpdating = false;
    QPushButton* m_pRemoveButton;
    QPushButton* m_pEditButton;
    QSpinBox* m_pSpinBox;
    QPushButton* m_pIconButton;
    CVWideSlider* m_pSlider;
    COnOffCtrl* m_pDefault;
    CPresetModeCtrl* m_pModeCtrl;
    CSliderTriggerCtrl* m_pTriggerCtrl;
};

#endif
