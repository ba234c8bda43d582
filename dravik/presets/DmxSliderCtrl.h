#ifndef DMXSLIDERCTRL_H
#define DMXSLIDERCTRL_H

#include <QColor>
#include <QList>
#include <QPixmap>

#include <functional>

#include "presets/ShowPresetSource.h"
#include "widgets/FaderBackground.h"
#include "widgets/PageFader.h"

class CDmxPresetCtrl;
class CDmxSlider;
class CFaderValueBox;
class CDmxChannelsWnd;
class CFixture;
class COBButton;
class COBChannel;
class COBTrigger;
class CPresetModeCtrl;
class CShow;
class CSliderTriggerCtrl;
class IFadersHost;
class QLabel;
class QPainter;
struct SChannelTriggerLists;

// One fader of the faders window: sets one DMX channel of one universe by hand. A value
// made here is written into the show once and echoed once to the channel's MIDI feedback;
// values the show hands in are shown without being written back. The trigger button binds
// the channel's inputs and copies them onto a list of further channels.
class CDmxSliderCtrl : public CPageFader
{
    Q_OBJECT

public:
    // `page` (may be null) is asked for the faders of the channels a trigger edit copies to.
    CDmxSliderCtrl(CShow& show, IFadersHost* host, CDmxChannelsWnd* page, int universe, short address,
                   QWidget* parent);

    // With `display` the value is shown and echoed, not written; without, it is handled as
    // if typed. A held fader and a value already shown are ignored.
    void SetValue(int value, bool display);
    // Shows a value and a mode; writes nothing, echoes nothing.
    void UpdateFromPresets(int value, int mode);
    void SetChanMode(int mode, bool force);
    void SetTriggerMode(COBTrigger* trigger);
    void SetTriggerMode(COBTrigger* trigger, bool midi, bool dmx);
    // Back to no fixture, no channel, no trigger, default colours, mode 1 and value 0.
    void Reset();
    void SetUniverse(int universe) override;
    // Brings the widgets to the value shown while the fader was out of view.
    void SyncWidgets() override;
    void SetAddress(int address) override;

    void ApplyMidiInTriggers(COBTrigger* trigger, QList<int>& list, bool midiIn, bool midiOut, bool dmxIn,
                             bool followValues, bool followChannels);
    void ApplyMidiOutTriggers(COBTrigger* trigger, QList<int>& list, bool midiIn, bool midiOut, bool dmxIn,
                              bool followValues, bool followChannels);
    void ApplyDmxTriggers(COBTrigger* trigger, QList<int>& list, bool midiIn, bool midiOut, bool dmxIn,
                          bool followChannels);

    int GetValue() const;
    int GetMode() const;
    bool IsHeld() const { return m_bHeld; }
    int GetUniverse() const { return m_iUniverse; }
    int GetAddress() const { return m_sAddress; }
    COBTrigger* GetTrigger() const { return m_pTrigger; }

    // Set by the faders window's page builds.
    QColor m_colorLight;
    QColor m_colorDark;
    CFixture* m_pFixture = nullptr;
    COBChannel* m_pChannel = nullptr;
    CDmxSliderCtrl* m_pPartner = nullptr;
    QList<CDmxSliderCtrl*> m_listLinked;

    QLabel* m_pLabel;
    CFaderValueBox* m_pSpinBox;
    CDmxPresetCtrl* m_pPresetCtrl;
    COBButton* m_pFullButton;
    CDmxSlider* m_pSlider;
    CSliderTriggerCtrl* m_pTriggerCtrl;
    CPresetModeCtrl* m_pModeCtrl;

public slots:
    void OnPresetValueChanged(int value);
    void OnSpinBoxValueChanged(int value);
    void OnSliderValueChanged(int value);
    void OnFullLevel();
    void OnTriggerPressed();
    void OnModeChanged(bool bActiv);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The one road of a value into the show: written, modes refreshed, echoed.
    void UpdateValue(int value);
    void ShowValue(int value);
    // The fader's channel into the show at `value` (with the partner's fine value).
    void WriteLevel(int value);
    void Echo(int value);
    void Hold();
    // The fader of `address` on the page shown, null when off the page.
    CDmxSliderCtrl* PageFader(int address) const;
    void ApplyTriggerLists(COBTrigger* trigger, SChannelTriggerLists& lists);
    // The MIDI and DMX marks a fader on the page gets.
    struct SMarks
    {
        bool midi;
        bool dmx;
    };
    // Marks the fader of a listed channel once a trigger part was copied onto it or taken off.
    std::function<void(int, COBTrigger*, bool)> Marker(SMarks removed, SMarks copied) const;

    CShow& m_show;
    CShowPresetSource m_presetSource;
    CFaderBackground m_background;
    IFadersHost* m_pHost;
    CDmxChannelsWnd* m_pPage;
    short m_sAddress;
    int m_iUniverse;
    bool m_bHeld = false;
    int m_iValue = 0;        // the value shown (the widgets follow unless m_bStale)
    COBTrigger* m_pTrigger = nullptr;
};

#endif
