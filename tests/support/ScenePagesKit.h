#ifndef SCENEPAGESKIT_H
#define SCENEPAGESKIT_H

// Pages of empty scenes, for tests of what refers to scenes by page and scene index.

#include <QString>

#include <initializer_list>

#include "playback/Scene.h"
#include "show/Page.h"
#include "show/Show.h"

// Appends pages "P1", "P2", ... after the show's pages, page n with `counts[n - 1]` scenes
// named "P<n>.<s>" (s from 1).
inline void AddScenePages(CShow& show, std::initializer_list<int> counts)
{
    int p = 0;
    for (int count : counts) {
        ++p;
        CPage* page = show.AddPage(QStringLiteral("P%1").arg(p));
        for (int s = 1; s <= count; ++s)
            page->AddScene(QStringLiteral("P%1.%2").arg(p).arg(s), false);
    }
}

#endif
