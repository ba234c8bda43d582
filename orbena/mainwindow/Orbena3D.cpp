// The link to the external 3D visualiser (CNetLinks) and what Orbena's show gives it: the
// patch and the composed universes.

#include <algorithm>

#include "fixtures/OrbenaFile.h"
#include "mainwindow/Orbena.h"

namespace orbena {

void Orbena::On3D()
{
    Links().On3D();
}

void Orbena::Start3DServer()
{
    Links().Start3DServer();
}

void Orbena::Connect3DServer()
{
    Links().Connect3DServer();
}

void Orbena::Stop3DServer()
{
    Links().Stop3DServer();
}

void Orbena::Send3DIp()
{
    Links().Send3DIp();
}

void Orbena::Send3DPatch()
{
    netLinks.Send3DPatch();
}

void Orbena::Close3D()
{
    Links().Close3D();
}

void Orbena::Send3DUniverses()
{
    netLinks.Send3DUniverses();
}

QByteArray Orbena::Patch3D()
{
    COrbenaFile file;
    file.Init3D();
    // The visualiser places the fixtures where the fixture view shows them.
    show.SaveFixturesPos(true);
    show.WritePatch(file, true);
    QByteArray bytes;
    file.ToByteArray(bytes, 0);
    return bytes;
}

int Orbena::Universes3D() const
{
    if (!show.arraysReady)
        return 0;
    return std::min({show.nbUniverses, int(show.universeUsed.size()), show.outDmxLevels.Count()});
}

const unsigned char* Orbena::UsedUniverse3D(int u) const
{
    return show.universeUsed[size_t(u)] ? show.outDmxLevels[u] : nullptr;
}

} // namespace orbena
