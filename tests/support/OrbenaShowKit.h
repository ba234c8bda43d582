#ifndef ORBENASHOWKIT_H
#define ORBENASHOWKIT_H

// Builders for Orbena's engine tests: an initialised show installed as `orbena::pShow` with
// Orbena as the program kind, patched fixtures, scenes with steps.

#include <QString>

#include <functional>

#include "engine/FixtureLevels.h"
#include "engine/Scene.h"
#include "engine/Show.h"
#include "engine/Step.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "support/ProfileKit.h"

namespace orbena {

// A profile of the given channel types in its first mode, sorted, owned by `show`.
inline CFixtureProfile* AddTestProfile(CShow& show, const QList<obChannelType>& types, const QString& path = QString())
{
    auto* profile = new CFixtureProfile();
    profile->path = path;
    for (obChannelType type : types)
        AddTestChannel(profile->modes[0], type);
    profile->Update();
    show.profiles.append(profile);
    return profile;
}

// A profile whose first mode `build` fills, with `beams` beams side by side, sorted, owned
// by `show`.
inline CFixtureProfile* AddBuiltProfile(CShow& show, const std::function<void(COBMode*)>& build, int beams = 1)
{
    auto* profile = new CFixtureProfile();
    build(profile->modes[0]);
    SetTestBeams(profile, beams);
    profile->Update();
    show.profiles.append(profile);
    return profile;
}

// A fixture of `profile` patched into `show` at (universe, address); the maps follow.
inline CFixture* AddTestFixture(CShow& show, CFixtureProfile* profile, int universe, int address)
{
    const int id = show.fixtArray.size() + 1;
    auto* fixture =
        new CFixture(address, universe, id, -1, QStringLiteral("Fixture.%1").arg(id), profile, false, false, 0);
    show.fixtArray.append(fixture);
    show.UpdateShow(true);
    return fixture;
}

class COrbenaTestShow
{
public:
    explicit COrbenaTestShow(int universes = 4) : m_kind(SOFT_ORBENA), m_old(pShow)
    {
        pShow = &show;
        show.InitDmxArrays(universes);
    }
    ~COrbenaTestShow() { pShow = m_old; }
    COrbenaTestShow(const COrbenaTestShow&) = delete;
    COrbenaTestShow& operator=(const COrbenaTestShow&) = delete;

    // A profile of the given channel types in its first mode, sorted, owned by the show.
    CFixtureProfile* AddProfile(const QList<obChannelType>& types, const QString& path = QString())
    {
        return AddTestProfile(show, types, path);
    }
    // A fixture of `profile` patched at (universe, address); the maps follow.
    CFixture* AddFixture(CFixtureProfile* profile, int universe, int address)
    {
        return AddTestFixture(show, profile, universe, address);
    }

    ScopedSoftwareType m_kind;
    CShow show;

private:
    CShow* m_old;
};

// A step of the given times appended to the scene, with one record per fixture holding
// `levels` (every other byte 0).
inline CStep* AddTestStep(CScene* scene, int fade, int wait, const QList<QPair<CFixture*, QList<int>>>& records = {})
{
    auto* step = new CStep(scene, false);
    step->fade = fade;
    step->wait = wait;
    for (const auto& record : records) {
        auto* levels = new CFixtureLevels(record.first, scene, false, false);
        for (int i = 0; i < record.second.size(); ++i)
            levels->SetLevel(i, static_cast<unsigned char>(record.second.at(i)));
        step->fixtLevels.append(levels);
    }
    scene->steps.append(step);
    scene->UpdateLen();
    return step;
}

} // namespace orbena

#endif
