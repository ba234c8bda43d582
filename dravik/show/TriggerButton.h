#ifndef TRIGGERBUTTON_H
#define TRIGGERBUTTON_H

#include <QList>
#include <QString>

#include "OBTrigger.h"

class CPage;
class CScene;
class CTimeMarker;

// A button of a page that starts or stops a list of scenes on any page and can send the
// time line to a marker.
class CTriggerButton
{
public:
    explicit CTriggerButton(const QString& buttonName) : name(buttonName) {}

    QString name;
    int column = -1;                // grid cell, -1 when not placed
    int row = -1;
    COBTrigger trigger;
    CTimeMarker* marker = nullptr;  // not owned
    int timeTab = -1;               // the marker's time-line tab and its index there
    int markerIndex = -1;
    // Parallel: the scenes acted on, the page each plays on, and whether it starts them.
    QList<CPage*> pages;
    QList<CScene*> scenes;
    QList<bool> startFlags;
};

#endif
