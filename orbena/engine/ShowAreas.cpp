// Moving the scenes of one area into another.

#include "engine/Scene.h"
#include "engine/Show.h"

namespace orbena {

void CShow::MoveAreaScenes(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= areas.size() || to >= areas.size())
        return;
    for (CScene* scene : areas[from])
        scene->area = to;
    areas[to].append(areas[from]);
    areas[from].clear();
}

} // namespace orbena
