/*
 * Defines the global through which the patch windows reach the show; it starts null.
 */
#include "frame/ShowPatchQuery.h"

IShowPatchQuery* pShowPatchQuery = nullptr;
