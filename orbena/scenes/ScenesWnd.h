#ifndef ORBENA_SCENESWND_H
#define ORBENA_SCENESWND_H

#include <QWidget>

#include <memory>

#include "engine/Show.h"
#include "frame/WindowLink.h"
#include "scenes/ComboJumpDelegate.h"
#include "scenes/ComboLoopDelegate.h"
#include "widgets/TimeBoxDelegate.h"

class CRecordDmxDlg;
class QAction;
class QTime;
class QToolButton;

namespace orbena {

class COBToolBar;
class CScenesTableWnd;
class CSceneRecordHost;
struct SDragRecord;

// The table of one area's scenes with its tool strip: scenes are created, named, timed,
// looped, chained by their jumps, cut, copied, pasted, moved, merged and played from it.
// It changes the show only through the show's operations and the scene's fields, and sets
// the modified flag after every change the user makes.
class CScenesWnd : public QWidget, public IScenesWnd
{
    Q_OBJECT
public:
    enum eColumn { COL_NAME, COL_FADE, COL_LOOPS, COL_JUMP, COL_LEN, COL_KEY, COL_LIVE, NB_COLUMNS };
    enum eButton { BUT_NEW, BUT_DELETE, BUT_PLAY, BUT_RECORD, BUT_CUT, BUT_COPY, BUT_PASTE, BUT_MERGE, BUT_IMPORT,
                   BUT_ZONES, NB_BUTTONS };
    enum { WIDTH_NAME = 95, WIDTH_KEY = 60, WIDTH_LIVE = 21 };

    CScenesWnd(CShow& show, int area, QWidget* parent);
    ~CScenesWnd() override;
    int Area() const { return m_area; }
    // The window works on another area from now on (an area before it was removed or
    // added): it takes that area's slot of the show's links.
    void SetArea(int area);

    // ---- IScenesWnd ----
    void UpdateCurScene() override;
    void ShowRecordingTime(int ms) override;

    // Rebuilds the rows from the area's list and selects `row`.
    void UpdateShow(int row);
    // Rebuilds the rows; the current row stays selected when `keepSel`, else the first.
    void UpdateShow(bool keepSel);
    void UpdateLanguage();
    void UpdateSceneLen();
    void SelectRow(int row);
    void AddScene(int pos, CScene* scene);
    // Takes the row's scene out of the show (deleted when `bDelete`); false when the show
    // refused it.
    bool RemoveScene(int row, bool bDelete);
    void UpdateToolBar();
    void EnablePlaying(bool enable);
    void StartPlaying();
    void StopPlaying();
    // The recording it started ended.
    void StopRecording();
    // The Jump cell of the row from the scene's jump, read-only; nothing out of range.
    void UpdateSceneJump(int row);
    // The scenes the last import created, in memory order.
    const QList<CScene*>& ImportedScenes() const { return m_imported; }
    // A drop on the table with the row under the pointer (-1: none); true when taken.
    bool Drop(int rowUnder, bool copy);

    CRecordDmxDlg* RecordDialog() const { return m_recordDlg; }
    CScenesTableWnd* Table() const { return m_table; }
    QToolButton* Button(int i) const { return m_buttons[i]; }
    QAction* ColumnAction(int i) const { return m_columnActions[i]; }
    COBToolBar* ToolBar() const { return m_toolBar; }
    CComboLoopDelegate* LoopEditor() { return &m_loopEditor; }
    CComboJumpDelegate* JumpEditor() { return &m_jumpEditor; }
    CTimeBoxDelegate* FadeEditor() { return &m_fadeEditor; }

public slots:
    void NewScene();
    void DelScene();
    void PlayScene();
    void RecScene();
    void CutScene();
    void CopyScene();
    void PasteScene();
    void MergeScenes();
    void ImportScenes();
    void EditAreas();
    void OnMenuTable(int section, const QPoint& globalPos);
    void OnHideShowColumn();
    void OnTimeFadeChanged(const QTime& time);
    void OnComboLoopChanged(int index);
    void OnComboJumpChanged(int index);
    void OnSelChanged();
    void OnCelChanged(int row, int column);
    void OnCelDoubleClicked(int row, int column);
    void OnCheckLive(int state);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QList<CScene*>& Scenes() const;
    QString ColumnTitle(int column) const;
    friend class CScenesTableWnd;
    void CreateButtons();
    void SetButtonIcon(int button, int icon);
    void SetColumnWidths();
    // Columns 1 to 4 at their default width, or as wide as their title or texts need.
    void FitTitles();
    void FillRow(int row, CScene* scene);
    void SetCell(int row, int column, const QString& text, bool editable);
    bool* ColumnFlags() const;
    int CurrentRow() const;
    bool SceneDrop(const SDragRecord& record, int target, bool copy);
    bool ProgramDrop(const SDragRecord& record, int target, bool copy);
    void InsertDropped(CScene* scene, int target);
    // The import: the area a memory record's area index lands in (tabs shown or added on
    // the way), and the scenes window of an area.
    int ImportArea(int recordArea);
    CScenesWnd* AreaWnd(int area);
    void Modified() { m_show.mainWndFlags.modified = true; }

    CShow& m_show;
    // The recording dialog and its host while the dialog runs.
    CRecordDmxDlg* m_recordDlg = nullptr;
    CSceneRecordHost* m_recordHost = nullptr;
    COBToolBar* m_toolBar = nullptr;
    CScenesTableWnd* m_table = nullptr;
    QAction* m_columnActions[NB_COLUMNS] = {};
    QToolButton* m_buttons[NB_BUTTONS] = {};
    CTimeBoxDelegate m_fadeEditor;
    CComboLoopDelegate m_loopEditor;
    CComboJumpDelegate m_jumpEditor;
    bool m_busy = false;
    QList<CScene*> m_imported;
    int m_area;
    bool m_localColumns[NB_COLUMNS];
    CWindowLink<IScenesWnd> m_link;
};

} // namespace orbena

#endif
