/*
 * Shows and changes the live options of one scene at a time. A switch or fader goes to the pages
 * host, fetched afresh for each change, and the switch icons are then read back from the scene, so
 * the scene stays the one source of state. Changes made elsewhere come in through Refresh, which
 * sets the faders without applying them. The scene pointer is borrowed: the holder calls replace
 * or clear it, and the handlers check it before use. Window height and the on-top choice live in
 * the settings, which may be absent.
 */
#include "pages/LiveOptWnd.h"

#include <QCloseEvent>
#include <QCursor>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "options/DravikIniFile.h"
#include "pages/ContextMenu.h"
#include "pages/PageSkin.h"
#include "pages/PageWnd.h"
#include "pages/PagesHost.h"
#include "playback/EffectScene.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/Show.h"
#include "widgets/DrvSlider.h"

namespace {

// Ids handed to GetOBWord for the slider titles and the bindings menu.
enum { WORD_SPEED = 111, WORD_PHASING = 128, WORD_DIMMER = 144, WORD_BLACKOUT = 370, WORD_FULL_WHITE = 371,
       WORD_PAUSE = 372 };
// Entries of the skin's 48-pixel sheet (off, on), of the 16-pixel and of the 24-pixel one.
enum { ICON48_WHITE = 0, ICON48_BLACKOUT = 2, ICON48_PAUSE = 5 };
enum { ICON16_DEFAULT = 13, ICON16_EDIT = 16 };
enum { ICON24_ON_TOP = 26, ICON24_NOT_ON_TOP = 27, ICON24_BINDINGS = 45 };
enum { WND_WIDTH = 120, WND_MIN_HEIGHT = 280, SKIN_BACKGROUND = 4 };

// The cast is unchecked, so pIniFile must be null or point to a CDravikIniFile; null passes
// through and callers test for it.
CDravikIniFile* Settings()
{
    return static_cast<CDravikIniFile*>(pIniFile);
}

// Without a skin manager the pixmap is null and the button stays without a picture.
QPixmap Icon48(int i)
{
    return pSkinManager ? PageSkin::At(pSkinManager->m_listIcons48, i) : QPixmap();
}

QPushButton* FlatButton(QWidget* parent, const QSize& size, const QSize& iconSize, const QPixmap& icon)
{
    auto* button = new QPushButton(parent);
    button->setFlat(true);
    button->setFixedSize(size);
    button->setIconSize(iconSize);
    button->setIcon(QIcon(icon));
    // A press leaves the keyboard focus where it was, and without auto-default, which buttons in a
    // dialog have otherwise, Return does not trigger the button.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    return button;
}

// A press on a control bound to that settings binding goes to the binding learn while Alt
// is held (or while a trigger dialog is open).
bool TakenByBindingLearn(COBTrigger CDravikIniFile::*binding)
{
    CDravikIniFile* settings = Settings();
    return settings && MainWndHost().SetTrigger(settings->*binding);
}

}

CLiveOptWnd::CLiveOptWnd(CScene* scene, CShow& show, std::function<IPagesHost*()> host, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_host(std::move(host))
{
    setFixedWidth(WND_WIDTH);
    setMinimumHeight(WND_MIN_HEIGHT);
    QPalette background = palette();
    background.setColor(QPalette::Window, PageSkin::Color(SKIN_BACKGROUND, background.color(QPalette::Window)));
    setPalette(background);
    setAutoFillBackground(true);

    const QSize big(32, 32), icon24(24, 24);
    pPauseBtn = FlatButton(this, big, icon24, Icon48(ICON48_PAUSE));
    pBlackOutBtn = FlatButton(this, big, icon24, Icon48(ICON48_BLACKOUT));
    pBeamOnBtn = FlatButton(this, big, icon24, Icon48(ICON48_WHITE));
    // The buttons act on pressed, not clicked, so the change happens as the mouse goes down.
    connect(pPauseBtn, &QPushButton::pressed, this, &CLiveOptWnd::OnPause);
    connect(pBlackOutBtn, &QPushButton::pressed, this, &CLiveOptWnd::OnBlackOut);
    connect(pBeamOnBtn, &QPushButton::pressed, this, &CLiveOptWnd::OnBeamOn);

    CDravikIniFile* settings = Settings();
    const auto makeSlider = [this](int word, COBTrigger* trigger) {
        auto* slider = new CDrvSlider(GetOBWord(word), false, this);
        slider->SetRange(0, 100);
        // The slider holds a pointer into the settings object, so the settings must outlive this
        // window; without settings it is null.
        slider->m_pTrigger = trigger;
        return slider;
    };
    pSpeedSlider = makeSlider(WORD_SPEED, settings ? &settings->m_trigLiveSpeed : nullptr);
    pDimmerSlider = makeSlider(WORD_DIMMER, settings ? &settings->m_trigLiveDimmer : nullptr);
    pPhasingSlider = makeSlider(WORD_PHASING, settings ? &settings->m_trigLivePhasing : nullptr);
    connect(pSpeedSlider, &CDrvSlider::sliderMoved, this, &CLiveOptWnd::OnSpeedValueChanged);
    connect(pDimmerSlider, &CDrvSlider::sliderMoved, this, &CLiveOptWnd::OnDimmerValueChanged);
    connect(pPhasingSlider, &CDrvSlider::sliderMoved, this, &CLiveOptWnd::OnPhiValueChanged);

    const QSize def(34, 24), icon16(16, 16);
    pDefSpeedBtn = FlatButton(this, def, icon16, PageSkin::Icon16(ICON16_DEFAULT));
    pDefDimmerBtn = FlatButton(this, def, icon16, PageSkin::Icon16(ICON16_DEFAULT));
    pDefPhasingBtn = FlatButton(this, def, icon16, PageSkin::Icon16(ICON16_DEFAULT));
    connect(pDefSpeedBtn, &QPushButton::pressed, this, &CLiveOptWnd::OnDefaultSpeed);
    connect(pDefDimmerBtn, &QPushButton::pressed, this, &CLiveOptWnd::OnDefaultDimmer);
    connect(pDefPhasingBtn, &QPushButton::pressed, this, &CLiveOptWnd::OnDefaultPhi);

    pEditBtn = FlatButton(this, big, icon24, PageSkin::Icon16(ICON16_EDIT));
    pTriggersBtn = FlatButton(this, big, icon24, PageSkin::Icon24(ICON24_BINDINGS));
    pOnTopBtn = FlatButton(this, big, icon24, QPixmap());
    pOnTopBtn->setCheckable(true);
    pOnTopBtn->setChecked(StaysOnTop());
    UpdateOnTopIcon();
    connect(pEditBtn, &QPushButton::pressed, this, &CLiveOptWnd::OnEdit);
    connect(pTriggersBtn, &QPushButton::pressed, this, &CLiveOptWnd::OnTriggers);
    connect(pOnTopBtn, &QPushButton::pressed, this, &CLiveOptWnd::OnTop);

    auto* switches = new QHBoxLayout;
    switches->setSpacing(4);
    switches->addWidget(pPauseBtn);
    switches->addWidget(pBlackOutBtn);
    switches->addWidget(pBeamOnBtn);

    auto* sliders = new QHBoxLayout;
    sliders->setSpacing(4);
    const std::pair<CDrvSlider*, QPushButton*> columns[] = {
        {pSpeedSlider, pDefSpeedBtn}, {pDimmerSlider, pDefDimmerBtn}, {pPhasingSlider, pDefPhasingBtn}};
    for (const auto& column : columns) {
        auto* box = new QVBoxLayout;
        box->setSpacing(2);
        // The stretch of 1 gives a taller window's extra height to the fader, while its default
        // button keeps its size.
        box->addWidget(column.first, 1, Qt::AlignHCenter);
        box->addWidget(column.second, 0, Qt::AlignHCenter);
        sliders->addLayout(box);
    }

    auto* commands = new QHBoxLayout;
    commands->setSpacing(4);
    commands->addWidget(pEditBtn);
    commands->addWidget(pTriggersBtn);
    commands->addWidget(pOnTopBtn);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addLayout(switches);
    layout->addLayout(sliders, 1);
    layout->addLayout(commands);

    // The link is made before the scene is set, so the show can already reach this window as a
    // scene holder when it starts to hold a pointer. The cast picks the ISceneHolder base.
    m_sceneHolderLink.Install(show.links.lifetime, show.links.liveOptWnd, static_cast<ISceneHolder*>(this));
    SetScene(scene);
}

CLiveOptWnd::~CLiveOptWnd() = default;

// The factory keeps the show by address, so the show must outlive the grid's use of it. The edit
// connection has the grid as its context and ends with it.
void CLiveOptWnd::InstallOn(CPageWnd& grid, CShow& show, std::function<IPagesHost*()> host)
{
    CPageWnd* pGrid = &grid;
    CShow* pShow = &show;
    grid.liveOptFactory = [pGrid, pShow, host](CScene* scene, QWidget* parent) -> ILiveOptWnd* {
        auto* wnd = new CLiveOptWnd(scene, *pShow, host, parent);
        // The shown scene, not the last one pressed: with the window kept on top the grid
        // may have been pressed elsewhere since.
        QObject::connect(wnd, &CLiveOptWnd::edit, pGrid, [pGrid, pShow, wnd]() {
            CScene* shown = wnd->pScene;
            if (!shown)
                return;
            // The index is looked up at the moment of the press, as the lists may have changed
            // since the window opened. The third scene of the page gives editScene(2); a scene
            // that is not on the grid's current page gives indexOf -1 and opens nothing.
            if (pGrid->bEffectMode) {
                for (int i = 0; i < pShow->effectScenes.size(); ++i)
                    if (pShow->effectScenes.at(i) == shown)
                        emit pGrid->editEffect(i);
            } else if (pGrid->pPage) {
                const int i = pGrid->pPage->scenes.indexOf(shown);
                if (i >= 0)
                    emit pGrid->editScene(i);
            }
        });
        return wnd;
    };
}

// ---- The scene shown ----

void CLiveOptWnd::SetScene(CScene* scene)
{
    // The scene already shown is not read again here; a caller that changed its values uses
    // Refresh.
    if (!scene || scene == pScene)
        return;
    pScene = scene;
    Refresh();
}

void CLiveOptWnd::Refresh()
{
    if (!pScene)
        return;
    setWindowTitle(pScene->name);
    // False moves the slider without applying the value; with true, showing a scene would send its
    // own levels back through the live setters.
    pSpeedSlider->SetValue(pScene->speed, false);
    pDimmerSlider->SetValue(pScene->dimmer, false);
    pPhasingSlider->SetValue(pScene->phasing, false);
    UpdatePauseIcon();
    UpdateLightIcons();
}

void CLiveOptWnd::ReleaseScene()
{
    // The pointer is dropped before closing, so a handler that runs later finds null and does
    // nothing.
    pScene = nullptr;
    setWindowTitle(QString());
    close();
}

void CLiveOptWnd::UpdateScene(CScene* old, CScene* replacement)
{
    if (!old || old != pScene)
        return;
    // Cleared first, because SetScene ignores the scene already shown: a replacement at the same
    // address would otherwise not be read again.
    pScene = nullptr;
    if (replacement)
        SetScene(replacement);
    else
        ReleaseScene();
}

// The target page does not matter: a move of the shown scene closes the window wherever it goes.
void CLiveOptWnd::UpdateScenePage(CScene* scene, CPage*)
{
    if (scene && scene == pScene)
        ReleaseScene();
}

void CLiveOptWnd::RemoveScene(CScene* scene)
{
    if (scene && scene == pScene)
        ReleaseScene();
}

void CLiveOptWnd::UpdateLanguage()
{
    pSpeedSlider->SetTitle(GetOBWord(WORD_SPEED));
    pDimmerSlider->SetTitle(GetOBWord(WORD_DIMMER));
    pPhasingSlider->SetTitle(GetOBWord(WORD_PHASING));
}

// Null when no getter was given or when the getter has no host at the moment; callers test for
// both at once.
IPagesHost* CLiveOptWnd::Host() const
{
    return m_host ? m_host() : nullptr;
}

// ---- Placement ----

void CLiveOptWnd::ShowAt(const QPoint& screenPos)
{
    const CDravikIniFile* settings = Settings();
    const int kept = settings ? settings->m_iLiveOptHeight : -1;
    // A kept height counts only from the minimum up: 400 is used as it is, while 200, or -1
    // without settings, falls back to the larger of the current height and 280. The int() is there
    // because std::max needs two arguments of one type.
    const int h = kept >= WND_MIN_HEIGHT ? kept : std::max(height(), int(WND_MIN_HEIGHT));
    setGeometry(QRect(screenPos, QSize(width(), h)));
    show();
    raise();
    activateWindow();
}

bool CLiveOptWnd::StaysOnTop() const
{
    const CDravikIniFile* settings = Settings();
    return settings && settings->m_bLiveOptOnTop;
}

// Stores the height that ShowAt reads back at the next opening.
void CLiveOptWnd::closeEvent(QCloseEvent* event)
{
    if (CDravikIniFile* settings = Settings())
        settings->m_iLiveOptHeight = height();
    event->accept();
}

// ---- Switches ----

void CLiveOptWnd::OnPause()
{
    // The binding learn is asked before the scene is tested, so a control can be bound even while
    // no scene is shown. A press it takes does not toggle the scene.
    if (TakenByBindingLearn(&CDravikIniFile::m_trigLivePause) || !pScene)
        return;
    SetPause(!pScene->pause);
}

void CLiveOptWnd::OnBlackOut()
{
    if (TakenByBindingLearn(&CDravikIniFile::m_trigLiveBlackout) || !pScene)
        return;
    SetBlackOut(!pScene->blackout);
}

void CLiveOptWnd::OnBeamOn()
{
    if (TakenByBindingLearn(&CDravikIniFile::m_trigLiveFullWhite) || !pScene)
        return;
    SetBeamOn(!pScene->beamOn);
}

void CLiveOptWnd::SetPause(bool bOn)
{
    IPagesHost* host = Host();
    if (!pScene || !host)
        return;
    // The host changes the scene, so the icon must be updated after this call; before it, the old
    // state would be drawn.
    host->SetLivePause(pScene, bOn);
    UpdatePauseIcon();
}

void CLiveOptWnd::SetBlackOut(bool bOn)
{
    IPagesHost* host = Host();
    if (!pScene || !host)
        return;
    host->SetLiveBlackOut(pScene, bOn);
    UpdateLightIcons();
}

void CLiveOptWnd::SetBeamOn(bool bOn)
{
    IPagesHost* host = Host();
    if (!pScene || !host)
        return;
    host->SetLiveBeamOn(pScene, bOn);
    UpdateLightIcons();
}

void CLiveOptWnd::UpdatePauseIcon()
{
    // The on picture follows the off picture in the sheet: 5 for running, 6 for paused.
    if (pScene)
        pPauseBtn->setIcon(QIcon(Icon48(ICON48_PAUSE + (pScene->pause ? 1 : 0))));
}

// Blackout and full white exclude each other: both icons follow either switch.
void CLiveOptWnd::UpdateLightIcons()
{
    if (!pScene)
        return;
    pBlackOutBtn->setIcon(QIcon(Icon48(ICON48_BLACKOUT + (pScene->blackout ? 1 : 0))));
    pBeamOnBtn->setIcon(QIcon(Icon48(ICON48_WHITE + (pScene->beamOn ? 1 : 0))));
}

// ---- Faders ----

void CLiveOptWnd::SetSpeedValue(int value)
{
    // True makes the slider report the move, which reaches the host through OnSpeedValueChanged.
    pSpeedSlider->SetValue(value, true);
}

void CLiveOptWnd::SetDimmerValue(int value)
{
    pDimmerSlider->SetValue(value, true);
}

void CLiveOptWnd::SetPhasingValue(int value)
{
    pPhasingSlider->SetValue(value, true);
}

void CLiveOptWnd::OnSpeedValueChanged(int value)
{
    // The value is passed on only; this window does not write it into the scene itself.
    if (IPagesHost* host = Host(); host && pScene)
        host->SetLiveSpeed(pScene, value);
}

void CLiveOptWnd::OnDimmerValueChanged(int value)
{
    if (IPagesHost* host = Host(); host && pScene)
        host->SetLiveDimmer(pScene, value);
}

void CLiveOptWnd::OnPhiValueChanged(int value)
{
    if (IPagesHost* host = Host(); host && pScene)
        host->SetLivePhasing(pScene, value);
}

void CLiveOptWnd::OnDefaultSpeed()
{
    // Speed and dimmer go back to 50, the middle of the 0 to 100 range, and are applied like a
    // user's move.
    pSpeedSlider->SetValue(50, true);
}

void CLiveOptWnd::OnDefaultDimmer()
{
    pDimmerSlider->SetValue(50, true);
}

void CLiveOptWnd::OnDefaultPhi()
{
    // Phasing starts from the bottom of its range, so its default is 0, not 50.
    pPhasingSlider->SetValue(0, true);
}

// ---- Commands ----

void CLiveOptWnd::OnEdit()
{
    // The grid's handler runs directly inside this emit and reads pScene, before the window
    // closes.
    emit edit();
    close();
}

void CLiveOptWnd::OnTriggers()
{
    QMenu* menu = NewContextMenu(this);
    const struct {
        int word;
        QPixmap icon;
        void (CLiveOptWnd::*slot)();
    } entries[] = {
        {WORD_PAUSE, Icon48(ICON48_PAUSE), &CLiveOptWnd::OnTriggerPause},
        {WORD_FULL_WHITE, Icon48(ICON48_WHITE), &CLiveOptWnd::OnTriggerBeamOn},
        {WORD_BLACKOUT, Icon48(ICON48_BLACKOUT), &CLiveOptWnd::OnTriggerBlackOut},
        {WORD_SPEED, QPixmap(), &CLiveOptWnd::OnTriggerSpeed},
        {WORD_DIMMER, QPixmap(), &CLiveOptWnd::OnTriggerDimmer},
        {WORD_PHASING, QPixmap(), &CLiveOptWnd::OnTriggerPhasing},
    };
    for (const auto& entry : entries) {
        QAction* action = menu->addAction(QIcon(entry.icon), GetOBWord(entry.word));
        connect(action, &QAction::triggered, this, entry.slot);
    }
    // popup returns at once and the choice arrives later through triggered. The scene may be
    // released while the menu is open, which is why EditSceneTrigger tests it again.
    menu->popup(QCursor::pos());
}

// Opens the dialog on the scene's own binding, picked by the member pointer. The switches and
// faders of this window offer the bindings in the settings instead, which act on whichever scene
// is shown.
void CLiveOptWnd::EditSceneTrigger(COBTrigger CScene::*binding)
{
    if (pScene)
        MainWndHost().EditTrigger(pScene->*binding, this);
}

void CLiveOptWnd::OnTriggerPause() { EditSceneTrigger(&CScene::pauseTrigger); }
void CLiveOptWnd::OnTriggerBeamOn() { EditSceneTrigger(&CScene::beamOnTrigger); }
void CLiveOptWnd::OnTriggerBlackOut() { EditSceneTrigger(&CScene::blackoutTrigger); }
void CLiveOptWnd::OnTriggerSpeed() { EditSceneTrigger(&CScene::speedTrigger); }
void CLiveOptWnd::OnTriggerDimmer() { EditSceneTrigger(&CScene::dimmerTrigger); }
void CLiveOptWnd::OnTriggerPhasing() { EditSceneTrigger(&CScene::phasingTrigger); }

void CLiveOptWnd::OnTop()
{
    CDravikIniFile* settings = Settings();
    if (!settings)
        return;
    // Changes the setting alone, not the window flags: the choice takes effect where StaysOnTop is
    // asked. Without settings there is nowhere to keep it, so the press does nothing.
    settings->m_bLiveOptOnTop = !settings->m_bLiveOptOnTop;
    UpdateOnTopIcon();
}

void CLiveOptWnd::UpdateOnTopIcon()
{
    const bool on = StaysOnTop();
    pOnTopBtn->setIcon(QIcon(PageSkin::Icon24(on ? ICON24_ON_TOP : ICON24_NOT_ON_TOP)));
}
