#ifndef TRIGGERBUTTON_H
#define TRIGGERBUTTON_H

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QString>

#include "frame/OBTrigger.h"
#include "frame/TimeTrigger.h"

class CPage;
class CScene;
class CTimeMarker;

// A button of a page that starts or stops a list of scenes on any page and can send the
// time line to a marker.
class CTriggerButton
{
public:
    enum eMode { MODE_START_STOP = 0, MODE_ON_OFF = 1, MODE_AUTO_RELEASE = 2 };

    // Its trigger's schedule is the button's own time trigger.
    explicit CTriggerButton(const QString& buttonName);
    // A copy for editing: no grid position, no time-line tab or marker index, no read
    // indexes, and a trigger without schedule.
    explicit CTriggerButton(const CTriggerButton* source);
    // The trigger points into the object: no implicit copies.
    CTriggerButton(const CTriggerButton&) = delete;
    CTriggerButton& operator=(const CTriggerButton&) = delete;

    // Loads the custom picture and its dimmed copy; noCustomPic tells whether it did. The
    // reason a named picture was left out, if any (frame/NamedFile.h).
    QString UpdateButtonPic();

    // Whether an entry with its start flag set names the scene.
    bool StartsScene(const CScene* scene) const;
    // Whether the button shows off once `scene` (null: any) stopped: false when it does not
    // list `scene`, or while another scene it starts still plays on its page.
    bool StopButton(CScene* scene) const;

    int column = -1;                // grid cell, -1 when not placed
    int row = -1;
    int mode = MODE_START_STOP;
    int buttonSize = 0;             // eButtonSize
    bool releaseAll = false;
    bool displayInfos = true;
    bool defaultButPic = true;
    bool noCustomPic = true;
    QColor displayColor;
    QString butPicFile;
    QPixmap butPixmap;
    QPixmap butPixmapDimmed;
    bool go = false;                // sends the time line to goTime (ms)
    int goTime = 0;
    QString name;
    COBTrigger trigger;
    CTimeTrigger timeTrigger;
    bool playInCurPage = true;
    CTimeMarker* marker = nullptr;  // not owned
    int timeTab = -1;               // the marker's time-line tab and its index there
    int markerIndex = -1;
    // As read from a project, resolved by CShow::InitTriggerButtons: per entry a page
    // index, a scene index and a start flag.
    QList<int> readPages;
    QList<int> readScenes;
    QList<bool> readStartFlags;
    // Parallel: the scenes acted on, the page each plays on, and whether it starts them.
    QList<CPage*> pages;
    QList<CScene*> scenes;
    QList<bool> startFlags;
};

#endif
