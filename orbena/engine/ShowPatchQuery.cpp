/*
 * Connects the shared patch query code to a show by passing the show's members to the base
 * constructor.
 */
#include "engine/ShowPatchQuery.h"

#include "engine/Show.h"

namespace orbena {

CShowPatchQuery::CShowPatchQuery(CShow& show)
    : CShowPatchQueryBase(show, show.profiles, show.updatedProfiles, show.sceneDmxLevels)
{
}

} // namespace orbena
