#ifndef ORBENA_FIXTURESWND_H
#define ORBENA_FIXTURESWND_H

#include <QList>
#include <QRect>
#include <QWidget>

#include "engine/ShowWindows.h"
#include "frame/WindowLink.h"
#include "widgets/PlanWndCommands.h"

class CFixtureItem;
class QAction;
class QScrollArea;
class QToolBar;

namespace orbena {

class CFixturesView;
class CShow;
class IFixturesHost;

// Orbena's fixtures window: the plan of the whole patch under a tool bar of sixteen
// commands, with the F1 to F12 group short-cuts in a bar at its left. It is the only writer
// of the show's selection lists, and decides when the plan repaints while something plays.
class CFixturesWnd : public QWidget, public IFixturesWnd, public CPlanWndCommands
{
    Q_OBJECT

public:
    CFixturesWnd(CShow& show, IFixturesHost* host, QWidget* parent);
    ~CFixturesWnd() override;

    void UpdateLanguage();
    void UpdateShow();
    void UpdateFrameRate();
    // True when a group short-cut took the key.
    virtual bool OnKeyPressed(int key, bool ctrl);
    void EnableWindow(bool enable);
    bool EnableDialog(bool enable) override;
    void EnableButtons(bool enable);
    void UpdateToolBar();
    void UpdateSelection();
    void UpdateShowSelection();
    void AddSelectedItem(CFixtureItem* item);
    void UpdateFxBar();
    void UpdateZoom();
    void UpdateDrawLive() override;
    void UpdateDrawTypeIcon() override;

    // IFixturesWnd
    void StartPlaying() override;
    void StopPlaying() override;
    bool RefreshTimerView() override;
    void UpdateDmxLevels() override;
    void ReleasePlan() override;
    // A project was read, written or imported: the view draws it again whole (see
    // CFixturesView::FileWorkEnded).
    void FileWorkEnded();

    QToolBar* m_pToolBar = nullptr;
    QToolBar* m_pFxBar = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QList<int> m_FxKeys;  // the key codes of F1 to F12

    QAction* m_pAddAct = nullptr;
    QAction* m_pRemoveAct = nullptr;
    QAction* m_pAssignIdsAct = nullptr;
    QAction* m_pDefaultLevelsAct = nullptr;
    QAction* m_pOptionsAct = nullptr;
    QAction* m_pZoomInAct = nullptr;
    QAction* m_pZoomOutAct = nullptr;
    QAction* m_pDrawTypeAct = nullptr;
    QAction* m_pLockAct = nullptr;
    QAction* m_pPositionsAct = nullptr;
    QAction* m_pRotateAct = nullptr;
    QAction* m_pShortCutAct = nullptr;
    QAction* m_pSelectActivAct = nullptr;
    QAction* m_pSelectAllAct = nullptr;
    QAction* m_pSelect12Act = nullptr;
    QAction* m_pInvertAct = nullptr;
    QAction* m_pDrawFullAct = nullptr;  // on no tool bar: the plan's menu shows it
    QList<QAction*> m_FxActions;

    CFixturesView* m_pView = nullptr;

    // Run state the commands keep between calls.
    bool m_bSelLocked = false;
    static QRect s_rcShortCutDlg;  // kept for the process, not saved
    static QRect s_rcOptionsDlg;

public slots:
    void AddFixtures();
    // The add-fixtures dialog accepted or dropped (FixturesWndPatch.cpp).
    void OnPatchOk() override;
    void OnPatchCancel() override;
    void AssignIDs();
    void DelFixtures();
    void DefaultLevels();
    void ResetSelection() override;
    void OnSelChanged() override;
    void RotateRight();
    void Options();
    void Lock() override;
    void AddGroup();
    void SelectActiv();
    void SelectAll();
    void Select12();
    void InvertSelection();
    void OnFx();

private:
    void CreateActions();
    void CreateToolBars();
    // CPlanWndCommands: the plan, the levels and the places the host keeps.
    CPlanView* PlanView() const override;
    void WriteShowLevels() override;
    QRect* FixturesPosPlace() override;
    void Zoom(bool in) override;
    void ShowLockTaken(bool taken) override;
    // The draw type of the last selected fixture (its matrix's with `matrix`), -1 without.
    int CurrentDrawType(bool matrix) const override;
    void SetDrawTypes(int type) override;
    // The show or an effect plays.
    bool Playing() const;
    // The selection commands wait while the show plays or an editor owns the selection.
    bool SelectionBusy() const;
    void CloseAssignIdsDlg() override;
    void SetModified() override;
    // Keeps the add-fixtures dialog's place, deletes it and opens the other dialogs again.
    void ClosePatchDlg();

    CShow& m_show;
    IFixturesHost* m_pHost;
    CWindowLink<IFixturesWnd> m_WndLink;
};

} // namespace orbena

#endif
