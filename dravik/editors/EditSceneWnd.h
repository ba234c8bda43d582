#ifndef EDITSCENEWND_H
#define EDITSCENEWND_H

#include <QList>
#include <QRect>

#include "pages/PageEditors.h"
#include "show/ShowWindows.h"

class CColorLabel;
class CEffectsList;
class CMSMsTimeEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class CMasksWnd;
class CRecordDmxDlg;
class CPage;
class CScene;
class CShow;
class CTimeBoxDelegate;
class CTimeWidget;
class QGridLayout;
class QListWidgetItem;
class QSplitter;
class QTableWidget;
class QTableWidgetItem;
class QTime;
class QToolButton;
class QWidget;

// The editor of one scene of a page, in the pages window's place of the grid: its steps
// (one row per plain step, one per effect run) with their times, the effect kinds that
// can start a new effect on the selection, an undo table of whole-scene snapshots, and
// the steps played from the editor. Level edits never pass through here: the show
// changes the current step and calls back for undo points.
//
// Sources: EditSceneWnd.cpp (building, language, display mode), EditSceneSteps.cpp (step
// table, selection, tool bar, effect strip, in-place times), EditScenePlay.cpp (playing,
// DMX on/off, closing, previous/next, keys), EditSceneUndo.cpp (the undo table),
// EditSceneOps.cpp (the step operations).
class CEditSceneWnd : public CEditSceneWndBase, public IEditSceneWnd
{
    Q_OBJECT

public:
    // Undo kinds of the editor's own points.
    enum { UNDO_NONE = 0, UNDO_EDIT = 1, UNDO_NEW_EFFECT = 2, UNDO_STEPS = 3, UNDO_COPY_LIVE = 6 };
    // The most undo rows kept.
    enum { MAX_UNDO = 15 };

    CEditSceneWnd(CShow& show, QWidget* parent);
    ~CEditSceneWnd() override;

    // CEditSceneWndBase
    void SetScene(CPage* page, CScene* scene, bool bPlaying) override;
    void UpdateEnableDmx() override;
    void SetDisplayMode(bool bSteps) override;
    void UpdateSteps(int iRow) override;
    void UpdateSceneLen() override;
    void UpdateSelection() override;
    void UpdateLanguage() override;
    void OnTimer(int iElapsedMs) override;
    void UpdateCurStep(CScene* scene) override;
    void KeyPressEvent(int nKey) override;
    void AddUndoPoint(int nType, const QString& strText) override;
    // IEditSceneWnd: the recording ended; the open record dialog returns to idle.
    void StopRecording() override;
    void ResetUndoType() override { m_iLastUndo = UNDO_NONE; }
    QSize WholeSizeHint() const override;

    CScene* Scene() const { return m_pScene; }
    CPage* Page() const { return m_pPage; }
    bool IsPlaying() const { return m_bPlaying; }
    int LastUndoType() const { return m_iLastUndo; }
    int CurUndoRow() const { return m_iCurUndo; }
    const QList<CScene*>& UndoScenes() const { return m_listUndo; }

    // The blink of DMX On/Off while edits do not reach the output is one for the whole
    // program, so every editor shows the same phase.
    static int BlinkCounter();
    static bool BlinkPhase();
    static void ResetBlink();

    // Widgets, in the order of the tool bar and the splitter.
    QToolButton* pAddBtn = nullptr;
    QToolButton* pRemoveBtn = nullptr;
    QToolButton* pTimeBtn = nullptr;
    QToolButton* pCutBtn = nullptr;
    QToolButton* pCopyBtn = nullptr;
    QToolButton* pPasteBtn = nullptr;
    QToolButton* pUndoBtn = nullptr;
    QToolButton* pRedoBtn = nullptr;
    QToolButton* pPlayBtn = nullptr;
    QToolButton* pRecordBtn = nullptr;
    QToolButton* pCopyLiveBtn = nullptr;
    QToolButton* pShowStepsBtn = nullptr;
    QToolButton* pPrevBtn = nullptr;
    QToolButton* pNextBtn = nullptr;
    QToolButton* pDmxBtn = nullptr;
    QWidget* pToolBar = nullptr;
    CTimeWidget* pTimeWidget = nullptr;
    QSplitter* pSplitter = nullptr;
    QTableWidget* pStepTable = nullptr;
    QTableWidget* pUndoTable = nullptr;
    CEffectsList* pEffectsList = nullptr;
    QList<QListWidgetItem*> effectItems;
    QWidget* pOptionsPane = nullptr;
    // The option rows scroll here where the pages area is too low for them; OK and Cancel
    // stay below, in view.
    QScrollArea* pOptionsScroll = nullptr;
    QWidget* pOptionsForm = nullptr;
    // The option form (EditSceneOptions.cpp).
    QList<QLabel*> optionLabels;
    QLineEdit* pNameEdit = nullptr;
    CColorLabel* pColorLabel = nullptr;
    QToolButton* pDefaultColorBtn = nullptr;
    QLineEdit* pPasswordEdit = nullptr;
    CMSMsTimeEdit* pFadeInEdit = nullptr;
    CMSMsTimeEdit* pFadeOutEdit = nullptr;
    QComboBox* pLoopCombo = nullptr;
    QComboBox* pJumpCombo = nullptr;
    QRadioButton* pHtpRadio = nullptr;
    QRadioButton* pLtpRadio = nullptr;
    QToolButton* pPriorityHelpBtn = nullptr;
    QComboBox* pReleaseCombo = nullptr;
    QToolButton* pReleaseHelpBtn = nullptr;
    QComboBox* pBeatCombo = nullptr;
    QToolButton* pBeatHelpBtn = nullptr;
    QPushButton* pMediaBtn = nullptr;
    QPushButton* pTriggersBtn = nullptr;
    QCheckBox* pCurrentTabCheck = nullptr;
    QWidget* pOkBtn = nullptr;
    QWidget* pCancelBtn = nullptr;
    QWidget* pStepsPane = nullptr;
    CMasksWnd* pMasksPane = nullptr;

public slots:
    void AddStep();
    void DelSteps();
    void TimeSteps();
    void CutSteps();
    void CopySteps();
    void PasteSteps();
    void Undo();
    void Redo();
    void Play();
    void Record();
    void CopyLive();
    void EffectToSteps();
    void PreviousScene();
    void NextScene();
    void EnableDmx();
    void EditEffect();
    void OnOk() { Ok(true); }
    void OnCancel() { Cancel(true); }
    void OnTimeFadeChanged(const QTime& time);
    void OnTimeWaitChanged(const QTime& time);
    void OnSelEffectChanged(QListWidgetItem* item);
    void OnSelStepChanged();
    void OnSelStepClicked(QTableWidgetItem* item);
    void OnCelStepChanged(int iRow, int iColumn);
    void OnCelStepDoubleClicked(int iRow, int iColumn);
    void OnSelUndoChanged();
    void OnLoopsChanged(int nIndex);
    void OnReleaseModeChanged(int nIndex);
    void OnColor();
    void OnDefaultColor();
    void OnTriggers();
    void OnMedias();
    void OnPriorityInfo();
    void OnReleaseModeInfo();
    void OnBeatModeInfo();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildToolBar();
    void BuildSplitter();
    QToolButton* ToolButton(void (CEditSceneWnd::*slot)());
    void SetToolIcons();
    void RestoreLayout();
    void StoreLayout();

    // Fills what the editor shows of the scene; `bNew`: a scene just opened (the undo
    // history starts again).
    void UpdateScene(bool bNew);
    // Writes the option form into the scene.
    void Apply();
    // The form shows values other than the scene's, or what acts at once changed since
    // the scene was opened.
    bool FormDiffers() const;
    void BuildOptions(QGridLayout* form);
    // The options' scroll area as wide as the rows and never taller than they are.
    void FitOptionsScroll();
    // The scene's texts are in (names in the jump list, the trigger's description): the
    // panes beside the pages make the room they need.
    void AskForRoom();
    void UpdateOptions();
    void UpdateOptionsLanguage();
    void UpdateJumpList();
    // The jump mode and scene the jump combo shows.
    void JumpFromForm(int& mode, CScene*& scene) const;
    // Cancel without keeping: the options back from the scene as it was opened.
    void RestoreOptions(const CScene& from);
    void SetStepItem(int iRow, int& iTotal, int iTime);
    void SelectStep(int iRow);
    void UpdateToolBar();
    void StartPlaying(bool bStart);
    void StopPlaying(bool bStop);
    void RemoveSteps(bool bDelete);
    // The row Paste and a recording insert after: the current one, else the last.
    int InsertRow() const;
    // The clipboard's marks become the scene's active channels.
    void CopyMarks();
    void UpdateActivChannels();
    // Add and Paste refuse a scene played by a video effect.
    bool RefuseVideo();
    void Ok(bool bClose);
    void Cancel(bool bClose);
    void GoToScene(int iOffset);
    // true when the key was one of the editor's.
    bool HandleKey(int nKey, bool bCtrl);

    void UpdateLastUndo();
    void UpdateUndoButton();
    void ReleaseUndo();
    // Puts the scene `source` in the place of the edited one: the show follows and the old
    // object goes.
    void ReplaceScene(const CScene* source);

    CShow& m_show;
    CPage* m_pPage = nullptr;
    CScene* m_pScene = nullptr;
    int m_iLastUndo = UNDO_NONE;
    CTimeBoxDelegate* m_pFadeDelegate = nullptr;
    CTimeBoxDelegate* m_pWaitDelegate = nullptr;
    bool m_bUpdating = true;
    bool m_bPlaying = false;
    int m_iCurUndo = -1;
    QList<CScene*> m_listUndo;

public:
    // The record dialog while it runs (Record), null otherwise.
    CRecordDmxDlg* m_pRecordDlg = nullptr;
};

#endif
