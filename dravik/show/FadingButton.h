#ifndef FADINGBUTTON_H
#define FADINGBUTTON_H

#include <QList>
#include <QString>

#include "frame/OBTrigger.h"

class CPage;
class CScene;

// A stored crossfade of the crossfade window: scenes going out and scenes coming in.
class CFadingButton
{
public:
    explicit CFadingButton(const QString& buttonName = QString()) : name(buttonName) {}

    int position = -1;          // place in the crossfade window's button area
    QString name;
    COBTrigger trigger;
    QList<CPage*> outPages;     // parallel to outScenes
    QList<CScene*> outScenes;
    QList<CPage*> inPages;      // parallel to inScenes
    QList<CScene*> inScenes;
};

#endif
