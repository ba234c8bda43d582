// The link to the external 3D visualiser (CNetLinks) and what Dravik's show gives it: the
// patch and the composed universes.

#include <algorithm>

#include "fixtures/DravikFile.h"
#include "mainwindow/Dravik.h"

// Hands the 3D visualiser's commands on to netLinks and draws two things from the show: its patch,
// written out as bytes, and the levels of its used universes. Universes3D gives the range of
// indexes that UsedUniverse3D can take.
void Dravik::On3D()
{
    netLinks.On3D();
}

void Dravik::Start3DServer()
{
    netLinks.Start3DServer();
}

void Dravik::Connect3DServer()
{
    netLinks.Connect3DServer();
}

void Dravik::Stop3DServer()
{
    netLinks.Stop3DServer();
}

void Dravik::On3DServerError()
{
    netLinks.On3DServerError();
}

void Dravik::Send3DIp()
{
    netLinks.Send3DIp();
}

void Dravik::Send3DPatch()
{
    netLinks.Send3DPatch();
}

void Dravik::Close3D()
{
    netLinks.Close3D();
}

void Dravik::Send3DUniverses()
{
    netLinks.Send3DUniverses();
}

QByteArray Dravik::Patch3D()
{
    CDravikFile file;
    file.Init3D();
    show.WritePatch(file, true);
    QByteArray bytes;
    file.ToByteArray(bytes, 0);
    return bytes;
}

int Dravik::Universes3D() const
{
    // The smallest size wins, so an index below it fits both lists: 4, 2 and 3 give 2.
    return std::min({show.GetNbUniverses(), int(show.universeUsed.size()), show.outputLevels.Count()});
}

const unsigned char* Dravik::UsedUniverse3D(int u) const
{
    // Null marks an unused universe.
    return show.universeUsed[size_t(u)] ? show.outputLevels[u] : nullptr;
}
