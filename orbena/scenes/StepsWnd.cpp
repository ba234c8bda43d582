// The steps window's build, rows, selection, playing state and keys; the step edits are in
// StepsWndEdit.cpp.

#include "scenes/StepsWnd.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTime>
#include <QToolButton>

#include "devices/DmxThread.h"
#include "engine/Scene.h"
#include "engine/Step.h"
#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "mainwindow/OBToolBar.h"
#include "scenes/OffsetStepsDlg.h"
#include "scenes/StepsHost.h"
#include "scenes/StepsTableWnd.h"
#include "scenes/ToolButton.h"

namespace orbena {

// Keeps the steps table, the selection in the scene and the DMX output in agreement. The show's
// current scene holds the data: UpdateScene rebuilds the rows from it, and SelectRow leads through
// the table's selection signal to OnSelChanged, which writes the selection back and refreshes
// output and buttons. While the show plays, the flow turns round: OnSelChanged does nothing and
// UpdateCurStep moves the table to the scene's current step. m_busy marks cell writes made by the
// code, so that OnCelChanged does not take them for user edits.
IStepsHost* pStepsHost = nullptr;

namespace {

struct SButtonDef
{
    int icon;
    int word;
    const char* keys;
    void (CStepsWnd::*slot)();
};
// Must stay in the order of eButton, because the index here is also the index into m_buttons:
// entry 3 is the cut button, BUT_CUT. A swapped pair would enable and disable the wrong buttons.
const SButtonDef kButtons[CStepsWnd::NB_BUTTONS] = {
    {155, 39, " (CTRL + 'M')", &CStepsWnd::NewStep}, {156, 43, " ('Delete')", &CStepsWnd::DelSteps},
    {42, 138, "", &CStepsWnd::TimeSteps},           {123, 53, " (CTRL + 'X')", &CStepsWnd::CutSteps},
    {4, 54, " (CTRL + 'C')", &CStepsWnd::CopySteps}, {5, 55, " (CTRL + 'V')", &CStepsWnd::PasteSteps},
    {104, 627, "", &CStepsWnd::InvertSteps},         {157, 620, "", &CStepsWnd::OffsetSteps}};
// In the order of eColumn.
const int kHeaderWords[CStepsWnd::NB_COLUMNS] = {5, 4, 129};

QString ToolTip(int i)
{
    return GetOBWord(kButtons[i].word) + QLatin1String(kButtons[i].keys);
}

} // namespace

// Adds the milliseconds to midnight, so 65250 becomes 1 minute, 5 seconds and 250 ms. QTime wraps
// round after 24 hours.
QString StepTimeText(int ms)
{
    return QTime(0, 0).addMSecs(ms).toString(QLatin1String(CTimeBoxDelegate::kFormat));
}

CStepsWnd::CStepsWnd(CShow& show, int area, QWidget* parent)
    : QWidget(parent), m_show(show), m_programs(area < 0), m_area(area)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CStepsWndClass"));
    resize(384, 251);
    setBaseSize(400, 300);
    setAutoFillBackground(false);
    setWindowTitle(QStringLiteral("CStepsWnd"));
    setMinimumWidth(680);

    m_toolBar = new COBToolBar;
    for (int i = 0; i < NB_BUTTONS; ++i) {
        m_buttons[i] = MakeToolButton(kButtons[i].icon, ToolTip(i));
        connect(m_buttons[i], &QToolButton::released, this, kButtons[i].slot);
        m_toolBar->AddButton(m_buttons[i]);
    }
    connect(&m_fadeEditor, &CTimeBoxDelegate::timeChanged, this, &CStepsWnd::OnTimeFadeChanged);
    connect(&m_holdEditor, &CTimeBoxDelegate::timeChanged, this, &CStepsWnd::OnTimeWaitChanged);

    m_table = new CStepsTableWnd(m_programs, this);
    // The table does not take ownership of a delegate; both editors stay members of this window,
    // which is why the destructor deletes the table first.
    m_table->setItemDelegateForColumn(COL_FADE, &m_fadeEditor);
    m_table->setItemDelegateForColumn(COL_HOLD, &m_holdEditor);
    for (int i = 0; i < NB_COLUMNS; ++i)
        m_table->setHorizontalHeaderItem(i, new QTableWidgetItem(GetOBWord(kHeaderWords[i])));
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &CStepsWnd::OnSelChanged);
    connect(m_table, &QTableWidget::cellChanged, this, &CStepsWnd::OnCelChanged);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_table);
    layout->addWidget(m_toolBar);

    // Registers the window with the show but fills no rows; the table stays empty until
    // UpdateScene runs.
    SetArea(area);
}

void CStepsWnd::SetArea(int area)
{
    if (m_programs)
        area = -1;
    m_area = area;
    // A reference, so the link is given the show's own pointer and not a copy. The area is used as
    // an index without a check, so it must be a valid one.
    IStepsWnd*& slot = m_programs ? m_show.links.programStepsWnd : m_show.links.stepsWnds[area];
    m_link.Install(m_show.links.lifetime, slot, static_cast<IStepsWnd*>(this));
}

CStepsWnd::~CStepsWnd()
{
    // An offset dialog opened here goes with this window: the main window must forget it.
    if (pStepsHost && pStepsHost->OffsetStepsDlg() && pStepsHost->OffsetStepsDlg()->parent() == this)
        pStepsHost->OffsetStepsDlg() = nullptr;
    // The delegates are members: the table must not reach them while it goes.
    delete m_table;
    m_table = nullptr;
}

QRect& CStepsWnd::TimeDialogGeometry()
{
    // One rectangle for all steps windows. It starts invalid, which TimeSteps takes as "no
    // position remembered".
    static QRect geometry;
    return geometry;
}

CScene* CStepsWnd::Scene() const
{
    CScene* scene = m_show.curScene;
    return scene && scene->program == m_programs ? scene : nullptr;
}

// Returns -1 without a scene or current step; NewStep relies on this, as -1 + 1 puts the first
// step at row 0.
int CStepsWnd::CurrentRow() const
{
    CScene* scene = Scene();
    return scene && scene->curStep ? scene->steps.indexOf(scene->curStep) : -1;
}

void CStepsWnd::SetCell(int row, int column, const QString& text, bool editable)
{
    QTableWidgetItem* item = m_table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem(text);
        // The flags are set only when the item is created; later calls change the text alone, and
        // only if it differs.
        if (!editable)
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        m_table->setItem(row, column, item);
    } else if (item->text() != text) {
        item->setText(text);
    }
}

// Rewrites the given row and those after it, since each running time builds on the one before. The
// first step's fade is not counted: from a start of 0, steps of fade/hold 1000/2000 and 500/1500
// ms show totals of 2000 and 4000.
void CStepsWnd::UpdateStepItems(CScene* scene, int row)
{
    if (!scene || row < 0 || row >= scene->steps.size())
        return;
    const bool wasBusy = m_busy;
    m_busy = true;
    int total = scene->GetStepTime(row);
    // Bounded by both counts, because the scene and the table can differ in length in the middle
    // of an edit.
    for (int i = row; i < scene->steps.size() && i < m_table->rowCount(); ++i) {
        const CStep* step = scene->steps.at(i);
        total += i == 0 ? step->wait : step->fade + step->wait;
        SetCell(i, COL_FADE, StepTimeText(step->fade), true);
        SetCell(i, COL_HOLD, StepTimeText(step->wait), true);
        SetCell(i, COL_TOTAL, StepTimeText(total), false);
    }
    m_busy = wasBusy;
}

void CStepsWnd::UpdateScene(int row)
{
    m_busy = true;
    m_table->clearContents();
    CScene* scene = Scene();
    m_table->setRowCount(scene ? scene->steps.size() : 0);
    // Cleared, not put back to its earlier value, so UpdateScene must not be called inside a busy
    // section.
    m_busy = false;
    if (!scene) {
        UpdateToolBar();
    } else {
        // The cells must exist before SelectRow, because OnSelChanged finds the selected rows
        // through their items.
        UpdateStepItems(scene, 0);
        SelectRow(row);
    }
    if (pStepsHost && pStepsHost->OffsetStepsDlg())
        pStepsHost->OffsetStepsDlg()->UpdateSceneSelection();
}

void CStepsWnd::UpdateSceneLen()
{
    // The length is worked out anew before the host is told to show it.
    if (CScene* scene = Scene())
        scene->UpdateLen();
    if (pStepsHost)
        pStepsHost->UpdateSceneLen(m_programs ? -1 : m_area);
}

void CStepsWnd::SelectRow(int row)
{
    // No such row, as in a scene without steps: the handler is called directly so that the scene's
    // selection is still rebuilt.
    if (row < 0 || row >= m_table->rowCount()) {
        OnSelChanged();
        return;
    }
    const bool wasCurrent = m_table->currentRow() == row && !m_table->selectedItems().isEmpty();
    m_table->clearSelection();
    m_table->setCurrentCell(row, COL_FADE, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // The same row number may now hold another step, as after deleting row 0, so the handler runs
    // without relying on Qt to report a change.
    if (wasCurrent)
        OnSelChanged();
}

void CStepsWnd::SelectAllSteps()
{
    m_table->selectAll();
}

void CStepsWnd::OnSelChanged()
{
    if (m_show.playing)
        return;
    CScene* scene = Scene();
    if (scene) {
        scene->ResetSelectedSteps();
        // A selected row yields one item per column; counting only the fade column adds each step
        // once.
        for (QTableWidgetItem* item : m_table->selectedItems())
            if (item->column() == COL_FADE && item->row() < scene->steps.size())
                scene->AddSelectedStep(item->row());
    }
    m_show.UpdateDmxLevels(true);
    UpdateToolBar();
}

void CStepsWnd::UpdateCurStep()
{
    CScene* scene = Scene();
    CDmxThread* thread = pMainWndHost ? pMainWndHost->GetDmxThread() : nullptr;
    if (!scene || (thread && thread->IsRecording()))
        return;
    const int row = scene->curStep ? scene->steps.indexOf(scene->curStep) : -1;
    if (row < 0 || row >= m_table->rowCount() || m_table->currentRow() == row)
        return;
    // Without the blocker the move would reach OnSelChanged, which outside playing would rewrite
    // the scene's selection.
    const QSignalBlocker block(m_table);
    m_table->setCurrentCell(row, COL_FADE, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_table->viewport()->update();
}

void CStepsWnd::UpdateToolBar()
{
    CScene* scene = Scene();
    const bool current = scene != nullptr;
    const bool step = current && scene->curStep;
    m_buttons[BUT_NEW]->setEnabled(current);
    for (int i : {BUT_DELETE, BUT_TIME, BUT_CUT, BUT_COPY, BUT_INVERT})
        m_buttons[i]->setEnabled(step);
    m_buttons[BUT_PASTE]->setEnabled(current && !m_show.clipSteps.isEmpty());
    // The step test comes first, as it guards the access through scene and curStep.
    m_buttons[BUT_OFFSET]->setEnabled(step && !scene->curStep->fixtLevels.isEmpty());
}

void CStepsWnd::StartPlaying()
{
    m_table->setEnabled(false);
    for (QToolButton* button : m_buttons)
        button->setEnabled(false);
}

void CStepsWnd::StopPlaying()
{
    m_table->setEnabled(true);
    // Has its full effect only once the show's playing flag is cleared; until then OnSelChanged
    // returns at once and the scene's selection stays as it was.
    SelectRow(0);
    UpdateToolBar();
}

void CStepsWnd::UpdateLanguage()
{
    for (int i = 0; i < NB_BUTTONS; ++i)
        m_buttons[i]->setToolTip(ToolTip(i));
    for (int i = 0; i < NB_COLUMNS; ++i)
        m_table->horizontalHeaderItem(i)->setText(GetOBWord(kHeaderWords[i]));
}

// Calls the slots directly, whatever the state of their buttons, so each slot has to check for
// itself that there is something to work on. Delete works with or without Ctrl.
bool CStepsWnd::OnKeyPressed(int key, bool ctrl)
{
    if (m_show.playing)
        return false;
    if (key == Qt::Key_Delete) {
        DelSteps();
        return true;
    }
    if (!ctrl)
        return false;
    switch (key) {
    case Qt::Key_A: SelectAllSteps(); return true;
    case Qt::Key_C: CopySteps(); return true;
    case Qt::Key_M: NewStep(); return true;
    case Qt::Key_V: PasteSteps(); return true;
    case Qt::Key_X: CutSteps(); return true;
    default: return false;
    }
}

void CStepsWnd::keyPressEvent(QKeyEvent* event)
{
    // The main window dispatches the keys.
    event->ignore();
}

} // namespace orbena
