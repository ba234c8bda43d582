/*
 * Sets whole colours, with red, green, blue and white as coarse and fine bytes, on the selected
 * fixtures or on one painted fixture. Each edit fills an SLevelRoute with writers for the mask,
 * the layers, the steps and the static levels, and RouteColor() adds what they share before
 * RouteLevelEdit() runs it. The preset methods pass the bytes on as given, while SetColor() first
 * converts red, green and blue to the profile's colour model. The mask writers end in
 * AddColorMaskLevel(), which spreads a colour over its channels.
 */
#include "playback/EffectScene.h"
#include "show/Show.h"

#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "frame/OBColorConv.h"
#include "playback/Step.h"
#include "programmer/ColorGroupPick.h"
#include "programmer/LevelRoute.h"
#include "show/Group.h"

namespace {
// ShowColorEdits.cpp uses the same kind for single components.
const int kColorUndoKind = 4;

QList<CFixture*> SelectedFixtures(const CShow& show)
{
    return show.curGroup ? show.curGroup->selectedFixtures : QList<CFixture*>();
}

void RouteColor(CShow& show, SLevelRoute& route)
{
    // Only the shared fields are filled in. recompose and undoPoint are left alone, so what
    // SetColor() puts there before the call still holds.
    route.undoKind = kColorUndoKind;
    route.undoText = QStringLiteral("Color");
    route.editor = SLevelRoute::EDITOR_PRESETS;
    show.RouteLevelEdit(route);
}
}

void CShow::AddColorMaskLevel(CFixture* fixture, int group, unsigned char r, unsigned char rFine, unsigned char g,
                              unsigned char gFine, unsigned char b, unsigned char bFine, unsigned char w,
                              unsigned char wFine, bool master)
{
    // The group's first channel answers for the whole group: if it is missing or not selected,
    // none of the channels is written. The writes below use the raw overload, which has no
    // selection test of its own.
    const obColorGroup* colors = ColorGroupPick::Group(fixture, group, master);
    if (!colors || !colors->channels[0] || !fixture->IsSelectedChannel(colors->channels[0]))
        return;
    // The array position is the component number, so red is 0 and white is 3. With r 10 and rFine
    // 128, component 0 writes 10 to its coarse channel and 128 to its fine one. A component the
    // fixture lacks gives null and is skipped.
    const unsigned char coarse[4] = {r, g, b, w};
    const unsigned char fine[4] = {rFine, gFine, bFine, wFine};
    // Coarse bytes first, then the fine ones, as the mask lists them.
    for (int c = 0; c < 4; ++c)
        if (const COBChannel* channel = ColorGroupPick::Coarse(fixture, *colors, c))
            AddMaskLevel(fixture->universe, fixture->address + channel->index, coarse[c]);
    for (int c = 0; c < 4; ++c)
        if (const COBChannel* channel = ColorGroupPick::Fine(fixture, *colors, c))
            AddMaskLevel(fixture->universe, fixture->address + channel->index, fine[c]);
}

void CShow::AddColorMaskLevels(CFixture* fixture, unsigned char r, unsigned char rFine, unsigned char g,
                               unsigned char gFine, unsigned char b, unsigned char bFine, unsigned char w,
                               unsigned char wFine, bool master)
{
    // The groups are tested one by one, so a fixture with only some of its groups selected gets
    // mask levels just for those. A count of 0 writes nothing.
    for (int group = 0; group < ColorGroupPick::Count(fixture, master); ++group)
        AddColorMaskLevel(fixture, group, r, rFine, g, gFine, b, bFine, w, wFine, master);
}

void CShow::UpdateColorPresetLevels(int group, unsigned char r, unsigned char rFine, unsigned char g,
                                    unsigned char gFine, unsigned char b, unsigned char bFine, unsigned char w,
                                    unsigned char wFine, bool master)
{
    // Beam colours belong to the colour effect while it is edited, so only master groups may still
    // change.
    if (colorEffectEdit && !master)
        return;
    const QList<CFixture*> fixtures = SelectedFixtures(*this);
    SLevelRoute route;
    // No group test is needed here, as AddColorMaskLevel() makes it. The other writers make it
    // themselves, so a fixture without this group is passed over.
    route.toMask = [&] {
        for (CFixture* fixture : fixtures)
            AddColorMaskLevel(fixture, group, r, rFine, g, gFine, b, bFine, w, wFine, master);
    };
    route.toLayer = [&](bool live) {
        for (CFixture* fixture : fixtures)
            if (ColorGroupPick::Group(fixture, group, master))
                fixture->SetShowColorLevel(group, r, rFine, g, gFine, b, bFine, w, wFine, master, live);
    };
    route.toStep = [&](CScene* scene, CStep* step) {
        for (CFixture* fixture : fixtures)
            if (ColorGroupPick::Group(fixture, group, master))
                step->SetColorDmxLevel(scene, fixture, group, r, rFine, g, gFine, b, bFine, w, wFine, master);
    };
    route.toStatic = [&](CEffectScene* fx) {
        for (CFixture* fixture : fixtures)
            if (ColorGroupPick::Group(fixture, group, master))
                fx->AddStaticColorLevel(fixture, group, r, rFine, g, gFine, b, bFine, w, wFine, master);
    };
    RouteColor(*this, route);
}

void CShow::UpdateMergedColorPresetLevels(unsigned char r, unsigned char rFine, unsigned char g, unsigned char gFine,
                                          unsigned char b, unsigned char bFine, unsigned char w, unsigned char wFine,
                                          bool master)
{
    if (colorEffectEdit && !master)
        return;
    const QList<CFixture*> fixtures = SelectedFixtures(*this);
    SLevelRoute route;
    route.toMask = [&] {
        for (CFixture* fixture : fixtures)
            AddColorMaskLevels(fixture, r, rFine, g, gFine, b, bFine, w, wFine, master);
    };
    route.toLayer = [&](bool live) {
        // A fixture with no colour group of the wanted kind, beam or master, is left out.
        for (CFixture* fixture : fixtures)
            if (ColorGroupPick::Count(fixture, master) > 0)
                fixture->SetShowColorLevels(r, rFine, g, gFine, b, bFine, w, wFine, master, live);
    };
    // The step walks the show's selected fixtures itself.
    route.toStep = [&](CScene* scene, CStep* step) {
        step->SetColorDmxLevels(scene, r, rFine, g, gFine, b, bFine, w, wFine, master);
    };
    route.toStatic = [&](CEffectScene* fx) {
        for (CFixture* fixture : fixtures)
            if (ColorGroupPick::Count(fixture, master) > 0)
                fx->AddStaticColorLevels(fixture, r, rFine, g, gFine, b, bFine, w, wFine, master);
    };
    RouteColor(*this, route);
}

void CShow::SetColor(CFixture* fixture, int group, unsigned char r, unsigned char rFine, unsigned char g,
                     unsigned char gFine, unsigned char b, unsigned char bFine, unsigned char w, unsigned char wFine)
{
    // The painted beams belong to an edited colour effect, master groups included: the
    // plan paints beams only.
    if (colorEffectEdit || !fixture || !fixture->profile)
        return;
    // The conversion changes r, g and b in place, so it has to come before the route runs: the
    // writers refer to these parameters and must see the converted values. Pure red, 255 0 0,
    // becomes 0 255 255 in CMY. Other colour types keep RGB.
    switch (fixture->profile->colorType) {
    case COLOR_CMY:
        RGBtoCMY(r, g, b);
        break;
    case COLOR_HSV:
        RGBtoHSV(r, g, b);
        break;
    default:
        break;
    }
    SLevelRoute route;
    // The fixture comes from the caller and need not be in the current selection, but the mask
    // still takes the colour only if the group's first channel is selected.
    route.toMask = [&] { AddColorMaskLevel(fixture, group, r, rFine, g, gFine, b, bFine, w, wFine, false); };
    route.toLayer = [&](bool live) {
        if (ColorGroupPick::Group(fixture, group, false))
            fixture->SetShowColorLevel(group, r, rFine, g, gFine, b, bFine, w, wFine, false, live);
    };
    route.toStep = [&](CScene* scene, CStep* step) {
        if (ColorGroupPick::Group(fixture, group, false))
            step->SetColorDmxLevel(scene, fixture, group, r, rFine, g, gFine, b, bFine, w, wFine, false);
    };
    route.toStatic = [&](CEffectScene* fx) {
        if (ColorGroupPick::Group(fixture, group, false))
            fx->AddStaticColorLevel(fixture, group, r, rFine, g, gFine, b, bFine, w, wFine, false);
    };
    // The plan recomposes once the stroke is painted, and records it as one undo point.
    route.recompose = false;
    route.undoPoint = false;
    RouteColor(*this, route);
}
