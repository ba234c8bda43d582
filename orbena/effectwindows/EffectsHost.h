#ifndef ORBENA_EFFECTSHOST_H
#define ORBENA_EFFECTSHOST_H

class CEffect;
class IEffectColorPicker;

namespace orbena {

class CEffectWnd;
class CScene;

// What the effects window asks of the main window and of its neighbours: the editing lock,
// the open-editor pointer the tick plays, the presets panel's pickers, the scenes, steps and
// programs windows' refreshes and the settings' default effects. Orbena's main window
// implements it (OrbenaEffectsHost); tests hand in a recording host.
class IEffectsHost
{
public:
    virtual ~IEffectsHost() = default;

    // The main window's editing lock while an editor is open (`editing` true).
    virtual void EnableWindow(bool enable, bool editing) = 0;
    // The editor the main window's tick plays; null: none.
    virtual void SetEffectWnd(CEffectWnd* editor) = 0;
    virtual CEffectWnd* EffectWnd() const = 0;
    // The programs tab is the current tab (else an area tab is).
    virtual bool IsProgramsTabCurrent() const = 0;
    // Cuts a scene past the step limit into several; false when it did not.
    virtual bool SplitScene(CScene* scene) = 0;
    // The settings' "split the scene" option for long video effects.
    virtual bool VideoSplit() const = 0;
    virtual void UpdateActivChannels() = 0;
    virtual void UpdateDmxLevels() = 0;
    virtual void SetModified() = 0;

    // The presets panel: the colour picker shown for fixtures without colour groups, its
    // pan/tilt window, and its colour control (null when it has none), which reports whole
    // colours while an editor follows it.
    virtual void ShowColorPicker() = 0;
    virtual void HideColorPicker() = 0;
    virtual void ShowPanTiltWnd() = 0;
    virtual void HidePanTiltWnd() = 0;
    virtual IEffectColorPicker* ColorControl() = 0;
    virtual void SetWholeColor(bool whole) = 0;

    // The scenes, steps and programs windows: of the programs tab with `programs`, else of
    // the current area.
    virtual void NewScene() = 0;
    virtual void NewProgram() = 0;
    virtual void UpdateSceneLen() = 0;
    virtual void UpdateProgramLen() = 0;
    virtual void UpdateSteps(bool programs, int row) = 0;
    virtual void StepsSelChanged(bool programs) = 0;
    // The scenes (or programs) table rebuilt, its first row selected.
    virtual void RebuildTable(bool programs) = 0;

    // The default effect of each kind (0 to 14) the settings keep; the slot owns it.
    virtual CEffect* GetDefaultEffect(int type) const = 0;
    virtual void SetDefaultEffect(int type, CEffect* effect) = 0;
};

} // namespace orbena

#endif
