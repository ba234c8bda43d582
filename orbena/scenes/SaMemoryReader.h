#ifndef ORBENA_SAMEMORYREADER_H
#define ORBENA_SAMEMORYREADER_H

#include <QList>

#include <functional>

class CDeviceManager;
class COBDevice;

namespace orbena {

class CScene;
class CShow;

// Reads one scene of an interface's stand-alone memory, with its steps, into the show. The
// scene record comes first so that the caller can pick the area from it; the steps are then
// read straight into the scene's steps, never through the show's DMX-input universes (the
// output thread writes those whenever queued input is delivered, which can happen while a
// transfer waits).
class CSaMemoryReader
{
public:
    enum eOutcome { READ_ALL, NO_CONFIG, EMPTY_MEMORY, READ_FAILED };

    CSaMemoryReader(CDeviceManager& manager, CShow& show) : m_manager(manager), m_show(show) {}

    // The whole memory in memory order: the configuration, then every scene, each into the
    // area `chooseArea` makes of the record's area index (it may add areas); the jumps are
    // linked at the end. At the first failed scene the scenes read so far stay. The output
    // thread must leave the interface alone meanwhile (the caller pauses it).
    eOutcome ReadMemory(COBDevice* device, int universe1, int universe2, const std::function<int(int)>& chooseArea);
    // The scenes the last ReadMemory created, in memory order, and those whose jump it set.
    const QList<CScene*>& Imported() const { return m_imported; }
    const QList<CScene*>& Jumps() const { return m_jumps; }

    // The record of memory scene `index` (from 0), and with `full` its time trigger, into
    // the device manager's work area; false when either read failed.
    bool ReadRecord(COBDevice* device, int index, bool full);
    // The scene of the record last read, at the end of `area`'s list, with its steps read
    // from the first output into `universe1` and, when `universe2` is 0 or more, from the
    // second output into that one. Null when a step read failed: the half-read scene is then
    // out of the show and deleted, and nothing of the show points at it.
    CScene* CreateScene(COBDevice* device, int index, int area, int universe1, int universe2, bool full);

private:
    CDeviceManager& m_manager;
    CShow& m_show;
    QList<CScene*> m_imported;
    QList<CScene*> m_jumps;
};

} // namespace orbena

#endif
