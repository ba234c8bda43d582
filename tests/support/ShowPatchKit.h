#ifndef SHOWPATCHKIT_H
#define SHOWPATCHKIT_H

// A show published to the patch windows, as Dravik's main window publishes its own.

#include "show/ShowPatchQuery.h"

struct CPublishedPatchShow {
    explicit CPublishedPatchShow(CShow& show) : query(show) { pShowPatchQuery = &query; }
    ~CPublishedPatchShow()
    {
        if (pShowPatchQuery == &query)
            pShowPatchQuery = nullptr;
    }
    CPublishedPatchShow(const CPublishedPatchShow&) = delete;
    CPublishedPatchShow& operator=(const CPublishedPatchShow&) = delete;
    CShowPatchQuery query;
};

#endif
