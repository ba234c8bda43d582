/*
 * Lets a test assemble a fixture profile in memory and stand in for the interfaces that engine
 * code calls. ProfileBuilder fills the first mode of a profile it owns; Sort() goes after the last
 * change, since it runs Update() on what was added. The fakes append calls to public containers,
 * which the test reads afterwards in call order. They never empty them, so a test with several
 * phases clears them itself.
 */
#ifndef FIXTUREKIT_H
#define FIXTUREKIT_H

// Small builders and fakes for tests of fixtures, matrices and their drawing.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

#include "fixtures/FixtureLevelSink.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/PlanItem.h"
#include "support/ProfileKit.h"
#include "fixtures/StepLevels.h"

// A profile built channel by channel in its first mode; Sort() classifies it.
class ProfileBuilder
{
public:
    ProfileBuilder() : profile(new CFixtureProfile()) {}

    // With `fine` the channel's fine byte follows it.
    COBChannel* Add(obChannelType type, QList<int> beams = {}, bool fine = false)
    {
        return AddTestChannel(profile->modes[0], type, beams, fine);
    }
    static COBPreset* AddPreset(COBChannel* c, obPresetType type, int start, int end)
    {
        return AddTestPreset(c, type, start, end);
    }
    // Beam positions in cells (fractions allowed).
    void SetBeams(const QList<QPointF>& positions)
    {
        profile->beamPos.clear();
        for (const QPointF& p : positions)
            profile->beamPos.append({float(p.x()), float(p.y())});
    }
    // The builder keeps ownership: the returned pointer dies with it unless the test moves
    // `profile` out first.
    CFixtureProfile* Sort()
    {
        profile->Update();
        return profile.get();
    }
    QList<COBChannel*>& channels() { return profile->modes[0]->channels; }

    std::unique_ptr<CFixtureProfile> profile;
};

// The show's layers: records every write, serves output levels.
class FakeSink : public IFixtureLevelSink
{
public:
    struct Write {
        int universe, address, level;
        bool live;
        bool operator==(const Write& o) const
        {
            return universe == o.universe && address == o.address && level == o.level && live == o.live;
        }
    };
    explicit FakeSink(int universes = 2) : output(universes, QByteArray(512, '\0')) {}
    int GetNbUniverses() const override { return output.size(); }
    void SetShowLevel(int universe, int address, unsigned char level, bool live) override
    {
        // Recording leaves `output` untouched, so a write never shows up in GetOutputLevels();
        // tests set that side with SetOutput().
        writes.append({universe, address, level, live});
    }
    // With the default two universes, 0 and 1 give 512 bytes each, while -1 and 2 give null. The
    // pointer aims into `output`, so resizing that list can invalidate it.
    const unsigned char* GetOutputLevels(int universe) const override
    {
        return universe >= 0 && universe < output.size()
                   ? reinterpret_cast<const unsigned char*>(output.at(universe).constData())
                   : nullptr;
    }
    // Nothing is range-checked: the universe must exist and the address lie in 0 to 511. Only the
    // low eight bits of the level are kept, so 300 reads back as 44.
    void SetOutput(int universe, int address, int level) { output[universe][address] = char(level); }

    QVector<QByteArray> output;
    QList<Write> writes;
};

// A step record that logs the calls it receives as text.
class FakeSteps : public IStepLevels
{
public:
    void SetLevel(int index, unsigned char level) override { log << QString("L%1=%2").arg(index).arg(level); }
    void SetColorLevels(int group, unsigned char c1, unsigned char, unsigned char c2, unsigned char,
                        unsigned char c3, unsigned char, unsigned char w, unsigned char, bool convert,
                        bool master) override
    {
        // The unnamed bytes are left out of the text. Group 2 with c1 at 255, the rest 0, convert
        // set and master clear logs "C2=255,0,0,0c".
        log << QString("C%1%2=%3,%4,%5,%6%7").arg(master ? "m" : "").arg(group).arg(c1).arg(c2).arg(c3).arg(w)
                   .arg(convert ? "c" : "");
    }
    void SetPanLevel(int group, int index, unsigned char coarse, unsigned char fine, bool master) override
    {
        // Group 1, index 0, coarse 128 and fine 64 log "P1.0=128/64", or "Pm1.0=128/64" with
        // master.
        log << QString("P%1%2.%3=%4/%5").arg(master ? "m" : "").arg(group).arg(index).arg(coarse).arg(fine);
    }
    void SetTiltLevel(int group, int index, unsigned char coarse, unsigned char fine, bool master) override
    {
        log << QString("T%1%2.%3=%4/%5").arg(master ? "m" : "").arg(group).arg(index).arg(coarse).arg(fine);
    }
    QStringList log;
};

class FakePlay : public IPlayChannels
{
public:
    // x holds the universe and y the address; repeated channels stay as separate entries.
    void AddPlayChan(int universe, int address) override { played.append(QPoint(universe, address)); }
    QList<QPoint> played;
};

class FakeItem : public IPlanItem
{
public:
    QPoint GetPlanPos() const override { return pos; }
    void SetPlanPos(const QPoint& p) override { pos = p; }
    float GetPlanZoom() const override { return zoom; }
    int GetPlanDrawType() const override { return drawType; }
    void SetPlanDrawType(int t) override { drawType = t; }
    QPoint pos{0, 0};
    float zoom = 1.0f;
    int drawType = 0;
};

#endif
