#ifndef SHOWPATCHQUERYBASE_H
#define SHOWPATCHQUERYBASE_H

#include "frame/ShowPatchQuery.h"

class IShowQuery;
template <typename T>
class CUniverseTable;

// A program's show as the patch windows see it, the same for every program: its universes,
// its profile library with the profiles added since the patch was last confirmed, and the
// layer the direct output sends. Each program's query names its own show's members.
class CShowPatchQueryBase : public IShowPatchQuery
{
public:
    CShowPatchQueryBase(const IShowQuery& show, QList<CFixtureProfile*>& profiles,
                        QList<CFixtureProfile*>& newProfiles, CUniverseTable<unsigned char>& directLayer)
        : m_show(show), m_profiles(profiles), m_newProfiles(newProfiles), m_directLayer(directLayer)
    {
    }

    int GetNbUniverses() const override;
    QList<CFixtureProfile*> GetProfiles() const override;
    QList<CFixtureProfile*> GetNewProfiles() const override;
    bool AddProfile(CFixtureProfile* profile) override;
    QString GetFreeProfilePath() const override;
    // The scene layer: the tick sends it as it stands while the direct-output flag is set.
    unsigned char** GetDirectLayer() override;
    int GetDirectLayerCount() const override;

    // "UntitledN" and the profile extension with the first N that no profile of `profiles`
    // has as its path (the shows' own GetFreeProfilePath).
    static QString FreeProfilePath(const QList<CFixtureProfile*>& profiles);

private:
    const IShowQuery& m_show;
    QList<CFixtureProfile*>& m_profiles;
    QList<CFixtureProfile*>& m_newProfiles;
    CUniverseTable<unsigned char>& m_directLayer;
};

#endif
