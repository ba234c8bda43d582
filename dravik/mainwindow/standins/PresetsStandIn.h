/*
 * Declares a placeholder that answers the presets window's interface with nothing: it reports
 * itself hidden, hands out no sub-window and ignores the colour picker calls.
 */
#ifndef PRESETSSTANDIN_H
#define PRESETSSTANDIN_H

#include "frame/WindowLink.h"
#include "mainwindow/standins/StandInWnd.h"
#include "show/ShowWindows.h"

class CShow;

// Stands in for the "Presets" window until its issue lands.
class CPresetsStandIn : public CStandInWnd, public IPresetsWnd
{
    Q_OBJECT

public:
    CPresetsStandIn(CShow& show, QWidget* parent);

    void Release() override {}
    bool IsVisible() const override { return false; }
    // Null here, so a caller must check before using the result.
    ISelPresetsWnd* GetSelPresetsWnd() override { return nullptr; }
    IEffectColorPicker* GetEffectColorPicker() override { return nullptr; }
    void DisplayEffectColorPicker() override {}
    void ReleaseEffectColorPicker() override {}

private:
    CShow& m_show;
    CWindowLink<IPresetsWnd> m_presetsWndLink;
};

#endif
