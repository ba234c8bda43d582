/*
 * Answers the patch windows from references to the show's own lists and level table, so each call
 * reads their present state and an added profile lands in the show itself. The referenced objects
 * have to outlive this one.
 */
#include "frame/ShowPatchQueryBase.h"

#include <algorithm>

#include "fixtures/FixtureProfile.h"
#include "frame/OBOem.h"
#include "frame/ShowQuery.h"
#include "frame/UniverseTable.h"

int CShowPatchQueryBase::GetNbUniverses() const
{
    return m_show.GetUniverseCount();
}

QList<CFixtureProfile*> CShowPatchQueryBase::GetProfiles() const
{
    return m_profiles;
}

QList<CFixtureProfile*> CShowPatchQueryBase::GetNewProfiles() const
{
    return m_newProfiles;
}

bool CShowPatchQueryBase::AddProfile(CFixtureProfile* profile)
{
    if (!profile)
        return false;
    // Each list is checked on its own, so adding a profile twice leaves one entry in each and
    // still returns true.
    if (!m_profiles.contains(profile))
        m_profiles.append(profile);
    if (!m_newProfiles.contains(profile))
        m_newProfiles.append(profile);
    return true;
}

QString CShowPatchQueryBase::GetFreeProfilePath() const
{
    return FreeProfilePath(m_profiles);
}

unsigned char** CShowPatchQueryBase::GetDirectLayer()
{
    return m_directLayer.Data();
}

int CShowPatchQueryBase::GetDirectLayerCount() const
{
    return m_directLayer.Count();
}

QString CShowPatchQueryBase::FreeProfilePath(const QList<CFixtureProfile*>& profiles)
{
    const QString extension = GetProfilesExtension();
    // With N 1 and 3 taken, the loop returns at 2; a finite list leaves some N free.
    for (int n = 1;; ++n) {
        const QString path = QStringLiteral("Untitled%1").arg(n) + extension;
        const bool taken = std::any_of(profiles.cbegin(), profiles.cend(),
                                       [&path](const CFixtureProfile* p) { return p->path == path; });
        if (!taken)
            return path;
    }
}
