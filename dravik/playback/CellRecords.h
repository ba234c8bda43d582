#ifndef CELLRECORDS_H
#define CELLRECORDS_H

#include <QHash>
#include <QList>
#include <QVector>

#include "playback/Step.h"

// The record position of every effect cell's fixture in `first`, -1 for none.
template <typename Cell>
QVector<int> RecordsOfCells(const CStep* first, const QList<Cell*>& cells)
{
    QHash<const CFixture*, int> positions;
    positions.reserve(first->RecordCount());
    for (int i = 0; i < first->RecordCount(); ++i)
        positions.insert(first->Slot(i).fixture, i);
    QVector<int> records(cells.size(), -1);
    for (int c = 0; c < cells.size(); ++c)
        records[c] = positions.value(cells.at(c)->fixture, -1);
    return records;
}

#endif
