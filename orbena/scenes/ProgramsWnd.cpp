// The programs window's build, its rows, its tool strip, its column menu and its playing
// state; the edits are in ProgramsWndEdit.cpp.

#include "scenes/ProgramsWnd.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QToolButton>

#include "engine/Scene.h"
#include "frame/OBTranslate.h"
#include "mainwindow/OBToolBar.h"
#include "scenes/ProgramsTableWnd.h"
#include "scenes/ScenesHeaderView.h"
#include "scenes/ScenesHost.h"
#include "scenes/TableTools.h"
#include "scenes/ToolButton.h"

namespace orbena {

namespace {

// Icon (32-pixel sheet), tool tip word and slot of each button, in strip order.
struct SButtonDef
{
    int icon;
    int word;
    void (CProgramsWnd::*slot)();
};
// The rows must follow the order of eButton: CreateButtons uses one index for this table and for
// m_buttons. The play row's icon must also match ICON_PLAY, which StopPlaying puts back.
const SButtonDef kButtons[CProgramsWnd::NB_BUTTONS] = {
    {152, 39, &CProgramsWnd::NewProgram},  {153, 43, &CProgramsWnd::DelProgram},  {13, 51, &CProgramsWnd::PlayProgram},
    {123, 53, &CProgramsWnd::CutProgram},  {4, 54, &CProgramsWnd::CopyProgram},   {5, 55, &CProgramsWnd::PasteProgram},
    {154, 602, &CProgramsWnd::MergePrograms}};
// HTP and Live have -1 because ColumnTitle answers for them before it looks here.
const int kHeaderWords[CProgramsWnd::NB_COLUMNS] = {1, 5, 2, 38, 302, -1, -1};
enum { ICON_PLAY = 13, ICON_PLAYING = 14 };

} // namespace

// Builds the strip and an empty table; the rows come with UpdateShow. The column actions and
// delegates must exist before the table is set up with them.
CProgramsWnd::CProgramsWnd(CShow& show, QWidget* parent) : QWidget(parent), m_show(show)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CProgramsWndClass"));
    resize(400, 300);
    setWindowTitle(QStringLiteral("CProgramsWnd"));
    setMinimumWidth(680);
    std::fill(std::begin(m_localColumns), std::end(m_localColumns), true);

    for (int i = 0; i < NB_COLUMNS; ++i) {
        m_columnActions[i] = new QAction(ColumnTitle(i), this);
        m_columnActions[i]->setCheckable(true);
        m_columnActions[i]->setChecked(true);
        // The triggered signal comes from the user's choice and not from setChecked, so setting a
        // check mark in code does not toggle a column.
        connect(m_columnActions[i], &QAction::triggered, this, &CProgramsWnd::OnHideShowColumn);
    }
    CreateButtons();

    // One delegate serves all rows of its column and its signal names no row, so the slots apply
    // the value to the show's current scene.
    connect(&m_fadeEditor, &CTimeBoxDelegate::timeChanged, this, &CProgramsWnd::OnTimeFadeChanged);
    connect(&m_loopEditor, &CComboBoxDelegate::comboChanged, this, &CProgramsWnd::OnComboLoopChanged);

    m_table = new CProgramsTableWnd(this);
    m_table->setItemDelegateForColumn(COL_FADE, &m_fadeEditor);
    m_table->setItemDelegateForColumn(COL_LOOPS, &m_loopEditor);
    CTableTools::SetUpColumns(m_table, m_columnActions, NB_COLUMNS, ColumnFlags());
    SetDefaultColumnsSize();

    // The cast holds because the table's constructor installs a CScenesHeaderView.
    connect(static_cast<CScenesHeaderView*>(m_table->horizontalHeader()), &CScenesHeaderView::menuHeader, this,
            &CProgramsWnd::OnMenuTable);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &CProgramsWnd::OnSelChanged);
    connect(m_table, &QTableWidget::cellChanged, this, &CProgramsWnd::OnCelChanged);
    connect(m_table, &QTableWidget::cellDoubleClicked, this, &CProgramsWnd::OnCelDoubleClicked);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_table);
    layout->addWidget(m_toolBar);

    // Linked last, so that a call to UpdateCurProgram through the interface finds the table and
    // the buttons built.
    m_link.Install(m_show.links.lifetime, m_show.links.programsWnd, static_cast<IProgramsWnd*>(this));
}

// Members are destroyed before QWidget deletes its children, so leaving the table to its parent
// would make it outlive its delegates.
CProgramsWnd::~CProgramsWnd()
{
    // The delegates are members: the table must not reach them while it goes.
    delete m_table;
    m_table = nullptr;
}

void CProgramsWnd::CreateButtons()
{
    m_toolBar = new COBToolBar;
    for (int i = 0; i < NB_BUTTONS; ++i) {
        QToolButton* button = CTableTools::MakeButton(kButtons[i].icon, kButtons[i].word);
        // New needs no current scene; the other buttons wait for UpdateToolBar.
        button->setEnabled(i == BUT_NEW);
        connect(button, &QToolButton::released, this, kButtons[i].slot);
        m_buttons[i] = button;
        m_toolBar->AddButton(button);
    }
}

QString CProgramsWnd::ColumnTitle(int column) const
{
    if (column == COL_HTP)
        return QStringLiteral("HTP");
    if (column == COL_LIVE)
        return QStringLiteral("Live");
    return CTableTools::Title(kHeaderWords[column], column == COL_FADE);
}

// The method is const but its callers need a writable array, hence the cast.
bool* CProgramsWnd::ColumnFlags() const
{
    return CTableTools::ColumnFlags(true, const_cast<bool*>(m_localColumns));
}

// Run again after rows are built, because the cell texts count: with a default of 100, texts
// needing 120 give 120 and texts needing 60 give 100.
void CProgramsWnd::SetDefaultColumnsSize()
{
    // The set widths, widened where a language's title would not fit them; the others at
    // the header's default, or as wide as their texts need.
    for (int column : {COL_FADE, COL_LOOPS, COL_LEN})
        CTableTools::SetWidth(m_table, column,
                              std::max(m_table->horizontalHeader()->defaultSectionSize(), m_table->ContentWidth(column)));
    CTableTools::SetWidth(m_table, COL_NAME, WIDTH_NAME);
    CTableTools::SetWidth(m_table, COL_KEY, WIDTH_KEY);
    CTableTools::SetWidth(m_table, COL_HTP, WIDTH_HTP);
    CTableTools::SetWidth(m_table, COL_LIVE, WIDTH_LIVE);
}

// Gives -1 when the current scene belongs to an area or there is none, which callers take as
// nothing to act on here.
int CProgramsWnd::CurrentRow() const
{
    return m_show.programs.indexOf(m_show.curScene);
}

void CProgramsWnd::SetCell(int row, int column, const QString& text, bool editable)
{
    CTableTools::SetCell(m_table, row, column, text, editable);
}

// Writing cells sends cellChanged, which OnCelChanged would take for a user edit, renaming the
// current scene and setting the modified flag. m_busy prevents that, and its old value is restored
// because callers may already have set it.
void CProgramsWnd::FillRow(int row, CScene* program)
{
    const bool wasBusy = m_busy;
    m_busy = true;
    SetCell(row, COL_NAME, program->name, true);
    SetCell(row, COL_FADE, program->GetStrFade(), true);
    SetCell(row, COL_LOOPS, program->GetStrLoop(), true);
    // Length is derived and the key is changed through OnCelDoubleClicked, so neither cell can be
    // typed in.
    SetCell(row, COL_LEN, program->GetStrLen(), false);
    SetCell(row, COL_KEY, program->trigger.GetStrTrigger(), false);
    SetCell(row, COL_HTP, QString(), false);
    SetCell(row, COL_LIVE, QString(), false);
    // The boxes find their row from where they stand when they change.
    QCheckBox* htp = CTableTools::SetCheckCell(m_table, row, COL_HTP, program->htp, "htpindex");
    // Connected after the box has its starting state, so filling a row does not count as a change.
    connect(htp, &QCheckBox::stateChanged, this, &CProgramsWnd::OnCheckHTP);
    QCheckBox* live = CTableTools::SetCheckCell(m_table, row, COL_LIVE, program->live, "liveindex");
    connect(live, &QCheckBox::stateChanged, this, &CProgramsWnd::OnCheckLive);
    m_busy = wasBusy;
}

// Selecting at the end makes the show's current scene match the new rows. If the row is out of
// range, the table's own current row decides instead.
void CProgramsWnd::UpdateShow(int row)
{
    m_busy = true;
    m_table->clearContents();
    m_table->setRowCount(m_show.programs.size());
    for (int i = 0; i < m_show.programs.size(); ++i)
        FillRow(i, m_show.programs.at(i));
    SetDefaultColumnsSize();
    SelectRow(row);
    m_busy = false;
}

// The argument's type picks the overload: UpdateShow(true) keeps the row, while UpdateShow(1)
// selects the second one. A current row of -1 becomes 0.
void CProgramsWnd::UpdateShow(bool keepSel)
{
    UpdateShow(keepSel ? std::max(0, m_table->currentRow()) : 0);
}

void CProgramsWnd::UpdateLanguage()
{
    // The actions hold the column titles and are passed to Retitle, so their texts change first.
    for (int i = 0; i < NB_COLUMNS; ++i)
        m_columnActions[i]->setText(ColumnTitle(i));
    CTableTools::Retitle(m_table, m_columnActions, NB_COLUMNS, m_buttons, NB_BUTTONS);
    SetDefaultColumnsSize();
    // The rows' texts are rebuilt, but the current scene stays where the user left it,
    // in an area or here.
    CScene* current = m_show.curScene;
    UpdateShow(true);
    m_show.SetCurScene(current);
}

// The table's signals are blocked so that the two selection calls do not run OnSelChanged
// themselves. It is then called once by hand, also when the row is out of range or was already
// selected, since another program may now stand there.
void CProgramsWnd::SelectRow(int row)
{
    if (row >= 0 && row < m_table->rowCount()) {
        const QSignalBlocker block(m_table);
        m_table->setCurrentCell(row, 0);
        m_table->selectRow(row);
    }
    OnSelChanged();
}

// Makes the selected row's program the show's current scene, replacing any area scene that was
// current. Without a valid row the current scene becomes null, and the step view and buttons
// follow.
void CProgramsWnd::OnSelChanged()
{
    const int row = m_table->currentRow();
    const QList<CScene*>& programs = m_show.programs;
    m_show.SetCurScene(row >= 0 && row < programs.size() ? programs.at(row) : nullptr);
    if (pScenesHost) {
        pScenesHost->ShowSteps(-1);
        pScenesHost->UpdateActivChannels();
    }
    UpdateToolBar();
}

void CProgramsWnd::UpdateCurProgram()
{
    const int row = m_show.programs.indexOf(m_show.curScene);
    // When the current scene is not a program, the table's current row takes over as the current
    // scene.
    if (row >= 0)
        SelectRow(row);
    else
        OnSelChanged();
}

// The current scene's length is recomputed even when it has no row here; the cell is rewritten
// just for a program.
void CProgramsWnd::UpdateProgramLen()
{
    CScene* program = m_show.curScene;
    if (!program)
        return;
    program->UpdateLen();
    const int row = CurrentRow();
    if (row >= 0 && row < m_table->rowCount()) {
        const bool wasBusy = m_busy;
        m_busy = true;
        // takeItem hands over ownership, so the old item has to be deleted here.
        delete m_table->takeItem(row, COL_LEN);
        SetCell(row, COL_LEN, program->GetStrLen(), false);
        m_busy = wasBusy;
    }
    UpdateToolBar();
}

void CProgramsWnd::UpdateToolBar()
{
    // While the show plays, the buttons keep the state StartPlaying gave them.
    if (m_show.playing)
        return;
    const CScene* current = m_show.curScene;
    // An area scene enables these too; DelProgram and CutProgram check for a row themselves.
    for (int i : {BUT_DELETE, BUT_CUT, BUT_COPY, BUT_MERGE})
        m_buttons[i]->setEnabled(current != nullptr);
    m_buttons[BUT_PLAY]->setEnabled(current && current->HasSomethingToPlay() && !m_show.effectEditing);
    m_buttons[BUT_PASTE]->setEnabled(m_show.clipProgram != nullptr);
}

// Holds until the next UpdateToolBar, which decides the button's state afresh.
void CProgramsWnd::EnablePlaying(bool enable)
{
    m_buttons[BUT_PLAY]->setEnabled(enable);
}

void CProgramsWnd::StartPlaying()
{
    CTableTools::LockForPlaying(m_table, m_buttons, NB_BUTTONS, BUT_PLAY);
    SetToolIcon(m_buttons[BUT_PLAY], ICON_PLAYING);
}

// The show's playing flag must be down before this call, or UpdateToolBar returns early and the
// buttons stay locked.
void CProgramsWnd::StopPlaying()
{
    m_table->setEnabled(true);
    // UpdateToolBar does not handle New, so it is enabled here.
    m_buttons[BUT_NEW]->setEnabled(true);
    UpdateToolBar();
    SetToolIcon(m_buttons[BUT_PLAY], ICON_PLAY);
}

void CProgramsWnd::OnMenuTable(int, const QPoint& globalPos)
{
    CTableTools::PopUpColumns(this, m_columnActions, NB_COLUMNS, globalPos);
}

void CProgramsWnd::OnHideShowColumn()
{
    auto* action = qobject_cast<QAction*>(sender());
    // An unknown or null sender makes the search end at NB_COLUMNS, which the range check below
    // rejects.
    const int column = std::find(std::begin(m_columnActions), std::end(m_columnActions), action) - m_columnActions;
    if (column < 0 || column >= NB_COLUMNS)
        return;
    CTableTools::ToggleColumn(m_table, action, column, ColumnFlags());
    SetDefaultColumnsSize();
}

// An ignored key event goes on to the parent widget.
void CProgramsWnd::keyPressEvent(QKeyEvent* event)
{
    // The main window dispatches the keys.
    event->ignore();
}

} // namespace orbena
