#ifndef CUSTOMCHANNEL_H
#define CUSTOMCHANNEL_H

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QString>

#include "frame/OBTrigger.h"

class CPage;
class CScene;

// What a custom channel drives: 0 direct DMX levels, 1 a percentage of the current
// levels, 2 the speed and 3 the dimmer of its scenes.
enum eCCType { CC_DMX = 0, CC_MASTER = 1, CC_SPEED = 2, CC_DIMMER = 3 };

// A user-defined live command shown as a slider in the live commands window.
class CCustomChannel
{
public:
    // The kind's icon and range (0..255 at 0 for DMX levels, else 0..100 at 50) and a slider
    // trigger over that range.
    explicit CCustomChannel(eCCType ccType);

    // The skin's picture of the kind.
    QPixmap GetIcon() const;

    QString name;
    QString icon;                       // picture path
    QColor color;
    eCCType kind;
    int minimum;
    int maximum;
    int value;
    bool noOverDimming = false;
    COBTrigger trigger;
    // DMX-level and percentage channels, parallel: the universes driven and, per universe,
    // its addresses.
    QList<int> universes;
    QList<QList<int>> addresses;
    // Speed and dimmer channels as read from a project: page and scene indexes, resolved
    // by CShow::InitCustomChannels.
    QList<int> readPages;
    QList<int> readScenes;
    // Speed and dimmer channels, parallel: the scenes acted on, the page of each, whether
    // each is started and stopped at its level, and that level.
    QList<CPage*> pages;
    QList<CScene*> scenes;
    QList<bool> startFlags;
    QList<bool> stopFlags;
    QList<int> levels;
};

#endif
