/*
 * An inert DMX channels window: it fulfils the interface so that calls through the show's link
 * have a target. Commands and updates do nothing, and queries report a hidden window with
 * universe, first address and fader count all 0.
 */
#ifndef CURSORSSTANDIN_H
#define CURSORSSTANDIN_H

#include "frame/WindowLink.h"
#include "mainwindow/standins/StandInWnd.h"
#include "show/ShowWindows.h"

class CShow;

// Stands in for the "DMX channels" window until its issue lands.
class CCursorsStandIn : public CStandInWnd, public IDmxChannelsWnd
{
    Q_OBJECT

public:
    CCursorsStandIn(CShow& show, QWidget* parent);

    void SetChannelEffectMode(obChannelType) override {}
    void RestoreEffectMode() override {}
    void SetDimmerEffectMode() override {}
    void SetTrichroEffectMode() override {}
    void SetColorDimmerEffectMode() override {}
    void SetChannelIndexEffectMode(int) override {}
    void SetPanTiltEffectMode() override {}
    void UpdateShow() override {}
    bool IsVisible() const override { return false; }
    void UpdateDmxLevelsFromPresets() override {}
    int GetUniverse() const override { return 0; }
    int GetFirstAddress() const override { return 0; }
    int GetNbFaders() const override { return 0; }
    // The value is dropped, so a caller can't use this window to change a channel.
    void SetFaderValue(int, int) override {}

private:
    CShow& m_show;
    CWindowLink<IDmxChannelsWnd> m_dmxChannelsWndLink;
};

#endif
