#include "engine/ShowPatchQuery.h"

#include "engine/Show.h"

namespace orbena {

int CShowPatchQuery::GetNbUniverses() const
{
    return m_show.nbUniverses;
}

QList<CFixtureProfile*> CShowPatchQuery::GetProfiles() const
{
    return m_show.profiles;
}

QList<CFixtureProfile*> CShowPatchQuery::GetNewProfiles() const
{
    return m_show.updatedProfiles;
}

bool CShowPatchQuery::AddProfile(CFixtureProfile* profile)
{
    if (!profile)
        return false;
    if (!m_show.profiles.contains(profile))
        m_show.profiles.append(profile);
    if (!m_show.updatedProfiles.contains(profile))
        m_show.updatedProfiles.append(profile);
    return true;
}

QString CShowPatchQuery::GetFreeProfilePath() const
{
    return m_show.GetFreeProfilePath();
}

// The direct output sends this layer whole while the main window's flag is up.
unsigned char** CShowPatchQuery::GetDirectLayer()
{
    return m_show.sceneDmxLevels.Data();
}

int CShowPatchQuery::GetDirectLayerCount() const
{
    return m_show.sceneDmxLevels.Count();
}

} // namespace orbena
