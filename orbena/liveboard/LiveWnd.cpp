// The live board's construction, its adaptation to the show at each opening and its
// window modes.

#include "liveboard/LiveWnd.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include "engine/Show.h"
#include "frame/MainWndHost.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "links/BeatDetector.h"
#include "liveboard/BPMWnd.h"
#include "liveboard/ColorWnd.h"
#include "liveboard/DimmerWnd.h"
#include "liveboard/LiveBoardHost.h"
#include "liveboard/LiveButtonsWnd.h"
#include "liveboard/LiveToolBarWnd.h"
#include "liveboard/LiveToolsArea.h"
#include "liveboard/SpeedWnd.h"
#include "mainwindow/OrbenaIniFile.h"
#include "standalone/SaPictures.h"
#include "widgets/OBHelpers.h"
#include "widgets/SkinManager.h"

namespace orbena {

namespace {

// Pictures of the bottom row: "Icons_16x16.png" minimise, full screen (on, off), and
// "Icons_32x32.png" quit and close.
enum { ICON16_FULL_SCREEN = 26, ICON16_MINIMIZE = 27, ICON16_WINDOWED = 28, ICON32_CLOSE = 21, ICON32_QUIT = 162 };

// A null list or an index past its end gives an empty icon, so the buttons are still built without
// a skin.
QIcon SkinIcon(const QList<QPixmap>* list, int index)
{
    return list && index < list->size() ? QIcon(list->at(index)) : QIcon();
}
QIcon Icon16(int index)
{
    return SkinIcon(pSkinManager ? &pSkinManager->m_listIcons16 : nullptr, index);
}
QIcon Icon32(int index)
{
    return SkinIcon(pSkinManager ? &pSkinManager->m_listIcons32 : nullptr, index);
}

QScrollArea* NewScrollArea(QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    area->setWidgetResizable(true);
    area->setAlignment(Qt::AlignCenter);
    return area;
}

QPushButton* NewBottomButton(const QIcon& icon, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(icon);
    return button;
}

// The screen the main window is on, else the board's.
QRect AvailableGeometry(const QWidget* board)
{
    const QWidget* on = pMainWnd ? pMainWnd : board;
    // Falls back to the primary screen, then to a fixed 800 x 600, so the callers get a usable
    // rectangle to divide.
    QScreen* screen = on->screen() ? on->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

} // namespace

// Builds everything in tabs mode, matching the initial m_bTabsMode; Update later switches the
// layout to suit the show. UpdateLanguage must stay last, because it dereferences the tools, the
// buttons and the tabs.
CLiveWnd::CLiveWnd(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LiveWnd"));
    heldKeys = [] { return QApplication::keyboardModifiers(); };

    // 1. The area tabs, panel 0 in the first.
    m_pTabs = new QTabWidget(this);
    // Connected before the first tab is added, so that tab already emits currentChanged. The slot
    // only stores the index and needs nothing that is built later.
    connect(m_pTabs, &QTabWidget::currentChanged, this, &CLiveWnd::OnTabSceneChanged);
    AddScenesTab();
    m_pScenesScroll = NewScrollArea(this);
    m_pScenesScroll->setWidget(m_pTabs);
    ScrollOwnPages(true);

    // 2. The programs.
    m_pProgramsScroll = NewScrollArea(this);
    m_pProgramsPanel = new CLiveButtonsWnd(-1, true, this);
    m_pProgramsScroll->setWidget(m_pProgramsPanel);
    connect(m_pProgramsPanel, &CLiveButtonsWnd::sceneChanged, this, &CLiveWnd::OnProgramChanged);

    // 3. The tools.
    m_pColorWnd = new CColorWnd(this);
    m_pToolBar = new CLiveToolBarWnd(this);
    // The BPM tool takes its detector by reference, so one must exist before the tool is made: the
    // host's if it lends one, else one the board owns.
    CBeatDetector* detector = LiveBoardHost().BeatDetector();
    if (!detector) {
        m_pOwnDetector = std::make_unique<CBeatDetector>();
        detector = m_pOwnDetector.get();
    }
    m_pBpmWnd = new CBPMWnd(LiveSettings(), *detector, this);
    m_pDimmerWnd = new CDimmerWnd(this);
    m_pSpeedWnd = new CSpeedWnd(this);
    connect(m_pColorWnd, &CColorWnd::colorChanged, this, &CLiveWnd::OnColorChanged);
    connect(m_pToolBar, &CLiveToolBarWnd::boChanged, this, &CLiveWnd::OnBoChanged);
    connect(m_pToolBar, &CLiveToolBarWnd::whiteChanged, this, &CLiveWnd::OnWhiteChanged);
    connect(m_pToolBar, &CLiveToolBarWnd::nextChanged, this, &CLiveWnd::OnNextChanged);
    connect(m_pToolBar, &CLiveToolBarWnd::pauseChanged, this, &CLiveWnd::OnPauseChanged);
    connect(m_pToolBar, &CLiveToolBarWnd::dmxLevels, this, &CLiveWnd::OnDmxLevels);
    connect(m_pDimmerWnd, &CDimmerWnd::dimmerChanged, this, &CLiveWnd::OnDimmerChanged);
    connect(m_pSpeedWnd, &CSpeedWnd::speedChanged, this, &CLiveWnd::OnSpeedChanged);

    // 4. The bottom buttons.
    m_pMinimizeButton = NewBottomButton(Icon16(ICON16_MINIMIZE), this);
    m_pFullScreenButton = NewBottomButton(Icon16(ICON16_FULL_SCREEN), this);
    m_pQuitButton = NewBottomButton(Icon32(ICON32_QUIT), this);
    m_pCloseButton = NewBottomButton(Icon32(ICON32_CLOSE), this);
    for (QPushButton* button : {m_pQuitButton, m_pCloseButton})
        button->setIconSize(QSize(32, 32));
    connect(m_pMinimizeButton, &QPushButton::pressed, this, &CLiveWnd::OnMinimize);
    connect(m_pFullScreenButton, &QPushButton::pressed, this, &CLiveWnd::OnMaximize);
    connect(m_pQuitButton, &QPushButton::pressed, this, &CLiveWnd::OnQuit);
    connect(m_pCloseButton, &QPushButton::pressed, this, &CLiveWnd::OnClose);

    // 5. Scenes above the programs, half the screen's height each.
    m_pSplitter = new QSplitter(Qt::Vertical, this);
    m_pSplitter->setHandleWidth(4);
    m_pSplitter->addWidget(m_pScenesScroll);
    m_pSplitter->addWidget(m_pProgramsScroll);
    // Rounded up: an available height of 1079 gives 540 for each part. Equal sizes are what
    // matters, as the splitter scales them to its real height.
    const int half = (AvailableGeometry(this).height() + 1) / 2;
    m_pSplitter->setSizes({half, half});

    // 6. The tools' column, scrolled on a board shorter than it needs.
    auto* toolsColumn = new QWidget;
    auto* tools = new QVBoxLayout(toolsColumn);
    tools->setContentsMargins(0, 0, 0, 0);
    tools->addWidget(m_pColorWnd);
    tools->addWidget(m_pToolBar);
    tools->addWidget(m_pBpmWnd);
    auto* faders = new QHBoxLayout;
    faders->setContentsMargins(0, 0, 0, 0);
    faders->addWidget(m_pDimmerWnd);
    faders->addWidget(m_pSpeedWnd);
    // Stretch 1 gives the spare height to the faders; the tools above have no stretch of their
    // own.
    tools->addLayout(faders, 1);

    // 7. The bottom row.
    auto* bottom = new QHBoxLayout;
    if (_OEM_TYPE_ == 1) {
        // The maker's own branding signs the board with the program's name and nothing else
        // (the text is set by UpdateLanguage).
        auto* notice = new QLabel(this);
        // UpdateLanguage finds the label by this name, so the two strings must stay equal.
        notice->setObjectName(QStringLiteral("MakerNotice"));
        bottom->addWidget(notice);
    }
    bottom->addStretch();
    for (QPushButton* button : {m_pMinimizeButton, m_pFullScreenButton, m_pQuitButton, m_pCloseButton})
        bottom->addWidget(button);

    // 8. The splitter beside the tools, the bottom row below.
    auto* main = new QHBoxLayout;
    main->addWidget(m_pSplitter, 1);
    m_pToolsArea = new CLiveToolsArea(toolsColumn, this);
    main->addWidget(m_pToolsArea);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->addLayout(main);
    column->addLayout(bottom);
    setAcceptDrops(true);
    UpdateLanguage();
}

// Defined here because the header only forward-declares CBeatDetector, and its unique_ptr needs
// the complete type to delete it.
CLiveWnd::~CLiveWnd() = default;

IBPMWnd* CLiveWnd::BPMTool()
{
    return m_pBpmWnd;
}

QString CLiveWnd::TabText(int area) const
{
    return GetOBWord(623) + QLatin1Char(' ') + g_strArea[area];
}

void CLiveWnd::AddScenesTab()
{
    // The new area is the current panel count, so one index serves for the area, m_panels,
    // m_tabScrolls and the tab. At MAX_AREAS nothing is added.
    const int area = m_panels.size();
    if (area >= MAX_AREAS)
        return;
    auto* panel = new CLiveButtonsWnd(area, false, this);
    connect(panel, &CLiveButtonsWnd::sceneChanged, this, &CLiveWnd::OnSceneChanged);
    QScrollArea* scroll = NewScrollArea(this);
    scroll->setWidget(panel);
    m_panels.append(panel);
    m_tabScrolls.append(scroll);
    m_pTabs->addTab(scroll, TabText(area));
}

void CLiveWnd::RemoveScenesTab(int index)
{
    if (index < 0 || index >= m_panels.size())
        return;
    // removeTab only takes the page out without deleting it, hence the delete below. Callers
    // remove from the last area down, so the remaining indexes still equal their area numbers.
    m_pTabs->removeTab(index);
    delete m_tabScrolls.takeAt(index);   // with its panel
    m_panels.removeAt(index);
}

void CLiveWnd::UpdateTabsIcons()
{
    for (int area = 0; area < m_pTabs->count(); ++area) {
        QPixmap square(16, 16);
        square.fill(SaAreaColor(area));
        QPainter p(&square);
        p.setPen(Qt::black);
        p.drawRect(0, 0, 15, 15);
        // The painter must let go of the pixmap before the icon copies it.
        p.end();
        m_pTabs->setTabIcon(area, QIcon(square));
    }
}

void CLiveWnd::ScrollOwnPages(bool tabs)
{
    // Each tab's page scrolls its own panel: around the tabs no scroll bar is wanted.
    const Qt::ScrollBarPolicy policy = tabs ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    m_pScenesScroll->setHorizontalScrollBarPolicy(policy);
    m_pScenesScroll->setVerticalScrollBarPolicy(policy);
}

int CLiveWnd::AreasUsed() const
{
    if (!pShow || !pShow->saAreasOn)
        return 1;
    // The lower bound keeps panel 0 in use even if the show reports no area; the upper one matters
    // to Update's loop, which adds tabs until it has this many.
    return std::clamp(pShow->NbAreasInUse(), 1, int(MAX_AREAS));
}

// Chooses which panels are visible, moves the scenes area between tabs and a single panel, applies
// the tools' settings, then shows the board. Panels are reused between openings; only the surplus
// ones are deleted.
void CLiveWnd::Update(const QAudioDeviceInfo& device)
{
    const COrbenaIniFile& settings = LiveSettings();
    // Reset by hand, since currentChanged is not emitted when tab 0 is already current, nor in
    // single-panel mode.
    m_iCurTab = 0;
    m_bScenesShown = pShow && pShow->HasLiveScenes();
    m_bProgramsShown = pShow && pShow->HasLivePrograms();
    bool scenesArea = true;
    // Only programs live: the scenes area is hidden. Neither scenes nor programs live: the scenes
    // area stays, so the board is not blank.
    if (!m_bScenesShown) {
        if (m_bProgramsShown)
            scenesArea = false;
        else
            m_bScenesShown = true;   // nothing live: one empty panel
    }
    if (scenesArea) {
        const int n = AreasUsed();
        if (n >= 2) {
            // Ends only because AreasUsed never exceeds MAX_AREAS, where AddScenesTab stops
            // adding. Going from one area to three adds areas 1 and 2; going from three to two
            // removes area 2 below.
            while (m_panels.size() < n)
                AddScenesTab();
            for (int i = m_panels.size() - 1; i >= n; --i)
                RemoveScenesTab(i);
            if (!m_bTabsMode) {
                // setWidget deletes the widget the scroll area held before, so panel 0 is taken
                // out first. It then returns to the first tab's page, and the tabs take its place.
                m_pScenesScroll->takeWidget();
                m_tabScrolls.first()->setWidget(m_panels.first());
                m_pScenesScroll->setWidget(m_pTabs);
                m_pTabs->show();
                m_bTabsMode = true;
                ScrollOwnPages(true);
            }
            UpdateTabsIcons();
            m_pTabs->setCurrentIndex(0);
        } else if (m_bTabsMode) {
            // At n = 1 this removes every tab but the first, whose page stays in the tab widget,
            // empty, for a later return to tabs.
            for (int i = m_panels.size() - 1; i >= n; --i)
                RemoveScenesTab(i);
            m_pScenesScroll->takeWidget();
            m_tabScrolls.first()->takeWidget();
            m_pScenesScroll->setWidget(m_panels.first());
            // takeWidget left the tabs without a parent. Giving them back to the board keeps them
            // owned, and hiding them keeps them from being drawn over it.
            m_pTabs->setParent(this);
            m_pTabs->hide();
            m_bTabsMode = false;
            ScrollOwnPages(false);
        }
        m_pScenesScroll->show();
        for (CLiveButtonsWnd* panel : m_panels)
            panel->SetAudioDevice(device);
    } else {
        m_pScenesScroll->hide();
    }

    m_pProgramsScroll->setVisible(m_bProgramsShown);
    m_pColorWnd->ShowWChannel(pShow && pShow->HasWChannel());
    m_pColorWnd->setVisible(settings.m_bLiveColor);
    m_pToolBar->setVisible(settings.m_bLiveBar);
    m_pBpmWnd->setVisible(settings.m_bLiveBpm);
    m_pDimmerWnd->setVisible(settings.m_bLiveDimmer);
    m_pSpeedWnd->setVisible(settings.m_bLiveSpeed);
    Show();
}

void CLiveWnd::Show()
{
    const bool onTop = LiveSettings().m_bLiveBoardOnTop;
    Qt::WindowFlags flags = Qt::Window;
    if (m_bFullScreen)
        flags |= Qt::FramelessWindowHint;
    else
        flags |= Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint;
    if (onTop)
        flags |= Qt::WindowStaysOnTopHint;
    // setWindowFlags hides the window and may recreate it, so it is called only on a real change,
    // and both branches below show the board again.
    if (windowFlags() != flags)
        setWindowFlags(flags);

    const QRect available = AvailableGeometry(this);
    if (m_bFullScreen) {
        // The board's own minimise button is needed only here: the windowed flags ask for one in
        // the title bar.
        m_pMinimizeButton->show();
        // Placed on the chosen screen first, so that full screen is entered there.
        setGeometry(available);
        showFullScreen();
    } else {
        m_pMinimizeButton->hide();
        const int w = available.width(), h = available.height();
        if (isFullScreen())
            showNormal();
        // Half the screen in each direction, centred across and a little high: on 1920 x 1080 at
        // the origin, 960 x 540 at (480, 180). Full screen is left beforehand so that this
        // geometry applies to the normal window.
        setGeometry(available.left() + w / 4, available.top() + h / 6, w / 2, h / 2);
        show();
    }
}

void CLiveWnd::OnMaximize()
{
    m_bFullScreen = !m_bFullScreen;
    m_pFullScreenButton->setIcon(Icon16(m_bFullScreen ? ICON16_FULL_SCREEN : ICON16_WINDOWED));
    Show();
}

void CLiveWnd::OnMinimize()
{
    showMinimized();
}

void CLiveWnd::SizeHiddenTabs()
{
    // In single-panel mode the tabs are hidden and there is no other panel to size. The index test
    // covers a tab widget without a current page.
    const int current = m_pTabs->currentIndex();
    if (!m_bTabsMode || current < 0 || current >= m_panels.size())
        return;
    // A hidden widget hears of its size only when shown; its size itself changes at once.
    const QSize size = m_panels.at(current)->size();
    for (int i = 0; i < m_panels.size(); ++i)
        if (i != current && m_panels.at(i)->size() != size) {
            // UpdateRects is called directly because the resize event of a hidden panel is
            // delayed, and its buttons' rectangles would keep the old size until its tab was
            // opened.
            m_panels.at(i)->resize(size);
            m_panels.at(i)->UpdateRects();
        }
}

void CLiveWnd::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    SizeHiddenTabs();
}

void CLiveWnd::OnTabSceneChanged(int index)
{
    m_iCurTab = index;
}

void CLiveWnd::UpdateLanguage()
{
    for (CLiveToolWnd* tool : std::initializer_list<CLiveToolWnd*>{m_pColorWnd, m_pToolBar, m_pBpmWnd,
                                                                            m_pDimmerWnd, m_pSpeedWnd})
        tool->UpdateLanguage();
    // The label exists only under the maker's branding, so a null result is normal.
    if (auto* notice = findChild<QLabel*>(QStringLiteral("MakerNotice")))
        notice->setText(_OEM_APP_NAME_.isEmpty() ? GetOBWord(139)
                                                 : _OEM_APP_NAME_ + QStringLiteral(" - ") + GetOBWord(139));
    m_pQuitButton->setToolTip(GetOBWord(162));
    m_pCloseButton->setToolTip(GetOBWord(10));
    // Goes by the tab count, so the page kept in the hidden tab widget is translated too.
    for (int i = 0; i < m_pTabs->count(); ++i)
        m_pTabs->setTabText(i, TabText(i));
}

} // namespace orbena
