#ifndef CUSTOMCHANNEL_H
#define CUSTOMCHANNEL_H

#include <QList>
#include <QString>

class CPage;
class CScene;

// What a custom channel drives: 0 direct DMX levels, 1 a percentage of the current
// levels, 2 the speed and 3 the dimmer of its scenes.
enum eCCType { CC_DMX = 0, CC_MASTER = 1, CC_SPEED = 2, CC_DIMMER = 3 };

// A user-defined live command shown as a slider in the live commands window.
class CCustomChannel
{
public:
    explicit CCustomChannel(eCCType ccType) : kind(ccType) {}

    QString name;
    eCCType kind;
    // Speed and dimmer channels, parallel: the scenes acted on, the page of each, whether
    // each is started and stopped at its level, and that level.
    QList<CPage*> pages;
    QList<CScene*> scenes;
    QList<bool> startFlags;
    QList<bool> stopFlags;
    QList<int> levels;
};

#endif
