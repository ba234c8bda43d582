/*
 * Shows the scenes assigned to trigger buttons and lets the user page through, remove, recolour
 * and assign them by drag and drop. Update() fills m_scenes, indexed by area and button number,
 * from pSaShow; pointer code finds a place on the page with ButtonAt() and turns it into a button
 * number with m_page and m_perPage. Changes to a scene's button go through the owner, with the
 * table adjusted alongside. Page changes take effect at once, while a single-shot timer runs the
 * slide.
 */
#include "standalone/SaButtons.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>

#include "devices/SaModel.h"
#include "devices/SaShow.h"
#include "frame/IniFile.h"
#include "frame/MainWndHost.h"
#include "frame/OBClock.h"
#include "frame/OBColor.h"
#include "frame/OBColorConv.h"
#include "frame/OBTranslate.h"
#include "frame/OBTrigger.h"
#include "frame/SATrigger.h"
#include "standalone/SaColorDlg.h"
#include "standalone/SaColorPicker.h"
#include "standalone/SaModes.h"
#include "standalone/SaPictures.h"
#include "standalone/StandAloneWnd.h"

namespace {

// A rectangle from inclusive corner pixels.
QRect Corners(int left, int top, int right, int bottom) { return QRect(QPoint(left, top), QPoint(right, bottom)); }

} // namespace

CSaButtons::CSaButtons(CStandAloneWnd* owner) : QWidget(owner), m_owner(owner)
{
    setFixedSize(720, 126);
    setAcceptDrops(true);
    m_modes = new CSaModes(owner, this);
    m_slideTimer.setSingleShot(true);
    m_slideTimer.setInterval(SLIDE_STEP_MS);
    // Each timeout does one round; SlideOn() starts the timer again until the slide is finished.
    connect(&m_slideTimer, &QTimer::timeout, this, [this] {
        if (m_slideUp)
            SlidePageUp();
        else if (m_slideDown)
            SlidePageDown();
    });
    SetDisplayMode(true, true, -1);
}

void CSaButtons::SetDisplayMode(bool paged, bool areas, int area)
{
    // With both flags unchanged the call does nothing, so a new area alone is not taken over;
    // SetArea() is for that.
    if (paged == m_paged && areas == m_areas)
        return;
    m_paged = paged;
    m_areas = areas;
    if (paged) {
        m_area = areas && area >= 0 ? std::min(area, NB_AREAS - 1) : 0;
        LayoutPaged();
    } else {
        LayoutFixed();
    }
    update();
}

// Two rows of five cells of 144 x 63 px fill the 720 x 126 widget. Button 7 lies at x = 144 * 2 =
// 288, y = 63. Empty colour and paging rectangles contain no point, so they cannot be hit.
void CSaButtons::LayoutFixed()
{
    m_modes->hide();
    m_area = 0;
    m_page = 0;
    m_perPage = 10;
    for (int i = 0; i < 10; ++i) {
        const int x = 144 * (i % 5);
        const int y = i < 5 ? 0 : 63;
        m_buttonRects[i] = Corners(x, y, x + 143, y + 62);
        m_pictureRects[i] = Corners(x + 52, y + 5, x + 91, y + 44);
        m_nameRects[i] = Corners(x, y + 38, x + 143, y + 62);
        m_colorRects[i] = QRect();
    }
    m_nextRect = m_pageRect = m_previousRect = QRect();
}

// Eight cells of 90 px fill the width. The loop still runs to ten, to empty the two rectangles
// left over from the fixed layout.
void CSaButtons::LayoutPaged()
{
    m_modes->EnableAreas(m_areas);
    m_modes->setGeometry(6, 6, m_areas ? 288 : 240, 48);
    m_modes->show();
    m_page = 0;
    m_perPage = 8;
    for (int i = 0; i < 10; ++i) {
        const int x = 90 * i;
        const bool shown = i < 8;
        m_buttonRects[i] = shown ? Corners(x, 60, x + 89, 125) : QRect();
        m_pictureRects[i] = shown ? Corners(x + 11, 65, x + 50, 104) : QRect();
        m_nameRects[i] = shown ? Corners(x, 101, x + 89, 125) : QRect();
        m_colorRects[i] = shown ? Corners(x + 57, 75, x + 76, 94) : QRect();
    }
    // Without areas the strip holds five modes: the controls move 24 px left.
    const int shift = m_areas ? 0 : 24;
    m_previousRect = Corners(445 - shift, 10, 484 - shift, 49);
    m_pageRect = Corners(490 - shift, 16, 529 - shift, 43);
    m_nextRect = Corners(535 - shift, 10, 574 - shift, 49);
}

// Rebuilds the table from the show. It holds plain pointers to the show's scenes, so it must be
// rebuilt or cleared when scenes go away.
void CSaButtons::Update()
{
    for (auto& area : m_scenes)
        std::fill(std::begin(area), std::end(area), nullptr);
    const int areas = pSaShow ? std::min(pSaShow->GetSaAreaListCount(), int(NB_AREAS)) : 0;
    for (int a = 0; a < areas; ++a)
        for (int i = 0; i < pSaShow->GetSaAreaSize(a); ++i) {
            ISaScene* scene = pSaShow->GetSaAreaScene(a, i);
            // Scenes without the memory flag or without steps get no button.
            if (!scene || !scene->GetSaMemory() || scene->GetNbSteps() < 1)
                continue;
            const int button = scene->GetSaTrigger().nButton;
            // A later scene on the same number is the one shown.
            if (button >= 0 && button < NB_BUTTONS)
                m_scenes[a][button] = scene;
        }
    update();
}

// Returns null for any area or button out of range, so callers may pass -1.
ISaScene* CSaButtons::SceneAt(int area, int button) const
{
    if (area < 0 || area >= NB_AREAS || button < 0 || button >= NB_BUTTONS)
        return nullptr;
    return m_scenes[area][button];
}

void CSaButtons::SetArea(int area)
{
    if (!m_areas || area < 0)
        return;
    m_area = std::min(area, NB_AREAS - 1);
    update();
}

// Clears the scene from the current area's buttons; other areas keep theirs.
void CSaButtons::ResetSceneTrigger(ISaScene* scene, bool repaint)
{
    for (ISaScene*& slot : m_scenes[m_area])
        if (slot == scene)
            slot = nullptr;
    if (repaint)
        update();
}

void CSaButtons::ResetAllTriggers()
{
    for (auto& area : m_scenes)
        std::fill(std::begin(area), std::end(area), nullptr);
    update();
}

void CSaButtons::SwitchAreaMode()
{
    m_listDisplay = !m_listDisplay;
    Update();
}

// ---- Pointer ----

int CSaButtons::ButtonAt(const QPoint& position) const
{
    // The result is a place on the current page, not a button number. Testing only m_perPage
    // rectangles skips those the layout does not use.
    for (int i = 0; i < m_perPage; ++i)
        if (m_buttonRects[i].contains(position))
            return i;
    return -1;
}

void CSaButtons::mousePressEvent(QMouseEvent* event)
{
    const QPoint position = event->pos();
    if (event->button() == Qt::RightButton) {
        const int index = ButtonAt(position);
        // On page 2 with eight per page, place 3 is button 19. Off the buttons index is -1, which
        // on page 1 would still give the real button 7, so index is tested separately below.
        const int button = m_page * m_perPage + index;
        delete m_menu;
        m_menu = new QMenu(this);
        m_menu->setAttribute(Qt::WA_DeleteOnClose);
        if (index >= 0 && SceneAt(m_area, button)) {
            QAction* remove = m_menu->addAction(SaIcon(SA_ICON16_REMOVE), GetOBWord(43), this, &CSaButtons::RemoveScene);
            // popup() returns at once, so the button number travels with the action until
            // RemoveScene() runs.
            remove->setData(button);
        }
        m_menu->addAction(GetOBWord(m_listDisplay ? 666 : 665), this, &CSaButtons::SwitchAreaMode);
        m_menu->popup(event->globalPos());
        return;
    }
    if (!m_paged)
        return;
    if (m_nextRect.contains(position)) {
        m_page = (m_page + 1) % NB_PAGES;
        StartSlide(true);
        return;
    }
    if (m_previousRect.contains(position)) {
        // Adding NB_PAGES first keeps the remainder from going negative on page 0.
        m_page = (m_page + NB_PAGES - 1) % NB_PAGES;
        StartSlide(false);
        return;
    }
    // The squares are shown, and so edited, only in the button view.
    if (m_listDisplay)
        return;
    for (int k = 0; k < 8; ++k)
        if (m_colorRects[k].contains(position)) {
            EditColor(k);
            return;
        }
}

void CSaButtons::RemoveScene()
{
    const auto* action = qobject_cast<const QAction*>(sender());
    // If no action sent the signal, -1 makes SceneAt() return null and the table is never indexed
    // with it.
    const int button = action ? action->data().toInt() : -1;
    ISaScene* scene = SceneAt(m_area, button);
    if (!scene)
        return;
    m_owner->ResetSceneButton(scene);
    m_scenes[m_area][button] = nullptr;
    MainWndHost().SetModified();
    update();
}

// ---- Paging ----

void CSaButtons::StartSlide(bool up)
{
    // A press during a slide starts it again from its start, with the new page.
    m_slideUp = up;
    m_slideDown = !up;
    // Up counts from 0 to SLIDE_STEPS, down from SLIDE_STEPS to 0.
    m_slideStep = up ? 0 : SLIDE_STEPS;
    m_slideStepMs = OBClock().NowMs();
    m_slideTimer.start();
    update();
}

// Counts the steps due by the clock, so late timeouts are made up. The time stamp advances by
// whole steps, carrying the rest over: if a step were 20 ms, 50 ms would give two steps and leave
// 10 ms for the next call. A clock that went back yields 0.
int CSaButtons::DueSlideSteps()
{
    const qint64 now = OBClock().NowMs();
    const int steps = int(std::max<qint64>(0, now - m_slideStepMs) / SLIDE_STEP_MS);
    m_slideStepMs += qint64(steps) * SLIDE_STEP_MS;
    return steps;
}

void CSaButtons::SlidePageUp() { SlideOn(true); }

void CSaButtons::SlidePageDown() { SlideOn(false); }

void CSaButtons::SlideOn(bool up)
{
    bool& sliding = up ? m_slideUp : m_slideDown;
    if (!sliding)
        return;
    const int steps = DueSlideSteps();
    // Several steps may fall due together, so the clamp stops the count exactly at its end value,
    // which the test below relies on.
    m_slideStep = std::clamp(m_slideStep + (up ? steps : -steps), 0, int(SLIDE_STEPS));
    if (m_slideStep != (up ? SLIDE_STEPS : 0))
        m_slideTimer.start();
    else
        sliding = false;
    update();
}

// ---- Colours ----

QColor CSaButtons::ShownColor(unsigned char r, unsigned char g, unsigned char b, unsigned char w)
{
    // The screen has no white channel, so white is blended into the RGB shown.
    const RGBColor shown = WhiteBlended(RGBColor{r, g, b}, w);
    return QColor(shown.r, shown.g, shown.b);
}

void CSaButtons::EditColor(int k)
{
    if (!pIniFile || k < 0 || k >= CIniFile::NB_SA_COLORS)
        return;
    // Colour mode stays on for as long as the dialog runs and is switched off whether it was
    // accepted or not.
    if (pSaShow)
        pSaShow->SetSaColorMode(true);
    // The dialog is given this copy; the stored colour is replaced only on acceptance.
    COBColor colour = pIniFile->m_saColors[k];
    {
        CSaColorDlg dlg(colour, this);
        dlg.setWindowModality(Qt::ApplicationModal);
        if (dlg.exec() == QDialog::Accepted && dlg.Picker()) {
            // The picker reports white 0 when it shows no white channel.
            pIniFile->m_saColors[k] = dlg.Picker()->Color();
            update();
            m_owner->EnableSaConfig(true);
        }
    }
    if (pSaShow)
        pSaShow->SetSaColorMode(false);
}

// ---- Drops from the scene tables ----

bool CSaButtons::Refused(QEvent* event)
{
    // Drags are taken only while the owner reports a drag mode; others are ignored and lose any
    // highlight.
    if (m_owner->DragMode() != CStandAloneWnd::DRAG_NONE)
        return false;
    ClearHighlight();
    event->ignore();
    return true;
}

void CSaButtons::ClearHighlight()
{
    if (m_highlight == -1)
        return;
    m_highlight = -1;
    update();
}

void CSaButtons::dragEnterEvent(QDragEnterEvent* event)
{
    if (Refused(event))
        return;
    event->accept();
}

void CSaButtons::dragMoveEvent(QDragMoveEvent* event)
{
    if (Refused(event))
        return;
    const int index = ButtonAt(event->pos());
    // Moves come in quick succession, so a repaint is asked for only when another button is
    // reached.
    if (index != m_highlight) {
        m_highlight = index;
        update();
    }
    event->accept();
}

void CSaButtons::dragLeaveEvent(QDragLeaveEvent* event)
{
    ClearHighlight();
    event->accept();
}

void CSaButtons::dropEvent(QDropEvent* event)
{
    if (Refused(event))
        return;
    ISaScene* scene = CStandAloneWnd::GetCurScene();
    // The target is the button highlighted by the last move, not the drop position. -1 means no
    // button, and nothing is assigned.
    if (m_highlight >= 0 && scene) {
        // Must precede the new entry: a scene moved from button 3 to 5 would otherwise show on
        // both, and clearing afterwards would wipe the new one. The repaint waits until the end.
        ResetSceneTrigger(scene, false);
        const int button = m_page * m_perPage + m_highlight;
        m_scenes[m_area][button] = scene;
        m_owner->SetCurSceneButton(button, m_area);
    }
    m_highlight = -1;
    update();
    event->accept();
}
