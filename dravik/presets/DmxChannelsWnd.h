#ifndef DMXCHANNELSWND_H
#define DMXCHANNELSWND_H

#include <QColor>

#include "fixtures/OBTypes.h"
#include "frame/WindowLink.h"
#include "show/ShowWindows.h"
#include "widgets/FaderPageWnd.h"

class CDmxSliderCtrl;
class CShow;
class IFadersHost;

// The page of the faders window: one fader per channel of a run of consecutive channels
// of one universe, labelled, coloured and linked by the patch, mirroring the show's levels
// and edit state. The engine reaches it as its DMX channels window.
class CDmxChannelsWnd : public CFaderPageWnd, public IDmxChannelsWnd
{
    Q_OBJECT

public:
    CDmxChannelsWnd(CShow& show, IFadersHost* host, int universe, QWidget* parent);

    // A page of `count` faders from address `first`; the caller rebuilds it after.
    void SetChannelsPage(int first, int count) override;
    void UpdateChannels(int universe) override;
    void UpdateChannels();
    void UpdateDmxLevels();
    void UpdateActivChannels();
    void UpdateLanguage() override {}
    // The fader of `address` of the universe shown, null when it is off the page.
    CDmxSliderCtrl* GetFader(int address) const;
    // The fader at position `index` of the page, null past the page.
    CDmxSliderCtrl* FaderAt(int index) const;

    // IDmxChannelsWnd
    void UpdateShow() override;
    bool IsVisible() const override { return isVisible(); }
    void UpdateDmxLevelsFromPresets() override;
    int GetUniverse() const override { return m_iUniverse; }
    int GetFirstAddress() const override { return m_iFirstChannel; }
    int GetNbFaders() const override { return m_nFaders; }
    void SetFaderValue(int fader, int value) override;
    void SetChannelEffectMode(obChannelType type) override;
    void RestoreEffectMode() override;
    void SetDimmerEffectMode() override;
    void SetTrichroEffectMode() override;
    void SetColorDimmerEffectMode() override;
    void SetChannelIndexEffectMode(int index) override;
    void SetPanTiltEffectMode() override;

protected:
    CPageFader* NewFader(QWidget* box, int address) override;

private:
    // Mode 4 on the faders `match` picks.
    template <typename Match> void SetEffectMode(Match match);

    CShow& m_show;
    IFadersHost* m_pHost;
    int m_iUniverse;
    bool m_bColorsRead = false;
    QColor m_pairs[2][2];  // the fixture colour pairs (light, dark)
    CWindowLink<IDmxChannelsWnd> m_link;
};

#endif
