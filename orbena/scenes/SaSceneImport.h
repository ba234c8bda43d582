#ifndef ORBENA_SASCENEIMPORT_H
#define ORBENA_SASCENEIMPORT_H

#include <QList>
#include <QString>

struct SSaWorkArea;

namespace orbena {

class CScene;
class CShow;

// How a scene record read back from an interface's stand-alone memory becomes a scene of
// the show. The transfers are the device manager's; this only turns the decoded record
// (the work area's scene and trigger fields) into the scene's own fields, and links the
// imported scenes' jumps once every record is read.
class CSaSceneImport
{
public:
    // Interfaces of models 5 and 11 keep the names stored in memory; the others store none
    // worth keeping, so a scene is called after its memory position (`index` from 0).
    static QString SceneName(const SSaWorkArea& sa, int model, int index);
    // Fade, loops and end mode from the record; a jump-to number is kept in `jumpIndex`
    // (mode left at stop) until ResolveJumps. With `full` the time trigger too; without,
    // the trigger keeps its defaults.
    static void ApplyRecord(const SSaWorkArea& sa, bool full, CScene& scene);
    // The record's time trigger into the scene's stand-alone trigger.
    static void ApplyTrigger(const SSaWorkArea& sa, CScene& scene);
    // Every imported scene whose jump-to number n names the n-th imported scene of its own
    // area jumps to it (mode 3, index = the target's row); any other number (past the last
    // scene read, or a target that landed in another area) leaves the scene stopping.
    // Returns the scenes whose jump was set, for their Jump cells.
    static QList<CScene*> ResolveJumps(CShow& show, const QList<CScene*>& imported);
};

} // namespace orbena

#endif
