#ifndef TIMESHOWDATA_H
#define TIMESHOWDATA_H

#include <QList>
#include <QRect>
#include <QString>

#include "frame/OBTrigger.h"

class CPage;
class CScene;

// The time lines as the show stores them with the project: plain values, copied freely.
// The time-line window builds its own objects from them and writes its view state back.
// Blocks name their page and scene by pointer; the show keeps those pointers in step when
// a scene is replaced, moved or removed.

// One block of a line: a scene of a page on a scene line, a media file on the others.
struct CTimeBlockData
{
    int start = -1;             // ms
    int stop = -1;              // 0 or less: open-ended
    int length = -1;            // 0 or less: the natural length
    CPage* page = nullptr;      // scene lines; null when the block plays no scene
    CScene* scene = nullptr;
    QString mediaFile;          // sound and video lines
    int mediaLength = -1;       // ms; -1 while not measured
    bool mediaLoop = true;
    bool stereo = false;
    bool filter = false;
    int filterFc = 4000;        // half-width and centre in Hz (show/TimeFilter.h): a low-pass
    int filterFz = 0;           // at 4000 Hz
};

struct CTimeLineData
{
    enum eType { TYPE_SCENE = 0, TYPE_SOUND = 1, TYPE_VIDEO = 2 };

    QString name;
    int type = TYPE_SCENE;
    bool sound = false;         // media lines: sound on
    bool wave = false;          // media lines: waveform shown
    int display = 1;            // media lines: display setting
    QList<CTimeBlockData> blocks;
};

struct CTimeMarkerData
{
    int time = -1;              // ms
    QString name;
    bool pause = false;         // playback pauses at the marker
    COBTrigger trigger;
};

// One tab of time lines.
struct CTimeLinesData
{
    QString name = QStringLiteral("New");
    int length = 900000;        // ms
    int cursorTime = 0;         // ms
    int zoom = -1;              // the ruler's zoom thumb, position and size in per mille
    int scroll = -1;            // of the bar; -1 unset
    bool playLength = false;
    bool loop = true;
    bool playFrom = true;
    bool keepPlaying = false;
    bool lock = false;
    bool lockMarker = false;
    bool moveMarker = true;     // blocks attached to a marker move with it
    QList<CTimeLineData> lines;
    QList<CTimeMarkerData> markers;
};

// The show's time lines and the time-line window's state.
class CTimeShowData
{
public:
    // No tabs, current tab 0, not playing, hidden, on top, not maximized, no video rectangle.
    void Init();

    // A removed scene: its blocks keep their times and play nothing.
    void RemoveScene(CScene* scene);
    // The editor's copy replaced `old`: its blocks play the copy.
    void UpdateScene(CScene* old, CScene* replacement);
    // `scene` moved to `page`: its blocks follow it.
    void UpdateScenePage(CScene* scene, CPage* page);

    int curTab = 0;
    bool playing = false;
    bool visible = false;
    bool onTop = true;
    bool maximized = false;
    QRect videoRect;            // null: left 0, top 0, right -1, bottom -1
    QList<CTimeLinesData> tabs;

private:
    template <typename F>
    void ForEachBlock(F f);
};

#endif
