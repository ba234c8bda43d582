#include "show/Show.h"

#include "playback/Scene.h"
#include "show/Page.h"

int CShow::GetSaAreaSize(int area) const { return area >= 0 && area < saAreas.size() ? saAreas.at(area).size() : 0; }

ISaScene* CShow::GetSaAreaScene(int area, int index) const
{
    return area >= 0 && area < saAreas.size() ? saAreas.at(area).value(index, nullptr) : nullptr;
}

ISaScene* CShow::GetSaStartScene(int area) const
{
    return area >= 0 && area < NB_START_SCENES ? startScenes[area].scene : nullptr;
}

void CShow::SetSaStartScene(int area, ISaScene* scene)
{
    if (area < 0 || area >= NB_START_SCENES)
        return;
    // Only scenes of the show come through the seam; the index is the scene's place on its
    // page, which is what the project stores.
    auto* own = dynamic_cast<CScene*>(scene);
    const CPage* page = pages.value(area, nullptr);
    startScenes[area] = SStartScene{own && page ? int(page->scenes.indexOf(own)) : -1, own};
}
