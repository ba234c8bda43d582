#ifndef ORBENA_GROUPSHORTCUT_H
#define ORBENA_GROUPSHORTCUT_H

#include <QList>
#include <QString>

#include "fixtures/SelectedBeam.h"

class CFixture;

namespace orbena {

// A named group of fixtures (and of their beams) selected with one key.
struct CGroupShortCut
{
    int key = -1;                 // Qt key code, -1 when the name is not a key name
    QString name;                 // "F1".."F12"
    QList<CFixture*> fixtures;    // not owned
    QList<CSelectedBeam> beams;   // one per fixture
};

} // namespace orbena

#endif
