/*
 * Gives access to the show's areas, their scenes and start scenes by area number, answering 0 or
 * null for a number out of range.
 */
#include "engine/Show.h"

#include "engine/Scene.h"

#include <algorithm>

namespace orbena {

int CShow::GetSaAreaListCount() const { return std::min(nbSaAreas, int(areas.size())); }

int CShow::GetSaAreaSize(int area) const
{
    return area >= 0 && area < GetSaAreaListCount() ? areas.at(area).size() : 0;
}

ISaScene* CShow::GetSaAreaScene(int area, int index) const
{
    return area >= 0 && area < GetSaAreaListCount() ? areas.at(area).value(index, nullptr) : nullptr;
}

ISaScene* CShow::GetSaStartScene(int area) const
{
    return area >= 0 && area < MAX_AREAS ? defaultStartScenes[area] : nullptr;
}

void CShow::SetSaStartScene(int area, ISaScene* scene)
{
    if (area < 0 || area >= MAX_AREAS)
        return;
    // A null scene, or one that is not a CScene, clears the area's start scene.
    auto* own = dynamic_cast<CScene*>(scene);
    defaultStartScenes[area] = own;
    // The index is -1 as well when the scene is not in that area's list.
    defaultStartIndexes[area] = own && area < areas.size() ? int(areas.at(area).indexOf(own)) : -1;
}

void CShow::UpdateStandAloneData()
{
    for (int a = 0; a < areas.size(); ++a)
        for (CScene* scene : qAsConst(areas[a]))
            scene->area = a;
}

} // namespace orbena
