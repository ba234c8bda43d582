// The keyboard of the main window: the Ctrl commands, Delete by the last selected area,
// and every other key into the editors and the input fan-out.

#include "mainwindow/DravikKeys.h"

#include <QKeyEvent>

#include "mainwindow/Dravik.h"
#include "live/FadingWnd.h"
#include "timeline/TimeLineWnd.h"
#include "show/ShowWindows.h"

// Turns key events into commands, deletions and input events. Both Qt handlers reduce an event to
// its key, text and Ctrl state. KeyPressEvent then tries its routes in order: Ctrl commands,
// Delete, and last the page editors followed by Trigger. The first two routes return, so their
// presses never reach Trigger. lastSelectedArea, shared with other windows, decides what Delete
// removes.
QMap<QString, int> linkKeyMap;
int lastSelectedArea = 0;

void InitLinkKeyMap()
{
    // A filled map makes a repeated call do nothing.
    if (!linkKeyMap.isEmpty())
        return;
    // Qt numbers digits, letters and function keys consecutively, so an offset is enough: i = 7
    // gives "7" and Qt::Key_7.
    for (int i = 0; i < 10; ++i)
        linkKeyMap.insert(QString::number(i), Qt::Key_0 + i);
    // Names are stored in upper case: i = 2 gives "C", and a lookup of "c" finds nothing.
    for (int i = 0; i < 26; ++i)
        linkKeyMap.insert(QString(QChar('A' + i)), Qt::Key_A + i);
    // The name counts from 1, the code from Key_F1: i = 4 gives "F5" and Qt::Key_F5.
    for (int i = 0; i < 12; ++i)
        linkKeyMap.insert(QStringLiteral("F%1").arg(i + 1), Qt::Key_F1 + i);
}

namespace {

// Must stay equal to the indexes that ToolWindow() and iCurToolWnd use.
enum { TOOL_FADING = 3, TOOL_TIME_LINE = 4 };
enum { EDIT_STEPS = 1, EDIT_EFFECT_SCENE = 2 };

}

void Dravik::keyPressEvent(QKeyEvent* event)
{
    // A held key repeats its press: the bindings want the first one only.
    if (event->isAutoRepeat())
        return;
    KeyPressEvent(event->key(), event->text(), event->modifiers().testFlag(Qt::ControlModifier));
}

void Dravik::keyReleaseEvent(QKeyEvent* event)
{
    // A held key can also deliver repeated releases; passing them on would report the key as up
    // too early.
    if (event->isAutoRepeat())
        return;
    KeyReleaseEvent(event->key(), event->text(), event->modifiers().testFlag(Qt::ControlModifier));
}

bool Dravik::IsToolWndShown(int index) const
{
    if (iCurToolWnd == index)
        return true;
    // Floating on its own: a visible window of its own.
    const QWidget* wnd = nullptr;
    if (index == TOOL_FADING)
        wnd = pFadingWnd;
    else if (index == TOOL_TIME_LINE)
        wnd = pTimeLineWnd;
    return wnd && wnd->isWindow() && wnd->isVisible();
}

void Dravik::KeyPressEvent(int nKey, const QString& strKey, bool bCtrl)
{
    const int editMode = show.links.PagesMode();
    if (bCtrl) {
        // The steps view takes Ctrl keys as its own editing keys.
        if (editMode == EDIT_STEPS)
            return;
        switch (nKey) {
        case Qt::Key_B: AddScene(); break;
        case Qt::Key_C:
            if (inputTargets.timeLine && IsToolWndShown(TOOL_TIME_LINE))
                inputTargets.timeLine->OnCopy();
            break;
        case Qt::Key_D: DmxLevels(); break;
        case Qt::Key_E: ReleaseScenes(); break;
        case Qt::Key_F: ReleaseEffects(); break;
        case Qt::Key_K: OnDmxMute(); break;
        case Qt::Key_L: ReleaseLive(); break;
        case Qt::Key_T: AddTrigger(); break;
        case Qt::Key_U: OnBPM(); break;
        case Qt::Key_V:
            if (inputTargets.timeLine && IsToolWndShown(TOOL_TIME_LINE))
                inputTargets.timeLine->OnPaste();
            break;
        case Qt::Key_Y: ReleaseAll(); break;
        default: break;
        }
        return;
    }

    if (nKey == Qt::Key_Delete) {
        // A tool that is not shown becomes null here, so for areas 1 to 5 Delete leaves the items
        // of a hidden window alone.
        ITimeLineInput* timeLine = IsToolWndShown(TOOL_TIME_LINE) ? inputTargets.timeLine : nullptr;
        IFadingInput* fading = IsToolWndShown(TOOL_FADING) ? inputTargets.fading : nullptr;
        switch (lastSelectedArea) {
        case 0:
            if (inputTargets.fixtures)
                inputTargets.fixtures->DelFixtures();
            break;
        case 1:
            if (timeLine && EnableAction(EA_TIMELINE_EDIT))
                timeLine->DelBlocks();
            break;
        case 2:
            if (timeLine)
                timeLine->DelMarkers();
            break;
        case 3:
            if (timeLine)
                timeLine->DelEvent();
            break;
        case 4:
            if (fading)
                fading->DelIn();
            break;
        case 5:
            if (fading)
                fading->DelOut();
            break;
        default: break;
        }
        return;
    }

    // There is no return here: a key the editor has received still goes on to Trigger.
    if (inputTargets.pages && (editMode == EDIT_STEPS || editMode == EDIT_EFFECT_SCENE))
        inputTargets.pages->EditorKeyPress(nKey);
    Trigger(SInputEvent::Key(nKey, strKey));
}

void Dravik::KeyReleaseEvent(int nKey, const QString& strKey, bool bCtrl)
{
    if (bCtrl)
        return;
    Trigger(SInputEvent::Key(nKey, strKey, true));
}
