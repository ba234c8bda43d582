#ifndef DMXCHANNELSWND_H
#define DMXCHANNELSWND_H

#include <QColor>
#include <QRect>
#include <QList>
#include <QWidget>

#include <array>

#include "fixtures/OBTypes.h"
#include "frame/WindowLink.h"
#include "show/ShowWindows.h"
#include "widgets/CursorsWnd.h"
#include "widgets/FaderBoxes.h"

class CDmxSliderCtrl;
class CShow;
class IFadersHost;
class QHBoxLayout;

// The page of the faders window: one fader per channel of a run of consecutive channels
// of one universe, labelled, coloured and linked by the patch, mirroring the show's levels
// and edit state. The engine reaches it as its DMX channels window.
class CDmxChannelsWnd : public QWidget, public IDmxChannelsWnd, public IFaderPage
{
    Q_OBJECT

public:
    enum { MAX_FADERS = 512 };
    static constexpr int kBoxSize = CFaderBoxes::kBoxSize;

    CDmxChannelsWnd(CShow& show, IFadersHost* host, int universe, QWidget* parent);

    // A page of `count` faders from address `first`; the caller rebuilds it after.
    void SetChannelsPage(int first, int count) override;
    void UpdateChannels(int universe) override;
    void UpdateChannels();
    void UpdateDmxLevels();
    void UpdateActivChannels();
    void UpdateLanguage() override {}
    QWidget* PageWidget() override { return this; }
    // The fader of `address` of the universe shown, null when it is off the page.
    CDmxSliderCtrl* GetFader(int address) const;
    // The fader at position `index` of the page, null past the page.
    CDmxSliderCtrl* FaderAt(int index) const;
    // Whether a fader lies in the part of the page in view (any, while the page is not
    // shown), as the view was at the last refresh.
    bool InView(const CDmxSliderCtrl* fader) const;
    // After a scroll or resize: the faders come into view show their values.
    void SyncView() override;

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
    void showEvent(QShowEvent* event) override;

private:
    CDmxSliderCtrl* NewFader(int address);
    // Takes the part of the page in view, and shows the faders there that missed values.
    void RefreshView();
    // Mode 4 on the faders `match` picks.
    template <typename Match> void SetEffectMode(Match match);

    CShow& m_show;
    IFadersHost* m_pHost;
    CFaderBoxes m_boxes{*this};   // the faders' parents; those past the page are hidden
    std::array<CDmxSliderCtrl*, MAX_FADERS> m_faders{};
    int m_iUniverse;
    int m_iFirstChannel = 0;
    int m_nFaders = 0;
    bool m_bColorsRead = false;
    QColor m_pairs[2][2];  // the fixture colour pairs (light, dark)
    CWindowLink<IDmxChannelsWnd> m_link;
};

#endif
