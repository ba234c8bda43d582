#ifndef ORBENA_SHOWPATCHQUERY_H
#define ORBENA_SHOWPATCHQUERY_H

#include "frame/ShowPatchQueryBase.h"

namespace orbena {

class CShow;

// Orbena's show as the patch windows see it: the profiles changed since the patch was last
// confirmed are its updated profiles, the direct layer its scene layer.
class CShowPatchQuery : public CShowPatchQueryBase
{
public:
    explicit CShowPatchQuery(CShow& show);
};

} // namespace orbena

#endif
