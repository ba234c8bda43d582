#ifndef CELLRECORDS_H
#define CELLRECORDS_H

#include <QHash>
#include <QList>
#include <QVector>

#include "playback/Step.h"

// The record position in `first` of the fixture `fixtureOf(c)` of every cell c of `count`,
// -1 for none.
template <typename FixtureOf>
QVector<int> RecordsOf(const CStep* first, int count, FixtureOf fixtureOf)
{
    QHash<const CFixture*, int> positions;
    positions.reserve(first->RecordCount());
    for (int i = 0; i < first->RecordCount(); ++i)
        positions.insert(first->Slot(i).fixture, i);
    QVector<int> records(count, -1);
    for (int c = 0; c < count; ++c)
        records[c] = positions.value(fixtureOf(c), -1);
    return records;
}

// The record position of every effect cell's fixture in `first`, -1 for none.
template <typename Cell>
QVector<int> RecordsOfCells(const CStep* first, const QList<Cell*>& cells)
{
    return RecordsOf(first, cells.size(), [&cells](int c) -> const CFixture* { return cells.at(c)->fixture; });
}

// The same for a list of fixtures.
inline QVector<int> RecordsOfFixtures(const CStep* first, const QList<CFixture*>& fixtures)
{
    return RecordsOf(first, fixtures.size(), [&fixtures](int c) -> const CFixture* { return fixtures.at(c); });
}

#endif
