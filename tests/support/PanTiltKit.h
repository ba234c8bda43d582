#ifndef PANTILTKIT_H
#define PANTILTKIT_H

// Moving heads for tests of the pan/tilt and effect-preview edits: profiles built channel by
// channel and patched one after another in universe 0, and the layers read back as lists.

#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>

#include "support/ProgrammerKit.h"
#include "support/SceneKit.h"

class CPanTiltKit : public CSceneKit
{
public:
    CFixture* Add(const QString& name, int beams, const std::function<void(COBMode*)>& build)
    {
        CFixtureProfile* profile = AddBuiltProfile(show(), name, beams, build);
        CFixture* f = Patch(profile, 0, next);
        next += profile->GetNbChannels();
        show().universeUsed[0] = 1;
        return f;
    }
    // Pan then tilt, each followed by its fine byte when 16-bit; ranges when given (start,
    // end), none when the start is negative.
    CFixture* Head(bool fine16, int panStart = -1, int panEnd = 0, int tiltStart = -1, int tiltEnd = 0)
    {
        return Add(fine16 ? "head16" : "head8", 1, [=](COBMode* m) {
            COBChannel* pan = AddTestChannel(m, CHANNEL_PAN, {}, fine16);
            COBChannel* tilt = AddTestChannel(m, CHANNEL_TILT, {}, fine16);
            if (panStart >= 0)
                AddTestPreset(pan, PRESET_PAN, panStart, panEnd);
            if (tiltStart >= 0)
                AddTestPreset(tilt, PRESET_TILT, tiltStart, tiltEnd);
        });
    }
    // Two beams: a pan/tilt pair per beam (group k drives beam k), 8-bit.
    CFixture* TwinHead()
    {
        return Add("twin", 2, [](COBMode* m) {
            for (int b = 0; b < 2; ++b) {
                AddTestChannel(m, CHANNEL_PAN, {b});
                AddTestChannel(m, CHANNEL_TILT, {b});
            }
        });
    }
    CFixture* Dimmer()
    {
        return Add("dimmer", 1, [](COBMode* m) { AddTestChannel(m, CHANNEL_DIMMER); });
    }

    // Levels of a layer from the fixture's address on; -1 where the flag is clear.
    template <typename Flags>
    static QList<int> Layer(const CUniverseTable<unsigned char>& levels, const Flags& flags, const CFixture* f,
                            int count)
    {
        QList<int> list;
        for (int a = f->address; a < f->address + count; ++a)
            list << (flags[0][a] ? levels[0][a] : -1);
        return list;
    }
    QList<int> Live(const CFixture* f, int count) { return Layer(show().liveLevels, show().liveFlags, f, count); }
    QList<int> EditLayer(const CFixture* f, int count)
    {
        return Layer(show().editLevels, show().editFlags, f, count);
    }
    QList<int> MaskLayer(const CFixture* f, int count)
    {
        return Layer(show().maskLevels, show().maskFlags, f, count);
    }
    // The first channel's live level of each fixture.
    QList<int> FirstLive(std::initializer_list<CFixture*> fixtures, int offset = 0)
    {
        QList<int> list;
        for (CFixture* f : fixtures)
            list << Live(f, offset + 1).last();
        return list;
    }

    // A plain scene of the current page, edited, with `steps` selected steps holding the
    // fixtures at level 0.
    CScene* EditScene(std::initializer_list<CFixture*> fixtures, int steps, bool playing = false)
    {
        CScene* scene = AddPageScene(show().curPage, {}, playing);
        for (int i = 0; i < steps; ++i) {
            auto* step = new CStep(scene, false, false);
            for (CFixture* f : fixtures) {
                CRecordRef levels = step->AddRecord(f);
                for (int c = 0; c < f->profile->GetNbChannels(); ++c)
                    levels->PutLevel(c, 0);
            }
            scene->steps.append(step);
            scene->selectedSteps.append(step);
        }
        show().editScene = scene;
        return scene;
    }

    int next = 0;
    // The fixtures' show writers land in this show.
    CScopedShowSink sink{show()};
};

// The static level an effect scene holds for a channel of the fixture's profile, -1 none.
inline int StaticLevel(const CEffectScene* fx, const CFixture* f, int channel)
{
    const CEffectLevels* levels = fx->GetEffectLevels(f->profile);
    const int i = CEffectScene::GetChannelLevel(levels, channel);
    return i < 0 ? -1 : levels->levels.at(i).level;
}

#endif
