/*
 * Builds the trigger-button editor: name, colour, binding and one scene table per page on the
 * left, mode, picture, size and summaries on the right, and the time or marker jump below. The
 * constructor creates the widgets from the show's pages and markers as they are then, but fills in
 * no button. SetTrigger does that afterwards, and calls UpdateLanguage for the remaining texts.
 * Tabs, m_tables and the show's pages are matched by index, and combo positions are stored in or
 * compared with the button's values, so the order in which things are added here matters to the
 * filling, the slots and OnOk.
 */
#include "editors/EditTriggerWnd.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "editors/EditSceneSkin.h"
#include "editors/EditTriggerIds.h"
#include "frame/OBTranslate.h"
#include "playback/ButtonGrid.h"
#include "show/Page.h"
#include "show/Show.h"
#include "show/TimeMarker.h"
#include "widgets/BrowseRow.h"
#include "widgets/ColorLabel.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/HMSMsTimeEdit.h"
#include "widgets/SkinManager.h"

using namespace EditTriggerIds;

namespace {

// The rows' 16-pixel pictures.
enum { ICON_NAME = 12, ICON_DEFAULT_COLOR = 13, ICON_TRIGGER = 110, ICON_MODE = 142, ICON_PICTURE = 76,
       ICON_DISPLAY = 86, ICON_SIZE = 87 };
// The schedule rows' 32-pixel pictures: dates, start, end, months, week days.
const int kTimeIcons[5] = {20, 13, 14, 110, 111};
enum { ICON52_HELP = 2 };
// The scene tabs have a fixed width, so the three columns have to share TABLE_WIDTH; SetHeader
// divides it.
enum { TABLE_WIDTH = 300, TIME_GROUP_WIDTH = 200, ROW_HEIGHT = 20, CHECK_COLUMN = 21, NAME_COLUMN = 160,
       MIN_NAME_COLUMN = 90 };

// Only the width is fixed, so an empty pixmap still holds its column and the texts beside it stay
// aligned.
QLabel* Picture(const QPixmap& pixmap, int size, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(pixmap);
    label->setFixedWidth(size);
    return label;
}

// A flat square picture button that acts on its press.
QPushButton* FlatButton(const QPixmap& picture, int size, int iconSize, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setFlat(true);
    button->setFixedSize(size, size);
    button->setIconSize(QSize(iconSize, iconSize));
    button->setIcon(QIcon(picture));
    // In a dialog an auto-default button can take the Return key, which here is meant for OnOk.
    button->setAutoDefault(false);
    return button;
}

QPixmap Icon32(int index)
{
    // Without a skin manager, or with an index beyond its list, the result is an empty pixmap and
    // the row merely lacks its picture.
    return pSkinManager ? pSkinManager->m_listIcons32.value(index) : QPixmap();
}

// The header words again. The names column gives up width when the start/stop title would
// not fit in what the fixed-width tabs leave it, and a title too long even then takes two lines.
void SetHeader(QTableWidget* table)
{
    const QString play = GetOBWord(WORD_PLAY);
    const QString stop = GetOBWord(WORD_STOP);
    QString title = play + QStringLiteral(" / ") + stop;
    const QFontMetrics metrics = table->horizontalHeader()->fontMetrics();
    // With a frame 1 pixel wide, 300 - 2 - 8 - 21 leaves 269 for the names and the start/stop
    // title.
    const int room = TABLE_WIDTH - 2 * table->frameWidth() - 8 - CHECK_COLUMN;
    int needed = metrics.horizontalAdvance(title) + 16;
    // With a room of 269, a title needing 200 would leave the names 69, under the minimum of 90,
    // so it is split and only its wider line counts.
    if (room - needed < MIN_NAME_COLUMN) {
        title = play + QStringLiteral(" /\n") + stop;
        needed = std::max(metrics.horizontalAdvance(play + QStringLiteral(" /")), metrics.horizontalAdvance(stop)) + 16;
    }
    table->setHorizontalHeaderLabels({QString(), GetOBWord(WORD_SCENES), title});
    // Again with 269: a title needing 150 gives the names 119, and one needing 100 would give 169,
    // which is capped at 160. The last column stretches over what is left, so it gets no width of
    // its own. The casts are there because qBound wants its three arguments in one type.
    table->setColumnWidth(COLUMN_NAME, qBound(int(MIN_NAME_COLUMN), room - needed, int(NAME_COLUMN)));
}

}

// The tabs and the marker combo are filled once, here. A page or marker added to the show later
// does not appear in a window already built.
CEditTriggerWnd::CEditTriggerWnd(CShow& show, QWidget* parent) : CEditTriggerWndBase(parent), m_show(show)
{
    auto* grids = new QHBoxLayout;
    grids->setSpacing(6);
    auto* left = new QGridLayout;
    left->setSpacing(6);
    BuildLeftGrid(left);
    auto* right = new QGridLayout;
    right->setSpacing(6);
    BuildRightGrid(right);
    grids->addLayout(left);
    // Extra width goes to the right grid, as the scene tabs on the left have a fixed width.
    grids->addLayout(right, 1);

    CCustomButtonBox* buttons = CreateDialogButtonBox(true, true, false);
    pOkBtn = buttons->m_pOk;
    pCancelBtn = buttons->m_pCancel;
    // Connected to pressed, like the other buttons of this window, so the action runs when the
    // mouse button goes down and not on release.
    connect(pOkBtn, &QPushButton::pressed, this, &CEditTriggerWnd::OnOk);
    connect(pCancelBtn, &QPushButton::pressed, this, &CEditTriggerWnd::OnCancel);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(4, 0, 0, 4);
    buttonRow->addWidget(buttons);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->setSpacing(6);
    // The grids take the spare height; the Go group and the buttons keep theirs.
    outer->addLayout(grids, 1);
    outer->addWidget(BuildGoGroup());
    outer->addLayout(buttonRow);
}

// Puts one row into a grid: picture, label, then either a widget or a layout. `fields` is used
// only when `field` is null, so a caller passes one of them and null for the other.
void CEditTriggerWnd::AddRow(QGridLayout* grid, int row, int icon, QWidget* label, QWidget* field, QLayout* fields)
{
    // The second skin has no picture column, so label and field move from columns 1 and 2 to 0 and
    // 1. Code that places things in these grids itself has to allow for the same shift.
    const bool icons = !EditSceneSkin::IsSkin2();
    const int column = icons ? 1 : 0;
    if (icons)
        grid->addWidget(Picture(EditSceneSkin::Icon16(icon), 16, this), row, 0);
    grid->addWidget(label, row, column);
    if (field)
        grid->addWidget(field, row, column + 1);
    else
        grid->addLayout(fields, row, column + 1);
}

void CEditTriggerWnd::BuildLeftGrid(QGridLayout* grid)
{
    pNameLabel = new QLabel(this);
    pNameEdit = new QLineEdit(this);
    pColorLabel = new CColorLabel(Qt::white, this);
    pColorLabel->setFixedSize(24, 20);
    connect(pColorLabel, &CColorLabel::pressed, this, &CEditTriggerWnd::OnColor);
    pDefaultColorBtn = FlatButton(EditSceneSkin::Icon16(ICON_DEFAULT_COLOR), 20, 16, this);
    connect(pDefaultColorBtn, &QPushButton::pressed, this, &CEditTriggerWnd::OnDefaultColor);
    auto* name = new QHBoxLayout;
    name->setSpacing(4);
    name->addWidget(pNameEdit);
    name->addWidget(pColorLabel);
    name->addWidget(pDefaultColorBtn);
    AddRow(grid, 0, ICON_NAME, pNameLabel, nullptr, name);

    pTriggerLabel = new QLabel(this);
    pTriggerBtn = new QPushButton(QStringLiteral("..."), this);
    pTriggerBtn->setAutoDefault(false);
    connect(pTriggerBtn, &QPushButton::pressed, this, &CEditTriggerWnd::OnTriggers);
    AddRow(grid, 1, ICON_TRIGGER, pTriggerLabel, pTriggerBtn, nullptr);

    // Spans the full row that AddRow lays out: label and field, plus the picture column where the
    // skin has one.
    const int columns = EditSceneSkin::IsSkin2() ? 2 : 3;
    pCurrentTabCheck = new QCheckBox(this);
    grid->addWidget(pCurrentTabCheck, 2, 0, 1, columns);

    pSceneTabs = new QTabWidget(this);
    pSceneTabs->setFixedWidth(TABLE_WIDTH);
    pSceneTabs->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // The tabs follow the order of the show's pages, and NewSceneTable appends to m_tables in the
    // same order. CurrentPage and FillSceneTables rely on this to get from a tab to its page.
    for (const CPage* page : qAsConst(m_show.pages))
        pSceneTabs->addTab(NewSceneTable(page->name), page->name);
    grid->addWidget(pSceneTabs, 3, 0, 1, columns);
    // The scene tabs get the height left over by the rows above.
    grid->setRowStretch(3, 1);
}

void CEditTriggerWnd::BuildRightGrid(QGridLayout* grid)
{
    pModeLabel = new QLabel(this);
    pModeCombo = new QComboBox(this);
    // The position in this combo is the button's mode, set by SetTrigger and stored by OnOk.
    // Reordering the items would change what existing buttons do.
    pModeCombo->addItems({QStringLiteral("Start / Stop"), QStringLiteral("On / Off"), GetOBWord(WORD_AUTO_RELEASE)});
    pReleaseAllCheck = new QCheckBox(GetOBWord(WORD_RELEASE_ALL), this);
    pHelpBtn = FlatButton(pSkinManager ? pSkinManager->m_listIcons52.value(ICON52_HELP) : QPixmap(), 24, 24, this);
    connect(pHelpBtn, &QPushButton::pressed, this, &CEditTriggerWnd::OnHelp);
    auto* mode = new QHBoxLayout;
    mode->setSpacing(10);
    mode->addWidget(pModeCombo);
    mode->addWidget(pReleaseAllCheck);
    mode->addWidget(pHelpBtn);
    mode->addStretch();
    AddRow(grid, 0, ICON_MODE, pModeLabel, nullptr, mode);

    pDefaultPicCheck = new QCheckBox(GetOBWord(WORD_DEFAULT_PICTURE), this);
    connect(pDefaultPicCheck, &QCheckBox::stateChanged, this, &CEditTriggerWnd::OnCheckDefaultButPic);
    // Sets pBrowseBtn and pPicturePath, so the connection to the browse button has to come after
    // it.
    QHBoxLayout* picture = NewBrowseRow(pBrowseBtn, pPicturePath, QString(), this);
    connect(pBrowseBtn, &QPushButton::pressed, this, &CEditTriggerWnd::OnBrowseButtonPic);
    AddRow(grid, 1, ICON_PICTURE, pDefaultPicCheck, nullptr, picture);

    pDisplayInfoCheck = new QCheckBox(this);
    pSizeLabel = new QLabel(this);
    // Item 7, for example, reads 2x3: 7 / 5 + 1 is 2 wide and 7 % 5 + 1 is 3 high. OnOk uses the
    // same position to look up the stored size.
    pSizeCombo = new QComboBox(this);
    // Item i is a button (i / 5 + 1) cells wide and (i % 5 + 1) high: size LUT_ButSizes[i].
    for (int i = 0; i < BUTTON_SIZE_COUNT; ++i)
        pSizeCombo->addItem(QStringLiteral("%1x%2").arg(i / 5 + 1).arg(i % 5 + 1));
    auto* size = new QHBoxLayout;
    size->setSpacing(6);
    if (!EditSceneSkin::IsSkin2())
        size->addWidget(Picture(EditSceneSkin::Icon16(ICON_SIZE), 16, this));
    size->addWidget(pSizeLabel);
    size->addWidget(pSizeCombo, 1);
    AddRow(grid, 2, ICON_DISPLAY, pDisplayInfoCheck, nullptr, size);

    pScenesGroup = new QGroupBox(this);
    auto* scenes = new QVBoxLayout(pScenesGroup);
    scenes->setContentsMargins(10, 10, 10, 10);
    pScenesSummary = new QLabel(pScenesGroup);
    pScenesSummary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pScenesSummary->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    scenes->addWidget(pScenesSummary);

    // The column AddRow gives to fields. The schedule group spans the columns before it, two with
    // pictures and one without, and the scene summary stands under the fields.
    const int fieldColumn = EditSceneSkin::IsSkin2() ? 1 : 2;
    grid->addWidget(BuildTimeGroup(), 3, 0, 1, fieldColumn);
    grid->addWidget(pScenesGroup, 3, fieldColumn);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(fieldColumn, 1);
}

// The five rows are kept by index in pTimePictures and pTimeTexts, which UpdateTimeSummary hands
// over whole. Their order has to match kTimeIcons and what the summary writes into each.
QGroupBox* CEditTriggerWnd::BuildTimeGroup()
{
    pTimeGroup = new QGroupBox(this);
    pTimeGroup->setFixedWidth(TIME_GROUP_WIDTH);
    auto* rows = new QVBoxLayout(pTimeGroup);
    rows->setContentsMargins(10, 10, 10, 10);
    rows->setSpacing(0);
    for (int i = 0; i < 5; ++i) {
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        pTimePictures[i] = Picture(Icon32(kTimeIcons[i]), 32, pTimeGroup);
        // The height is fixed too, so a row keeps its place even when its picture is empty.
        pTimePictures[i]->setFixedHeight(32);
        // The group keeps its width: a long list of months or days wraps instead of being cut.
        pTimeTexts[i] = new QLabel(pTimeGroup);
        pTimeTexts[i]->setWordWrap(true);
        row->addWidget(pTimePictures[i]);
        row->addWidget(pTimeTexts[i], 1);
        rows->addLayout(row);
    }
    // Spare height gathers at the bottom instead of spreading the rows apart.
    rows->addStretch();
    return pTimeGroup;
}

QGroupBox* CEditTriggerWnd::BuildGoGroup()
{
    pGoGroup = new QGroupBox(QStringLiteral("Go"), this);
    auto* row = new QHBoxLayout(pGoGroup);
    row->setContentsMargins(6, 6, 6, 6);
    row->setSpacing(6);
    pGoCheck = new QCheckBox(pGoGroup);
    connect(pGoCheck, &QCheckBox::stateChanged, this, &CEditTriggerWnd::OnCheckGo);
    pGoTimeEdit = new CHMSMsTimeEdit(pGoGroup);
    pMarkerCheck = new QCheckBox(pGoGroup);
    connect(pMarkerCheck, &QCheckBox::stateChanged, this, &CEditTriggerWnd::OnCheckMarker);
    pMarkerCombo = new QComboBox(pGoGroup);
    pMarkerCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The blank item stands for no marker. It shifts the rest by one: marker 0 is item 1, which is
    // why SelectButtonMarker adds one and OnOk takes it off.
    pMarkerCombo->addItem(QString());
    for (const CTimeMarker* marker : Markers())
        pMarkerCombo->addItem(marker->GetDescription());
    row->addWidget(pGoCheck);
    row->addWidget(pGoTimeEdit);
    row->addSpacing(14);
    row->addWidget(pMarkerCheck);
    row->addWidget(pMarkerCombo, 1);
    return pGoGroup;
}

// Besides returning the table it appends it to m_tables, so it must be called once per page and in
// page order. The rows come later, from FillSceneTables.
QTableWidget* CEditTriggerWnd::NewSceneTable(const QString& pageName)
{
    auto* table = new QTableWidget(0, 3, this);
    table->setObjectName(pageName);
    table->setAlternatingRowColors(true);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Row numbers would take the width the start/stop column needs in the fixed-width tabs.
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(ROW_HEIGHT);
    // The minimum is lowered along with the default, since a style's larger minimum could
    // otherwise keep the rows taller.
    table->verticalHeader()->setMinimumSectionSize(ROW_HEIGHT);
    QHeaderView* header = table->horizontalHeader();
    // Has to come before the check column is set: the header doesn't let a section go below its
    // minimum, and the style's own may exceed 21.
    header->setMinimumSectionSize(CHECK_COLUMN);
    header->setHighlightSections(false);
    header->setStretchLastSection(true);
    table->setColumnWidth(COLUMN_CHECK, CHECK_COLUMN);
    // Comes after the header settings because it sizes the names column; the stretched last column
    // then takes the rest.
    SetHeader(table);
    m_tables.append(table);
    return table;
}

// Also run at the end of SetTrigger, which gives the labels built without text their first words.
void CEditTriggerWnd::UpdateLanguage()
{
    pNameLabel->setText(GetOBWord(WORD_NAME) + QStringLiteral(" :"));
    pSizeLabel->setText(GetOBWord(WORD_SIZE) + QStringLiteral(" :"));
    pTriggerLabel->setText(GetOBWord(WORD_TRIGGERS) + QStringLiteral(" :"));
    pModeLabel->setText(GetOBWord(WORD_MODE) + QStringLiteral(" :"));
    pCurrentTabCheck->setText(GetOBWord(WORD_CURRENT_TAB));
    pDisplayInfoCheck->setText(GetOBWord(WORD_DISPLAY_INFO));
    pGoCheck->setText(GetOBWord(WORD_TIME) + QStringLiteral(" :"));
    pMarkerCheck->setText(GetOBWord(WORD_MARKER) + QStringLiteral(" :"));
    pScenesGroup->setTitle(GetOBWord(WORD_SCENES));
    pTimeGroup->setTitle(GetOBWord(WORD_TIME));
    pGoGroup->setTitle(QStringLiteral("Go"));
    // The words differ in length between languages, so SetHeader works out the names column again
    // along with the titles.
    for (QTableWidget* table : qAsConst(m_tables))
        SetHeader(table);
}

// The markers the time line shows at this moment, or an empty list without a time line window. The
// list is asked for anew on each call, so an index into it holds only as long as the markers don't
// change.
QList<CTimeMarker*> CEditTriggerWnd::Markers() const
{
    return m_show.links.timeLineWnd ? m_show.links.timeLineWnd->GetMarkers() : QList<CTimeMarker*>();
}
