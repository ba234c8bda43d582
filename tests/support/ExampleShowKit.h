#ifndef EXAMPLESHOWKIT_H
#define EXAMPLESHOWKIT_H

// The example show a new user opens (resources/Examples/Example.xk3), built with the show's
// own classes so that the file always matches the project format. To write it again after
// a format change:
//   OB_WRITE_EXAMPLE="$PWD/resources/Examples/Example.xk3" build/tests/enginetests --gtest_filter='ExampleShow.*'

#include <QPoint>
#include <QString>

#include <initializer_list>

#include "effects/Effect.h"
#include "fixtures/OBMode.h"
#include "playback/EffectScene.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "show/Page.h"
#include "support/ProgrammerKit.h"
#include "support/ShowKit.h"

namespace ExampleShow {

// A fixture at `pos` on the plan: the global group's layout, which the groups made from
// the selection copy. Without it every fixture would sit on the others at the plan's corner.
inline CFixture* Patch(CShow& show, CFixtureProfile* profile, int universe, int address, const QString& name,
                       const QPoint& pos)
{
    const int id = show.globalGroup->fixtures.size() + 1;
    auto* fixture = new CFixture(address, universe, id, -1, name, profile, false, false, 0);
    fixture->SetPos(pos.x(), pos.y());
    fixture->AddGroup(pos.x(), pos.y(), 1.0f, FIXT_DRAW_SHAPE);
    show.globalGroup->AddFixture(fixture);
    return fixture;
}

// One step: each fixture at its levels (channel order of its profile).
struct SLook {
    QList<CFixture*> fixtures;
    QList<int> levels;
};

inline CStep* AddStep(CScene* scene, int fade, int wait, std::initializer_list<SLook> looks)
{
    auto* step = new CStep(scene, false, false);
    step->fadeTime = fade;
    step->waitTime = wait;
    for (const SLook& look : looks)
        for (CFixture* fixture : look.fixtures) {
            CRecordRef record = step->AddRecord(fixture);
            for (int i = 0; i < record->nbChannels && i < look.levels.size(); ++i) {
                record->SetLevel(i, static_cast<unsigned char>(look.levels.at(i)));
                record->UpdateActivChannels(i);
                scene->SetActivChannel(fixture->universe, fixture->address + i, true);
            }
        }
    scene->steps.append(step);
    return step;
}

inline CScene* AddScene(CPage* page, const QString& name, int fadeIn, int fadeOut, int loops, int column, int row)
{
    auto* scene = new CScene(name);
    scene->fadeInTime = fadeIn;
    scene->fadeOutTime = fadeOut;
    scene->loops = loops;
    scene->column = column;
    scene->row = row;
    page->scenes.append(scene);
    return scene;
}

// An effect scene "Figure" of a pan/tilt figure of four control points over `fixtures`, a
// plan of 640 x 480 and a time-line video rectangle: the numbers the readers bound beyond
// the scenes' own.
inline CEffectScene* AddFigureAndPlan(CShow& show, const QList<CFixture*>& fixtures)
{
    auto* figure = new CPanTiltEffect();
    for (CFixture* fixture : fixtures) {
        figure->fixtures.append(fixture);
        figure->fixtureSel.append(true);
    }
    figure->nbControls = 4;
    figure->nbPtsPerCtrl = 8;
    auto* fx = new CEffectScene(QStringLiteral("Figure"));
    fx->effects.append(figure);
    show.effectScenes.append(fx);
    show.globalGroup->sceneRect = QRect(0, 0, 640, 480);
    show.timeShow.videoRect = QRect(10, 20, 300, 200);
    return fx;
}

// Dimmers, RGB pars and a moving head on universe 1, RGBW bars on universe 2; groups of
// each kind; a first page of four looks (one held step each) started by the keys 1 to 4, a
// second page of two chases, and a colour-chase effect scene.
inline void Build(CShow& show)
{
    CFixtureProfile* dimmer = AddBuiltProfile(show, QStringLiteral("Dimmer.vp1"), 1, [](COBMode* m) {
        AddTestChannel(m, CHANNEL_DIMMER);
    });
    CFixtureProfile* rgb = AddBuiltProfile(show, QStringLiteral("RGB Par.vp1"), 1, [](COBMode* m) {
        for (obChannelType type : {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE})
            AddTestChannel(m, type);
    });
    CFixtureProfile* rgbw = AddBuiltProfile(show, QStringLiteral("RGBW Bar.vp1"), 1, [](COBMode* m) {
        for (obChannelType type : {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE, CHANNEL_WHITE})
            AddTestChannel(m, type);
    });
    CFixtureProfile* head = AddBuiltProfile(show, QStringLiteral("Moving Head.vp1"), 1, [](COBMode* m) {
        for (obChannelType type : {CHANNEL_PAN, CHANNEL_TILT, CHANNEL_DIMMER, CHANNEL_SHUTTER, CHANNEL_COLOR_WHEEL,
                                   CHANNEL_GOBO_WHEEL})
            AddTestChannel(m, type);
    });

    // On the plan: a row of dimmers, the pars below them, the head beside them and the
    // bars at the front.
    QList<CFixture*> dimmers, pars, bars, heads;
    for (int i = 0; i < 4; ++i)
        dimmers << Patch(show, dimmer, 0, i, QStringLiteral("Dimmer %1").arg(i + 1), QPoint(60 + 60 * i, 60));
    for (int i = 0; i < 4; ++i)
        pars << Patch(show, rgb, 0, 10 + 3 * i, QStringLiteral("Par %1").arg(i + 1), QPoint(60 + 60 * i, 140));
    heads << Patch(show, head, 0, 30, QStringLiteral("Head 1"), QPoint(340, 100));
    for (int i = 0; i < 2; ++i)
        bars << Patch(show, rgbw, 1, 4 * i, QStringLiteral("Bar %1").arg(i + 1), QPoint(90 + 120 * i, 220));
    const struct {
        const char* name;
        const QList<CFixture*>& fixtures;
    } groups[] = {{"Dimmers", dimmers}, {"Pars", pars}, {"Bars", bars}, {"Head", heads}};
    // A group is made from the selection, as the fixture plan makes it.
    for (const auto& g : groups) {
        show.curGroup = show.globalGroup;
        show.globalGroup->selectedFixtures = g.fixtures;
        show.AddGroup(QString::fromLatin1(g.name));
    }
    show.globalGroup->selectedFixtures.clear();
    show.curGroup = show.globalGroup;

    // The universes the patch uses, as the show works them out after a patch change.
    for (CFixture* fixture : show.globalGroup->fixtures)
        show.universeUsed[static_cast<size_t>(fixture->universe)] = 1;

    CPage* first = show.pages.first();
    first->name = QStringLiteral("Looks");
    CScene* warm = AddScene(first, QStringLiteral("Warm"), 2000, 2000, 0, 0, 0);
    AddStep(warm, 0, 1000, {{dimmers, {200}}, {pars, {255, 120, 20}}, {bars, {255, 90, 0, 120}}});
    CScene* cold = AddScene(first, QStringLiteral("Cold"), 2000, 2000, 0, 1, 0);
    AddStep(cold, 0, 1000, {{dimmers, {120}}, {pars, {0, 80, 255}}, {bars, {0, 120, 255, 60}}});
    CScene* spot = AddScene(first, QStringLiteral("Spot"), 1000, 1000, 0, 2, 0);
    AddStep(spot, 0, 1000, {{heads, {128, 90, 255, 255, 0, 0}}, {dimmers, {40}}});
    CScene* full = AddScene(first, QStringLiteral("Full"), 500, 1500, 0, 3, 0);
    AddStep(full, 0, 1000,
            {{dimmers, {255}}, {pars, {255, 255, 255}}, {bars, {255, 255, 255, 255}}, {heads, {128, 128, 255, 255, 0, 0}}});
    const int keys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4};
    for (int i = 0; i < first->scenes.size(); ++i) {
        first->scenes[i]->trigger.nKey = keys[i];
        first->scenes[i]->trigger.strShortCut = QString::number(i + 1);
    }

    CPage* second = new CPage(QStringLiteral("Chases"));
    show.pages.append(second);
    CScene* rainbow = AddScene(second, QStringLiteral("Rainbow"), 1000, 1000, 0, 0, 0);
    AddStep(rainbow, 800, 400, {{pars, {255, 0, 0}}, {bars, {255, 0, 0, 0}}});
    AddStep(rainbow, 800, 400, {{pars, {0, 255, 0}}, {bars, {0, 255, 0, 0}}});
    AddStep(rainbow, 800, 400, {{pars, {0, 0, 255}}, {bars, {0, 0, 255, 0}}});
    CScene* sweep = AddScene(second, QStringLiteral("Sweep"), 500, 500, 0, 1, 0);
    AddStep(sweep, 1500, 500, {{heads, {40, 60, 255, 255, 0, 0}}});
    AddStep(sweep, 1500, 500, {{heads, {215, 60, 255, 255, 0, 0}}});
    for (CPage* page : show.pages)
        for (CScene* scene : page->scenes)
            scene->UpdateLen();

    auto* chase = new CTrichroEffect(400);
    chase->fadeTime = true;
    auto* fx = new CEffectScene(QStringLiteral("Colour chase"));
    fx->effects.append(chase);
    fx->fadeOutTime = 500;
    show.effectScenes.append(fx);
}

} // namespace ExampleShow

#endif
