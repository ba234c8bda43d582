/*
 * Builds the stand-alone window and wires its parts together: the device list and two scene tables
 * on the left, settings, triggers and memory controls on the right. The constructor makes the
 * panes first, then one of two layout builders arranges them, chosen by the branding.
 * UpdateLanguage comes after that, because it fills in the texts and fits the widths to them;
 * ExtraWidth reports the resulting growth to whoever sizes the window. Mode, current scene and
 * device manager are shared with other code through globals.
 */
#include "standalone/StandAloneWnd.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

#include "devices/DeviceManager.h"
#include "devices/SaModel.h"
#include "devices/SaShow.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "standalone/SaDeviceAreasTab.h"
#include "standalone/SaDeviceClockTab.h"
#include "standalone/SaDeviceConfigTab.h"
#include "standalone/SaDeviceMSTab.h"
#include "standalone/SaDeviceOptionsTab.h"
#include "standalone/SaDeviceTriggersTab.h"
#include "standalone/SaDeviceList.h"
#include "standalone/SaPictures.h"
#include "standalone/SaSceneDelegate.h"
#include "standalone/SaTableWnd.h"
#include "standalone/SaTimeLine.h"
#include "standalone/SaTriggersWnd.h"
#include "standalone/TimeTriggersWnd.h"
#include "widgets/OBHelpers.h"
#include "standalone/SaButtons.h"
#include "widgets/OBItemDelegate.h"
#include "widgets/TitleWnd.h"

namespace {

// Both the narrowest left column and the baseline from which ExtraWidth measures its growth.
constexpr int LeftWidth = 510;
// With the 240 pixels of the trigger pane and a gap of 6 this makes 720, the width of the tab area
// above.
constexpr int kTimeTriggersWidth = 474;
// The tab area as the window was drawn for; larger where the words or the font need it.
constexpr int kTabsWidth = 720;
constexpr int kTabsHeight = 200;
// The branding that sells the interfaces without their full stand-alone offer.
constexpr int ReducedBranding = 20;

// Words of the tool-bar actions, in their order.
constexpr int kActionWords[] = {613, 49, 50, 614, 615, 616, 617};
// In the order of the left column: device list, scene table, memory table.
constexpr int kTitleWords[] = {308, 309, 310};
constexpr int kColumnWords[] = {1, 38, 149, 209, 623};

// Stacks the widgets from top to bottom without gaps. The layout reparents them to the new pane,
// so they are deleted with the pane.
QWidget* Column(QWidget* parent, std::initializer_list<QWidget*> widgets)
{
    auto* pane = new QWidget(parent);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QWidget* w : widgets)
        layout->addWidget(w);
    return pane;
}

} // namespace

CStandAloneWnd::CStandAloneWnd(CDeviceManager* manager, QWidget* parent) : QWidget(parent)
{
    // 1-3. The model starts over for this window; the default configuration is what a new
    // interface of the biggest family would get.
    m_delegates.append(new COBItemDelegate(this));
    // Set before the panes are made, so their constructors can already read it; the layout choice
    // further down depends on it too.
    g_bFullSaDisplay = _OEM_TYPE_ != ReducedBranding;
    // A null manager leaves the global one in place.
    if (manager)
        pDeviceManager = manager;
    g_defaultSaConfig.nLayout = 3;
    g_defaultSaConfig.nChannelIndex = 15;
    g_defaultSaConfig.iUniverseA = 0;
    g_defaultSaConfig.iUniverseB = 1;

    // 4. One step of levels per show universe for the writers.
    const int universes = pSaShow ? pSaShow->GetSaNbUniverses() : 0;
    // Each buffer holds the 512 channels of one DMX universe, zeroed. Without a show, or with a
    // negative count, no buffer is made.
    m_stepBuffers.assign(size_t(std::max(0, universes)), std::vector<unsigned char>(512, 0));
    // The pointers lead into the inner vectors' storage, so resizing a buffer or assigning
    // m_stepBuffers again would leave them dangling. Both lists have to be rebuilt together.
    for (std::vector<unsigned char>& buffer : m_stepBuffers)
        m_stepBufferPointers.push_back(buffer.data());

    // 5-7. Titles, actions, the list and the tables.
    for (int i = 0; i < 3; ++i) {
        m_titles[i] = new CTitleWnd(GetOBWord(kTitleWords[i]), this);
        m_titles[i]->setFixedWidth(LeftWidth);
    }
    // The tool bar takes its buttons from m_actions, so the actions have to exist first.
    CreateActions();
    CreateToolBar();
    m_deviceList = new CSaDeviceList(this);
    m_deviceList->setItemDelegate(m_delegates.first());
    m_sceneTable = new CSaTableWnd(false, this);
    m_memoryTable = new CSaTableWnd(true, this);
    for (CSaTableWnd* table : {m_sceneTable, m_memoryTable}) {
        // One delegate serves columns 0, 1 and, where there is one, 4 of the same table. Qt views
        // do not own their delegates, so the window is given as the parent that deletes them.
        auto* color = new CSaSceneDelegate(table->memoryTable, CSaSceneDelegate::CELL_COLOR, this);
        table->setItemDelegateForColumn(0, color);
        table->setItemDelegateForColumn(1, color);
        if (table->columnCount() > 4)
            table->setItemDelegateForColumn(4, color);
        table->setItemDelegateForColumn(2, new CSaSceneDelegate(table->memoryTable, CSaSceneDelegate::CELL_PROPERTIES, this));
        table->setItemDelegateForColumn(3, new CSaSceneDelegate(table->memoryTable, CSaSceneDelegate::CELL_TRIGGERS, this));
    }
    for (QWidget* w : std::initializer_list<QWidget*>{m_deviceList, m_sceneTable, m_memoryTable, toolBar})
        w->setFixedWidth(LeftWidth);
    SetTableTitles(m_sceneTable);
    SetTableTitles(m_memoryTable);

    // 8. The left side: devices, the other scenes, the memory scenes.
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setHandleWidth(6);
    QWidget* devices = Column(splitter, {m_titles[0], m_deviceList});
    // The fixed height keeps the device pane out of the splitter's sharing: dragging moves space
    // between the two tables only.
    devices->setFixedHeight(140);
    splitter->addWidget(devices);
    splitter->addWidget(Column(splitter, {m_titles[1], m_sceneTable}));
    splitter->addWidget(Column(splitter, {toolBar, m_titles[2], m_memoryTable}));

    // 9. Panes, gauge and buttons.
    configTab = new CSaDeviceConfigTab(this);
    clockTab = new CSaDeviceClockTab(this, this);
    optionsTab = new CSaDeviceOptionsTab(this, this);
    msTab = new CSaDeviceMSTab(this, this);
    contactsTab = new CSaDeviceTriggersTab(this, this);
    // The areas page exists only for a show in area mode, so code that uses areasTab has to test
    // it first.
    if (pSaShow && pSaShow->GetSaAreaMode())
        areasTab = new CSaDeviceAreasTab(this);
    m_buttons = new CSaButtons(this);
    // The count passed is at least 1: area mode with 0 areas still gives 1, and outside area mode
    // it is 1 regardless of the areas.
    calendar = new CSaTimeLine(pSaShow && pSaShow->GetSaAreaMode() ? std::max(GetSaNbAreas(), 1) : 1, this);
    triggersPane = new CSaTriggersWnd(this, this);
    timeTriggersPane = new CTimeTriggersWnd(this, this);
    memoryBar = new QProgressBar(this);
    memoryBar->setRange(0, 100);
    memoryBar->setValue(0);
    m_updateConfigButton = new QPushButton(SaIcon(SA_ICON32_REFRESH), QString(), this);
    saveMemoryButton = new QPushButton(SaSkinIcon(32, 16), QString(), this);
    sdCardButton = new QPushButton(SaSkinIcon(32, 13), QString(), this);
    m_saModeButton = new QPushButton(this);
    resetButton = new QPushButton(SaIcon(SA_ICON32_CANCEL), QString(), this);
    for (QPushButton* b : {m_updateConfigButton, saveMemoryButton, sdCardButton})
        b->setIconSize(QSize(64, 32));
    resetButton->setIconSize(QSize(24, 24));

    if (g_bFullSaDisplay)
        BuildFullLayout(splitter);
    else
        BuildReducedLayout(splitter);

    // 12. Connections.
    connect(m_deviceList, &QListWidget::itemSelectionChanged, this, &CStandAloneWnd::OnDeviceChanged);
    connect(m_sceneTable, &QTableWidget::itemSelectionChanged, this, &CStandAloneWnd::OnSelSceneChanged);
    connect(m_memoryTable, &QTableWidget::itemSelectionChanged, this, &CStandAloneWnd::OnSelMemoryChanged);
    // A press on the row that is already selected changes no selection, so itemSelectionChanged
    // stays silent; itemPressed reports that click as well.
    connect(m_memoryTable, &QTableWidget::itemPressed, this, &CStandAloneWnd::OnSelMemoryClicked);
    connect(configTab, &CSaDeviceConfigTab::updateMemory, this, &CStandAloneWnd::UpdateMemorySize);
    // The two pages are connected crosswise: a change on configTab runs UpdateOptionsDeviceConfig,
    // one on optionsTab runs UpdateConfigDeviceConfig.
    connect(configTab, &CSaDeviceConfigTab::configChanged, this, &CStandAloneWnd::UpdateOptionsDeviceConfig);
    connect(configTab, &CSaDeviceConfigTab::disableSaConfig, this, &CStandAloneWnd::DisableSaConfig);
    connect(optionsTab, &CSaDeviceOptionsTab::configChanged, this, &CStandAloneWnd::UpdateConfigDeviceConfig);
    // The pressed signal fires as the mouse button goes down, so these slots start before the
    // release and cannot be called off by dragging away from the button.
    connect(m_updateConfigButton, &QPushButton::pressed, this, &CStandAloneWnd::WriteSaParams);
    connect(saveMemoryButton, &QPushButton::pressed, this, &CStandAloneWnd::WriteSaMemory);
    connect(sdCardButton, &QPushButton::pressed, this, &CStandAloneWnd::WriteSaFile);
    connect(resetButton, &QPushButton::pressed, this, &CStandAloneWnd::ResetSaMemory);
    connect(m_saModeButton, &QPushButton::pressed, this, &CStandAloneWnd::SwitchSaMode);

    // The tabs and push buttons were made without text and get it here. The call touches both
    // tables and the panes, so it cannot move ahead of their creation.
    UpdateLanguage();
    // 13.
    g_bLocked = false;
}

CStandAloneWnd::~CStandAloneWnd() = default;

// The icons, the handlers and kActionWords run in parallel: index 3 joins skin picture 43,
// OnAllScenesDown and word 614. A new action needs an entry at the same place in all three, and
// the loop's limit of 7 has to follow.
void CStandAloneWnd::CreateActions()
{
    const QIcon icons[] = {SaIcon(SA_ICON16_REMOVE),  SaIcon(SA_ICON16_UP),   SaIcon(SA_ICON16_DOWN),
                           SaSkinIcon(16, 43),        SaSkinIcon(16, 115),    SaSkinIcon(16, 116),
                           SaSkinIcon(16, 114)};
    using Handler = void (CStandAloneWnd::*)();
    const Handler handlers[] = {&CStandAloneWnd::OnClearMemory,     &CStandAloneWnd::OnSceneUp,
                                         &CStandAloneWnd::OnSceneDown,       &CStandAloneWnd::OnAllScenesDown,
                                         &CStandAloneWnd::OnPatchAllButtons, &CStandAloneWnd::OnPatchAllRemotes,
                                         &CStandAloneWnd::OnPatchAllContacts};
    for (int i = 0; i < 7; ++i) {
        auto* action = new QAction(icons[i], GetOBWord(kActionWords[i]), this);
        connect(action, &QAction::triggered, this, handlers[i]);
        m_actions.append(action);
    }
}

void CStandAloneWnd::CreateToolBar()
{
    toolBar = new QToolBar(this);
    toolBar->setIconSize(QSize(16, 16));
    toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolBar->addActions(m_actions);
}

void CStandAloneWnd::BuildFullLayout(QWidget* left)
{
    m_tabs = new QTabWidget(this);
    m_tabs->setFixedSize(kTabsWidth, kTabsHeight);
    // Every page stays one click away where the translated titles are long.
    m_tabs->setUsesScrollButtons(false);
    m_tabs->setElideMode(Qt::ElideRight);
    // UpdateLanguage names the pages by index, so this order has to match its word list. The
    // optional areas page comes last, where its absence shifts no other title.
    m_tabs->addTab(configTab, QString());
    m_tabs->addTab(clockTab, QString());
    m_tabs->addTab(optionsTab, QString());
    m_tabs->addTab(msTab, QString());
    m_tabs->addTab(contactsTab, QString());
    if (areasTab)
        m_tabs->addTab(areasTab, QString());
    triggersPane->setFixedWidth(240);
    timeTriggersPane->setFixedWidth(kTimeTriggersWidth);
    triggersPane->setMinimumHeight(220);
    timeTriggersPane->setMinimumHeight(220);
    for (QPushButton* b : {m_updateConfigButton, saveMemoryButton, sdCardButton, m_saModeButton})
        b->setFixedSize(223, 32);
    resetButton->setFixedSize(32, 32);
    // The bar spans the three columns beside the mode button: 223 + 223 + 32 and two gaps of 6
    // need 490 pixels.
    memoryBar->setFixedSize(491, 32);

    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    right->addWidget(m_tabs);
    right->addWidget(m_buttons);
    auto* panes = new QHBoxLayout;
    panes->addWidget(triggersPane);
    panes->addWidget(timeTriggersPane);
    right->addLayout(panes);
    auto* grid = new QGridLayout;
    grid->addWidget(m_updateConfigButton, 0, 0);
    grid->addWidget(saveMemoryButton, 0, 1);
    grid->addWidget(sdCardButton, 0, 2);
    grid->addWidget(resetButton, 0, 3);
    grid->addWidget(m_saModeButton, 1, 0);
    grid->addWidget(memoryBar, 1, 1, 1, 3);
    right->addLayout(grid);
    // Spare height collects below the buttons instead of spreading the rows apart.
    right->addStretch();

    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    top->addWidget(left);
    top->addLayout(right);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->addLayout(top);
    // Added to the outer layout and not to a column, the calendar runs below both of them over the
    // whole window width.
    calendar->setMinimumHeight(180);
    outer->addWidget(calendar);
}

// Makes no tab widget: the pages kept here stand directly in the column. UpdateLanguage and
// ExtraWidth therefore take a null m_tabs as the sign of this layout.
void CStandAloneWnd::BuildReducedLayout(QWidget* left)
{
    // These children of the window enter no layout here. Left visible, they would appear at its
    // top left corner, over the other parts.
    for (QWidget* hidden : std::initializer_list<QWidget*>{clockTab, msTab, contactsTab, m_buttons,
                                                           timeTriggersPane, sdCardButton, calendar})
        hidden->hide();
    if (areasTab)
        areasTab->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{configTab, optionsTab, triggersPane})
        w->setFixedWidth(400);
    configTab->setMinimumHeight(120);
    optionsTab->setMinimumHeight(120);
    triggersPane->setMinimumHeight(120);
    resetButton->setFixedSize(32, 32);
    // 362, a gap of 6 and the 32 pixels of the reset button make the 400 of the rows around them.
    saveMemoryButton->setFixedSize(362, 32);
    for (QWidget* w : std::initializer_list<QWidget*>{m_updateConfigButton, m_saModeButton, memoryBar})
        w->setFixedSize(400, 32);

    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    right->addWidget(configTab);
    right->addWidget(optionsTab);
    right->addWidget(triggersPane);
    right->addWidget(m_updateConfigButton);
    auto* row = new QHBoxLayout;
    row->addWidget(saveMemoryButton);
    row->addWidget(resetButton);
    right->addLayout(row);
    right->addWidget(memoryBar);
    right->addWidget(m_saModeButton);
    right->addStretch();
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->addWidget(left);
    outer->addLayout(right);
    outer->addStretch();
}

void CStandAloneWnd::SetTableTitles(CSaTableWnd* table)
{
    QStringList titles;
    for (int word : kColumnWords)
        titles << GetOBWord(word);
    table->SetTitles(titles);
}

// Sets the texts and then fits the sizes to them, since the size hints depend on the words. It can
// run repeatedly: each width is worked out again from its constant, so a shorter language also
// narrows the window's parts.
void CStandAloneWnd::UpdateLanguage()
{
    if (m_tabs) {
        // One word for each page in the order of addTab. The loop follows the pages present, so
        // without the areas page word 663 is not used.
        const int words[] = {261, 289, 146, 191, 209, 663};
        for (int i = 0; i < m_tabs->count(); ++i)
            m_tabs->setTabText(i, GetOBWord(words[i]));
    }
    clockTab->UpdateLanguage();
    triggersPane->UpdateLanguage();
    timeTriggersPane->UpdateLanguage();
    // The pane's width holds its rows in English; longer words (the start and stop boxes, the
    // week days) widen it rather than cut.
    if (m_tabs)
        timeTriggersPane->setFixedWidth(qMax(kTimeTriggersWidth, timeTriggersPane->minimumSizeHint().width()));
    calendar->UpdateLanguage();
    configTab->UpdateLanguage();
    optionsTab->UpdateLanguage();
    msTab->UpdateLanguage();
    contactsTab->UpdateLanguage();
    m_buttons->UpdateLanguage();
    // Fixed sizes beside 64-pixel pictures: a long word takes a smaller font or two lines.
    SetFittedButtonText(m_updateConfigButton, GetOBWord(630));
    SetFittedButtonText(saveMemoryButton, GetOBWord(258));
    SetFittedButtonText(sdCardButton, QStringLiteral("    ") + GetOBWord(650));
    // A change of language switches no mode, so the delay is left out.
    UpdateModeButtonText(false);
    resetButton->setToolTip(GetOBWord(628));
    // The pages' words at a larger desktop font or in a longer language would be squeezed in
    // the tab area drawn for English: the area grows to what its pages need.
    if (m_tabs)
        m_tabs->setFixedSize(QSize(qMax(kTabsWidth, m_tabs->tabBar()->sizeHint().width()), kTabsHeight)
                                 .expandedTo(m_tabs->minimumSizeHint()));
    // The title is a plain member, so the widget does not notice the new text and has to be told
    // to repaint.
    for (int i = 0; i < 3; ++i) {
        m_titles[i]->m_strTitle = GetOBWord(kTitleWords[i]);
        m_titles[i]->update();
    }
    // The left column is as wide as the tables' titles need at the font and in the language.
    SetTableTitles(m_sceneTable);
    SetTableTitles(m_memoryTable);
    // Measured after the titles are set. Table titles needing 540 and 525 pixels give 540 to the
    // whole column; below 510 it stays at 510.
    m_leftWidth = qMax(LeftWidth, qMax(m_sceneTable->TitlesWidth(), m_memoryTable->TitlesWidth()));
    for (QWidget* w : std::initializer_list<QWidget*>{m_titles[0], m_titles[1], m_titles[2], m_deviceList, m_sceneTable,
                                                      m_memoryTable, toolBar})
        w->setFixedWidth(m_leftWidth);
    // Set a second time so that SetTitles also runs with the tables at their final width.
    SetTableTitles(m_sceneTable);
    SetTableTitles(m_memoryTable);
    for (int i = 0; i < m_actions.size(); ++i) {
        m_actions[i]->setText(GetOBWord(kActionWords[i]));
        m_actions[i]->setToolTip(GetOBWord(kActionWords[i]));
    }
}

// Tells how much wider than drawn the full layout has become. A fixed width is also the maximum
// width, so maximumWidth() gives back what UpdateLanguage set, even before the window is shown. A
// left column of 540, tabs of 750 and a time pane of 484 give 30 + max(30, 10) = 60.
int CStandAloneWnd::ExtraWidth() const
{
    if (!m_tabs)
        return 0;
    // The tab area and the two trigger panes below it share the right column's width.
    return m_leftWidth - LeftWidth +
           qMax(m_tabs->maximumWidth() - kTabsWidth, timeTriggersPane->maximumWidth() - kTimeTriggersWidth);
}

// Writes word 190 and the state of g_bSaMode on the button; the global has to be up to date before
// the call.
void CStandAloneWnd::UpdateModeButtonText(bool withDelay)
{
    // The interfaces start their own programs 5 s after the last DMX frame: said once, when
    // the mode is switched on.
    QString state = QStringLiteral(" : OFF");
    // The delay counts only while the mode is on: with the mode off the text ends in OFF whatever
    // withDelay says.
    if (g_bSaMode)
        state = withDelay ? QStringLiteral(" : ON (5s)") : QStringLiteral(" : ON");
    SetFittedButtonText(m_saModeButton, GetOBWord(190) + state);
}

// Reads the shared global and not a member of this window, so the result can differ between two
// calls.
ISaScene* CStandAloneWnd::GetCurScene() { return g_pCurScene; }
