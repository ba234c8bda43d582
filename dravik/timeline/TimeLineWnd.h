#ifndef TIMELINEWND_H
#define TIMELINEWND_H

#include <QAction>
#include <QList>
#include <QWidget>

#include <memory>

#include "frame/WindowLink.h"
#include "mainwindow/InputTargets.h"
#include "show/ShowWindows.h"
#include "show/TimeBlock.h"

class CCustomToolBar;
class CDravikIniFile;
class CHMSMsTimeEdit;
class COBTrigger;
class COBTabsWnd;
class CTimeEventDlg;
class CTimeEventWnd;
class CTriggerSummary;
class CUndoPoint;
class CShow;
class CTimeLineCtrl;
class CTimeLineHeader;
class CTimeScaleCtrl;
class CTimeScaleHeader;
class ITimeLineHost;
class QComboBox;
class QLabel;
class QMenu;
class QScrollArea;
class QSplitter;
class QTimer;
class QToolButton;

// The time-line window: a tab bar of time lines, the transport, block and marker tool bars,
// the ruler and the block editor with their headers. It shows one tab of the show's stored
// time line at a time, as live lines and markers, and stores it back before the project is
// written or another tab is shown.
class CTimeLineWnd : public QWidget, public ITimeLineWnd, public ITimeLineInput, public ITriggerTarget
{
    Q_OBJECT

public:
    CTimeLineWnd(CShow& show, std::unique_ptr<ITimeLineHost> host, QWidget* parent = nullptr);
    ~CTimeLineWnd() override;

    // ITimeLineWnd.
    void GetCurTabParams() override;
    void Go(int time) override;
    void Go(CTimeMarker* marker) override;
    void Stop() override;
    bool IsPlaying() const override { return m_bPlaying; }
    bool IsPaused() const override { return m_bPaused; }
    QList<CTimeMarker*> GetMarkers() const override;
    void CheckMoveLock(bool unlock) override;
    void SetEditMode(bool edit) override;

    // ITimeLineInput.
    void OnCopy() override;
    void OnPaste() override;
    void DelBlocks() override;
    void DelMarkers() override;
    void DelEvent() override;
    void OnTimeCode(int ms) override;
    void StartMTCOut() override;

    // ITriggerTarget.
    void Trigger(const SInputEvent& in) override;

    // The tick: the elapsed ms of the main window's clock (`bMtc` false) or a received time
    // code position (`bMtc` true).
    void OnTimer(int ms, bool bMtc);
    void StopMTCOut();
    void UpdatePlayStopIcon();
    int GetPlayTime() const { return m_iPlayTime; }
    int GetEndTime() const { return m_iEndTime; }
    // The time-code timer's period in ms, 0 while it does not run.
    int MTCInterval() const;

    // Undo over the tab shown (at most MAX_UNDO states) and the event list's rows.
    enum { MAX_UNDO = 20 };
    void DoUndo();
    void UpdateRecords(const CUndoPoint* point);
    void ReleaseUndo();
    void ClearRecords();
    int UndoIndex() const { return m_iUndoIndex; }
    int UndoCount() const { return m_undoList.size(); }
    CTimeEventWnd* eventWnd() const { return m_pEventWnd; }
    CTimeEventDlg* eventDlg() const { return m_pEventDlg; }

    void UpdateShow();
    void GetCurTabZoom();
    void SetCurTab(int tab, bool flag);
    void AddTimeLineTab();
    void UpdateLanguage();
    // What the pages window asks: whether a block plays the scene, a renamed scene, a redraw.
    bool Contains(CScene* scene) const;
    void UpdateSceneName(CScene* scene);
    void RefreshBlocks();

    void EnableBlock(bool enable);
    void EnableMarker(bool enable);
    void EnableBlockTimeEdit(bool enable);
    void EnableMarkerTimeEdit(bool enable);

    CTimeScaleCtrl* ruler() const { return m_pTimeScale; }
    CTimeLineCtrl* editor() const { return m_pTimeLine; }
    CTimeLineHeader* lineHeader() const { return m_pLineHeader; }
    CTimeScaleHeader* scaleHeader() const { return m_pScaleHeader; }
    COBTabsWnd* tabs() const { return m_pTabsWnd; }

    // Transport state.
    bool m_bPlaying = false;            // also while paused
    bool m_bPaused = false;
    int m_iPlayIcon = 40;               // the play/stop button's cell of the 24-pixel sheet

    // Play options of the tab shown.
    bool m_bPlayLen = false;
    bool m_bLoop = true;
    bool m_bPlayFrom = true;
    bool m_bKeepPlaying = false;

    // The widgets, for the window's tests.
    CCustomToolBar* m_pPlayBar = nullptr;
    CCustomToolBar* m_pBlockBar = nullptr;
    CCustomToolBar* m_pMarkerBar = nullptr;
    QToolButton *m_pPlayStopBtn = nullptr, *m_pOpenBtn = nullptr, *m_pRecordBtn = nullptr,
                *m_pImportBtn = nullptr, *m_pPauseBtn = nullptr, *m_pPrevPageBtn = nullptr,
                *m_pUndoBtn = nullptr, *m_pNextPageBtn = nullptr, *m_pRedoBtn = nullptr,
                *m_pLockBtn = nullptr, *m_pEventsBtn = nullptr, *m_pOptionsBtn = nullptr;
    QToolButton *m_pRemoveBlockBtn = nullptr, *m_pColorBlockBtn = nullptr;
    QToolButton *m_pAddMarkerBtn = nullptr, *m_pGoMarkerBtn = nullptr, *m_pRemoveMarkerBtn = nullptr,
                *m_pPrevMarkerBtn = nullptr, *m_pLockMarkerBtn = nullptr, *m_pNextMarkerBtn = nullptr,
                *m_pMoveMarkerBtn = nullptr, *m_pTriggerMarkerBtn = nullptr, *m_pPauseMarkerBtn = nullptr,
                *m_pRenameMarkerBtn = nullptr;
    QMenu* m_pOptionsMenu = nullptr;
    QAction *m_pLoopAct = nullptr, *m_pPlayLenAct = nullptr, *m_pPlayFromAct = nullptr,
            *m_pKeepPlayingAct = nullptr;
    CHMSMsTimeEdit *m_pLengthEdit = nullptr, *m_pCurTimeEdit = nullptr;
    CHMSMsTimeEdit *m_pStartEdit = nullptr, *m_pStopEdit = nullptr, *m_pBlockLenEdit = nullptr;
    CHMSMsTimeEdit* m_pMarkerTimeEdit = nullptr;
    QComboBox* m_pMarkerList = nullptr;
    CTriggerSummary* m_pTriggerSummary = nullptr;
    static constexpr int kPanelWidth = 280;
    // The label and field panel that ends each tool bar, with its bar.
    struct SPanel {
        QWidget* panel;
        CCustomToolBar* bar;
    };
    QList<SPanel> m_panels;
    QList<QLabel*> m_labels;
    QList<int> m_labelWords;            // word number of each label, 0 for a Qt text
    QSplitter* m_pSplitter = nullptr;
    QSplitter* m_pToolSplitter = nullptr;
    CTimeEventWnd* m_pEventWnd = nullptr;       // docked
    CTimeEventDlg* m_pEventDlg = nullptr;       // floating, made on first use
    QScrollArea* m_pRulerArea = nullptr;
    QScrollArea* m_pLinesArea = nullptr;

public slots:
    // Transport, undo, event list, triggers and editing commands.
    void Play();
    void PlayStop();
    void Record();
    void Pause();
    void PausePlaying();
    void PausePlayingMarker();
    void SetPause(bool pause);
    void PrevPage();
    void NextPage();
    void SetZoom(int value);
    void Undo();
    void Redo();
    void AddUndoPoint();
    void AddEvent(int nType, CTimeBlock* pBlock);
    void OnTimeLineMoveLock();
    void UpdateLockTimeLineButton();
    void OnTimeEvents();
    void OnTimeEventsLock();
    void OnTimeEventsTime(int nTime);
    void OnCloseTimeEventsDlg();
    void OnRemoveEvent(int nType, CTimeBlock* pBlock);
    void OnTimeLineOptions();
    void RemoveBlock();
    void ColorBlock();
    void AddMarker();
    void GoMarker();
    void RemoveMarker();
    void PrevMarker();
    void NextMarker();
    void OnTimeLineLockMarkerOpt();
    void OnTimeLineMoveMarkerOpt();
    void TriggerMarker();
    void PauseMarker();
    void RenameMarker();
    void OnComboMarkerChanged(int nIndex);
    void OnMarkerTimeChanged(int nTime);
    void OnBlockStartChanged(int nTime);
    void OnBlockStopChanged(int nTime);
    void OnBlockLenChanged(int nTime);
    void OnMarkerAdded() { UpdateMarkers(); }
    void OnMarkerOrder() { UpdateMarkers(); }
    void UpdateMarkers();
    void OnCurPosLock();
    void OnCurPosUnlock();
    void OnMTCTimer();
    void OnMusicSoundChanged();
    void OnMusicWaveChanged();
    void OnVideoSoundChanged();
    void OnVideoWaveChanged();
    void OnVideoVisibleChanged(bool bInitPos);
    void OnTimeLineLenChanged(int nTime);
    void OnTimeLineTimeChanged(int nTime);

    void OnTabChanged(int iTab);
    void OnTabAdded();
    void OnTabClosed(int iTab);
    void OnTabDoubleClicked(int iTab);
    void OnTabDropped(int iTab1, int iTab2);
    void Import();
    void Open();
    void OnZoomChanged(int value);
    void OnTimeChanged();
    void OnSelMarkerChanged(bool bSelected, bool bMouse);
    void OnCurPosChanged();
    void OnMarkerChanged(bool bUpdateTime);
    void OnSelBlockChanged(bool bSelected);
    void OnTimeBlockChanged();
    void OnHeaderChanged();
    void OnAddLine(int iLine);
    void OnRemoveLine(int iLine);
    void AddLine(int iLine);
    void RemoveLine(int iLine);

private:
    void BuildToolBars();
    QToolButton* AddButton(CCustomToolBar* bar, int row, int column, int icon, bool checkable);
    QLabel* AddLabel(QWidget* panel, int word);
    void AddPanelRow(QWidget* panel, int row, QLabel* label, QWidget* field);
    static QString LabelText(int word);
    void AddPanel(CCustomToolBar* bar, QWidget* panel, int column);
    static void FitPanel(QWidget* panel, CCustomToolBar* bar);
    void UpdateOptionsMenu();
    void SetModified();
    // Transport helpers: the settings (null in a program without them), one of the five
    // time-line triggers, the enabling of the widgets as playback starts, stops or pauses.
    static CDravikIniFile* Settings();
    static COBTrigger& PlayTrigger();
    static COBTrigger& StopTrigger();
    static COBTrigger& GoTrigger();
    static COBTrigger& PrevTrigger();
    static COBTrigger& NextTrigger();
    static bool MtcIn();
    void EnableEditing(bool enable);
    void UpdateUndoButtons();
    void ShowEventsPlaying(bool playing);
    void ShowEventsPaused(bool paused);
    void StepMarker(bool next);
    void AddMarkerByKey();
    // Stopped, or playing and paused: the tab may be edited.
    bool IsEditable() const { return !m_bPlaying || m_bPaused; }
    // A play option's action: toggled under the edition lock, else its check mark put back.
    void ToggleOption(QAction* action, bool& option);
    void BlockFieldChanged(int nType);
    CTimeEventWnd* ShownEvents() const;
    void ConnectEvents(CTimeEventWnd* events);
    void ShowDockedEvents();
    void RefreshEvents();

    CShow& m_show;
    std::unique_ptr<ITimeLineHost> m_host;
    CWindowLink<ITimeLineWnd> m_link;
    COBTabsWnd* m_pTabsWnd = nullptr;
    CTimeScaleCtrl* m_pTimeScale = nullptr;
    CTimeLineCtrl* m_pTimeLine = nullptr;
    CTimeScaleHeader* m_pScaleHeader = nullptr;
    CTimeLineHeader* m_pLineHeader = nullptr;
    bool m_bEditMode = false;
    int m_iPlayTime = 0;
    int m_iEndTime = 0;
    bool m_bPausedBeforeDrag = false;
    bool m_bGoMarker = false;           // Go(CTimeMarker*) is selecting its marker
    bool m_bBusy = false;               // the window sets its own widgets
    QTimer* m_pMTCTimer = nullptr;
    QList<CUndoPoint*> m_undoList;
    int m_iUndoIndex = -1;
    int m_shownTab = 0;                 // the show's tab whose markers the ruler holds
    QString m_importFolder = QStringLiteral("Projects");
};

#endif
