#ifndef DRAVIKSHOWPATCHQUERY_H
#define DRAVIKSHOWPATCHQUERY_H

#include "frame/ShowPatchQueryBase.h"

class CShow;

// Dravik's show as the patch windows see it; the direct layer is the scene layer.
class CShowPatchQuery : public CShowPatchQueryBase
{
public:
    explicit CShowPatchQuery(CShow& show);
};

#endif
