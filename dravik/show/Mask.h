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

    // The position of the record of (universe, address) in `levels`, -1 when there is none.
    int IndexOf(int universe, int address) const;
    // After fixtures were re-patched: for each moved fixture i, the records of its counts[i]
    // old addresses take the new ones. Records are taken out as they are found and appended
    // again at the end, so that one whose new place is another fixture's old place moves once.
    void UpdateAddresses(const QList<int>& oldUniverses, const QList<int>& oldAddresses,
                         const QList<int>& newUniverses, const QList<int>& newAddresses, const QList<int>& counts);

    QString name;
    QList<channelLevel> levels;
};

#endif
