#ifndef ORBENA_DMXCHANNELSWND_H
#define ORBENA_DMXCHANNELSWND_H

#include "engine/ShowWindows.h"
#include "frame/WindowLink.h"
#include "liveboard/SliderPage.h"
#include "widgets/FaderPageWnd.h"

class IFadersHost;

namespace orbena {

class CDmxSliderCtrl;
class CShow;

// The page of the channel faders window: one fader per channel of a run of consecutive
// channels of one universe, labelled, coloured and linked by the patch, showing the scene
// layer's levels and the current program's 'activ' marks. The engine reaches it as its DMX
// channels window.
class CDmxChannelsWnd : public CFaderPageWnd, public IDmxChannelsWnd, public ISliderPage
{
    Q_OBJECT

public:
    CDmxChannelsWnd(CShow& show, IFadersHost* host, int universe, QWidget* parent);

    // A page of `count` faders from address `first`, renumbered only; the caller rebuilds it.
    void SetChannelsPage(int first, int count) override;
    // The universe of the page, its faders and strips; the page rebuilt and its levels read.
    void UpdateSelection(int universe);
    void UpdateDmxLevels();
    void UpdateActivChannels();
    void UpdateDisplayMode();
    void ShowActivMode();
    void HideActivMode();

    int GetFirstAddress() const { return m_iFirstChannel; }
    int GetNbFaders() const { return m_nFaders; }
    // The fader at position `index` of the page, null past the page.
    CDmxSliderCtrl* FaderAt(int index) const;

    // IFaderPage
    void UpdateChannels(int universe) override { UpdateSelection(universe); }
    int GetUniverse() const override { return m_iUniverse; }
    void UpdateLanguage() override {}

    // ISliderPage
    bool InView(const CDmxSliderCtrl* fader) const override;
    CDmxSliderCtrl* GetFader(int address) const override;

    // IDmxChannelsWnd
    void UpdateShow() override;
    bool SetFaderValue(int universe, int address, unsigned char level) override;
    bool SetTriggerMarks(int universe, int address, bool midi, bool dmx) override;

protected:
    CPageFader* NewFader(QWidget* box, int address) override;
    void ReuseFader(CPageFader* fader) override;

private:
    void SetActivModeShown(bool shown);

    CShow& m_show;
    IFadersHost* m_pHost;
    int m_iUniverse;
    bool m_bActivShown = false;
    CWindowLink<IDmxChannelsWnd> m_link;
};

} // namespace orbena

#endif
