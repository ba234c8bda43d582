// The scenes window's build, its rows, its tool strip and its column menu; the edits are
// in ScenesWndEdit.cpp.

#include "scenes/ScenesWnd.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QToolButton>

#include "devices/DmxThread.h"
#include "engine/Scene.h"
#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "mainwindow/OBToolBar.h"
#include "scenes/ScenesHeaderView.h"
#include "scenes/SceneRecordHost.h"
#include "scenes/ScenesHost.h"
#include "scenes/ScenesTableWnd.h"
#include "scenes/TableTools.h"
#include "scenes/ToolButton.h"
#include "widgets/RecordDmxDlg.h"
#include "widgets/SkinManager.h"

namespace orbena {

IScenesHost* pScenesHost = nullptr;

// The static sits inside the function so that it is built on first use, whatever order the
// initialisers of other files run in.
SScenesDialogs& ScenesDialogs()
{
    static SScenesDialogs dialogs;
    return dialogs;
}

namespace {

// Icon (32-pixel sheet), tool tip word and slot of each button, in creation order.
struct SButtonDef
{
    int icon;
    int word;
    void (CScenesWnd::*slot)();
};
// The entries must stay in the order of eButton: CreateButtons uses the array index as the button
// number, so a swapped pair would give each button the other's icon and slot.
const SButtonDef kButtons[CScenesWnd::NB_BUTTONS] = {
    {152, 39, &CScenesWnd::NewScene},     {153, 43, &CScenesWnd::DelScene},   {13, 51, &CScenesWnd::PlayScene},
    {16, 134, &CScenesWnd::RecScene},     {123, 53, &CScenesWnd::CutScene},   {4, 54, &CScenesWnd::CopyScene},
    {5, 55, &CScenesWnd::PasteScene},     {154, 602, &CScenesWnd::MergeScenes}, {160, 625, &CScenesWnd::ImportScenes},
    {189, 663, &CScenesWnd::EditAreas}};
// The strip shows Cut after Merge.
const int kStripOrder[CScenesWnd::NB_BUTTONS] = {
    CScenesWnd::BUT_NEW,   CScenesWnd::BUT_DELETE, CScenesWnd::BUT_PLAY,  CScenesWnd::BUT_RECORD,
    CScenesWnd::BUT_COPY,  CScenesWnd::BUT_PASTE,  CScenesWnd::BUT_MERGE, CScenesWnd::BUT_CUT,
    CScenesWnd::BUT_IMPORT, CScenesWnd::BUT_ZONES};
// The word number of each column's title. The -1 of COL_LIVE is not looked up, because ColumnTitle
// returns a literal for that column.
const int kHeaderWords[CScenesWnd::NB_COLUMNS] = {1, 5, 2, 96, 38, 302, -1};
// ICON_PLAY repeats the icon of the Play entry in kButtons, so StopPlaying gives the button back
// the look it was created with.
enum { ICON_PLAY = 13, ICON_PLAYING = 14 };

} // namespace

// The order of the steps matters: the actions and the tool strip must exist before SetUpColumns
// and the layout take them, and the table must exist before FitTitles and SetArea, which both use
// it.
CScenesWnd::CScenesWnd(CShow& show, int area, QWidget* parent) : QWidget(parent), m_show(show), m_area(area)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CScenesWndClass"));
    resize(391, 273);
    setBaseSize(400, 300);
    setWindowTitle(QStringLiteral("CScenesWnd"));
    setMinimumWidth(680);
    // Filled first, because ColumnFlags hands this array to the table helper further down.
    std::fill(std::begin(m_localColumns), std::end(m_localColumns), true);

    for (int i = 0; i < NB_COLUMNS; ++i) {
        m_columnActions[i] = new QAction(ColumnTitle(i), this);
        m_columnActions[i]->setCheckable(true);
        m_columnActions[i]->setChecked(true);
        connect(m_columnActions[i], &QAction::triggered, this, &CScenesWnd::OnHideShowColumn);
    }
    CreateButtons();

    connect(&m_fadeEditor, &CTimeBoxDelegate::timeChanged, this, &CScenesWnd::OnTimeFadeChanged);
    connect(&m_loopEditor, &CComboBoxDelegate::comboChanged, this, &CScenesWnd::OnComboLoopChanged);
    connect(&m_jumpEditor, &CComboBoxDelegate::comboChanged, this, &CScenesWnd::OnComboJumpChanged);

    m_table = new CScenesTableWnd(area, this);
    m_table->setItemDelegateForColumn(COL_FADE, &m_fadeEditor);
    m_table->setItemDelegateForColumn(COL_LOOPS, &m_loopEditor);
    m_table->setItemDelegateForColumn(COL_JUMP, &m_jumpEditor);
    CTableTools::SetUpColumns(m_table, m_columnActions, NB_COLUMNS, ColumnFlags());
    FitTitles();

    connect(static_cast<CScenesHeaderView*>(m_table->horizontalHeader()), &CScenesHeaderView::menuHeader, this,
            &CScenesWnd::OnMenuTable);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &CScenesWnd::OnSelChanged);
    connect(m_table, &QTableWidget::cellChanged, this, &CScenesWnd::OnCelChanged);
    connect(m_table, &QTableWidget::cellDoubleClicked, this, &CScenesWnd::OnCelDoubleClicked);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_table);
    layout->addWidget(m_toolBar);

    SetArea(area);
}

// Keeps the window, its table and the show's links on the same area: Scenes() reads the window's
// number, a drag records the table's, and the show reaches the window through its slot. The area
// must be a valid index of that slot array.
void CScenesWnd::SetArea(int area)
{
    m_area = area;
    m_table->SetArea(area);
    m_link.Install(m_show.links.lifetime, m_show.links.scenesWnds[area], static_cast<IScenesWnd*>(this));
}

CScenesWnd::~CScenesWnd()
{
    // The delegates are members: the table must not reach them while it goes.
    delete m_table;
    m_table = nullptr;
}

void CScenesWnd::CreateButtons()
{
    for (int i = 0; i < NB_BUTTONS; ++i) {
        QToolButton* button = CTableTools::MakeButton(kButtons[i].icon, kButtons[i].word);
        // Until the first UpdateToolBar only New and Import can be pressed, since the other
        // buttons depend on the state of the show.
        button->setEnabled(i == BUT_NEW || i == BUT_IMPORT);
        connect(button, &QToolButton::released, this, kButtons[i].slot);
        m_buttons[i] = button;
    }
    m_toolBar = new COBToolBar;
    for (int i : kStripOrder)
        m_toolBar->AddButton(m_buttons[i]);
}

void CScenesWnd::SetButtonIcon(int button, int icon)
{
    SetToolIcon(m_buttons[button], icon);
}

QString CScenesWnd::ColumnTitle(int column) const
{
    return column == COL_LIVE ? QStringLiteral("Live") : CTableTools::Title(kHeaderWords[column], column == COL_FADE);
}

// The cast is needed because the method is const yet hands out a writable pointer, through which a
// column can be toggled.
bool* CScenesWnd::ColumnFlags() const
{
    return CTableTools::ColumnFlags(false, const_cast<bool*>(m_localColumns));
}

void CScenesWnd::SetColumnWidths()
{
    // The set widths, widened where a language's title would not fit them.
    CTableTools::SetWidth(m_table, COL_NAME, WIDTH_NAME);
    CTableTools::SetWidth(m_table, COL_KEY, WIDTH_KEY);
    CTableTools::SetWidth(m_table, COL_LIVE, WIDTH_LIVE);
}

// Each of the four columns gets the largest of three widths: with a default of 100, a title hint
// of 120 and texts that need 90, it becomes 120. It has to run again whenever titles or rows
// change.
void CScenesWnd::FitTitles()
{
    QHeaderView* header = m_table->horizontalHeader();
    for (int column : {COL_FADE, COL_LOOPS, COL_JUMP, COL_LEN})
        m_table->setColumnWidth(column, std::max({header->defaultSectionSize(), header->sectionSizeHint(column),
                                                  m_table->ContentWidth(column)}));
    SetColumnWidths();
}

// Returns the show's own list, so a held reference sees scenes come and go. An area out of range
// yields a shared empty list instead, cleared on each call, so callers can use size() and
// indexOf() without a test of their own.
QList<CScene*>& CScenesWnd::Scenes() const
{
    static QList<CScene*> none;
    none.clear();
    return m_area >= 0 && m_area < m_show.areas.size() ? m_show.areas[m_area] : none;
}

// Gives -1 when the show's current scene is null or belongs to another area, so callers test the
// row before they act on it.
int CScenesWnd::CurrentRow() const
{
    return Scenes().indexOf(m_show.curScene);
}

void CScenesWnd::SetCell(int row, int column, const QString& text, bool editable)
{
    CTableTools::SetCell(m_table, row, column, text, editable);
}

// Fills all cells of a row that already exists. While m_busy is set, OnCelChanged ignores the new
// texts instead of taking them for edits by the user. The earlier value is restored rather than
// cleared, because UpdateShow keeps the flag set across all its rows.
void CScenesWnd::FillRow(int row, CScene* scene)
{
    const bool wasBusy = m_busy;
    m_busy = true;
    SetCell(row, COL_NAME, scene->name, true);
    SetCell(row, COL_FADE, scene->GetStrFade(), true);
    SetCell(row, COL_LOOPS, scene->GetStrLoop(), true);
    SetCell(row, COL_JUMP, scene->GetStrJump(), true);
    SetCell(row, COL_LEN, scene->GetStrLen(), false);
    SetCell(row, COL_KEY, scene->trigger.GetStrTrigger(), false);
    SetCell(row, COL_LIVE, QString(), false);
    // The row is kept for the callers that read it; the toggle finds its row from
    // where the box stands, so inserted rows above it change nothing.
    QCheckBox* check = CTableTools::SetCheckCell(m_table, row, COL_LIVE, scene->live, "liveindex");
    // Connected after the box has been made with the scene's state, so that filling a row does not
    // run OnCheckLive and mark the show modified.
    connect(check, &QCheckBox::stateChanged, this, &CScenesWnd::OnCheckLive);
    m_busy = wasBusy;
}

// A rebuild also changes the show: the final SelectRow runs OnSelChanged, which makes the selected
// row's scene the current one. A caller that must keep another scene current has to put it back,
// as UpdateLanguage does.
void CScenesWnd::UpdateShow(int row)
{
    m_busy = true;
    m_table->clearContents();
    const QList<CScene*>& scenes = Scenes();
    m_table->setRowCount(scenes.size());
    for (int i = 0; i < scenes.size(); ++i)
        FillRow(i, scenes.at(i));
    m_busy = false;
    FitTitles();
    SelectRow(row);
}

// The argument's type picks the overload: UpdateShow(1) selects row 1, while UpdateShow(true)
// keeps the current row. With no current cell currentRow() is -1, which the maximum turns into row
// 0.
void CScenesWnd::UpdateShow(bool keepSel)
{
    UpdateShow(keepSel ? std::max(0, m_table->currentRow()) : 0);
}

void CScenesWnd::UpdateLanguage()
{
    for (int i = 0; i < NB_COLUMNS; ++i)
        m_columnActions[i]->setText(ColumnTitle(i));
    CTableTools::Retitle(m_table, m_columnActions, NB_COLUMNS, m_buttons, NB_BUTTONS);
    FitTitles();
    // Every area's window follows a language change; the rows' texts are rebuilt, but
    // which scene is current stays where the user left it, in whichever area.
    CScene* current = m_show.curScene;
    UpdateShow(true);
    m_show.SetCurScene(current);
}

// The length is recomputed for the current scene even when it lies in another area; the cell is
// written only when this table has its row.
void CScenesWnd::UpdateSceneLen()
{
    CScene* scene = m_show.curScene;
    if (!scene)
        return;
    scene->UpdateLen();
    const int row = CurrentRow();
    // The row count is tested as well as the index, because the show receives a new scene before
    // AddScene inserts its row.
    if (row >= 0 && row < m_table->rowCount()) {
        const bool wasBusy = m_busy;
        m_busy = true;
        SetCell(row, COL_LEN, scene->GetStrLen(), false);
        m_busy = wasBusy;
    }
    UpdateToolBar();
}

// Carries the selection from the show to the table, the reverse of OnSelChanged. Signals are
// blocked because clearing the selection would otherwise run OnSelChanged, which would set the
// current scene to null just when it belongs to another area.
void CScenesWnd::UpdateCurScene()
{
    const int row = Scenes().indexOf(m_show.curScene);
    const bool wasBusy = m_busy;
    m_busy = true;
    const QSignalBlocker block(m_table);
    if (row >= 0 && row < m_table->rowCount())
        m_table->selectRow(row);
    else
        m_table->clearSelection();
    m_busy = wasBusy;
}

// Signals are blocked and OnSelChanged is called directly, so it runs exactly once, even when the
// row was already selected and Qt would report no change. It also runs for a row out of range,
// where the selection stays as it was.
void CScenesWnd::SelectRow(int row)
{
    if (row >= 0 && row < m_table->rowCount()) {
        const QSignalBlocker block(m_table);
        m_table->selectRow(row);
    }
    OnSelChanged();
}

// The top row of the first selected range decides the current scene; no selection, or a row beyond
// the list, makes it null. The scene is set first, because the steps window and the tool strip
// both work from the show's current scene.
void CScenesWnd::OnSelChanged()
{
    const QList<QTableWidgetSelectionRange> ranges = m_table->selectedRanges();
    const int row = ranges.isEmpty() ? -1 : ranges.first().topRow();
    const QList<CScene*>& scenes = Scenes();
    m_show.SetCurScene(row >= 0 && row < scenes.size() ? scenes.at(row) : nullptr);
    if (pScenesHost)
        pScenesHost->ShowSteps(m_area);
    UpdateToolBar();
}

void CScenesWnd::UpdateToolBar()
{
    // While the show plays, the buttons stay as StartPlaying locked them.
    if (m_show.playing)
        return;
    CScene* scene = m_show.curScene;
    const bool current = scene != nullptr;
    const bool editing = m_show.effectEditing;
    const int areas = std::min<int>(m_show.NbAreasInUse(), MAX_AREAS);
    m_buttons[BUT_NEW]->setEnabled(true);
    m_buttons[BUT_DELETE]->setEnabled(current);
    // The test of `current` comes first, so HasSomethingToPlay is not called on a null scene.
    m_buttons[BUT_PLAY]->setEnabled(current && scene->HasSomethingToPlay() && !editing);
    m_buttons[BUT_RECORD]->setEnabled(pScenesHost && pScenesHost->HasDmxInput() && !editing);
    m_buttons[BUT_COPY]->setEnabled(current);
    m_buttons[BUT_PASTE]->setEnabled(m_show.clipScene != nullptr);
    m_buttons[BUT_MERGE]->setEnabled(current);
    m_buttons[BUT_CUT]->setEnabled(current);
    m_buttons[BUT_IMPORT]->setEnabled(pScenesHost && pScenesHost->HasInterfaces());
    m_buttons[BUT_ZONES]->setEnabled(areas >= 2);
}

void CScenesWnd::EnablePlaying(bool enable)
{
    m_buttons[BUT_PLAY]->setEnabled(enable);
}

void CScenesWnd::StartPlaying()
{
    CTableTools::LockForPlaying(m_table, m_buttons, NB_BUTTONS, BUT_PLAY);
    SetButtonIcon(BUT_PLAY, ICON_PLAYING);
}

// The show's playing flag must already be down when this is called: otherwise UpdateToolBar
// returns at once and only New is enabled again.
void CScenesWnd::StopPlaying()
{
    m_table->setEnabled(true);
    m_buttons[BUT_NEW]->setEnabled(true);
    UpdateToolBar();
    SetButtonIcon(BUT_PLAY, ICON_PLAY);
}

void CScenesWnd::OnMenuTable(int, const QPoint& globalPos)
{
    CTableTools::PopUpColumns(this, m_columnActions, NB_COLUMNS, globalPos);
}

// The column is the position of the sending action in m_columnActions. For an unknown sender
// std::find returns the end, the difference is NB_COLUMNS, and the range test stops it there.
void CScenesWnd::OnHideShowColumn()
{
    auto* action = qobject_cast<QAction*>(sender());
    const int column = std::find(std::begin(m_columnActions), std::end(m_columnActions), action) - m_columnActions;
    if (column < 0 || column >= NB_COLUMNS)
        return;
    CTableTools::ToggleColumn(m_table, action, column, ColumnFlags());
    SetColumnWidths();
}

// RecScene sets and clears the dialog and its host together, so testing the dialog covers both.
// The time goes to the host first, since the dialog's update is given no value.
void CScenesWnd::ShowRecordingTime(int ms)
{
    if (!m_recordDlg)
        return;
    m_recordHost->SetRecordingTime(ms);
    m_recordDlg->UpdateCurrentTime();
}

void CScenesWnd::StopRecording()
{
    if (m_recordDlg)
        m_recordDlg->StopRecording();
}

void CScenesWnd::keyPressEvent(QKeyEvent* event)
{
    // The main window dispatches the keys.
    event->ignore();
}

} // namespace orbena
