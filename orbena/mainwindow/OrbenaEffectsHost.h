/*
 * Declares the adapter that lets effect code reach the main window through IEffectsHost alone.
 * Requests come in as virtual calls, and the only state held is a reference to the Orbena object,
 * so there is nothing here to keep in step with the window.
 */
#ifndef ORBENA_ORBENAEFFECTSHOST_H
#define ORBENA_ORBENAEFFECTSHOST_H

#include "effectwindows/EffectsHost.h"

namespace orbena {

class CColorPresetCtrl;
class CDmxPresetsWnd;
class Orbena;

// The main window as the effects window sees it.
class COrbenaEffectsHost : public IEffectsHost
{
public:
    explicit COrbenaEffectsHost(Orbena& wnd) : m_wnd(wnd) {}

    void EnableWindow(bool enable, bool editing) override;
    void SetEffectWnd(CEffectWnd* editor) override;
    CEffectWnd* EffectWnd() const override;
    bool IsProgramsTabCurrent() const override;
    bool SplitScene(CScene* scene) override;
    bool VideoSplit() const override;
    void UpdateActivChannels() override;
    void UpdateDmxLevels() override;
    void SetModified() override;
    void ShowColorPicker() override;
    void HideColorPicker() override;
    void ShowPanTiltWnd() override;
    void HidePanTiltWnd() override;
    IEffectColorPicker* ColorControl() override;
    void SetWholeColor(bool whole) override;
    void NewScene() override;
    void NewProgram() override;
    void UpdateSceneLen() override;
    void UpdateProgramLen() override;
    void UpdateSteps(bool programs, int row) override;
    void StepsSelChanged(bool programs) override;
    void RebuildTable(bool programs) override;
    CEffect* GetDefaultEffect(int type) const override;
    void SetDefaultEffect(int type, CEffect* effect) override;

private:
    // Const although the result can be changed: constness covers this adapter, not the windows it
    // leads to.
    CDmxPresetsWnd* Panel() const;
    CColorPresetCtrl* Picker() const;
    // The presets panel's operation, when there is a panel.
    void OnPanel(void (CDmxPresetsWnd::*operation)());

    // Not owned, and a reference cannot be pointed elsewhere, so the window has to outlive this
    // object.
    Orbena& m_wnd;
};

} // namespace orbena

#endif
