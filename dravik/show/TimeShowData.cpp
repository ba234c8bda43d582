/*
 * Resets the stored show and keeps the scene and page pointers of its blocks current. The three
 * scene updates go through ForEachBlock, which visits every tab and not just the current one, and
 * a null scene changes nothing.
 */
#include "show/TimeShowData.h"

void CTimeShowData::Init()
{
    tabs.clear();
    curTab = 0;
    playing = false;
    visible = false;
    onTop = true;
    maximized = false;
    videoRect = QRect();
}

template <typename F>
void CTimeShowData::ForEachBlock(F f)
{
    for (CTimeLinesData& tab : tabs)
        for (CTimeLineData& line : tab.lines)
            for (CTimeBlockData& block : line.blocks)
                f(block);
}

void CTimeShowData::RemoveScene(CScene* scene)
{
    if (!scene)
        return;
    ForEachBlock([scene](CTimeBlockData& block) {
        if (block.scene == scene) {
            // Page and scene are cleared together; the block itself stays in its line.
            block.scene = nullptr;
            block.page = nullptr;
        }
    });
}

void CTimeShowData::UpdateScene(CScene* old, CScene* replacement)
{
    if (!old)
        return;
    ForEachBlock([old, replacement](CTimeBlockData& block) {
        // The page is left alone; UpdateScenePage changes that.
        if (block.scene == old)
            block.scene = replacement;
    });
}

void CTimeShowData::UpdateScenePage(CScene* scene, CPage* page)
{
    if (!scene)
        return;
    ForEachBlock([scene, page](CTimeBlockData& block) {
        if (block.scene == scene)
            block.page = page;
    });
}
