#ifndef PLANWNDCOMMANDS_H
#define PLANWNDCOMMANDS_H

class CAssignIdsDlg;

// The fixtures windows' commands that run the same steps in every program over the
// program's own selection, storage and refresh, which the window supplies: the draw-type
// switches, the zoom steps and the end of the fixture-ID dialog. The windows' slots call
// these.
class CPlanWndCommands
{
public:
    virtual ~CPlanWndCommands() = default;

    // The draw-type button: the selection takes the next type after the last selected
    // item's; the live type turns the live drawing on, another one lets it follow.
    void StepDrawType();
    // The full-beam button: between live and live full, the live drawing on.
    void ToggleDrawFull();
    // The ID dialog closes: on OK its IDs are applied and the selection read again. The
    // dialog goes once its signal has returned and the window's dialogs are enabled again.
    void EndAssignIds(bool accepted);

    // One zoom step in or out: of a selected fixture's own drawing (`item`: by 0.5 from 0.5
    // to 5) or of the whole plan (by 0.2 from 0.2 to 2); and whether `zoom` may still go
    // that way, the bounds reached by such steps in single precision.
    static float ZoomStep(float zoom, bool in, bool item);
    static bool CanZoom(float zoom, bool in, bool item);

    // The ID dialog while it runs, else null.
    CAssignIdsDlg* m_pAssignIdsDlg = nullptr;
    // The plan draws live levels.
    bool m_bDrawLive = false;

protected:
    // The last selected item's draw type (its matrix's when `matrix` and it has one); -1
    // with nothing selected.
    virtual int CurrentDrawType(bool matrix) const = 0;
    virtual void SetDrawTypes(int type) = 0;
    virtual void UpdateDrawLive() = 0;
    virtual void UpdateDrawTypeIcon() = 0;
    virtual void UpdateView() = 0;
    virtual void SetModified() = 0;
    // The show's side of the dialog's end (its lit fixtures dark, its place kept).
    virtual void CloseAssignIdsDlg() = 0;
    virtual void SetIndexMode(bool on) = 0;
    virtual bool EnableDialog(bool enable) = 0;
    virtual void OnSelChanged() = 0;
};

#endif
