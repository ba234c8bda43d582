#ifndef ORBENA_PLAYSCENE_H
#define ORBENA_PLAYSCENE_H

#include "frame/UniverseTable.h"

namespace orbena {

class CScene;

// A scene while it plays, with the scene layer as it stood at the last step end: where the
// next cross-fade starts.
class CPlayScene
{
public:
    explicit CPlayScene(CScene* scene);

    // Copies the show's scene layer into memDmxLevels.
    void MemDmxLevels();

    CScene* scene;   // not owned
    CUniverseTable<unsigned char> memDmxLevels;
};

} // namespace orbena

#endif
