#ifndef TIMELINEHOST_H
#define TIMELINEHOST_H

#include <QString>

class CPage;
class CScene;

// What the time line asks of Dravik's main window beyond IMainWndHost (frame/MainWndHost.h).
// The main window hands one in when it builds the time line (mainwindow/DravikTimeLineHost.h);
// tests hand in recording ones.
class ITimeLineHost
{
public:
    virtual ~ITimeLineHost() = default;

    // The page grid's current scene and the page it shows (null when none or not shown):
    // a scene dropped on the editor is that one.
    virtual CScene* GetCurScene() const = 0;
    virtual CPage* GetCurPage() const = 0;
    // DMX edit mode: a scene is being edited.
    virtual bool IsEditMode() const { return false; }
    // The main window's recording flag: while set, every scene started or stopped by hand
    // becomes a block.
    virtual void SetRecording(bool on) {}
    virtual bool IsRecording() const { return false; }
    // Stops every playing scene as the release command does, without offering its binding
    // for learning: playback stops from the tick and at shutdown, where no dialog may open.
    virtual void ReleaseScenes() {}
    // The page grid shows which trigger buttons are on again.
    virtual void UpdateOnOffTriggers() {}
    // The page grid repaints its buttons (scene colours changed).
    virtual void UpdatePageBackground() {}
    // Reads a project's time lines into the show (`append`: after the tabs' ends); false
    // when the file cannot be read.
    virtual bool ImportTimeLine(const QString& path, bool append) { return false; }
};

#endif
