/*
 * Holds the published show's pointer and reads its edit mode null-safely.
 */
#include "frame/ShowQuery.h"

IShowQuery* pShowQuery = nullptr;

int ShowEditChanMode()
{
    return pShowQuery ? pShowQuery->GetEditChanMode() : 3;
}
