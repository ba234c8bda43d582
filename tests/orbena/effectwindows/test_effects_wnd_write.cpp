// Generate and New write the computed effect into the current scene: where the steps go,
// their times per kind, the curve's 40 ms grid, the deferred pan/tilt computation, the
// video split, a program's activ fixtures, and nothing without a scene or an effect.

#include <gtest/gtest.h>

#include <QApplication>

#include "effects/CurveEffect.h"
#include "effects/Effect.h"
#include "effectwindows/EffectFrameWnd.h"
#include "engine/FixtureLevels.h"
#include "support/windows/EffectsWndKit.h"

namespace orbena {

namespace {

enum { ROW_GRADIENT, ROW_TRICHRO, ROW_CURVE, ROW_PANTILT, ROW_MATRIX, ROW_GIF, ROW_MEDIA, ROW_TEXT };

class OrbenaEffectsWriteTest : public CEffectsWndKit
{
protected:
    // A scene of five steps of wait 1000 + i.
    void FiveSteps()
    {
        for (int i = 0; i < 5; ++i)
            old << AddTestStep(scene.get(), 0, 1000 + i);
    }
    // The steps from `first` on, `count` of them, are none of the old ones.
    void ExpectNewRun(int first, int count) const
    {
        ASSERT_EQ(scene->steps.size(), old.size() + count);
        for (int i = 0; i < scene->steps.size(); ++i)
            EXPECT_EQ(old.contains(scene->steps.at(i)), i < first || i >= first + count) << i;
    }
    // Binds `effect` to the generator as the effects window would and computes it.
    void Bind(CEffect* effect, int kind)
    {
        effect->targetCount = wnd->m_EffectGenerator.targetCount;
        ASSERT_TRUE(wnd->m_EffectGenerator.SetEffect(effect, kind, false));
        wnd->m_EffectGenerator.ComputeEffect();
    }
    QList<int> Times(bool fade, int from) const
    {
        QList<int> times;
        for (int i = from; i < scene->steps.size(); ++i)
            times << (fade ? scene->steps.at(i)->fade : scene->steps.at(i)->wait);
        return times;
    }

    static QList<int> Repeated(int count, int value) { return QVector<int>(count, value).toList(); }

    QList<CStep*> old;
};

} // namespace

TEST_F(OrbenaEffectsWriteTest, TheNewStepsGoAfterTheCurrentStep)
{
    Select(rgbs);
    const struct {
        const char* name;
        int current;   // -1 none, 5 a step that is not the scene's
        int first;
    } cases[] = {{"current step at index 2", 2, 3}, {"no current step", -1, 5}, {"a foreign current step", 5, 0}};
    for (const auto& c : cases) {
        Press(ROW_TRICHRO);
        FiveSteps();
        CStep foreign(scene.get(), false);
        scene->curStep = c.current < 0 ? nullptr : c.current < 5 ? old.at(c.current) : &foreign;
        const int frames = wnd->m_EffectGenerator.stepCount;
        ASSERT_GT(frames, 1);
        host->calls.clear();
        wnd->OnGenerate();
        ExpectNewRun(c.first, frames);
        const int last = c.first + frames - 1;
        EXPECT_EQ(host->calls, (QStringList{"UpdateSceneLen", QStringLiteral("UpdateSteps 0 %1").arg(last), "SetModified"}))
            << c.name;
        // One step per frame: the chase's step time as fade, each fixture's colour of the frame.
        auto* chase = static_cast<CTrichroEffect*>(wnd->m_EffectGenerator.effect);
        for (int s = 0; s < frames; ++s) {
            const CStep* step = scene->steps.at(c.first + s);
            EXPECT_EQ(step->fade, chase->fade);
            EXPECT_EQ(step->wait, 0);
            for (const CColorEffectFixture* record : wnd->m_EffectGenerator.colorFixtures) {
                const CFixtureLevels* levels = step->GetFixtLevels(record->fixture);
                ASSERT_NE(levels, nullptr);
                EXPECT_EQ(levels->GetLevel(0), static_cast<unsigned char>(record->outRed.at(s))) << c.name << s;
                EXPECT_EQ(levels->GetLevel(2), static_cast<unsigned char>(record->outBlue.at(s))) << c.name << s;
            }
        }
        wnd->OnClose();
        scene->curStep = nullptr;
        qDeleteAll(scene->steps);
        scene->steps.clear();
        old.clear();
    }
}

TEST_F(OrbenaEffectsWriteTest, EachKindGetsItsStepTimes)
{
    FiveSteps();
    int pos = 5;
    // A static gradient: one step, no fade, its length as wait.
    Select(rgbs);
    wnd->UpdateSelectedFixtures(EFFECT_GRADIENT);
    auto* gradient = new CGradientEffect(4, 1200);
    Bind(gradient, 1);
    wnd->AddGradientEffect(gradient, scene.get(), pos);
    EXPECT_EQ(pos, 6);
    ASSERT_EQ(scene->steps.size(), 6);
    EXPECT_EQ(scene->steps.at(5)->fade, 0);
    EXPECT_EQ(scene->steps.at(5)->wait, 1200);

    // Matrix kinds: text waits its step time, the others fade it.
    Select({}, matrix);
    wnd->UpdateSelectedFixtures(EFFECT_MATRIX_ANIM);
    const int cells = matrix->beamWidth * matrix->beamHeight;
    for (bool text : {false, true}) {
        auto* anim = new CMatrixAnimEffect(matrix->beamHeight, matrix->beamWidth, 160);
        anim->targetCount = cells;
        Bind(anim, 1);
        const int frames = wnd->m_EffectGenerator.stepCount;
        ASSERT_GT(frames, 0);
        const int from = scene->steps.size();
        wnd->AddMatrixColorEffect(anim, scene.get(), !text, pos);
        EXPECT_EQ(pos, scene->steps.size());
        EXPECT_EQ(Times(true, from), Repeated(frames, text ? 0 : 160)) << text;
        EXPECT_EQ(Times(false, from), Repeated(frames, text ? 160 : 0)) << text;
        // Steps on a matrix hold its fixtures with a selected beam.
        EXPECT_EQ(scene->steps.last()->fixtLevels.size(), 3);
    }
}

TEST_F(OrbenaEffectsWriteTest, CurvesLieOnTheFortyMillisecondGrid)
{
    Select(rgbs);
    wnd->UpdateSelectedFixtures(EFFECT_CURVE);
    const struct {
        int length;
        int precision;
        int steps;
        int firstFrame;
        int frameStep;
    } cases[] = {{1000, 1, 25, 0, 8}, {500, 4, 12, 15, 16}};
    for (const auto& c : cases) {
        auto* curve = new CCurveEffect(4, false, c.length);
        curve->precision = c.precision;
        curve->UpdateNbSteps();
        curve->Update(rgb);
        curve->activeChannels[0] = true;   // red
        Bind(curve, 0);
        // Every frame of the first fixture's red table its own level, to read the frames back.
        QByteArray& red = curve->effectFixtures[0][0]->coarse;
        red.resize(CCurveEffect::SAMPLE_COUNT);
        for (int f = 0; f < red.size(); ++f)
            red[f] = char(f);
        int pos = 0;
        wnd->AddCurveEffect(curve, scene.get(), pos);
        ASSERT_EQ(scene->steps.size(), c.steps) << c.length;
        EXPECT_EQ(pos, c.steps);
        EXPECT_EQ(Times(true, 0), Repeated(c.steps, 40));
        for (int s = 0; s < c.steps; ++s)
            EXPECT_EQ(scene->steps.at(s)->GetFixtLevels(rgbs.at(0))->GetLevel(0), c.firstFrame + s * c.frameStep)
                << c.length << " step " << s;
        qDeleteAll(scene->steps);
        scene->steps.clear();
        wnd->m_EffectGenerator.Release();
    }
}

TEST_F(OrbenaEffectsWriteTest, APanTiltEditNotYetComputedIsComputedFirst)
{
    Select(heads);
    Press(ROW_PANTILT);
    CEffectGenerator& g = wnd->m_EffectGenerator;
    auto* panTilt = static_cast<CPanTiltEffect*>(g.effect);
    ASSERT_NE(panTilt, nullptr);
    // The editor changed the figure and deferred the computation.
    ASSERT_NE(g.stepCount, 2 * panTilt->pointCount);
    panTilt->pointCount *= 2;
    g.computePending = true;
    wnd->OnGenerate();
    EXPECT_FALSE(g.computePending);
    EXPECT_EQ(g.stepCount, panTilt->pointCount);
    EXPECT_EQ(scene->steps.size(), panTilt->pointCount);
    EXPECT_EQ(scene->steps.first()->fade, panTilt->fade);
}

TEST_F(OrbenaEffectsWriteTest, ALongVideoSplitsTheSceneWhenTheOptionIsOn)
{
    Select({}, matrix);
    Press(ROW_MEDIA);
    auto* media = static_cast<CMatrixMediaEffect*>(wnd->m_EffectGenerator.effect);
    ASSERT_NE(media, nullptr);
    media->mediaType = 2;
    wnd->m_EffectGenerator.AllocateEffectMemory(4100);
    ASSERT_EQ(wnd->m_EffectGenerator.stepCount, 4100);
    host->videoSplit = true;
    host->split = true;
    host->calls.clear();
    wnd->OnGenerate();
    EXPECT_EQ(scene->steps.size(), 4100);
    EXPECT_EQ(host->calls, (QStringList{"SplitScene", "RebuildTable 0", "SetModified"}));

    // The option off: no split.
    host->videoSplit = false;
    host->calls.clear();
    wnd->OnGenerate();
    EXPECT_FALSE(host->calls.contains("SplitScene"));
}

TEST_F(OrbenaEffectsWriteTest, AProgramWithStepsGetsItsActivFixturesChecked)
{
    CScene program(QStringLiteral("Program"), -1, true);
    t.show.curScene = &program;
    AddTestStep(&program, 0, 1000, {{rgbs.at(3), {1, 2, 3}}});
    host->programs = true;
    Select({rgbs.at(0), rgbs.at(1)});
    Press(ROW_TRICHRO);
    host->calls.clear();
    wnd->OnGenerate();
    // The old first step now holds the new fixtures, and the new steps the old one.
    EXPECT_NE(program.steps.first()->GetFixtLevels(rgbs.at(0)), nullptr);
    EXPECT_NE(program.steps.last()->GetFixtLevels(rgbs.at(3)), nullptr);
    const int last = program.steps.size() - 1;
    EXPECT_EQ(host->calls, (QStringList{"UpdateProgramLen", QStringLiteral("UpdateSteps 1 %1").arg(last),
                                        "UpdateActivChannels", "SetModified"}));
    wnd->OnClose();
    t.show.curScene = scene.get();
}

TEST_F(OrbenaEffectsWriteTest, NothingIsWrittenWithoutASceneOrAnEffect)
{
    Select(rgbs);
    // No editor open, hence no effect of it.
    wnd->AddEffect();
    Press(ROW_TRICHRO);
    t.show.curScene = nullptr;
    host->calls.clear();
    wnd->OnGenerate();
    EXPECT_TRUE(host->calls.isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    t.show.curScene = scene.get();
    EXPECT_TRUE(scene->steps.isEmpty());
    // An editor whose record the generator declined leaves another effect there.
    auto* frame = qobject_cast<CEffectFrameWnd*>(host->editor);
    ASSERT_NE(frame, nullptr);
    frame->record = nullptr;
    wnd->OnGenerate();
    EXPECT_TRUE(scene->steps.isEmpty());
    EXPECT_TRUE(host->calls.isEmpty());
}

} // namespace orbena
