#ifndef CURVEEDITORKIT_H
#define CURVEEDITORKIT_H

// Orbena's curve editor on a real Orbena show: profiles of the kinds the editor treats
// apart (four-beam RGBW, two-beam moving heads with 16-bit pan and tilt, one-beam RGB, free
// channels), fixtures of them selected and the generator's targets filled as the effects
// window fills them for the curve kind, the levels read back from the scene layer.

#include <functional>

#include "effects/EffectGenerator.h"
#include "effectwindows/CurveEffectWnd.h"
#include "fixtures/Matrix.h"
#include "support/GeneratorKit.h"
#include "support/OrbenaShowKit.h"
#include "support/windows/OrbenaPlanKit.h"
#include "support/windows/SkinKit.h"

namespace orbena {

class CCurveEditorKit
{
public:
    explicit CCurveEditorKit(int universes = 4) : t(universes) { UseTestSkin(1); }
    ~CCurveEditorKit() { generator.Release(); }
    CCurveEditorKit(const CCurveEditorKit&) = delete;
    CCurveEditorKit& operator=(const CCurveEditorKit&) = delete;

    CFixtureProfile* Profile(const std::function<void(COBMode*)>& build, int beams = 1)
    {
        return AddBuiltProfile(t.show, build, beams);
    }
    // Red, green, blue and white for each of four beams (16 channels).
    CFixtureProfile* Rgbw4()
    {
        return Profile(
            [](COBMode* m) {
                for (int b = 0; b < 4; ++b)
                    for (obChannelType type : {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE, CHANNEL_WHITE})
                        AddTestChannel(m, type, {b});
            },
            4);
    }
    // Two beams, each a 16-bit pan and a 16-bit tilt (8 channels).
    CFixtureProfile* MovingHead2()
    {
        return Profile(
            [](COBMode* m) {
                for (int b = 0; b < 2; ++b) {
                    AddTestChannel(m, CHANNEL_PAN, {b}, true);
                    AddTestChannel(m, CHANNEL_TILT, {b}, true);
                }
            },
            2);
    }
    CFixtureProfile* Rgb() { return t.AddProfile({CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE}); }
    // A dimmer, a 16-bit zoom and a gobo wheel: free channels only.
    CFixtureProfile* FreeChannels()
    {
        return Profile([](COBMode* m) {
            AddTestChannel(m, CHANNEL_DIMMER);
            AddTestChannel(m, CHANNEL_ZOOM, {}, true);
            AddTestChannel(m, CHANNEL_GOBO_WHEEL);
        });
    }

    // `count` fixtures of `profile` in universe 0 from `address` on, one after the other.
    QList<CFixture*> Patch(CFixtureProfile* profile, int count, int address = 0)
    {
        QList<CFixture*> patched;
        for (int i = 0; i < count; ++i)
            patched.append(t.AddFixture(profile, 0, address + i * profile->GetNbChannels()));
        return patched;
    }

    // The fixtures selected with every beam, and the targets the effects window gives the
    // curve kind without a matrix: each fixture with beam 0.
    void Select(const QList<CFixture*>& fixtures)
    {
        for (CFixture* f : fixtures)
            f->selectedBeam.SelectAll();
        t.show.selFixtures = fixtures;
        t.show.selMatrices.clear();
        t.show.UpdateSelection();
        SetTargets(generator, fixtures.size());
        for (int k = 0; k < fixtures.size(); ++k) {
            generator.targetFixtures[k] = fixtures.at(k);
            generator.targetBeams[k] = 0;
        }
    }
    // The matrix's cells selected; the targets one per cell, each fixture at its grid cell.
    void SelectMatrix(CMatrix* matrix)
    {
        Select(matrix->fixtures);
        t.show.selMatrices = {matrix};
        SetTargets(generator, matrix->width * matrix->height);
        for (int k = 0; k < generator.targetCount; ++k)
            generator.targetBeams[k] = 0;
        for (int i = 0; i < matrix->fixtures.size(); ++i) {
            const int cell = matrix->GetFixtIndex(i);
            if (cell >= 0 && cell < generator.targetCount)
                generator.targetFixtures[cell] = matrix->fixtures.at(i);
        }
    }

    unsigned char& Level(const CFixture* f, int offset) { return t.show.sceneDmxLevels[f->universe][f->address + offset]; }

    COrbenaTestShow t;
    CEffectGenerator generator;
};

} // namespace orbena

#endif
