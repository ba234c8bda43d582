// The window: its construction, its pages and menu, and the settings it keeps.
#include "Tasmo.h"

#include <QBitmap>
#include <QHBoxLayout>
#include <QPainter>

#include "ChannelSlider.h"
#include "ChannelsGrid.h"
#include "ColorCircle.h"
#include "ColorPicker.h"
#include "CommandWnd.h"
#include "ParamsCtrl.h"
#include "PopupMenu.h"
#include "PopupTab.h"
#include "SceneList.h"
#include "SceneListWnd.h"
#include "SliderCtrl.h"
#include "TasmoResources.h"

namespace tasmo {

namespace {

// The width of the tablet's frame around a page; the layout, the tab and the menu are all placed
// by it.
enum { MARGIN = 58 };

QString& SettingsFileSlot()
{
    static QString path;
    return path;
}

} // namespace

// Read once by the window's constructor, so it has to be called before the window is made.
void Tasmo::SetSettingsFile(const QString& path) { SettingsFileSlot() = path; }

// Builds no widgets: the page, menu and layout pointers stay null, which is why Update,
// OnMenuChanged and the destructor test for null. The settings file is neither read nor written.
Tasmo::Tasmo(const CTasmoPages& pages, QWidget* parent)
    : QWidget(parent), m_pages(pages)
{
}

// The order matters: the resources come before the pictures, the file name before Read, and the
// settings before BuildWindow, which takes the menu's entries from them. Refresh comes last, when
// the pages it may fill exist.
Tasmo::Tasmo(QWidget* parent, Qt::WindowFlags f) : QWidget(parent, f)
{
    InitTasmoResources();
    if (!SettingsFileSlot().isEmpty())
        m_settings.FileName = SettingsFileSlot();
    m_settings.Read();
    BuildWindow();
    Refresh();
}

void Tasmo::BuildWindow()
{
    m_tablet = QPixmap(QStringLiteral(":/Tasmo/Images/Tablet.png"));
    const int W = m_tablet.width();
    const int H = m_tablet.height();
    setFixedSize(W, H);
    // Cuts the window to the outline of the tablet; the transparent parts of the picture are
    // neither shown nor pressed.
    setMask(m_tablet.mask());
    m_closeArea = QRect(QPoint(W - 55, 20), QPoint(W - 24, 51));
    m_lostArea = QRect(QPoint(W / 2 - 25, 4), QPoint(W / 2 + 24, 53));

    m_pScenesPage = new CSceneListWnd(true, this);
    m_pScenesPage->hide();
    m_pProgramsPage = new CSceneListWnd(false, this);
    m_pProgramsPage->hide();
    m_pColorPage = new CColorPicker(this);
    m_pChannelsPage = new ChannelsGrid(this);
    m_pChannelsPage->hide();
    m_pParamsPage = new CParamsCtrl(m_settings, m_strTarget, this);
    m_pParamsPage->hide();
    // Matches the initial m_iPage of 2. All pages are children of the window, but only the current
    // one is in the layout and not hidden.
    m_pCurrentPage = m_pColorPage;

    // The same table the other constructor receives from its caller, here filled with the window's
    // own pages.
    m_pages.scenes = m_pScenesPage->List();
    m_pages.programs = m_pProgramsPage->List();
    m_pages.color = m_pColorPage;
    m_pages.channels = m_pChannelsPage;
    m_pages.params = m_pParamsPage;
    m_pages.update = [this] { Update(); };

    m_pTab = new CPopupTab(this);
    m_pTab->hide();
    connect(m_pTab, &CPopupTab::tabPressed, this, &Tasmo::OnTabPressed);
    m_pMenu = new CPopupMenu(this);
    for (int i = 0; i < 4; ++i)
        m_pMenu->ShowMenu(i, m_settings.MenuVisible[i]);
    // Hidden explicitly, because ShowPopupTab hides the menu only if it is visible, and no child
    // is visible before the window is shown.
    m_pMenu->hide();
    connect(m_pMenu, &CPopupMenu::menuChanged, this, &Tasmo::OnMenuChanged);

    ConnectPages();

    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setContentsMargins(MARGIN, MARGIN, MARGIN, MARGIN);
    m_pLayout->addWidget(m_pColorPage);

    // Runs after the layout, the tab and the menu are made, since OnMenuChanged uses all three. It
    // changes only the page, so the menu is told separately.
    if (!m_settings.MenuVisible[CPopupMenu::COLOUR]) {
        const int start = FirstOfferedPage();
        OnMenuChanged(start);
        m_pMenu->SetCurrent(start);
    }
    ShowPopupTab();
}

// Every page sends what the user does to the window; the grid's fader slots come before
// the window's, so the grid holds the new level when the message is made.
void Tasmo::ConnectPages()
{
    CSceneList* scenes = m_pScenesPage->List();
    CSceneList* programs = m_pProgramsPage->List();
    connect(scenes, &CSceneList::stateChanged, this, &Tasmo::OnSceneStateChanged);
    connect(scenes, &CSceneList::nameChanged, this, &Tasmo::OnSceneNameChanged);
    connect(scenes, &CSceneList::iconChanged, this, &Tasmo::OnSceneIconChanged);
    connect(scenes, &CSceneList::colorChanged, this, &Tasmo::OnSceneColorChanged);
    connect(programs, &CSceneList::stateChanged, this, &Tasmo::OnProgramStateChanged);
    connect(programs, &CSceneList::nameChanged, this, &Tasmo::OnProgramNameChanged);
    connect(programs, &CSceneList::iconChanged, this, &Tasmo::OnProgramIconChanged);
    connect(programs, &CSceneList::colorChanged, this, &Tasmo::OnProgramColorChanged);
    connect(m_pColorPage, &CColorPicker::colorChanged, this, &Tasmo::OnColorChanged);
    connect(m_pColorPage->Wheel(), &CColorCircle::colorStateChanged, this, &Tasmo::OnColorStateChanged);
    // CSliderCtrl emits this for drags and button presses but not for SetValue, so a level set
    // that way is not sent back.
    connect(m_pColorPage->Slider(4), &CSliderCtrl::valueChanged, this, &Tasmo::OnDimmerValueChanged);
    connect(m_pColorPage->Slider(5), &CSliderCtrl::valueChanged, this, &Tasmo::OnSpeedValueChanged);
    CCommandWnd* commands = m_pColorPage->Commands();
    connect(commands, &CCommandWnd::whiteChanged, this, &Tasmo::OnWhiteChanged);
    connect(commands, &CCommandWnd::blackChanged, this, &Tasmo::OnBlackChanged);
    connect(commands, &CCommandWnd::nextChanged, this, &Tasmo::OnNextChanged);
    connect(commands, &CCommandWnd::pauseChanged, this, &Tasmo::OnPauseChanged);
    CChannelSlider* fader = m_pChannelsPage->Fader();
    connect(fader, &CChannelSlider::off, this, &Tasmo::OnChannelOff);
    connect(fader, &CChannelSlider::ok, this, &Tasmo::OnChannelValueChanged);
    connect(fader->Level(), &CSliderCtrl::valueChanged, this, &Tasmo::OnChannelValueChanged);
    connect(m_pParamsPage, &CParamsCtrl::refresh, this, &Tasmo::Refresh);
    connect(m_pParamsPage, &CParamsCtrl::showMenu, this, &Tasmo::OnShowMenu);
    connect(m_pParamsPage, &CParamsCtrl::enableParam, this, &Tasmo::OnEnableParam);
    connect(m_pParamsPage, &CParamsCtrl::pwdStateChanged, this, &Tasmo::OnPwdStateChanged);
    // A press on any of the pages closes the menu and brings the tab back.
    connect(scenes, &CSceneList::mousePressed, this, &Tasmo::OnHideMenu);
    connect(programs, &CSceneList::mousePressed, this, &Tasmo::OnHideMenu);
    connect(m_pColorPage->Wheel(), &CColorCircle::mousePressed, this, &Tasmo::OnHideMenu);
    connect(commands, &CCommandWnd::mousePressed, this, &Tasmo::OnHideMenu);
    connect(m_pChannelsPage, &ChannelsGrid::mousePressed, this, &Tasmo::OnHideMenu);
    connect(m_pParamsPage, &CParamsCtrl::mousePressed, this, &Tasmo::OnHideMenu);
}

// With only programs and channels offered this gives 1. With none offered it gives the parameters
// page, which has the switches to show the others again.
int Tasmo::FirstOfferedPage() const
{
    for (int i = CPopupMenu::SCENES; i <= CPopupMenu::CHANNELS; ++i)
        if (m_settings.MenuVisible[i])
            return i;
    return CPopupMenu::PARAMS;
}

Tasmo::~Tasmo()
{
    // The children are still alive here, as QWidget deletes them after this body. A locked page is
    // not asked for its password, so the stored one is written unchanged.
    if (m_pParamsPage) {
        if (!m_pParamsPage->IsLocked())
            m_settings.PwdValue = m_pParamsPage->GetPassWord();
        m_settings.Write();
    }
    Disconnect();
}

// Called on a move to any page but the parameters. The page gets the new password before it is
// locked, and it is locked only if the password is switched on.
void Tasmo::CommitPassword()
{
    if (m_pParamsPage->IsLocked())
        return;
    m_settings.PwdValue = m_pParamsPage->GetPassWord();
    m_pParamsPage->SetStoredPassword(m_settings.PwdValue);
    if (m_settings.PwdState)
        m_pParamsPage->Lock();
}

void Tasmo::OnMenuChanged(int iMenu)
{
    // Refresh is an action, not a page, so it leaves the current page and m_iPage as they are.
    if (iMenu == CPopupMenu::REFRESH) {
        Refresh();
        return;
    }
    if (iMenu < 0 || iMenu > CPopupMenu::PARAMS || !m_pCurrentPage)
        return;
    m_iPage = iMenu;
    // Taking a widget out of the layout does not hide it, so both steps are needed or the old page
    // would stay on screen under the new one.
    m_pLayout->removeWidget(m_pCurrentPage);
    m_pCurrentPage->hide();
    // In the order of the menu numbers 0 to 3. The parameters page is handled apart because going
    // to it must not commit or lock the password.
    QWidget* pages[4] = {m_pScenesPage, m_pProgramsPage, m_pColorPage, m_pChannelsPage};
    if (iMenu == CPopupMenu::PARAMS) {
        m_pCurrentPage = m_pParamsPage;
    } else {
        m_pCurrentPage = pages[iMenu];
        CommitPassword();
    }
    m_pLayout->addWidget(m_pCurrentPage);
    m_pCurrentPage->show();
    ShowPopupTab();
}

void Tasmo::Update()
{
    if (m_pScenesPage) {
        m_pScenesPage->List()->Update(m_scenes, m_settings);
        m_pProgramsPage->List()->Update(m_programs, m_settings);
        m_pColorPage->Update(m_color, m_command);
        m_pChannelsPage->ReleaseChannels();
    }
    // Only the first update moves the window to the first offered page, for example from colour to
    // scenes when all are offered; later ones leave the user's page alone.
    if (!m_bFirstUpdate || !m_pMenu)
        return;
    m_bFirstUpdate = false;
    const int start = FirstOfferedPage();
    OnMenuChanged(start);
    m_pMenu->SetCurrent(start);
}

// The tab and the menu take turns: showing one hides the other.
void Tasmo::ShowPopupTab()
{
    if (m_pMenu->isVisible())
        m_pMenu->hide();
    if (!m_pTab->isVisible()) {
        m_pTab->setGeometry(MARGIN, height() - 118, 14, 50);
        m_pTab->show();
        // The pages are siblings of the tab, so it has to be raised to lie above them.
        m_pTab->raise();
    }
}

void Tasmo::ShowPopupMenu()
{
    if (m_pTab->isVisible())
        m_pTab->hide();
    if (!m_pMenu->isVisible()) {
        // Fills the height between the margins: a window 600 high gives a menu of 484.
        m_pMenu->setGeometry(MARGIN, MARGIN, 62, height() - 2 * MARGIN);
        m_pMenu->show();
        m_pMenu->raise();
    }
}

void Tasmo::OnTabPressed() { ShowPopupMenu(); }

void Tasmo::OnHideMenu() { ShowPopupTab(); }

void Tasmo::OnPwdStateChanged(bool bState) { m_settings.PwdState = bState; }

void Tasmo::OnShowMenu(int iMenu, bool bShow)
{
    // Only entries 0 to 3 can be hidden, so the parameters page stays within reach.
    if (iMenu < 0 || iMenu > 3)
        return;
    m_settings.MenuVisible[iMenu] = bShow;
    m_pMenu->ShowMenu(iMenu, bShow);
}

void Tasmo::OnEnableParam(int iParam, bool bEnable)
{
    if (iParam < 0 || iParam > 2)
        return;
    // Kept even while not connected; the message goes out only when there is a connection.
    m_settings.SceneParams[iParam] = bEnable;
    if (IsConnected())
        SendState();
}

// Each of these six slots passes the one field that changed, with a null string or an invalid
// colour in place of the others.
void Tasmo::OnSceneNameChanged(int nId, QString sName) { m_settings.SaveSceneParams(nId, sName, QString(), QColor()); }
void Tasmo::OnSceneIconChanged(int nId, QString sIcon) { m_settings.SaveSceneParams(nId, QString(), sIcon, QColor()); }
void Tasmo::OnSceneColorChanged(int nId, QColor color) { m_settings.SaveSceneParams(nId, QString(), QString(), color); }
void Tasmo::OnProgramNameChanged(int nId, QString sName) { m_settings.SaveProgramParams(nId, sName, QString(), QColor()); }
void Tasmo::OnProgramIconChanged(int nId, QString sIcon) { m_settings.SaveProgramParams(nId, QString(), sIcon, QColor()); }
void Tasmo::OnProgramColorChanged(int nId, QColor color) { m_settings.SaveProgramParams(nId, QString(), QString(), color); }

void Tasmo::Close()
{
    // Sent before close(), while the socket still exists.
    SendLeave();
    close();
}

} // namespace tasmo
