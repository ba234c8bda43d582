#ifndef PIXELCHASEKIT_H
#define PIXELCHASEKIT_H

// A show that starts a large effect while other scenes play: RGB pixels, 170 to a universe
// from universe 0 on, with a colour chase of 4,096 fading steps over them as an effect
// scene of the show (or a text scrolled over them as a matrix), and plain scenes whose one
// dimmer fades up and down on every tick.

#include <QFont>
#include <QList>
#include <QString>

#include "effects/Effect.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/Matrix.h"
#include "playback/EffectScene.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "show/Group.h"
#include "show/Page.h"
#include "show/Show.h"
#include "support/ProfileKit.h"

class CPixelChaseKit
{
public:
    // `pixels` RGB pixels patched from universe 0, all selected, and the chase over them.
    CPixelChaseKit(CShow& show, int pixels) : m_show(show)
    {
        auto* rgb = new CFixtureProfile();
        rgb->path = QStringLiteral("pixel.dpf");
        for (obChannelType type : {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE})
            AddTestChannel(rgb->modes[0], type);
        rgb->Update();
        show.profiles.append(rgb);
        for (int i = 0; i < pixels; ++i) {
            const int id = show.globalGroup->fixtures.size() + 1;
            auto* pixel = new CFixture((i % 170) * 3, i / 170, id, -1, QStringLiteral("Pixel.%1").arg(id), rgb,
                                       false, false, 0);
            pixel->selectedBeam.SelectAll();
            show.globalGroup->fixtures.append(pixel);
            this->pixels.append(pixel);
        }
        show.UpdateFixtureChannels();
        show.curGroup->selectedFixtures = this->pixels;

        chase = new CEffectScene(QStringLiteral("Chase"));
        chase->effects.append(LargeChase());
        show.effectScenes.append(chase);
    }

    // A colour chase of 4,096 steps: a fading rainbow of 4 bands of 1,024 cells moving one
    // cell per step.
    static CTrichroEffect* LargeChase()
    {
        auto* effect = new CTrichroEffect(40);
        effect->trichroType = TRICHRO_RAINBOW;
        effect->number = 4;
        effect->size = 1024;
        effect->step = 1;
        effect->hasFade = true;
        return effect;
    }

    // The chase's scene plays text instead: the pixels as a matrix 40 cells wide, a long
    // line scrolled across it in a painted font (a few thousand steps).
    void PlayTextOnMatrix()
    {
        auto* matrix = new CMatrix(pixels.first()->profile, m_show.globalGroup->matrices.size() + 1, 40,
                                   (pixels.size() + 39) / 40);
        for (int i = 0; i < pixels.size(); ++i) {
            pixels.at(i)->matrixId = m_show.globalGroup->matrices.size();
            matrix->AddFixture(pixels.at(i), QRect(QPoint(20 * (i % 40), 20 * (i / 40)), matrix->GetCellSize()));
        }
        matrix->SortFixtArray();
        m_show.globalGroup->AddMatrix(matrix);
        m_show.curGroup->selectedMatrices = {matrix};
        qDeleteAll(chase->effects);
        chase->effects = {new CMatrixTextEffect(40, QStringLiteral("Tonight on the main stage: the lights go up").repeated(8),
                                                QFont(QStringLiteral("DejaVu Sans"), 16), 0, 0, DIR_LEFT,
                                                COBColor(255, 180, 0, 0), COBColor(0, 0, 40, 0))};
    }

    // The first universe after the pixels.
    int FreeUniverse() const { return (pixels.size() + 169) / 170; }

    // A scene of `page` on a one-channel fixture at (universe, address) fading between 0
    // and 255 in `fade` ms each way; started.
    CScene* AddFadingScene(CPage* page, int universe, int address, int fade = 1000)
    {
        auto* dimmer = new CFixtureProfile();
        dimmer->path = QStringLiteral("dimmer%1.dpf").arg(m_show.profiles.size());
        AddTestChannel(dimmer->modes[0], CHANNEL_DIMMER);
        dimmer->Update();
        m_show.profiles.append(dimmer);
        const int id = m_show.globalGroup->fixtures.size() + 1;
        auto* fixture = new CFixture(address, universe, id, -1, QStringLiteral("Dimmer.%1").arg(id), dimmer, false,
                                     false, 0);
        m_show.globalGroup->fixtures.append(fixture);
        m_show.UpdateFixtureChannels();
        CScene* scene = page->AddScene(QStringLiteral("Fade %1").arg(page->scenes.size() + 1), false);
        for (int level : {0, 255}) {
            auto* step = new CStep(scene, false, false);
            step->AddRecord(fixture)->PutLevel(0, static_cast<unsigned char>(level));
            step->fadeTime = fade;
            step->waitTime = 0;
            scene->steps.append(step);
        }
        scene->SetActivChannel(universe, address, true);
        scene->UpdateLen();
        page->StartPlaying(scene, -1, -1, false, false, true);
        return scene;
    }

    // The playing copy of the chase, null while none plays.
    CEffectScene* PlayingChase() const
    {
        for (CEffectScene* copy : m_show.playingEffects)
            if (copy->sourceScene == chase)
                return copy;
        return nullptr;
    }

    QList<CFixture*> pixels;
    CEffectScene* chase = nullptr;

private:
    CShow& m_show;
};

#endif
