#ifndef ORBENA_PROGRAMSWND_H
#define ORBENA_PROGRAMSWND_H

#include <QWidget>

#include "engine/Show.h"
#include "frame/WindowLink.h"
#include "scenes/ComboLoopDelegate.h"
#include "widgets/TimeBoxDelegate.h"

class QAction;
class QTime;
class QToolButton;

namespace orbena {

class COBToolBar;
class CProgramsTableWnd;

// The table of the show's programs with its tool strip: programs are created, named, timed,
// looped, marked HTP and live, reordered or copied by dragging, made of dragged scenes,
// cut, copied, pasted, merged and played. The selected row's program is the show's current
// scene. It sets the modified flag after every change the user makes.
class CProgramsWnd : public QWidget, public IProgramsWnd
{
    Q_OBJECT
public:
    enum eColumn { COL_NAME, COL_FADE, COL_LOOPS, COL_LEN, COL_KEY, COL_HTP, COL_LIVE, NB_COLUMNS };
    enum eButton { BUT_NEW, BUT_DELETE, BUT_PLAY, BUT_CUT, BUT_COPY, BUT_PASTE, BUT_MERGE, NB_BUTTONS };
    enum { WIDTH_NAME = 140, WIDTH_KEY = 70, WIDTH_HTP = 45, WIDTH_LIVE = 21 };

    CProgramsWnd(CShow& show, QWidget* parent);
    ~CProgramsWnd() override;

    // ---- IProgramsWnd ----
    void UpdateCurProgram() override;

    // Rebuilds the rows from the program list and selects `row`.
    void UpdateShow(int row);
    // Rebuilds the rows; the current row stays selected when `keepSel`, else the first.
    void UpdateShow(bool keepSel);
    void UpdateLanguage();
    // Adds the row of a program the show holds at `row` and selects it.
    void AddProgram(int row, CScene* program);
    // Takes the row's program out of the show (deleted when `bDelete`); false when the
    // show has no program there.
    bool RemoveProgram(int row, bool bDelete);
    void SelectRow(int row);
    void UpdateProgramLen();
    void UpdateToolBar();
    void EnablePlaying(bool enable);
    void StartPlaying();
    void StopPlaying();
    // A drop on the table with the row under the pointer (-1: none); true when taken.
    bool Drop(int rowUnder, bool copy);

    CProgramsTableWnd* Table() const { return m_table; }
    QToolButton* Button(int i) const { return m_buttons[i]; }
    QAction* ColumnAction(int i) const { return m_columnActions[i]; }
    COBToolBar* ToolBar() const { return m_toolBar; }
    CComboLoopDelegate* LoopEditor() { return &m_loopEditor; }
    CTimeBoxDelegate* FadeEditor() { return &m_fadeEditor; }

public slots:
    void NewProgram();
    void DelProgram();
    void PlayProgram();
    void CutProgram();
    void CopyProgram();
    void PasteProgram();
    void MergePrograms();
    void OnMenuTable(int section, const QPoint& globalPos);
    void OnHideShowColumn();
    void OnTimeFadeChanged(const QTime& time);
    void OnComboLoopChanged(int index);
    void OnSelChanged();
    void OnCelChanged(int row, int column);
    void OnCelDoubleClicked(int row, int column);
    void OnCheckHTP(int state);
    void OnCheckLive(int state);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString ColumnTitle(int column) const;
    void CreateButtons();
    void SetDefaultColumnsSize();
    void FillRow(int row, CScene* program);
    void SetCell(int row, int column, const QString& text, bool editable);
    bool* ColumnFlags() const;
    int CurrentRow() const;
    // The program of the row whose `column` box sent the signal, or null.
    CScene* BoxProgram(int column) const;
    bool DropProgram(int index, int target, bool copy);
    bool DropScene(int area, int index, int target, bool copy);
    void InsertDropped(CScene* program, int target);
    void Modified() { m_show.mainWndFlags.modified = true; }

    CShow& m_show;
    COBToolBar* m_toolBar = nullptr;
    CProgramsTableWnd* m_table = nullptr;
    QAction* m_columnActions[NB_COLUMNS] = {};
    QToolButton* m_buttons[NB_BUTTONS] = {};
    CTimeBoxDelegate m_fadeEditor;
    CComboLoopDelegate m_loopEditor;
    bool m_busy = false;
    bool m_localColumns[NB_COLUMNS];
    CWindowLink<IProgramsWnd> m_link;
};

} // namespace orbena

#endif
