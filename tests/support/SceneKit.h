#ifndef SCENEKIT_H
#define SCENEKIT_H

// Builders for scene, step and level-record tests: an initialised show with patched
// fixtures, steps filled with given levels, and records read back as lists.

#include <QList>

#include <initializer_list>
#include <ostream>
#include <utility>
#include <vector>

#include "fixtures/Fixture.h"
#include "frame/IniFile.h"
#include "support/ShowKit.h"
#include "playback/FixtureLevels.h"
#include "playback/Scene.h"
#include "playback/Step.h"

// Installs a settings object for a scope.
struct ScopedIniFile {
    ScopedIniFile() : old(pIniFile), ini(QStringLiteral("scenekit-test.ini")) { pIniFile = &ini; }
    ~ScopedIniFile() { pIniFile = old; }
    CIniFile* old;
    CIniFile ini;
};

// One record of a step: the fixture and its levels.
using SRecord = std::pair<CFixture*, QList<int>>;

// A record alone in a step of its own, read from the edit layer or the input when `read`
// as the step's constructors read theirs. Each -> takes a fresh view, so growing the record
// never leaves the test with stale bytes.
class CLoneRecord
{
public:
    CLoneRecord(CFixture* fixture, CScene* scene, bool read, bool selectionOnly, bool fromInput)
        : m_step(scene, false, false)
    {
        m_step.AddRecord(fixture);
        if (read)
            get()->ReadDmxLevels(selectionOnly, fromInput);
    }
    CFixtureLevels* get()
    {
        m_view = CFixtureLevels(&m_step, 0);
        return &m_view;
    }
    CFixtureLevels* operator->() { return get(); }
    CStep& step() { return m_step; }

private:
    CStep m_step;
    CFixtureLevels m_view{nullptr, -1};
};

class CSceneKit
{
public:
    explicit CSceneKit(int universes = 4) : test(universes) {}

    CShow& show() { return test.show; }

    // A fixture of `channels` dimmer channels, patched and in the fixture map.
    CFixture* Patch(int channels, int universe, int address)
    {
        CFixture* fixture = AddTestFixture(show(), AddTestProfile(show(), channels), universe, address);
        show().UpdateFixtureChannels();
        return fixture;
    }
    // A fixture of a profile built by the caller.
    CFixture* Patch(CFixtureProfile* profile, int universe, int address)
    {
        CFixture* fixture = AddTestFixture(show(), profile, universe, address);
        show().UpdateFixtureChannels();
        return fixture;
    }
    void Select(std::initializer_list<CFixture*> fixtures) { show().curGroup->selectedFixtures = fixtures; }
    // A value the programmer put into the edit layer.
    void Edit(int universe, int address, int level)
    {
        show().editFlags[universe][address] = 1;
        show().editLevels[universe][address] = static_cast<unsigned char>(level);
    }

    // Appends a step holding these records (levels set without touching the scene's flags).
    static CStep* AddStep(CScene& scene, std::initializer_list<SRecord> records, CEffect* effect = nullptr)
    {
        auto* step = new CStep(&scene, false, false);
        step->effect = effect;
        for (const SRecord& record : records) {
            CRecordRef levels = step->AddRecord(record.first);
            for (int i = 0; i < record.second.size(); ++i)
                levels->PutLevel(i, static_cast<unsigned char>(record.second.at(i)));
        }
        scene.steps.append(step);
        return step;
    }

    static QList<int> Levels(const CRecordRef& record) { return Levels(record.get()); }
    static QList<int> Levels(const CFixtureLevels* record)
    {
        QList<int> list;
        if (record)
            for (char c : record->levels)
                list.append(static_cast<unsigned char>(c));
        return list;
    }
    // (universe, address, levels) of each record of a step, in order.
    struct SPlaced {
        int universe, address;
        QList<int> levels;
        bool operator==(const SPlaced& o) const
        {
            return universe == o.universe && address == o.address && levels == o.levels;
        }
    };
    static QList<SPlaced> Placed(const CStep* step)
    {
        QList<SPlaced> list;
        for (const CRecordRef record : step->fixtLevels)
            list.append({record->fixture->universe, record->fixture->address, Levels(record)});
        return list;
    }
    // The universes of a flag table that hold a row of their own.
    static std::vector<int> HeldRows(const CFlagTable& table)
    {
        std::vector<int> held;
        for (int u = 0; u < table.Count(); ++u)
            if (table.HasRow(u))
                held.push_back(u);
        return held;
    }
    // The active addresses of a universe.
    static QList<int> Active(const CScene& scene, int universe)
    {
        QList<int> list;
        for (int a = 0; a < 512; ++a)
            if (scene.IsActivChannel(universe, a))
                list.append(a);
        return list;
    }

    CTestShow test;
};

inline std::ostream& operator<<(std::ostream& os, const CSceneKit::SPlaced& p)
{
    os << "(" << p.universe << "," << p.address << ":";
    for (int l : p.levels)
        os << " " << l;
    return os << ")";
}

#endif
