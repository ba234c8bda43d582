#ifndef ORBENA_DMXCHANNELSWND_H
#define ORBENA_DMXCHANNELSWND_H

#include <QColor>
#include <QWidget>

#include <array>

#include "engine/ShowWindows.h"
#include "frame/WindowLink.h"
#include "liveboard/SliderPage.h"
#include "widgets/CursorsWnd.h"
#include "widgets/FaderBoxes.h"

class IFadersHost;

namespace orbena {

class CDmxSliderCtrl;
class CShow;

// The page of the channel faders window: one fader per channel of a run of consecutive
// channels of one universe, labelled, coloured and linked by the patch, showing the scene
// layer's levels and the current program's 'activ' marks. The engine reaches it as its DMX
// channels window.
class CDmxChannelsWnd : public QWidget, public IDmxChannelsWnd, public IFaderPage, public ISliderPage
{
    Q_OBJECT

public:
    enum { MAX_FADERS = 512 };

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
    QWidget* PageWidget() override { return this; }
    void UpdateChannels(int universe) override { UpdateSelection(universe); }
    int GetUniverse() const override { return m_iUniverse; }
    void UpdateLanguage() override {}
    void SyncView() override;

    // ISliderPage
    bool InView(const CDmxSliderCtrl* fader) const override;
    CDmxSliderCtrl* GetFader(int address) const override;

    // IDmxChannelsWnd
    void UpdateShow() override;
    bool SetFaderValue(int universe, int address, unsigned char level) override;
    bool SetTriggerMarks(int universe, int address, bool midi, bool dmx) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    CDmxSliderCtrl* NewFader(int address);
    // Takes the part of the page in view, and shows the faders there that missed values.
    void RefreshView();
    void SetActivModeShown(bool shown);

    CShow& m_show;
    IFadersHost* m_pHost;
    CFaderBoxes m_boxes{*this};
    std::array<CDmxSliderCtrl*, MAX_FADERS> m_faders{};
    int m_iUniverse;
    int m_iFirstChannel = 0;
    int m_nFaders = 0;
    bool m_bActivShown = false;
    CWindowLink<IDmxChannelsWnd> m_link;
};

} // namespace orbena

#endif
