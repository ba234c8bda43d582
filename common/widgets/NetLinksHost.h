#ifndef NETLINKSHOST_H
#define NETLINKSHOST_H

#include <QByteArray>
#include <QString>

class CSpServer;

// What the 3D link and the phone server (CNetLinks) ask of their program: everything that
// depends on its show.
class INetLinksHost
{
public:
    virtual ~INetLinksHost() = default;

    // The show's patch as the visualiser reads it.
    virtual QByteArray Patch3D() = 0;
    // The universes the visualiser may get, and the composed levels of universe `u` when
    // it is in use (null otherwise). Called on the tick: no allocation.
    virtual int Universes3D() const = 0;
    virtual const unsigned char* UsedUniverse3D(int u) const = 0;

    // The server's scene and program lists; without `whole` only the playing programs,
    // without names.
    virtual void FillPhoneLists(CSpServer& server, bool whole) = 0;
    // The live commands' state.
    virtual void FillPhoneCommands(CSpServer& server) = 0;
    // The live channels of each universe to the phone at `ip`.
    virtual void SendPhoneUniverses(CSpServer& server, const QString& ip) = 0;
    // The numbers of scenes and programs a phone may name; false: leave the lists' counts.
    virtual bool PhoneIdCounts(int& scenes, int& programs) const = 0;
    // A command a phone sent (its data in the server's received fields).
    virtual void OnPhoneMessage(int type) = 0;
};

#endif
