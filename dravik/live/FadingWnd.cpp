/*
 * Builds the crossfade window and keeps its scene pointers in step with the show. Scenes are held
 * as plain pointers in several places: the two lists, the selections behind the tool bar actions,
 * and the scene and page lists of the running crossfade. A change to one scene (deletion,
 * replacement, move to another page) therefore has to reach those places and the fading buttons'
 * window in one call, while a new show empties them and rebuilds from what it holds. In the
 * two-element arrays, index 0 is the fade-out side and index 1 the fade-in side.
 */
#include "live/FadingWnd.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "frame/OBTranslate.h"
#include "live/FadingButtonsWnd.h"
#include "live/FadingSceneList.h"
#include "options/DravikIniFile.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/Show.h"
#include "widgets/HWideSlider.h"
#include "widgets/PaintedFace.h"
#include "widgets/SkinManager.h"
#include "widgets/TBButtonStyle.h"
#include "widgets/TimeWidget.h"

namespace {
// Pictures of the skins' 16- and 24-pixel sheets.
enum { ICON16_IMPORT = 2, ICON16_REMOVE = 5, ICON16_TIME = 6, ICON16_CHECK = 59 };
enum { ICON24_ADD = 19, ICON24_PLAY = 40, ICON24_STOP = 41, ICON24_PAUSE = 42, ICON24_END = 8, ICON24_INVERT = 9 };

// A null sheet gives an empty icon, and value() turns an index past the end of a short sheet into
// an empty pixmap, so a button is then merely blank.
QIcon Icon(const QList<QPixmap>* sheet, int i)
{
    return sheet ? QIcon(sheet->value(i)) : QIcon();
}
const QList<QPixmap>* Sheet16()
{
    return pSkinManager ? &pSkinManager->m_listIcons16 : nullptr;
}
const QList<QPixmap>* Sheet24()
{
    return pSkinManager ? &pSkinManager->m_listIcons24 : nullptr;
}
} // namespace

// The order matters: the play bar exists before NewButton and the time display take it as parent,
// the buttons' window exists before ConnectList wires the actions that use it, and UpdateLanguage
// runs once the widgets it labels are made.
CFadingWnd::CFadingWnd(CShow& show, CDravikIniFile& ini, QWidget* parent) : QWidget(parent), m_show(show), m_ini(ini)
{
    for (int side = 0; side < 2; ++side) {
        m_lists[side] = new CFadingSceneList(m_show, side == 1, this);
        m_listBars[side] = CreateListBar(side);
    }
    connect(m_lists[0], &CFadingSceneList::sceneChecked, this, &CFadingWnd::OnSceneOutChecked);
    connect(m_lists[1], &CFadingSceneList::sceneChecked, this, &CFadingWnd::OnSceneInChecked);

    m_slider = new CHWideSlider(this);
    m_slider->SetRange(0, 100);
    // The slider gets a pointer into the settings object, which therefore has to outlive this
    // window.
    m_slider->m_pTrigger = &m_ini.m_trigFadeCursor;
    connect(m_slider, &CHWideSlider::sliderPressed, this, &CFadingWnd::OnSliderPressed);
    connect(m_slider, &CHWideSlider::sliderMoved, this, &CFadingWnd::OnSliderMoved);
    connect(m_slider, &CHWideSlider::sliderReleased, this, &CFadingWnd::OnSliderReleased);

    m_playBar = new QToolBar(this);
    m_playBar->setIconSize(QSize(32, 32));
    m_playBar->setMinimumWidth(360);
    m_playBar->setMovable(false);
    m_playBar->setFloatable(false);
    // A widget does not own its style: the bar does, so it goes with the bar.
    auto* playStyle = new CTBButtonStyle;
    playStyle->setParent(m_playBar);
    m_playBar->setStyle(playStyle);
    if (pSkinManager)
        m_playBar->setStyleSheet(pSkinManager->m_listStyles.value(3));
    m_playStop = NewButton(&CFadingWnd::PlayStop);
    m_pause = NewButton(&CFadingWnd::Pause);
    m_pause->setCheckable(true);
    // Pause and End start disabled because no crossfade is running yet.
    m_pause->setEnabled(false);
    m_end = NewButton(&CFadingWnd::End);
    m_end->setEnabled(false);
    m_time = new CTimeWidget(0, m_playBar);
    m_time->m_font = QFont(QStringLiteral("Arial"), 24);
    m_time->setMinimumSize(160, 32);
    m_time->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_add = NewButton(&CFadingWnd::AddFadingButton);
    m_invert = NewButton(&CFadingWnd::Invert);
    m_playBar->addWidget(m_playStop);
    m_playBar->addWidget(m_pause);
    m_playBar->addWidget(m_end);
    m_playBar->addWidget(m_time);
    m_playBar->addWidget(m_add);
    m_playBar->addWidget(m_invert);
    m_pause->setIcon(Icon(Sheet24(), ICON24_PAUSE));
    m_end->setIcon(Icon(Sheet24(), ICON24_END));
    m_add->setIcon(Icon(Sheet24(), ICON24_ADD));
    m_invert->setIcon(Icon(Sheet24(), ICON24_INVERT));
    SetPlayIcon();

    m_buttonsWnd = new CFadingButtonsWnd(m_show, this);
    m_buttonsWnd->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(m_buttonsWnd, &CFadingButtonsWnd::buttonSelected, this, &CFadingWnd::OnFadingButtonSel);
    // The list actions are connected only now because their handlers, such as CheckSide and
    // DelSide, call into the buttons' window.
    ConnectList(0);
    ConnectList(1);

    // The row is the window's own layout and takes over the three columns through addLayout, so
    // none of them is deleted by hand. Only the middle column has a stretch factor, so extra width
    // goes there first.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    QVBoxLayout* columns[3];
    for (QVBoxLayout*& column : columns) {
        column = new QVBoxLayout;
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
    }
    columns[1]->setContentsMargins(0, 10, 0, 0);
    columns[1]->setSpacing(6);
    columns[0]->addWidget(m_listBars[0]);
    columns[0]->addWidget(m_lists[0]);
    columns[1]->addWidget(m_slider);
    columns[1]->addWidget(m_playBar);
    // The stretch of 1 hands the spare height of the middle column to the buttons' area and leaves
    // the slider and play bar at their own height.
    columns[1]->addWidget(m_buttonsWnd, 1);
    columns[2]->addWidget(m_listBars[1]);
    columns[2]->addWidget(m_lists[1]);
    row->addLayout(columns[0]);
    row->addLayout(columns[1], 1);
    row->addLayout(columns[2]);

    UpdateLanguage();
    // Installed last, so a caller that reaches the window through the show's links finds the
    // widgets built. The cast picks the IFadingWnd base, whose address can differ from that of the
    // QWidget base.
    m_link.Install(m_show.links.lifetime, m_show.links.fadingWnd, static_cast<IFadingWnd*>(this));
}

// Creates one side's bar and fills that side's entries of the action and label arrays. Texts stay
// empty until UpdateLanguage, and the actions do nothing until ConnectList.
QToolBar* CFadingWnd::CreateListBar(int side)
{
    auto* bar = new QToolBar(this);
    bar->setIconSize(QSize(16, 16));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->setMovable(false);
    bar->setFloatable(false);
    auto* style = new CTBButtonStyle;
    style->setParent(bar);
    bar->setStyle(style);
    if (pSkinManager)
        bar->setStyleSheet(pSkinManager->m_listStyles.value(3));
    m_actCheck[side] = bar->addAction(Icon(Sheet16(), ICON16_CHECK), QString());
    m_actRemove[side] = bar->addAction(Icon(Sheet16(), ICON16_REMOVE), QString());
    m_actTime[side] = bar->addAction(Icon(Sheet16(), ICON16_TIME), QString());
    m_actImport[side] = bar->addAction(Icon(Sheet16(), ICON16_IMPORT), QString());
    // These three work on the selected scenes, so they stay disabled until OnSelChanged finds a
    // selection. Import takes its scenes from the current page and needs none.
    for (QAction* action : {m_actCheck[side], m_actRemove[side], m_actTime[side]})
        action->setEnabled(false);
    m_listLabels[side] = new QLabel(bar);
    m_listLabels[side]->setAlignment(Qt::AlignCenter);
    m_listLabels[side]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // In the skin's text colour of the bars, as the time display.
    m_listLabels[side]->setStyleSheet(QStringLiteral("color: %1;").arg(KitColor(8).name()));
    bar->addWidget(m_listLabels[side]);
    return bar;
}

// The button becomes a child of the play bar but is placed on it only by the later addWidget call.
QToolButton* CFadingWnd::NewButton(void (CFadingWnd::*slot)())
{
    auto* button = new QToolButton(m_playBar);
    button->setFixedSize(32, 32);
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    // Without a focus policy, a click leaves the keyboard focus where it was, for instance in one
    // of the lists.
    button->setFocusPolicy(Qt::NoFocus);
    if (slot)
        connect(button, &QToolButton::released, this, slot);
    return button;
}

// Picture and tooltip both follow m_fading, so this has to run again after that flag changes.
void CFadingWnd::SetPlayIcon()
{
    m_playStop->setIcon(Icon(Sheet24(), m_fading ? ICON24_STOP : ICON24_PLAY));
    m_playStop->setToolTip(GetOBWord(m_fading ? 135 : 51));
}

void CFadingWnd::UpdateLanguage()
{
    for (int side = 0; side < 2; ++side) {
        m_actRemove[side]->setToolTip(GetOBWord(43));
        m_actTime[side]->setToolTip(GetOBWord(5));
        m_actImport[side]->setToolTip(GetOBWord(429));
        m_listLabels[side]->setText(GetOBWord(side ? 326 : 327));
        m_lists[side]->UpdateLanguage();
    }
    SetPlayIcon();
    m_pause->setToolTip(GetOBWord(372));
    m_end->setToolTip(GetOBWord(410));
    m_add->setToolTip(GetOBWord(39));
    m_invert->setToolTip(GetOBWord(154));
}

void CFadingWnd::UpdateShow()
{
    // New and Open have freed the crossfade's scenes already: going idle must not touch them.
    m_outScenes.clear();
    m_outPages.clear();
    m_inScenes.clear();
    m_inPages.clear();
    StopPlaying();
    // The selections hold plain pointers to the former scenes and must not outlast them.
    for (QList<CScene*>& selected : m_selected)
        selected.clear();
    // Passing false keeps the rows stored in the show instead of renumbering them.
    m_lists[0]->UpdateShow(false);
    m_lists[1]->UpdateShow(false);
    m_buttonsWnd->UpdateShow();
}

// Play is blocked while a scene is being edited. On leaving edit mode, the lists showing the
// edited scene are rebuilt to pick up its changes, which needs editScene to be still set at this
// call; when it is null, nothing is rebuilt.
void CFadingWnd::SetEditMode(bool edit)
{
    m_playStop->setEnabled(!edit);
    if (!edit)
        RebuildHolding(m_show.editScene);
}

void CFadingWnd::RebuildHolding(const CScene* scene)
{
    if (!scene)
        return;
    for (CFadingSceneList* list : m_lists)
        if (list->Holds(scene))
            list->UpdateShow(false);
}

// Both lists are told, because a scene can stand in the fade-out and the fade-in list at once;
// Invert depends on such scenes.
void CFadingWnd::UpdatePlayingScene(CScene* scene, bool playing)
{
    for (CFadingSceneList* list : m_lists)
        list->UpdatePlayingScene(scene, playing);
}

void CFadingWnd::UpdateSceneName(CScene* scene)
{
    for (CFadingSceneList* list : m_lists)
        list->UpdateSceneName(scene);
}

// False for a null scene, since Holds tests for it.
bool CFadingWnd::InFadeList(CScene* scene, bool fadeIn) const
{
    return m_lists[fadeIn ? 1 : 0]->Holds(scene);
}

void CFadingWnd::DropScene(CPage* page, CScene* scene, bool fadeIn)
{
    m_lists[fadeIn ? 1 : 0]->DropScene(page, scene);
}

// The running crossfade lets go of the scene first, so a needed stop happens before the lists and
// the buttons' window drop it.
void CFadingWnd::RemoveScene(CScene* scene)
{
    if (!scene)
        return;
    ForgetScene(scene);
    for (CFadingSceneList* list : m_lists)
        list->RemoveScene(scene);
    // Done by hand because OnSelChanged ignores selection changes during a crossfade, so the
    // rebuilt list alone could leave the deleted scene selected here.
    for (QList<CScene*>& selected : m_selected)
        selected.removeAll(scene);
    m_buttonsWnd->RemoveScene(scene);
}

void CFadingWnd::ForgetScene(CScene* scene)
{
    // The running crossfade walks its own lists: a deleted scene leaves them, and when it
    // is the one shown the crossfade goes idle first (the others finish on their own).
    if (m_fading && scene == m_display)
        StopPlaying();
    if (scene == m_longestOut)
        m_longestOut = nullptr;
    if (scene == m_longestIn)
        m_longestIn = nullptr;
    // Scene i and page i belong together, so both lists lose the same index. Walking from the end
    // keeps the unvisited indices valid: in A, X, X, B a forward walk removing index 1 would move
    // the second X there and skip it.
    for (auto lists : {std::make_pair(&m_outScenes, &m_outPages), std::make_pair(&m_inScenes, &m_inPages)})
        for (int i = lists.first->size() - 1; i >= 0; --i)
            if (lists.first->at(i) == scene) {
                lists.first->removeAt(i);
                lists.second->removeAt(i);
            }
}

// Swaps one scene pointer for another wherever it is held. std::replace leaves positions alone, so
// the page lists still match their scenes and need no change here.
void CFadingWnd::UpdateScene(CScene* old, CScene* replacement)
{
    if (!old)
        return;
    for (CFadingSceneList* list : m_lists)
        list->UpdateScene(old, replacement);
    for (QList<CScene*>& selected : m_selected)
        std::replace(selected.begin(), selected.end(), old, replacement);
    // The running crossfade follows the editor's copy too, so it never walks the old one.
    std::replace(m_outScenes.begin(), m_outScenes.end(), old, replacement);
    std::replace(m_inScenes.begin(), m_inScenes.end(), old, replacement);
    // Going through the members' addresses lets one loop rewrite three pointers, more than one of
    // which may name the same scene.
    for (CScene** held : {&m_display, &m_longestOut, &m_longestIn})
        if (*held == old)
            *held = replacement;
    m_buttonsWnd->UpdateScene(old, replacement);
}

void CFadingWnd::UpdateScenePage(CScene* scene, CPage* page)
{
    for (CFadingSceneList* list : m_lists)
        list->UpdateScenePage(scene, page);
    // Only the page at the matching index is written; the scene lists keep their order, so a
    // running crossfade continues with the new page.
    for (auto lists : {std::make_pair(&m_outScenes, &m_outPages), std::make_pair(&m_inScenes, &m_inPages)})
        for (int i = 0; i < lists.first->size(); ++i)
            if (lists.first->at(i) == scene)
                (*lists.second)[i] = page;
    m_buttonsWnd->UpdateScenePage(scene, page);
}

void CFadingWnd::OnSceneOutChecked(int iScene, bool bChecked)
{
    OnSceneChecked(0, iScene, bChecked);
}

void CFadingWnd::OnSceneInChecked(int iScene, bool bChecked)
{
    OnSceneChecked(1, iScene, bChecked);
}

// Called by a list's check signal and by CheckSide, with a row of that side's list. Checking takes
// the check away from the opposite side; unchecking leaves that side as it is. An empty row gives
// a null scene and changes no flags.
void CFadingWnd::OnSceneChecked(int side, int iScene, bool bChecked)
{
    // A scene is checked on one side only.
    CScene* scene = m_lists[side]->SceneAt(iScene);
    // 1 - side swaps 0 and 1: a check in the fade-in list (1) looks at the fade-out list (0).
    CFadingSceneList* other = m_lists[1 - side];
    if (bChecked && scene && other->Side().Checked(scene)) {
        // Checked() gives access to the flag inside the scene itself, so this clears the stored
        // state; the loop below only brings the visible box in line.
        other->Side().Checked(scene) = false;
        for (int row = 0; row < other->EntryCount(); ++row)
            if (other->SceneAt(row) == scene)
                if (QCheckBox* box = other->CheckBoxAt(row)) {
                    // The flag is already cleared, so the box is unticked silently; otherwise its
                    // change signal would report the same change again.
                    const QSignalBlocker quiet(box);
                    box->setChecked(false);
                }
    }
    m_buttonsWnd->UpdateSelected();
}

// Does nothing while the links offer no normal page grid.
void CFadingWnd::UpdateButtons()
{
    if (IPageWnd* grid = m_show.links.NormalPageWnd())
        grid->UpdateBackground();
}
