#ifndef ORBENA_DMXSLIDERCTRL_H
#define ORBENA_DMXSLIDERCTRL_H

#include <QColor>
#include <QList>

#include "liveboard/ScenePresetSource.h"
#include "widgets/FaderBackground.h"
#include "widgets/PageFader.h"

class CDmxPresetCtrl;
class CFaderValueBox;
class CFixture;
class COBChannel;
class COBSlider;
class COBTrigger;
class CSliderTriggerCtrl;
class IFadersHost;
class QLabel;

namespace orbena {

class CShow;
class CSliderModeCtrl;
class ISliderPage;

// One fader of the channel faders: sets one DMX channel of one universe by hand, a bare
// channel or a patched fixture's channel. A value made here is written once through the
// show's level edits (the scene layer and the selected steps, or the live layer while the
// live board is open); a value the page hands in silently is shown and not written back.
// The trigger button binds the channel's MIDI and DMX inputs and copies them onto further
// channels; the mode button shows and releases the channel's 'activ' mark.
class CDmxSliderCtrl : public CPageFader
{
    Q_OBJECT

public:
    // `host` runs the trigger dialog; `page` (both may be null) says whether the fader is in
    // view and finds the faders of the channels a trigger edit copies to.
    CDmxSliderCtrl(CShow& show, IFadersHost* host, ISliderPage* page, int universe, short channel, bool percent,
                   QWidget* parent);

    // 0-100 or 0-255 in the box and on the fader; the level goes through the rounded
    // percentage, as the box shows it.
    void SetDisplayMode(bool percent);
    bool IsPercent() const { return m_bPercent; }
    // A level 0-255; `silent`: shown, not written.
    void SetValue(int level, bool silent);
    // The level 0-255 the box stands for.
    int GetValue() const;
    // The current level into the show, the 'activ' marks and the colour group's strips.
    void UpdateValue();
    // Back to a bare channel: no name, no strip channel, no marks, default colours, 0 shown.
    void Reset();

    // The patched fixture's channel at this address (null, null: a bare channel).
    void SetFixtureChannel(CFixture* fixture, COBChannel* channel);
    void SetAddress(int channel) override;
    void SetUniverse(int universe) override;
    int GetAddress() const { return m_sChannel; }
    int GetUniverse() const { return m_iUniverse; }
    void SetTriggerMarks(bool midi, bool dmx);
    void SetActivMark(bool activ);
    bool IsActivMarked() const;
    // Brings the widgets to the value kept while the fader was out of view.
    void SyncWidgets() override;

    void ApplyMidiTriggers(COBTrigger* trigger, QList<int>& channels, bool hasMidi, bool hasDmx,
                           bool followingValues, bool followingChannels);
    void ApplyDmxTriggers(COBTrigger* trigger, QList<int>& channels, bool hasMidi, bool hasDmx,
                          bool followingChannels);

    // Set by the faders window's page builds.
    QColor m_colorTop;
    QColor m_colorBottom;
    CDmxSliderCtrl* m_pPartner = nullptr;
    QList<CDmxSliderCtrl*> m_listLinked;   // the other faders of the colour group

    CFixture* Fixture() const { return m_pFixture; }
    COBChannel* Channel() const { return m_pChannel; }

    QLabel* m_pNameLabel;
    QLabel* m_pNumberLabel;
    CFaderValueBox* m_pSpinBox;
    CDmxPresetCtrl* m_pPresetCtrl;
    COBSlider* m_pSlider;
    CSliderTriggerCtrl* m_pTriggerCtrl;
    CSliderModeCtrl* m_pModeCtrl;

public slots:
    void OnPresetValueChanged(int level);
    void OnSpinBoxValueChanged(int value);
    void OnSliderValueChanged(int value);
    void OnTriggerPressed();
    void OnActivModeChanged(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int ToShown(int level) const { return m_bPercent ? level * 100 / 255 : level; }
    // The box's value into box, fader and strip (or kept while out of view).
    void ShowValue(int shown);
    void SetWidgets();
    void RepaintGroup();
    // The fader of `channel` on the page shown, null when off the page.
    CDmxSliderCtrl* PageFader(int channel) const;
    void MarkPageFader(int channel, bool midi, bool dmx) const;

    CShow& m_show;
    CScenePresetSource m_presetSource;
    CFaderBackground m_background;
    IFadersHost* m_pHost;
    ISliderPage* m_pPage;
    CFixture* m_pFixture = nullptr;
    COBChannel* m_pChannel = nullptr;
    short m_sChannel;
    int m_iUniverse;
    bool m_bSilent = false;
    bool m_bPercent;
    int m_iShown = 0;        // the box's value (the widgets follow unless m_bStale)
};

} // namespace orbena

#endif
