#ifndef SHOWPATCHQUERY_H
#define SHOWPATCHQUERY_H

#include <QList>
#include <QString>

class CFixtureProfile;

// What the shared patch windows (the add-fixtures dialog, its grids and the matrix editor)
// ask of the program's show document. Kept apart from IShowQuery so that the show's own
// header, which nearly every source includes, does not change with the patch windows'
// needs. Every answer has a harmless default for a program (or a test) without a show.
class IShowPatchQuery
{
public:
    virtual ~IShowPatchQuery() = default;
    // The show's universes: the patch's tabs and the only universes a matrix may use.
    virtual int GetNbUniverses() const { return 0; }
    // The profile library, and the profiles added to it since the patch was last confirmed.
    virtual QList<CFixtureProfile*> GetProfiles() const { return {}; }
    virtual QList<CFixtureProfile*> GetNewProfiles() const { return {}; }
    // Hands `profile` to the show, which appends it to both lists above and owns it from
    // then on. False without a show: the caller keeps it.
    virtual bool AddProfile(CFixtureProfile* profile) { return false; }
    // A profile path that no library profile uses ("UntitledN" and the profile extension).
    virtual QString GetFreeProfilePath() const { return QString(); }
    // The layer a dialog lights fixtures in directly (one 512-byte row per universe,
    // indexed by absolute universe), and its row count; null and 0 without a show.
    virtual unsigned char** GetDirectLayer() { return nullptr; }
    virtual int GetDirectLayerCount() const { return 0; }
};

// Null while no show is published: the windows then take the defaults above.
extern IShowPatchQuery* pShowPatchQuery;

#endif
