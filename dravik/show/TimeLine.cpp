/*
 * Copies, frees and searches the blocks that a live line owns. Copying builds a new block for each
 * one, so either line can be released without touching the other.
 */
#include "show/TimeLine.h"

#include "show/MediaTimeBlock.h"
#include "show/SceneTimeBlock.h"

CTimeLine::CTimeLine(const CTimeLine* other) : name(other->name), type(other->type)
{
    for (const CTimeBlock* block : other->blocks) {
        // The kind selects the concrete class for the cast, so it must match the object's real
        // type.
        if (block->kind == CTimeBlock::KIND_MEDIA)
            blocks.append(new CMediaTimeBlock(static_cast<const CMediaTimeBlock*>(block)));
        else
            blocks.append(new CSceneTimeBlock(static_cast<const CSceneTimeBlock*>(block)));
    }
}

CTimeLine::~CTimeLine()
{
    Release();
}

void CTimeLine::Release()
{
    qDeleteAll(blocks);
    blocks.clear();
}

CTimeBlock* CTimeLine::IsSpaceFreeAfter(int t, bool& free) const
{
    free = true;
    CTimeBlock* last = nullptr;
    for (CTimeBlock* block : blocks) {
        // One block that reaches `t`, starts there or has a negative stop settles the answer.
        if (block->start >= t || block->stop < 0 || block->stop >= t) {
            free = false;
            return nullptr;
        }
        if (!last || block->stop > last->stop)
            last = block;
    }
    return last;
}

CMediaTimeLine::CMediaTimeLine(const CMediaTimeLine* other)
    : CTimeLine(other), sound(other->sound), wave(other->wave), display(other->display)
{
}
