#ifndef PANTILTEDITORKIT_H
#define PANTILTEDITORKIT_H

// Orbena's pan/tilt effect editor on a real Orbena show: moving heads of pan and tilt (each
// with its fine byte when 16-bit, pan optionally given a "Pan" preset), selected and made the
// generator's targets as the effects window makes them, the levels read back from the
// scene layer.

#include <QList>

#include "effects/EffectGenerator.h"
#include "fixtures/OBPreset.h"
#include "mainwindow/OrbenaIniFile.h"
#include "support/GeneratorKit.h"
#include "support/OrbenaShowKit.h"
#include "support/windows/SkinKit.h"

namespace orbena {

class CPanTiltEditorKit
{
public:
    explicit CPanTiltEditorKit(int universes = 4) : t(universes)
    {
        pIniFile = &ini;
        UseTestSkin(1);
    }
    ~CPanTiltEditorKit()
    {
        generator.Release();
        pIniFile = oldIni;
    }
    CPanTiltEditorKit(const CPanTiltEditorKit&) = delete;
    CPanTiltEditorKit& operator=(const CPanTiltEditorKit&) = delete;

    // Pan then tilt, each followed by its fine byte with `fine16`; `lead` ordinary channels
    // before them; pan scaled into a "Pan" preset from `panStart` to `panEnd` when the start
    // is not negative.
    CFixtureProfile* Head(bool fine16, int panStart = -1, int panEnd = 0, int lead = 0)
    {
        auto* profile = new CFixtureProfile();
        COBMode* mode = profile->modes[0];
        for (int i = 0; i < lead; ++i)
            AddTestChannel(mode, CHANNEL_SPEED);
        COBChannel* pan = AddTestChannel(mode, CHANNEL_PAN, {}, fine16);
        AddTestChannel(mode, CHANNEL_TILT, {}, fine16);
        if (panStart >= 0)
            AddTestPreset(pan, PRESET_PAN, panStart, panEnd);
        profile->Update();
        t.show.profiles.append(profile);
        return profile;
    }
    // The selection and the targets: one per fixture, its beam 0.
    void Aim(const QList<CFixture*>& fixtures)
    {
        t.show.selFixtures = fixtures;
        t.show.UpdateSelection();
        SetTargets(generator, fixtures.size());
        for (int k = 0; k < fixtures.size(); ++k) {
            generator.targetFixtures[k] = fixtures.at(k);
            generator.targetBeams[k] = 0;
        }
    }
    // The scene layer from the fixture's first channel plus `offset`.
    int Level(const CFixture* f, int offset) const { return t.show.sceneDmxLevels[f->universe][f->address + offset]; }

    COrbenaTestShow t;
    COrbenaIniFile ini;
    CIniFile* oldIni = pIniFile;
    CEffectGenerator generator;
};

} // namespace orbena

#endif
