#ifndef ORBENA_STEPSWND_H
#define ORBENA_STEPSWND_H

#include <QRect>
#include <QWidget>

#include "engine/Show.h"
#include "frame/WindowLink.h"
#include "widgets/TimeBoxDelegate.h"

class QToolButton;

namespace orbena {

class COBToolBar;
class CStepsTableWnd;

// A time of the steps table, "mm'm' ss's' zzz".
QString StepTimeText(int ms);

// The steps of the current scene of an area, or of the current program (area -1), as a
// table of fade, hold and running times. Selecting rows selects the scene's steps, and the
// show outputs the current one, so the user sees the step being edited.
class CStepsWnd : public QWidget, public IStepsWnd
{
    Q_OBJECT
public:
    enum eColumn { COL_FADE, COL_HOLD, COL_TOTAL, NB_COLUMNS };
    enum eButton { BUT_NEW, BUT_DELETE, BUT_TIME, BUT_CUT, BUT_COPY, BUT_PASTE, BUT_INVERT, BUT_OFFSET, NB_BUTTONS };
    enum { MAX_TIME = 2580000, MIN_HOLD = 40 };

    CStepsWnd(CShow& show, int area, QWidget* parent);
    ~CStepsWnd() override;
    int Area() const { return m_area; }
    bool ProgramsMode() const { return m_programs; }
    // The window works on another area from now on (an area before it was removed or
    // added): it takes that area's slot of the show's links. The programs' window keeps -1.
    void SetArea(int area);

    // ---- IStepsWnd ----
    void UpdateCurStep() override;

    void UpdateScene(int row);
    virtual void UpdateShow() { UpdateScene(0); }
    void UpdateStepItems(CScene* scene, int row);
    void UpdateSceneLen();
    void SelectRow(int row);
    void SelectAllSteps();
    void StartPlaying();
    void StopPlaying();
    void UpdateLanguage();
    void UpdateToolBar();
    // A key of the main window's dispatch; whether it was used.
    virtual bool OnKeyPressed(int key, bool ctrl);

    CStepsTableWnd* Table() const { return m_table; }
    QToolButton* Button(int i) const { return m_buttons[i]; }
    COBToolBar* ToolBar() const { return m_toolBar; }
    CTimeBoxDelegate* FadeEditor() { return &m_fadeEditor; }
    CTimeBoxDelegate* HoldEditor() { return &m_holdEditor; }
    // Where the step-time dialog stood when it last closed in this run (invalid: never).
    static QRect& TimeDialogGeometry();

public slots:
    void NewStep();
    void DelSteps();
    void TimeSteps();
    void CutSteps();
    void CopySteps();
    void PasteSteps();
    void InvertSteps();
    void OffsetSteps();
    void OnOffsetStepsOk();
    void OnOffsetStepsCancel();
    void OnTimeFadeChanged(const QTime& time);
    void OnTimeWaitChanged(const QTime& time);
    void OnSelChanged();
    void OnCelChanged(int row, int column);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void RemoveSteps(bool bDelete);
    void SetStepTime(const QTime& time, bool fade);
    void SetCell(int row, int column, const QString& text, bool editable);
    void ClearClipboard();
    void ActivChanged();
    int CurrentRow() const;
    // The current scene when it is of this window's kind (a program in programs mode).
    CScene* Scene() const;
    void Modified() { m_show.mainWndFlags.modified = true; }

    CShow& m_show;
    COBToolBar* m_toolBar = nullptr;
    CStepsTableWnd* m_table = nullptr;
    QToolButton* m_buttons[NB_BUTTONS] = {};
    CTimeBoxDelegate m_fadeEditor;
    CTimeBoxDelegate m_holdEditor;
    bool m_busy = false;
    bool m_programs;
    int m_area;
    CWindowLink<IStepsWnd> m_link;
};

} // namespace orbena

#endif
