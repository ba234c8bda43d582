// Starting a large effect scene: its frames built by the worker match what the build in
// place makes, the copy plays from the first tick after they are ready, a stop cancels a
// start still building.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "effects/CurveEffect.h"
#include "fixtures/Matrix.h"
#include "playback/EffectFrames.h"
#include "playback/Step.h"
#include "support/EffectSceneKit.h"
#include "support/GifKit.h"
#include "support/PixelChaseKit.h"

namespace {

// Holds the builds handed to the worker until the test runs them.
struct SHeldWork {
    void Install(CShow& show)
    {
        show.effectStarts.SetRunner([this](std::function<void()> task) { tasks.push_back(std::move(task)); });
    }
    void RunAll()
    {
        std::vector<std::function<void()>> run;
        run.swap(tasks);
        for (const auto& task : run)
            task();
    }
    std::vector<std::function<void()>> tasks;
};

// Everything a step holds, for comparing two builds.
struct SFrame {
    int fade, wait;
    QList<CSceneKit::SPlaced> records;
    bool operator==(const SFrame& o) const { return fade == o.fade && wait == o.wait && records == o.records; }
};

std::vector<SFrame> Frames(const CScene& scene)
{
    std::vector<SFrame> frames;
    for (const CStep* step : scene.steps)
        frames.push_back({step->fadeTime, step->waitTime, CSceneKit::Placed(step)});
    return frames;
}

// The same for large scenes, as one number.
quint64 FramesHash(const CScene& scene)
{
    quint64 hash = 1469598103934665603ull;
    auto mix = [&hash](quint64 v) { hash = (hash ^ v) * 1099511628211ull; };
    for (const CStep* step : scene.steps) {
        mix(quint64(step->fadeTime));
        mix(quint64(step->waitTime));
        for (int r = 0; r < step->RecordCount(); ++r) {
            mix(quint64(reinterpret_cast<quintptr>(step->Slot(r).fixture)));
            for (int i = 0; i < step->Slot(r).size; ++i)
                mix(step->Bytes(r)[i]);
        }
    }
    return hash;
}

QList<int> ActiveChannels(const CScene& scene, int universes)
{
    QList<int> active;
    for (int u = 0; u < universes; ++u)
        for (int a = 0; a < 512; ++a)
            if (scene.IsActivChannel(u, a))
                active.append(u * 512 + a);
    return active;
}

struct SBuildCase {
    const char* name;
    std::function<CEffect*()> effect;
    // Profile of the 40 fixtures: its channels in order, the fine flag for colours, pan and
    // tilt, and whether the dimmer, pan and tilt map through ranges.
    std::vector<obChannelType> channels;
    bool fine;
    bool staticLevels;
    bool ranges = false;
};

CEffect* Rainbow()
{
    auto* chase = new CTrichroEffect(40);
    chase->trichroType = TRICHRO_RAINBOW;
    chase->number = 2;
    chase->size = 64;
    chase->hasFade = true;
    return chase;
}

CEffect* JumpingChase()
{
    auto* chase = static_cast<CTrichroEffect*>(Rainbow());
    chase->fadeTime = false;
    chase->intensity = 70;
    chase->saturation = 20;
    return chase;
}

// The chase driving channel kind `kind` from its colour.
template <int kind>
CEffect* RainbowOn()
{
    auto* chase = static_cast<CColorEffect*>(Rainbow());
    chase->channel = kind;
    return chase;
}

CEffect* MovingGradient()
{
    auto* gradient = new CGradientEffect(3000);
    gradient->gradType = 1;
    return gradient;
}

CEffect* Figure()
{
    auto* figure = new CPanTiltEffect();
    figure->nbPtsPerCtrl = 40;
    figure->phase = 30;
    figure->fade = 250;
    return figure;
}

// A phased wave on the dimmer and a 16-bit one on pan (fine where the profile has it); tilt
// left out.
CEffect* Waves()
{
    auto* curve = new CCurveEffect(4000);
    curve->precision = 3;
    curveEffectParam wave;
    wave.phi = 25;
    curve->AppendEntry(wave, true, CHANNEL_DIMMER, 0);
    wave.curveType = 1;
    wave.offset2 = 60;
    wave.fine = true;
    curve->AppendEntry(wave, true, CHANNEL_PAN, 0);
    curve->AppendEntry(wave, false, CHANNEL_TILT, 0);
    return curve;
}

const SBuildCase kBuildCases[] = {
    {"RGB chase", Rainbow, {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE}, false, false},
    {"jumping chase on dimmer, RGBW", JumpingChase,
     {CHANNEL_DIMMER, CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE, CHANNEL_WHITE}, false, false},
    {"16-bit CMY chase", Rainbow, {CHANNEL_CYAN, CHANNEL_MAGENTA, CHANNEL_YELLOW}, true, false},
    {"moving gradient", MovingGradient, {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE}, false, false},
    {"still gradient", [] { return static_cast<CEffect*>(new CGradientEffect(3000)); },
     {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE}, false, false},
    {"chase under static levels", Rainbow, {CHANNEL_DIMMER, CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE}, false, true},
    {"chase on the dimmer, in its range", RainbowOn<-2>, {CHANNEL_DIMMER, CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE},
     false, false, true},
    {"chase on the colour dimmers", RainbowOn<-3>,
     {CHANNEL_COLOR_DIMMER, CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE, CHANNEL_COLOR_DIMMER}, false, false},
    {"chase on the first other channel", RainbowOn<0>, {CHANNEL_DIMMER, CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE},
     false, false},
    {"chase on the dimmer under static levels", RainbowOn<-2>,
     {CHANNEL_DIMMER, CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE}, false, true, true},
    {"pan/tilt figure", Figure, {CHANNEL_PAN, CHANNEL_TILT}, false, false},
    {"16-bit pan/tilt figure in ranges, with a dimmer", Figure, {CHANNEL_DIMMER, CHANNEL_PAN, CHANNEL_TILT}, true,
     false, true},
    {"pan/tilt figure under static levels", Figure, {CHANNEL_DIMMER, CHANNEL_PAN, CHANNEL_TILT}, false, true},
    {"curves on a dimmer and 16-bit pan", Waves, {CHANNEL_DIMMER, CHANNEL_PAN, CHANNEL_TILT}, true, false},
    {"curves under static levels", Waves, {CHANNEL_DIMMER, CHANNEL_PAN, CHANNEL_TILT}, false, true},
};

}  // namespace

// The worker's frames, play channels and active channels are the ones the build in place
// makes from the same effect and selection.
TEST(EffectStart, TheWorkersFramesAreTheOnesBuiltInPlace)
{
    for (const SBuildCase& c : kBuildCases) {
        SCOPED_TRACE(c.name);
        CEffectSceneKit kit(0);
        CFixtureProfile* profile =
            AddBuiltProfile(kit.show(), QStringLiteral("case.dpf"), 1, [&c](COBMode* mode) {
                for (obChannelType type : c.channels) {
                    const bool fine = type != CHANNEL_DIMMER && type != CHANNEL_WHITE;
                    COBChannel* channel = AddTestChannel(mode, type, {}, c.fine && fine);
                    if (c.ranges && type == CHANNEL_DIMMER)
                        AddTestPreset(channel, PRESET_DIMMER, 30, 220);
                    if (c.ranges && type == CHANNEL_PAN)
                        AddTestPreset(channel, PRESET_PAN, 20, 200);
                    if (c.ranges && type == CHANNEL_TILT)
                        AddTestPreset(channel, PRESET_TILT, 10, 100);
                }
            });
        const int width = profile->GetNbChannels();
        for (int i = 0; i < 40; ++i) {
            CFixture* fixture = kit.Patch(profile, i * width / 500, (i * width) % 500);
            fixture->selectedBeam.SelectAll();
            kit.fixtures.append(fixture);
        }
        kit.SelectRange(1, 40);
        CEffectScene* fx = kit.AddFx(c.effect());
        if (c.staticLevels) {
            fx->AddStaticLevel(profile, 0, 200);    // the dimmer
            fx->AddStaticLevel(profile, 1, 17);     // red or pan: over the effect
            fx->AddStaticLevel(3, 7, 99);           // a raw channel
            kit.show().GetVirtualFixture(3, 7);
        }

        CEffectScene inPlace(*fx, false, true, true);
        inPlace.sourceScene = fx;
        ASSERT_TRUE(inPlace.StartPlaying(-1, -1, false, false));

        SHeldWork work;
        work.Install(kit.show());
        ASSERT_TRUE(kit.show().StartPlaying(fx, -1, -1));
        ASSERT_EQ(work.tasks.size(), 1u) << "40 cells go to the worker";
        work.RunAll();
        kit.Tick();
        const QList<CEffectScene*> copies = kit.Copies(fx);
        ASSERT_EQ(copies.size(), 1);
        const CEffectScene& built = *copies.first();

        ASSERT_GT(inPlace.steps.size(), 0);
        EXPECT_TRUE(Frames(built) == Frames(inPlace));
        EXPECT_EQ(built.playChannels, inPlace.playChannels);
        EXPECT_EQ(ActiveChannels(built, 4), ActiveChannels(inPlace, 4));
        EXPECT_EQ(built.effects.size(), 1);
        EXPECT_EQ(built.steps.first()->effect, built.GetEffect());
        EXPECT_EQ(built.GetEffect()->length, inPlace.GetEffect()->length);
    }
}

namespace {

// An effect on the matrix of the selection, with what it reads from `dir`.
struct SMatrixCase {
    const char* name;
    std::function<CEffect*(const QTemporaryDir& dir)> effect;
};

CMatrixTextEffect* Text(const QString& text, int points, eDirection direction)
{
    return new CMatrixTextEffect(60, text, QFont(QStringLiteral("DejaVu Sans"), points), 1, 0, direction,
                                 COBColor(250, 200, 20, 0), COBColor(0, 10, 90, 0));
}

CMatrixMediaEffect* Media(int type, const QString& file)
{
    auto* media = new CMatrixMediaEffect(70);
    media->mediaType = type;
    media->file = file;
    return media;
}

// A picture that differs from pixel to pixel, so every cell's level is checked.
QImage Ramp(int w, int h, int shift)
{
    QImage picture(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            picture.setPixel(x, y, qRgb((x * 13 + shift) & 255, (y * 29) & 255, (x * y + shift) & 255));
    return picture;
}

const SMatrixCase kMatrixCases[] = {
    {"matrix animation",
     [](const QTemporaryDir&) {
         auto* anim = new CMatrixAnimEffect(50);
         anim->matrixType = MATRIX_WAVE;
         return anim;
     }},
    {"bitmap text scrolled", [](const QTemporaryDir&) { return Text(QStringLiteral("Hello, stage!"), 5, DIR_LEFT); }},
    {"painted text scrolled up", [](const QTemporaryDir&) { return Text(QStringLiteral("Wg"), 14, DIR_UP); }},
    {"painted text standing", [](const QTemporaryDir&) { return Text(QStringLiteral("OK"), 9, DIR_CENTER); }},
    {"picture", [](const QTemporaryDir& dir) { return Media(0, dir.filePath(QStringLiteral("ramp.png"))); }},
    {"picture through an area",
     [](const QTemporaryDir& dir) {
         CMatrixMediaEffect* media = Media(0, dir.filePath(QStringLiteral("ramp.png")));
         media->area = true;
         media->displayRect = QRect(0, 0, 100, 60);
         media->areaRect = QRect(10, 5, 40, 30);
         return media;
     }},
    {"animated picture", [](const QTemporaryDir& dir) { return Media(1, dir.filePath(QStringLiteral("frames.gif"))); }},
    {"recorded frames",
     [](const QTemporaryDir&) {
         CMatrixMediaEffect* media = Media(2, QString());
         media->frames = {Ramp(30, 20, 0), Ramp(30, 20, 60), Ramp(30, 20, 120)};
         return media;
     }},
    {"GIF",
     [](const QTemporaryDir& dir) {
         auto* gif = new CMatrixGifEffect(45);
         gif->file = dir.filePath(QStringLiteral("frames.gif"));
         return gif;
     }},
};

}  // namespace

// A matrix's text, pictures and animated pictures are painted and decoded on the real
// worker thread while the show ticks, into the frames the build in place makes.
TEST(EffectStart, TheWorkersMatrixFramesAreTheOnesBuiltInPlace)
{
    QTemporaryDir dir;
    ASSERT_TRUE(Ramp(64, 40, 7).save(dir.filePath(QStringLiteral("ramp.png"))));
    QFile gif(dir.filePath(QStringLiteral("frames.gif")));
    ASSERT_TRUE(gif.open(QIODevice::WriteOnly));
    gif.write(ColourFramesGif(16, 10, {0, 1, 0, 0, 1}));
    gif.close();

    for (const SMatrixCase& c : kMatrixCases) {
        SCOPED_TRACE(c.name);
        CEffectSceneKit kit(0);
        CFixtureProfile* rgbw = AddBuiltProfile(kit.show(), QStringLiteral("rgbw.dpf"), 1, [](COBMode* mode) {
            for (obChannelType type : {CHANNEL_DIMMER, CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE, CHANNEL_WHITE})
                AddTestChannel(mode, type);
        });
        // 8 x 5 cells across two universes.
        auto* matrix = new CMatrix(rgbw, 1, 8, 5);
        for (int i = 0; i < 40; ++i) {
            CFixture* cell = kit.Patch(rgbw, i / 20, (i % 20) * 5);
            cell->selectedBeam.SelectAll();
            cell->matrixId = 0;
            kit.fixtures.append(cell);
            matrix->AddFixture(cell, QRect(QPoint(20 * (i % 8), 20 * (i / 8)), matrix->GetCellSize()));
        }
        matrix->SortFixtArray();
        kit.show().globalGroup->AddMatrix(matrix);
        kit.SelectRange(1, 40);
        kit.show().curGroup->selectedMatrices = {matrix};
        CEffectScene* fx = kit.AddFx(c.effect(dir));

        CEffectScene inPlace(*fx, false, true, true);
        inPlace.sourceScene = fx;
        ASSERT_TRUE(inPlace.StartPlaying(-1, -1, false, false));
        ASSERT_GT(inPlace.steps.size(), 0);

        ASSERT_TRUE(kit.show().StartPlaying(fx, -1, -1));
        EXPECT_FALSE(kit.show().effectStarts.IsEmpty()) << "40 cells go to the worker";
        // Meanwhile the GUI thread paints with the effect's font, as an editor's preview does.
        const auto* text = dynamic_cast<const CMatrixTextEffect*>(fx->GetEffect());
        for (int i = 0; i < 4; ++i) {
            kit.Tick();
            if (text) {
                QImage preview(64, 16, QImage::Format_RGB32);
                QPainter painter(&preview);
                painter.setFont(text->font);
                painter.drawText(preview.rect(), Qt::AlignLeft, text->text);
            }
        }
        kit.show().effectStarts.WaitForWorker();
        kit.Tick();
        const QList<CEffectScene*> copies = kit.Copies(fx);
        ASSERT_EQ(copies.size(), 1);
        const CEffectScene& built = *copies.first();
        EXPECT_TRUE(Frames(built) == Frames(inPlace));
        EXPECT_EQ(built.playChannels, inPlace.playChannels);
        EXPECT_EQ(ActiveChannels(built, 2), ActiveChannels(inPlace, 2));
        EXPECT_EQ(built.GetEffect()->length, inPlace.GetEffect()->length);
    }
}

// Until the worker is done nothing of the copy plays and the other scenes go on; it plays
// from the first tick after. A stop of the selection before then cancels it, and so does
// the effect scene's removal.
TEST(EffectStart, ACopyPlaysFromTheFirstTickAfterItsFramesAndAStopBeforeCancelsIt)
{
    CTestShow test(8);
    CShow& show = test.show;
    show.Init();
    CPixelChaseKit kit(show, 200);
    CScene* fading = kit.AddFadingScene(show.curPage, kit.FreeUniverse(), 0);
    SHeldWork work;
    work.Install(show);
    show.OnTimer(25);

    ASSERT_TRUE(show.StartPlaying(kit.chase, -1, -1));
    ASSERT_EQ(work.tasks.size(), 1u);
    EXPECT_TRUE(show.IsSelectionEffectPlaying(kit.chase)) << "a start being built plays for the buttons";
    unsigned char before = show.sceneLevels[kit.FreeUniverse()][0];
    for (int i = 0; i < 3; ++i) {
        show.OnTimer(25);
        EXPECT_EQ(kit.PlayingChase(), nullptr);
        EXPECT_NE(show.sceneLevels[kit.FreeUniverse()][0], before) << "tick " << i;
        before = show.sceneLevels[kit.FreeUniverse()][0];
    }
    work.RunAll();
    EXPECT_EQ(kit.PlayingChase(), nullptr) << "bound by a tick, not by the worker";
    show.OnTimer(25);
    ASSERT_NE(kit.PlayingChase(), nullptr);
    EXPECT_EQ(kit.PlayingChase()->steps.size(), 4096);
    EXPECT_NE(show.sceneLevels[0][0] + show.sceneLevels[0][1] + show.sceneLevels[0][2], 0);
    EXPECT_TRUE(show.effectsPage->HasPlayingScene(kit.PlayingChase()));
    EXPECT_TRUE(show.curPage->HasPlayingScene(fading));

    // Stopped before its frames are ready, nothing of a second start ever plays.
    show.StopPlaying(kit.chase, true);
    show.OnTimer(25);
    ASSERT_TRUE(show.StartPlaying(kit.chase, -1, -1));
    EXPECT_TRUE(show.StopPlaying(kit.chase, false)) << "the selection's stop cancels the start";
    EXPECT_FALSE(show.IsSelectionEffectPlaying(kit.chase));
    work.RunAll();
    show.OnTimer(25);
    show.OnTimer(25);
    EXPECT_EQ(kit.PlayingChase(), nullptr);

    // The same for a toggling trigger's second press, and when the effect scene's copies
    // all go.
    ASSERT_TRUE(show.StartPlaying(kit.chase, -1, -1));
    EXPECT_FALSE(show.ShortCut(kit.chase, true, true)) << "toggled off, not started again";
    EXPECT_TRUE(show.effectStarts.IsEmpty());
    ASSERT_TRUE(show.StartPlaying(kit.chase, -1, -1));
    show.ReleasePlayingEffects();
    work.RunAll();
    show.OnTimer(25);
    EXPECT_EQ(kit.PlayingChase(), nullptr);
}

// Two starts keep their order: a later one finished first waits for the earlier one.
TEST(EffectStart, StartsAreBoundInTheOrderTheyWereMade)
{
    CTestShow test(8);
    CShow& show = test.show;
    show.Init();
    CPixelChaseKit kit(show, 100);
    SHeldWork work;
    work.Install(show);
    show.curGroup->selectedFixtures = kit.pixels.mid(0, 50);
    ASSERT_TRUE(show.StartPlaying(kit.chase, -1, -1));
    show.curGroup->selectedFixtures = kit.pixels.mid(40, 60);
    ASSERT_TRUE(show.StartPlaying(kit.chase, -1, -1));
    ASSERT_EQ(work.tasks.size(), 2u);
    work.tasks.back()();
    show.OnTimer(25);
    EXPECT_TRUE(show.playingEffects.isEmpty()) << "the later start waits for the earlier one";
    work.tasks.front()();
    work.tasks.clear();
    show.OnTimer(25);
    show.OnTimer(25);
    ASSERT_EQ(show.playingEffects.size(), 2);
    // The later start took the fixtures both share.
    EXPECT_EQ(show.playingEffects.first()->playingFixtures, kit.pixels.mid(0, 40));
    EXPECT_EQ(show.playingEffects.last()->playingFixtures, kit.pixels.mid(40, 60));
}

// On the real worker thread, with the show ticking and the selection changing meanwhile:
// the frames are those of the selection at the press (run under the thread sanitizer too).
TEST(EffectStart, TheWorkerThreadBuildsFromTheSnapshotWhileTheShowTicks)
{
    CTestShow test(8);
    CShow& show = test.show;
    show.Init();
    CPixelChaseKit kit(show, 300);
    kit.AddFadingScene(show.curPage, kit.FreeUniverse(), 0);
    CEffectScene inPlace(*kit.chase, false, true, true);
    inPlace.sourceScene = kit.chase;
    ASSERT_TRUE(inPlace.StartPlaying(-1, -1, false, false));

    ASSERT_TRUE(show.StartPlaying(kit.chase, -1, -1));
    for (int i = 0; i < 20; ++i) {
        show.OnTimer(25);
        // What a user does meanwhile: another selection, other beams.
        show.curGroup->selectedFixtures = kit.pixels.mid(i * 10, 10);
        kit.pixels.at(i)->selectedBeam.SelectAll();
    }
    show.effectStarts.WaitForWorker();
    show.OnTimer(25);
    ASSERT_NE(kit.PlayingChase(), nullptr);
    EXPECT_EQ(kit.PlayingChase()->steps.size(), inPlace.steps.size());
    EXPECT_EQ(FramesHash(*kit.PlayingChase()), FramesHash(inPlace));
    EXPECT_EQ(kit.PlayingChase()->playingFixtures, kit.pixels);
}
