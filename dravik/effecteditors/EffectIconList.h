#ifndef EFFECTICONLIST_H
#define EFFECTICONLIST_H

#include <QList>
#include <QListWidget>
#include <QPixmap>
#include <QString>

// An icon list of the preset effect pane: 48-pixel icons that flow with the width, a
// click toggling an item's selection. Entries are collected first, sorted by type (within
// a type in the order found) without repeats, then turned into items.
class CEffectIconList : public QListWidget
{
    Q_OBJECT

public:
    enum { TypeRole = Qt::UserRole, ValueRole = Qt::UserRole + 1, IndexRole = Qt::UserRole + 2 };

    explicit CEffectIconList(QWidget* parent);

    // What an item shows and carries.
    struct SEntry {
        int type = 0;
        int index = 0;      // the channel's rank among its type
        int value = 0;      // a preset's parameter value
        bool selected = false;
        QString name;
        QPixmap icon;       // 48 pixels square
    };

    // The entries in the order of their items.
    QList<SEntry> entries;

protected:
    // Adds `entry` unless one of its type names the same channel (an entry of index -1
    // names every channel) with the same value; `withValue` compares the values too.
    void AddEntry(const SEntry& entry, bool withValue);
    // Makes an item of each entry, selecting those marked selected; `withIndex` gives the
    // items the index role beside the value role.
    void AddItems(bool withIndex);
};

#endif
