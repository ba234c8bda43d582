#ifndef SHOWKIT_H
#define SHOWKIT_H

// Builders for show tests: an initialised show installed as `pShow`, and patched fixtures.

#include <QString>

#include "fixtures/Fixture.h"
#include "fixtures/Matrix.h"
#include "fixtures/FixtureProfile.h"
#include "frame/IniFile.h"
#include "support/ProfileKit.h"
#include "show/Group.h"
#include "show/Show.h"

// An initialised show, the process's `pShow` for the object's lifetime.
class CTestShow
{
public:
    explicit CTestShow(int universes = 4) : m_old(pShow)
    {
        // Installed first: the pages that Init makes size their buffers from it.
        pShow = &show;
        show.InitDmxArrays(universes);
    }
    ~CTestShow() { pShow = m_old; }
    CTestShow(const CTestShow&) = delete;
    CTestShow& operator=(const CTestShow&) = delete;

    CShow show;

private:
    CShow* m_old;
};

// A settings object installed as `pIniFile` for the object's lifetime (never written).
struct CScopedIniFile {
    CScopedIniFile() : old(pIniFile), ini(QStringLiteral("scenekit-test.ini")) { pIniFile = &ini; }
    ~CScopedIniFile() { pIniFile = old; }
    CScopedIniFile(const CScopedIniFile&) = delete;
    CScopedIniFile& operator=(const CScopedIniFile&) = delete;
    CIniFile* old;
    CIniFile ini;
};

// A profile of `channels` dimmer channels at `path`, in the show's library.
inline CFixtureProfile* AddTestProfile(CShow& show, int channels, const QString& path = QString())
{
    auto* profile = new CFixtureProfile();
    profile->path = path;
    for (int i = 0; i < channels; ++i)
        AddTestChannel(profile->modes[0], CHANNEL_DIMMER);
    profile->Update();
    show.profiles.append(profile);
    return profile;
}

// A fixture of `profile` patched in the global group.
inline CFixture* AddTestFixture(CShow& show, CFixtureProfile* profile, int universe, int address)
{
    const int id = show.globalGroup->fixtures.size() + 1;
    auto* fixture = new CFixture(address, universe, id, -1, QStringLiteral("Fixture.%1").arg(id), profile,
                                 false, false, 0);
    show.globalGroup->fixtures.append(fixture);
    return fixture;
}

#endif
