#ifndef FIXTURESWND_H
#define FIXTURESWND_H

#include <QRect>
#include <QWidget>

#include "frame/OBTrigger.h"
#include "frame/WindowLink.h"
#include "mainwindow/InputTargets.h"
#include "show/ShowWindows.h"
#include "widgets/PlanWndCommands.h"

class CCustomToolBar;
class CEffect;
class CFixture;
class CMatrix;
class CFixtureItem;
class CFixturesView;
class CFixtViewScrollArea;
class CGroup;
class COBTabsWnd;
class CShow;
class CSubGroupDlg;
class CSubGroupView;
class CSubGroupWnd;
class QAction;
class QSplitter;
class QToolButton;

// The fixture plan area of the main window: one tab per fixture group over the tool bar
// and the plan, with the sub-group panel docked beside it or floating. It keeps the show's
// current group in step with the tabs, loads each group's layout onto the plan and saves
// it back, and hands the plan's selection to the show.
class CFixturesWnd : public QWidget, public IFixturesWnd, public ITriggerTarget, public IFixturesInput,
                     public CPlanWndCommands
{
    Q_OBJECT

public:
    CFixturesWnd(CShow& show, QWidget* parent);
    ~CFixturesWnd() override;

    void UpdateLanguage();
    // IFixturesWnd
    bool RefreshTimerView() override;
    void SaveCurGroupState() override;
    void UpdateShow() override;
    void UpdateFrameRate() override;
    void StartPlaying() override;
    void StopPlaying() override;
    void SelectEffectFixtures(CEffect* pEffect) override;
    // ITriggerTarget: group and sub-group bindings (their handling comes with the triggers).
    void Trigger(const SInputEvent& in) override;

    void SaveSubGroupsParams();
    void SelectFixtures(QList<CFixture*>& list);
    void UpdateShowSelection();
    void UpdateGroup();
    void UpdateGroupSelection(bool bRestoreBeams);
    void UpdateFixtures();
    void UpdateDrawLive() override;
    void UpdateZoom();
    void UpdateButtons();
    void UpdateToolBar();
    void UpdateDrawTypeIcon() override;
    void EnableButtons(bool bOn);
    bool EnableDialog(bool bEnable) override;
    void SetCurGroup(int n);
    void SelectGroup(int n);
    void SetCurGroupPage();
    void AddGroup();
    void RemoveGroup(int n, int nCurrent);
    void ShowGroupOptions(CGroup* pGroup);
    void ShowSubGroupWnd();
    void ShowSubGroupDlg();
    int GetScrollX() const;
    int GetScrollY() const;
    void SetScrollPos(int x, int y);
    void AddSelectedItem(CFixtureItem* pItem);
    // The group slot of the current group: its index, or 0 with common positions.
    int CurrentSlot() const;

    CSubGroupWnd* m_pSubGroupWnd = nullptr;
    CSubGroupDlg* m_pSubGroupDlg = nullptr;
    CCustomToolBar* m_pToolBar = nullptr;
    QToolButton* m_pAddBut = nullptr;
    QToolButton* m_pRemoveBut = nullptr;
    QToolButton* m_pZoomInBut = nullptr;
    QToolButton* m_pZoomOutBut = nullptr;
    QToolButton* m_pDrawTypeBut = nullptr;
    QToolButton* m_pAssignIdsBut = nullptr;
    QToolButton* m_pRotateLeftBut = nullptr;
    QToolButton* m_pRotateRightBut = nullptr;
    QToolButton* m_pOptionsBut = nullptr;
    QToolButton* m_pResetCropBut = nullptr;
    QToolButton* m_pCommonPosBut = nullptr;
    QToolButton* m_pSelectActivBut = nullptr;
    QToolButton* m_pSelectAllBut = nullptr;
    QToolButton* m_pSelect12But = nullptr;
    QToolButton* m_pInvertBut = nullptr;
    QToolButton* m_pLockBut = nullptr;
    QToolButton* m_pPositionsBut = nullptr;
    QToolButton* m_pDefaultLevelsBut = nullptr;
    QToolButton* m_pSubGroupsBut = nullptr;
    QSplitter* m_pSplitter = nullptr;
    QAction* m_pRemoveAct = nullptr;
    QAction* m_pAssignIdsAct = nullptr;
    QAction* m_pDrawTypeAct = nullptr;
    QAction* m_pDrawFullAct = nullptr;
    QAction* m_pFixtOptionsAct = nullptr;
    COBTabsWnd* m_pTabs = nullptr;
    CFixturesView* m_pView = nullptr;
    CFixtViewScrollArea* m_pScrollArea = nullptr;
    // The main window's flag that sends the fixture-ID dialog's levels whole.
    bool* m_pDirectOutput = nullptr;

    // Run state the commands keep between calls.
    bool m_bSelLocked = false;
    QRect m_rcGroupOptions;
    QRect m_rcFixtOptions;

public slots:
    void AddFixtures();
    void OnPatchOk() override;
    void OnPatchCancel() override;
    void AssignIDs();
    void DelFixtures() override;
    void ResetSelection() override;
    void OnTabAdded();
    void OnTabClosed(int iTab);
    void OnTabChanged(int iTab);
    void OnTabDoubleClicked(int iTab);
    void OnTabDropped(int iTab1, int iTab2);
    void OnSelChanged() override;
    void OnAddToNewGroup();
    void OnAddToGroup(int iGroup);
    void SelectSubGroup(int iSubGroup);
    void RotateLeft();
    void RotateRight();
    void CommonPos();
    void ResetCrop();
    void Options();
    void FixtOptions();
    void SelectActiv();
    void SelectAll();
    void Select12();
    void InvertSelection();
    void Lock() override;
    void OnSubGroups();
    void OnSubGroupsLock();
    void OnCloseSubGroupsDlg();
    void DefaultLevels();

private:
    void CreateActions();
    void CreateToolBar();
    // CPlanWndCommands: the plan, the levels and the places this window keeps.
    CPlanView* PlanView() const override;
    void WriteShowLevels() override;
    QRect* FixturesPosPlace() override;
    void Zoom(bool bIn) override;
    void ShowLockTaken(bool taken) override;
    void SetDrawTypes(int nType) override;
    // The draw type of the last selected fixture (its matrix's with `bMatrix`), -1 without.
    int CurrentDrawType(bool bMatrix) const override;
    void SetModified() override;
    // Removal (FixturesWndRemove.cpp): the two halves of DelFixtures, the refusal's warning,
    // and dropping one fixture's or matrix's plan item.
    void RemoveFixturesFromGroup();
    bool RemoveFixturesFromShow();
    void ShowPlayingWarning();
    void DropFixtureItem(CFixture* fixture);
    void DropMatrixItem(CMatrix* matrix);
    // The levels the ID dialog lit are cleared and its place kept for the run.
    void CloseAssignIdsDlg() override;
    // The patch dialog's place is kept, the dialog goes and the slot is free again.
    void ClosePatchDlg();
    CGroup* CurGroup() const;
    int CurGroupIndex() const;
    // The sub-group panel's view the user sees: the floating one while it floats.
    CSubGroupView* SubGroupViewInUse() const;

    CShow& m_show;
    CWindowLink<IFixturesWnd> m_WndLink;
};

#endif
