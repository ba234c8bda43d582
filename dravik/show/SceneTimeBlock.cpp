/*
 * Copies scene blocks and builds their titles; the copy refers to the same page and scene, and a
 * title needs both.
 */
#include "show/SceneTimeBlock.h"

#include "playback/Scene.h"
#include "show/Page.h"

CSceneTimeBlock::CSceneTimeBlock(const CSceneTimeBlock* other) : CTimeBlock(*other)
{
    page = other->page;
    scene = other->scene;
    rect = QRect();
    playing = false;
    UpdateTitle();
}

void CSceneTimeBlock::UpdateTitle()
{
    if (page && scene)
        title = page->name + QStringLiteral(" - ") + scene->name;
    else
        title = QStringLiteral("EMPTY");
}
