/*
 * Moves a mask's levels along with re-patched fixtures, finding each record by a linear search on
 * universe and address.
 */
#include "show/Mask.h"

int CMask::IndexOf(int universe, int address) const
{
    for (int i = 0; i < levels.size(); ++i)
        if (levels.at(i).universe == universe && levels.at(i).address == address)
            return i;
    return -1;
}

void CMask::UpdateAddresses(const QList<int>& oldUniverses, const QList<int>& oldAddresses,
                            const QList<int>& newUniverses, const QList<int>& newAddresses, const QList<int>& counts)
{
    QList<channelLevel> moved;
    for (int i = 0; i < newAddresses.size(); ++i) {
        const int oldUniverse = oldUniverses.value(i, -1);
        const int oldAddress = oldAddresses.value(i);
        for (int k = 0; k < counts.value(i); ++k) {
            const int found = IndexOf(oldUniverse, oldAddress + k);
            if (found < 0)
                continue;
            // With fixture A going from address 0 to 10 and B from 10 to 20, A's record waits in
            // `moved`, so B's search for 10 finds only B's own.
            channelLevel record = levels.takeAt(found);
            record.universe = newUniverses.value(i, -1);
            record.address = newAddresses.at(i) + k;
            moved.append(record);
        }
    }
    levels.append(moved);
}
