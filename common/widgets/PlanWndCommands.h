#ifndef PLANWNDCOMMANDS_H
#define PLANWNDCOMMANDS_H

#include <QList>

class CAssignIdsDlg;
class CFixture;
class CFixtureItem;
class CFixturesPosDlg;
class CMatrix;
class CPatchTab;
class CPlanView;
class QRect;
class QWidget;

// The fixtures windows' commands that run the same steps in every program over the
// program's own selection, storage and refresh, which the window supplies: the draw-type
// switches, the zoom steps, the plan's live refresh, the patch, fixture-ID and positions
// dialogs and the selection read from the plan. The windows' slots and tool tables call
// these.
class CPlanWndCommands
{
public:
    // `window`: the dialogs' parent and the context of their signals.
    explicit CPlanWndCommands(QWidget* window) : m_pWindow(window) {}
    virtual ~CPlanWndCommands() = default;

    // The draw-type button: the selection takes the next type after the last selected
    // item's; the live type turns the live drawing on, another one lets it follow.
    void DrawType();
    // The full-beam button: between live and live full, the live drawing on.
    void DrawFull();
    void ZoomIn();
    void ZoomOut();
    // The ID dialog closes: on OK its IDs are applied and the selection read again. The
    // dialog goes once its signal has returned and the window's dialogs are enabled again.
    void EndAssignIds(bool accepted);
    void OnAssignIDsOk();
    void OnAssignIDsCancel();
    // The positions dialog on the plan, where it last closed; its end keeps its place.
    void OnFixturesPos();
    void OnEndFixturesPos();
    // The plan shows the fixtures' IDs (while the ID dialog runs), locked meanwhile: a plan
    // the user locked stays locked, only the lock taken here is given back.
    void SetIndexMode(bool on);

    // The main window's tick: the live levels are drawn once a refresh period has passed
    // while something plays.
    virtual void OnTimer(int elapsed);
    // The plan draws again, with the show's levels written first when it draws them live.
    virtual void UpdateView();
    // The plan draws the items whose live colours changed, when it draws live.
    void UpdateDmxLevels();

    // One zoom step in or out: of a selected fixture's own drawing (`item`: by 0.5 from 0.5
    // to 5) or of the whole plan (by 0.2 from 0.2 to 2); and whether `zoom` may still go
    // that way, the bounds reached by such steps in single precision.
    static float ZoomStep(float zoom, bool in, bool item);
    static bool CanZoom(float zoom, bool in, bool item);
    // `item` joins the selection lists: a fixture in ID order, a matrix with its fixtures
    // whose beams are selected, in cell order.
    static void AddItemToSelection(CFixtureItem* item, QList<CFixture*>& fixtures, QList<CMatrix*>& matrices);

    // The ID dialog while it runs, else null.
    CAssignIdsDlg* m_pAssignIdsDlg = nullptr;
    CFixturesPosDlg* m_pPosDlg = nullptr;
    // The patch dialog while it is open, and its Patch tab: the working patch OK applies.
    QWidget* m_pPatchDlg = nullptr;
    CPatchTab* m_pPatchTab = nullptr;
    // The plan draws live levels.
    bool m_bDrawLive = false;
    // The live refresh: its period (the settings' "2DViewRender" x 40 ms) and the time
    // gathered since the last one.
    int m_iRefreshPeriod = 40;
    int m_nRenderTime = 0;
    // The index mode took the lock, to be given back when it ends.
    bool m_bIndexLocked = false;

protected:
    virtual CPlanView* PlanView() const = 0;
    // The show writes its levels into the layers the plan draws from.
    virtual void WriteShowLevels() = 0;
    // Where the positions dialog last closed; null when nothing keeps it.
    virtual QRect* FixturesPosPlace() = 0;
    // The last selected item's draw type (its matrix's when `matrix` and it has one); -1
    // with nothing selected.
    virtual int CurrentDrawType(bool matrix) const = 0;
    virtual void SetDrawTypes(int type) = 0;
    virtual void Zoom(bool in) = 0;
    virtual void UpdateDrawLive() = 0;
    virtual void UpdateDrawTypeIcon() = 0;
    virtual void SetModified() = 0;
    // The show's side of the dialog's end (its lit fixtures dark, its place kept).
    virtual void CloseAssignIdsDlg() = 0;
    // The lock command, and its button or action while the index mode holds the lock.
    virtual void Lock() = 0;
    virtual void ShowLockTaken(bool taken) = 0;
    virtual bool EnableDialog(bool enable) = 0;
    virtual bool RefreshTimerView() = 0;
    virtual void OnSelChanged() = 0;
    virtual void ResetSelection() = 0;
    virtual void OnPatchOk() = 0;
    virtual void OnPatchCancel() = 0;

    // The patch dialog on the show's patch, where it last closed (an invalid `stored`: at
    // its own place); false when another dialog runs.
    bool OpenPatchDlg(const QList<CFixture*>& fixtures, const QList<CMatrix*>& matrices, bool* directOutput,
                      const QRect& stored);
    // The ID dialog on the selection, lighting fixtures in the scene layer `levels` of
    // `universes` universes that is sent whole while `*directOutput`; the plan shows the
    // indices meanwhile. Nothing without a selection or while another dialog runs.
    void OpenAssignIds(const QList<CFixture*>& selected, bool* directOutput, unsigned char** levels, int universes,
                       const QRect& stored);
    // The selection lists are read again from the plan's selected items.
    void ReadPlanSelection(QList<CFixture*>& fixtures, QList<CMatrix*>& matrices);
    // The tool dialogs follow the selection (the ID dialog only given one).
    void ShowSelectionInDialogs(const QList<CFixture*>* selected);

private:
    QWidget* const m_pWindow;
};

#endif
