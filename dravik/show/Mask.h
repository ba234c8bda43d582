#ifndef MASK_H
#define MASK_H

#include <QList>
#include <QString>

// One channel level of a mask.
struct channelLevel
{
    int universe = 0;
    int address = 0;            // from 0
    unsigned char level = 0;
};

// A named set of channel levels that scenes can force.
class CMask
{
public:
    explicit CMask(const QString& maskName = QString()) : name(maskName) {}

    QString name;
    QList<channelLevel> levels;
};

#endif
