/*
 * Hands the base class the show's profiles, newProfiles and sceneLevels.
 */
#include "show/ShowPatchQuery.h"

#include "show/Show.h"

CShowPatchQuery::CShowPatchQuery(CShow& show)
    : CShowPatchQueryBase(show, show.profiles, show.newProfiles, show.sceneLevels)
{
}
