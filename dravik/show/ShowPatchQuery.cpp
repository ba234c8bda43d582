#include "show/ShowPatchQuery.h"

#include "fixtures/FixtureProfile.h"
#include "show/Show.h"

int CShowPatchQuery::GetNbUniverses() const
{
    return m_show.GetNbUniverses();
}

QList<CFixtureProfile*> CShowPatchQuery::GetProfiles() const
{
    return m_show.profiles;
}

QList<CFixtureProfile*> CShowPatchQuery::GetNewProfiles() const
{
    return m_show.newProfiles;
}

bool CShowPatchQuery::AddProfile(CFixtureProfile* profile)
{
    if (!profile)
        return false;
    if (!m_show.profiles.contains(profile))
        m_show.profiles.append(profile);
    if (!m_show.newProfiles.contains(profile))
        m_show.newProfiles.append(profile);
    return true;
}

QString CShowPatchQuery::GetFreeProfilePath() const
{
    return m_show.GetFreeProfilePath();
}

unsigned char** CShowPatchQuery::GetDirectLayer()
{
    return m_show.sceneLevels.Data();
}

int CShowPatchQuery::GetDirectLayerCount() const
{
    return m_show.sceneLevels.Count();
}
