/*
 * Checks how preset edits reach the programmer's layers and how preset icons are drawn. A preset
 * edit goes to the selected fixtures' live layer, or to the edit layer plus selected steps or
 * static levels once a scene is edited, or to the mask alone in mask mode. A common preset is
 * scaled into the range each fixture has for it, while default levels are taken as they are. The
 * icon tests use the picture cache of the show and the skin of CChannelPixmaps, which is shared by
 * the whole process.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTemporaryDir>

#include "support/FakeShowLinks.h"
#include "support/ProgrammerKit.h"
#include "support/SceneKit.h"
#include "fixtures/ChannelPixmaps.h"
#include "playback/Step.h"
#include "show/Mask.h"

namespace {
// A strobe channel of `beams` beams whose Strobe preset spans start..end.
CFixtureProfile* StrobeProfile(CShow& show, const QString& path, int start, int end, bool fine = false)
{
    // The tests rely on this layout: channel 0 is the dimmer, channel 1 the shutter, and in the
    // shutter preset 0 is closed and preset 1 is the strobe. With `fine` the shutter takes two
    // addresses, coarse at offset 1 and fine at offset 2.
    return AddBuiltProfile(show, path, 1, [=](COBMode* m) {
        AddTestChannel(m, CHANNEL_DIMMER);
        COBChannel* c = AddTestChannel(m, CHANNEL_SHUTTER, {}, fine);
        AddTestPreset(c, PRESET_SHUTTER_CLOSED, 0, 0)->effectType = 0;
        AddTestPreset(c, PRESET_STROBE, start, end);
    });
}

void SavePicture(const QString& path, const QColor& color, int size = 8)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(color);
    // A fatal assertion needs a function returning void. It leaves only this helper, so the
    // calling test runs on after a failure.
    ASSERT_TRUE(image.save(path));
}

QColor Pixel(const QPixmap& pm, int x, int y)
{
    return pm.toImage().pixelColor(x, y);
}
}

TEST(Presets, PresetLevelsReachTheSelectedFixturesAndTheSelectedSteps)
{
    CSceneKit kit;
    CShow& show = kit.show();
    CFakeShowLinks fake(show);
    CScopedShowSink sink(show);
    CFixtureProfile* profile = StrobeProfile(show, "s.dpf", 0, 255);
    CFixture* a = kit.Patch(profile, 0, 0);
    CFixture* b = kit.Patch(profile, 1, 0);
    CFixture* unselected = kit.Patch(profile, 2, 0);
    kit.Select({a, b});
    COBChannel* shutter = profile->GetChannel(1);

    // The channel names a place in the profile, so one call sets offset 1 of both selected
    // fixtures. The third has the same profile but is not selected and stays unset.
    show.UpdatePresetLevels(shutter, 120);
    EXPECT_EQ(show.liveLevels[0][1], 120);
    EXPECT_EQ(show.liveLevels[1][1], 120);
    EXPECT_EQ(show.liveFlags[2][1], 0);
    EXPECT_EQ(fake.log.Count("DmxChannelsWnd.UpdateDmxLevelsFromPresets"), 1);

    CScene* scene = AddPageScene(show.curPage, {}, false);
    // The step holds the unselected fixture as well, which shows that the selection also limits
    // what is written into steps.
    CStep* step = CSceneKit::AddStep(*scene, {{a, {0, 0}}, {b, {0, 0}}, {unselected, {0, 0}}});
    scene->selectedSteps = {step};
    show.editScene = scene;
    fake.log.Clear();
    show.UpdatePresetLevels(shutter, 30);
    EXPECT_EQ(show.editLevels[0][1], 30);
    EXPECT_EQ(CSceneKit::Levels(step->GetFixtLevels(a)), (QList<int>{0, 30}));
    EXPECT_EQ(CSceneKit::Levels(step->GetFixtLevels(unselected)), (QList<int>{0, 0}));
    EXPECT_EQ(fake.log.Args("MainWnd.AddUndoPoint"), (QVariantList{7, "Preset"}));

    // Mask mode: only the mask takes it.
    show.curMask = show.AddMask("M");
    fake.pagesWnd.mode = IPagesWnd::MODE_MASK_EDIT;
    show.UpdatePresetLevels(shutter, 90);
    EXPECT_EQ(show.curMask->levels.size(), 2);
    EXPECT_EQ(show.maskLevels[1][1], 90);
    EXPECT_EQ(show.editLevels[0][1], 30);
}

TEST(Presets, CommonPresetIsScaledIntoEachFixturesOwnRange)
{
    CSceneKit kit;
    CShow& show = kit.show();
    CFakeShowLinks fake(show);
    CScopedShowSink sink(show);
    CFixtureProfile* low = StrobeProfile(show, "low.dpf", 0, 127);
    CFixtureProfile* high = StrobeProfile(show, "high.dpf", 128, 255);
    CFixtureProfile* full = StrobeProfile(show, "full.dpf", 0, 255, true);
    // This profile has a shutter without presets. A write through a preset has to skip it, while a
    // plain level without a preset still reaches it.
    CFixtureProfile* none = AddBuiltProfile(show, "none.dpf", 1, [](COBMode* m) {
        AddTestChannel(m, CHANNEL_DIMMER);
        AddTestChannel(m, CHANNEL_SHUTTER);
    });
    CFixture* a = kit.Patch(low, 0, 0);
    CFixture* b = kit.Patch(high, 0, 10);
    CFixture* c = kit.Patch(full, 0, 20);
    CFixture* d = kit.Patch(none, 0, 30);
    kit.Select({a, b, c, d});
    COBChannel* shutter = low->GetChannel(1);
    COBPreset* strobe = shutter->presets.at(1);

    show.UpdateCommonPresetLevels(shutter, strobe, 128, false, false);
    // 128 of 255 is scaled into each strobe range and cut to a whole number. For 0 to 127 that is
    // 128 * 127 / 255 = 63, for 128 to 255 it is 128 + 63 = 191, and for the full range it stays
    // 128.
    EXPECT_EQ(show.liveLevels[0][1], 63);
    EXPECT_EQ(show.liveLevels[0][11], 191);
    EXPECT_EQ(show.liveLevels[0][21], 128);
    EXPECT_EQ(show.liveFlags[0][31], 0);    // no matching preset: skipped

    // Without a preset there is no range to scale into, so all shutters take 40 unchanged, the one
    // without presets too.
    show.UpdateCommonPresetLevels(shutter, nullptr, 40, false, false);
    EXPECT_EQ(show.liveLevels[0][1], 40);
    EXPECT_EQ(show.liveLevels[0][31], 40);

    // The last argument picks the fine byte. Channels of one byte are skipped and their coarse
    // level stays 40.
    show.UpdateCommonPresetLevels(shutter, nullptr, 7, false, true);
    EXPECT_EQ(show.liveLevels[0][22], 7);   // only the 16-bit channel has a fine byte
    EXPECT_EQ(show.liveLevels[0][21], 40);
    EXPECT_EQ(show.liveLevels[0][1], 40);

    CScene* scene = AddPageScene(show.curPage, {}, false);
    scene->selectedSteps = {CSceneKit::AddStep(*scene, {{a, {0, 0}}})};
    show.editScene = scene;
    show.UpdateCommonPresetLevels(shutter, strobe, 255, false, false);
    // Full level ends exactly on the upper limit: 128 + 255 * 127 / 255 = 255. This fixture is not
    // in the step, so the edit layer takes the selection whether or not a step holds it.
    EXPECT_EQ(show.editLevels[0][11], 255);
    EXPECT_EQ(fake.log.Args("MainWnd.AddUndoPoint"), (QVariantList{7, "Common Preset"}));
}

TEST(Presets, DefaultLevelsOfTheSelection)
{
    // The colour model, mask mode, and the levels of the three colours, the white and
    // the iris (its default preset).
    const struct {
        const char* name;
        obChannelType colors[3];
        bool mask;
        int color, white;
    } rows[] = {
        {"RGB", {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE}, false, 255, 255},
        {"CMY", {CHANNEL_CYAN, CHANNEL_MAGENTA, CHANNEL_YELLOW}, false, 0, 255},
        {"CMY in mask mode", {CHANNEL_CYAN, CHANNEL_MAGENTA, CHANNEL_YELLOW}, true, 0, 0},
        {"RGB in mask mode", {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE}, true, 255, 255},
    };
    for (const auto& row : rows) {
        CSceneKit kit;
        CShow& show = kit.show();
        CFakeShowLinks fake(show);
        // From address 100 the channels are three colours, white at 103, pan at 104 and 105, tilt
        // at 106 and 107, iris at 108 and focus at 109. Pan and tilt take two addresses each
        // because they have a fine byte.
        CFixtureProfile* profile = AddBuiltProfile(show, "wash.dpf", 1, [&](COBMode* m) {
            for (obChannelType type : row.colors)
                AddTestChannel(m, type);
            AddTestChannel(m, CHANNEL_WHITE);
            AddTestChannel(m, CHANNEL_PAN, {}, true);
            AddTestChannel(m, CHANNEL_TILT, {}, true);
            COBPreset* open = AddTestPreset(AddTestChannel(m, CHANNEL_IRIS), PRESET_IRIS, 0, 255);
            open->defaultPreset = true;
            // 222 differs from the colour, white and pan/tilt defaults and from the ends of the
            // iris range, so it can only come from the preset.
            open->dmxDefault = 222;
            AddTestChannel(m, CHANNEL_FOCUS);
        });
        CFixture* wash = kit.Patch(profile, 1, 100);
        // Address 110 lies just past the fixture. It must keep its live 5, which catches a write
        // that runs one channel too far. The mask table was never set there and reads 0.
        show.SetLiveValue(1, 110, 5);
        show.curMask = show.AddMask("M");
        fake.pagesWnd.mode = row.mask ? IPagesWnd::MODE_MASK_EDIT : IPagesWnd::MODE_NORMAL;

        show.SetDefaultDmxLevels();             // nothing selected
        EXPECT_FALSE(show.mainWndFlags.modified) << row.name;
        kit.Select({wash});
        show.SetDefaultDmxLevels();
        const unsigned char* levels = row.mask ? show.maskLevels[1] : show.liveLevels[1];
        const QList<int> got{levels[100], levels[101], levels[102], levels[103], levels[104], levels[105],
                             levels[106], levels[107], levels[108], levels[109], levels[110]};
        // Pan and tilt go to 127 in both the coarse and the fine byte, close to the middle of the
        // 16-bit range. The focus has no default preset and goes to 0.
        EXPECT_EQ(got, (QList<int>{row.color, row.color, row.color, row.white, 127, 127, 127, 127, 222, 0,
                                   row.mask ? 0 : 5}))
            << row.name;
        EXPECT_TRUE(show.mainWndFlags.modified);
        // The count covers both calls, so the one with nothing selected refreshed no window
        // either.
        EXPECT_EQ(fake.log.Count("MainWnd.UpdateActivChannels"), 1) << row.name;
    }
}

TEST(Presets, DefaultPresetLevelsOfAFixture)
{
    CSceneKit kit;
    CShow& show = kit.show();
    CFakeShowLinks fake(show);
    CFixture* par = kit.Patch(3, 0, 0);
    // Two levels do not fit a fixture of three channels, so the whole call is dropped and not even
    // the first channel is written.
    par->defaultLevels = QByteArray("\x10\x20", 2);     // built for another profile
    par->defaultFlags = {true, true};
    show.SetDefaultPresetsLevels(par);
    EXPECT_EQ(show.liveFlags[0][0], 0);

    par->defaultLevels = QByteArray("\x10\x20\x30", 3);
    // The flag decides per channel whether its default counts. Channel 1 is off, so its 0x20 is
    // ignored here, and in the step below it keeps the old 2.
    par->defaultFlags = {true, false, true};
    // The fixture is passed in and is selected nowhere in this test, so these defaults do not
    // depend on the selection.
    show.SetDefaultPresetsLevels(par);
    EXPECT_EQ(show.liveLevels[0][0], 0x10);
    EXPECT_EQ(show.liveFlags[0][1], 0);
    EXPECT_EQ(show.liveLevels[0][2], 0x30);
    EXPECT_TRUE(fake.log.calls.isEmpty());  // no refresh, no undo
    EXPECT_FALSE(show.busy);

    CScene* scene = AddPageScene(show.curPage, {}, false);
    CStep* step = CSceneKit::AddStep(*scene, {{par, {1, 2, 3}}});
    scene->selectedSteps = {step};
    show.editScene = scene;
    show.SetDefaultPresetsLevels(par);
    EXPECT_EQ(show.editLevels[0][2], 0x30);
    EXPECT_EQ(CSceneKit::Levels(step->GetFixtLevels(par)), (QList<int>{0x10, 2, 0x30}));
}

TEST(Presets, MissingPicturesAreNotCached)
{
    CTestShow t;
    CShow& show = t.show;
    QTemporaryDir dir;
    const QString path = dir.filePath("gobo.png");
    COBPreset gobo;
    gobo.type = PRESET_GOBO;
    gobo.picture = path;

    const QPixmap undef = CChannelPixmaps::GetUndefPixmap();
    // Equal cache keys mean the very same pixmap data, a stronger check than comparing size or
    // pixels.
    EXPECT_EQ(show.GetPresetPixmap(&gobo, 32).cacheKey(), undef.cacheKey());
    EXPECT_FALSE(show.pictureCache.contains(path));

    // The file appears only after the first request. Had the placeholder been cached under this
    // path, the picture would never show up.
    SavePicture(path, Qt::red, 10);
    const QPixmap loaded = show.GetPresetPixmap(&gobo, 32);
    // The picture keeps its own 10 x 10 although 32 was asked for.
    EXPECT_EQ(loaded.size(), QSize(10, 10));
    EXPECT_EQ(Pixel(loaded, 5, 5), QColor(Qt::red));
    EXPECT_TRUE(show.pictureCache.contains(path));
    // With the file gone, an equal cache key can only come from the cache.
    QFile::remove(path);
    EXPECT_EQ(show.GetPresetPixmap(&gobo, 32).cacheKey(), loaded.cacheKey());
}

TEST(Presets, IconsOfColourHalfColourAndRotatingGoboPresets)
{
    CTestShow t;
    CShow& show = t.show;
    QTemporaryDir dir;
    SavePicture(dir.filePath("gobo.png"), Qt::red);
    // The index sign covers the lower half of its picture.
    QImage sign(8, 8, QImage::Format_ARGB32);
    sign.fill(Qt::transparent);
    for (int y = 4; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            sign.setPixelColor(x, y, Qt::blue);
    ASSERT_TRUE(sign.save(dir.filePath("Index.png")));
    // The skin path is joined directly with the file name, hence the slash at its end. The setting
    // outlives this test, so the last line puts it back before the temporary folder goes away.
    CChannelPixmaps::SetSkin(dir.path() + '/', Qt::black);

    COBPreset color;
    color.type = PRESET_COLOR;
    color.colors[0] = Qt::green;
    const QPixmap disc = show.GetPresetPixmap(&color, 32);
    EXPECT_EQ(disc.size(), QSize(32, 32));
    EXPECT_EQ(Pixel(disc, 16, 16), QColor(Qt::green));
    // The icon is a disc in a square pixmap, so its corners stay transparent.
    EXPECT_EQ(Pixel(disc, 0, 0).alpha(), 0);

    COBPreset half;
    half.type = PRESET_HALF_COLOR;
    half.colors[0] = Qt::red;
    half.colors[1] = Qt::blue;
    half.colors[2] = Qt::green;
    half.colors[3] = Qt::yellow;
    // For this preset type effectType is the number of colours. Two give a left and a right half,
    // three give upright thirds, and four give quarters in the order top left, top right, bottom
    // left, bottom right.
    half.effectType = 2;
    QPixmap pm = show.GetPresetPixmap(&half, 40);
    EXPECT_EQ(Pixel(pm, 10, 20), QColor(Qt::red));
    EXPECT_EQ(Pixel(pm, 30, 20), QColor(Qt::blue));
    half.effectType = 4;
    pm = show.GetPresetPixmap(&half, 40);
    EXPECT_EQ(Pixel(pm, 10, 10), QColor(Qt::red));
    EXPECT_EQ(Pixel(pm, 30, 10), QColor(Qt::blue));
    EXPECT_EQ(Pixel(pm, 10, 30), QColor(Qt::green));
    EXPECT_EQ(Pixel(pm, 30, 30), QColor(Qt::yellow));
    half.effectType = 3;
    pm = show.GetPresetPixmap(&half, 30);
    EXPECT_EQ(Pixel(pm, 5, 15), QColor(Qt::red));
    EXPECT_EQ(Pixel(pm, 15, 15), QColor(Qt::blue));
    EXPECT_EQ(Pixel(pm, 25, 15), QColor(Qt::green));
    // No split exists for seven colours, so nothing is drawn and the middle stays transparent.
    half.effectType = 7;
    EXPECT_EQ(Pixel(show.GetPresetPixmap(&half, 30), 15, 15).alpha(), 0);

    COBPreset gobo;
    gobo.type = PRESET_GOBO;
    gobo.picture = dir.filePath("gobo.png");
    gobo.function = 2;
    pm = show.GetPresetPixmap(&gobo, 32);
    EXPECT_EQ(pm.size(), QSize(32, 32));
    // Both 8 x 8 pictures are scaled to 32, so the sign, drawn from row 4 down, covers rows 16 to
    // 31. Row 4 shows the gobo and row 28 the sign.
    EXPECT_EQ(Pixel(pm, 16, 4), QColor(Qt::red));     // the gobo, scaled
    EXPECT_EQ(Pixel(pm, 16, 28), QColor(Qt::blue));   // the sign over it
    gobo.function = 0;                                  // no rotation: the picture itself
    EXPECT_EQ(show.GetPresetPixmap(&gobo, 32).size(), QSize(8, 8));

    CChannelPixmaps::SetSkin(QString(), Qt::black);
}

// An edited effect scene keeps common-preset and default-level edits as static levels of
// each fixture's profile, besides the edit layer.
TEST(Presets, EditedEffectSceneKeepsPresetEditsAsStaticLevels)
{
    CSceneKit kit;
    CShow& show = kit.show();
    CFakeShowLinks fake(show);
    CScopedShowSink sink(show);
    CFixtureProfile* low = StrobeProfile(show, "low.dpf", 0, 127);
    CFixtureProfile* high = StrobeProfile(show, "high.dpf", 128, 255);
    CFixture* a = kit.Patch(low, 0, 0);
    CFixture* b = kit.Patch(high, 0, 10);
    kit.Select({a, b});
    CEffectScene* fx = AddEffectScene(show, {});
    show.editScene = fx;
    // Gives -1 both when the scene has no levels for the profile and when it has some but not for
    // this channel.
    const auto staticLevel = [fx](const CFixtureProfile* profile, int channel) {
        const CEffectLevels* levels = fx->GetEffectLevels(profile);
        const int i = levels ? CEffectScene::GetChannelLevel(levels, channel) : -1;
        return i < 0 ? -1 : int(levels->levels.at(i).level);
    };

    COBChannel* shutter = low->GetChannel(1);
    show.UpdateCommonPresetLevels(shutter, shutter->presets.at(1), 128, false, false);
    EXPECT_EQ(show.editLevels[0][11], 191);
    // The static levels hold the scaled values, 63 and 191, not the 128 that was passed in. The
    // untouched dimmer gets no entry at all.
    EXPECT_EQ(staticLevel(low, 1), 63);
    EXPECT_EQ(staticLevel(high, 1), 191);
    EXPECT_EQ(staticLevel(low, 0), -1);

    a->defaultLevels = QByteArray("\x11\x22", 2);
    // Only channel 0 is flagged, so channel 1 keeps the 63 from the common preset and does not
    // take 0x22.
    a->defaultFlags = {true, false};
    show.SetDefaultPresetsLevels(a);
    EXPECT_EQ(staticLevel(low, 0), 0x11);
    EXPECT_EQ(staticLevel(low, 1), 63);

    for (CFixtureProfile* profile : {low, high}) {
        COBPreset* closed = profile->GetChannel(1)->presets.at(0);
        closed->defaultPreset = true;
        // The closed preset spans 0 to 0, yet 5 arrives unchanged, so a default level is neither
        // scaled nor limited to the range of its preset.
        closed->dmxDefault = 5;
    }
    show.SetDefaultDmxLevels();
    EXPECT_EQ(show.editLevels[0][11], 5);
    EXPECT_EQ(staticLevel(low, 1), 5);
    EXPECT_EQ(staticLevel(high, 1), 5);
    EXPECT_EQ(fake.log.Count("MainWnd.AddUndoPoint"), 0);

    // Mask mode leaves the static levels alone.
    show.curMask = show.AddMask("M");
    fake.pagesWnd.mode = IPagesWnd::MODE_MASK_EDIT;
    show.UpdateCommonPresetLevels(shutter, nullptr, 77, false, false);
    EXPECT_EQ(staticLevel(low, 1), 5);
}
