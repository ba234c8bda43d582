#ifndef SCENETIMEBLOCK_H
#define SCENETIMEBLOCK_H

#include "show/TimeBlock.h"

class CPage;
class CScene;

// A block that plays a scene of a page; without one it is an empty block that keeps its place.
class CSceneTimeBlock : public CTimeBlock
{
public:
    CSceneTimeBlock() { kind = KIND_SCENE; }
    // A copy for another line or an undo point: no rectangle, not playing, title again.
    explicit CSceneTimeBlock(const CSceneTimeBlock* other);

    void UpdateTitle() override;
    bool IsEmpty() const { return !scene; }

    CPage* page = nullptr;
    CScene* scene = nullptr;
};

#endif
