#include <gtest/gtest.h>

#include "effects/EffectGenerator.h"
#include "fixtures/DravikFile.h"
#include "fixtures/Matrix.h"
#include "show/Group.h"
#include "support/EffectSceneKit.h"
#include "support/PagesFileKit.h"
#include "support/ProjectTextKit.h"

namespace {

// Fixtures of dimmer, red, green and blue in a row, all selected, on one page.
class ShowFileEffectStepsTest : public ::testing::Test
{
protected:
    ShowFileEffectStepsTest() : kit(0)
    {
        drgb = AddBuiltProfile(show(), QStringLiteral("drgb.dpf"), 1, [](COBMode* m) {
            AddTestChannel(m, CHANNEL_DIMMER);
            AddTestChannel(m, CHANNEL_RED);
            AddTestChannel(m, CHANNEL_GREEN);
            AddTestChannel(m, CHANNEL_BLUE);
        });
        for (int i = 0; i < 3; ++i) {
            CFixture* fixture = kit.Patch(drgb, 0, 4 * i);
            fixture->selectedBeam.SelectAll();
            kit.fixtures.append(fixture);
        }
        kit.SelectRange(1, 3);
        show().pages.append(new CPage(QStringLiteral("P")));
        scene = new CScene(QStringLiteral("S"));
        show().pages[0]->scenes.append(scene);
    }

    CShow& show() { return kit.show(); }
    void AddPlain(int level)
    {
        CSceneKit::AddStep(*scene, {{kit.fixtures[0], {level, 1, 2, 3}}});
    }
    // Builds a colour chase into the end of the scene; the number of steps it added.
    int AddChase(int fade)
    {
        const int before = scene->steps.size();
        auto* chase = CEffectSceneKit::Chase(fade);
        show().UpdateSelectedEffectFixtures(chase);
        show().BuildEffectAndAddToScene(chase, scene, before);
        show().effectGenerator.Release(true);
        return scene->steps.size() - before;
    }
    // The written scene's step elements: "plain" or "effect <type>".
    QStringList WrittenSteps()
    {
        written.Init();
        show().WritePages(written);
        const QDomElement steps = written.GetRoot()
                                      .firstChildElement("OBPages")
                                      .firstChildElement("OBPage")
                                      .firstChildElement("OBScenes")
                                      .firstChildElement("OBScene")
                                      .firstChildElement("OBSteps");
        QStringList kinds;
        kinds << QStringLiteral("count %1").arg(steps.attribute("OBNumber"));
        for (QDomElement e = steps.firstChildElement("OBStep"); !e.isNull(); e = e.nextSiblingElement("OBStep")) {
            const QDomElement effect = e.firstChildElement("OBEffect");
            kinds << (effect.isNull() ? QStringLiteral("plain") : "effect " + effect.attribute("OBEType"));
        }
        return kinds;
    }
    // The steps read back into the show (fixtures stay patched).
    QList<CStep*> ReadBackSteps(bool import = false)
    {
        EXPECT_TRUE(ReadBack(written, in));
        qDeleteAll(show().pages);
        show().pages.clear();
        show().ReadPages(in, import);
        scene = show().pages.value(0)->scenes.value(0);
        return scene ? scene->steps : QList<CStep*>();
    }

    CEffectSceneKit kit;
    CFixtureProfile* drgb = nullptr;
    CScene* scene = nullptr;
    CDravikFile written;
    CDravikFile in;
};

}  // namespace

// Plain steps around an effect run, and two runs back to back: one stored step per run,
// and the runs come back with as many steps, bound to their own effects.
TEST_F(ShowFileEffectStepsTest, RunsAreStoredAsOneStepEachAndBuiltAgain)
{
    AddPlain(10);
    const int run = AddChase(300);
    ASSERT_GT(run, 1);
    AddPlain(20);
    EXPECT_EQ(WrittenSteps(), QStringList({"count 3", "plain", "effect 2", "plain"}));
    QList<CStep*> steps = ReadBackSteps();
    ASSERT_EQ(steps.size(), run + 2);
    EXPECT_EQ(CSceneKit::Levels(steps.first()->GetFixtLevels(kit.fixtures[0])), QList<int>({10, 1, 2, 3}));
    EXPECT_EQ(CSceneKit::Levels(steps.last()->GetFixtLevels(kit.fixtures[0])), QList<int>({20, 1, 2, 3}));
    EXPECT_FALSE(steps.first()->effect);
    EXPECT_FALSE(steps.last()->effect);
    for (int i = 1; i <= run; ++i) {
        ASSERT_TRUE(steps.at(i)->effect);
        EXPECT_EQ(steps.at(i)->effect, steps.at(1)->effect);
        EXPECT_EQ(steps.at(i)->fadeTime, 300);
    }

    qDeleteAll(show().pages);
    show().pages.clear();
    show().pages.append(new CPage(QStringLiteral("P")));
    scene = new CScene(QStringLiteral("S"));
    show().pages[0]->scenes.append(scene);
    AddChase(100);
    AddChase(200);
    EXPECT_EQ(WrittenSteps(), QStringList({"count 2", "effect 2", "effect 2"}));
    steps = ReadBackSteps();
    ASSERT_EQ(steps.size(), 2 * run);
    EXPECT_EQ(steps.first()->fadeTime, 100);
    EXPECT_EQ(steps.last()->fadeTime, 200);
    EXPECT_NE(steps.first()->effect, steps.last()->effect);
}

// The first step's levels on channels the effect does not drive come back in every step
// of the run; the colours stay generated.
TEST_F(ShowFileEffectStepsTest, FirstStepLevelsOutsideTheEffectAreRestored)
{
    const int run = AddChase(300);
    ASSERT_GT(run, 1);
    QList<QList<int>> generated;
    for (const CStep* step : scene->steps)
        generated << CSceneKit::Levels(step->GetFixtLevels(kit.fixtures[1]));
    scene->steps.first()->GetFixtLevels(kit.fixtures[1])->levels[0] = char(255);
    WrittenSteps();

    const QList<CStep*> steps = ReadBackSteps();
    ASSERT_EQ(steps.size(), run);
    for (int i = 0; i < run; ++i) {
        const QList<int> levels = CSceneKit::Levels(steps.at(i)->GetFixtLevels(kit.fixtures[1]));
        ASSERT_EQ(levels.size(), 4);
        EXPECT_EQ(levels.at(0), 255) << "step " << i;
        EXPECT_EQ(levels.mid(1), generated.at(i).mid(1)) << "step " << i;
        // The fixture whose dimmer was stored as 0 keeps the generated dimmer.
        EXPECT_EQ(CSceneKit::Levels(steps.at(i)->GetFixtLevels(kit.fixtures[0])).value(0), 0);
    }
}

// An effect step with a preset effect or an unknown type is skipped; the plain steps read on.
TEST_F(ShowFileEffectStepsTest, PresetAndUnknownEffectStepsAreSkipped)
{
    for (const char* type : {"5", "7", ""}) {
        SCOPED_TRACE(type);
        const QByteArray effect = *type ? QByteArray("<OBEffect OBEType=\"") + type + "\"/>" : "<OBEffect/>";
        QString text;
        COBFile::WriteCompressedDmxBuffer(QByteArray("\x05\x06\x07\x08"), text);
        const QByteArray plain = "<OBStep OBFade=\"0\" OBWait=\"0\"><SData SIds=\"1|4\" SLvl=\"" + text.toLatin1()
                                 + "\"/></OBStep>";
        ASSERT_TRUE(ReadProjectSections(
            in, OnePage("<OBScene OBName=\"S\"><OBSteps>" + plain + "<OBStep>" + effect + "</OBStep>" + plain
                        + "</OBSteps></OBScene>")));
        qDeleteAll(show().pages);
        show().pages.clear();
        show().ReadPages(in, false);
        const QList<CStep*> steps = show().pages.value(0)->scenes.value(0)->steps;
        ASSERT_EQ(steps.size(), 2);
        EXPECT_EQ(CSceneKit::Levels(steps.at(1)->GetFixtLevels(kit.fixtures[0])), QList<int>({5, 6, 7, 8}));
    }
}

// In an import, the matrix and the fixtures are found under their ids plus the import
// offset; entries without a fixture keep their places as unselected placeholders.
TEST_F(ShowFileEffectStepsTest, EffectFixturesOfAnImportAreFoundUnderTheOffset)
{
    kit.fixtures[1]->id = 3 + CShow::IMPORT_ID_OFFSET;
    auto* matrix = new CMatrix(drgb, 7 + CShow::IMPORT_ID_OFFSET, 1, 1);
    show().globalGroup->matrices.append(matrix);
    ASSERT_TRUE(ReadProjectSections(
        in, "<OBEffect OBEType=\"10\"><OBEMatrix OBMatrixId=\"7\" OBVirtualMatrix=\"0\"/>"
            "<OBEFixts OBNumber=\"3\"><OBEFixt OBId=\"3\" OBESel=\"1\"/><OBEFixt OBId=\"-1\" OBESel=\"1\"/>"
            "<OBEFixt OBId=\"3\"/></OBEFixts>"
            "<OBEBeamFixts OBNumber=\"2\"><OBEBeamFixt OBId=\"99\" OBBeamIndex=\"2\" OBESel=\"1\"/>"
            "<OBEBeamFixt OBId=\"3\" OBBeamIndex=\"0\" OBESel=\"1\"/></OBEBeamFixts></OBEffect>"));
    CMatrixAnimEffect effect;
    in.SetCurrent(in.GetRoot().firstChildElement("OBEffect"));
    EXPECT_FALSE(show().ReadEffectFixtures(in, &effect, true));
    EXPECT_EQ(effect.matrix, matrix);
    EXPECT_FALSE(effect.ownsMatrix);
    EXPECT_EQ(effect.fixtures, QList<CFixture*>({kit.fixtures[1], nullptr}));
    EXPECT_EQ(effect.fixtureSel, QList<bool>({true, false}));
    EXPECT_EQ(effect.beamFixtures, QList<CFixture*>({nullptr, kit.fixtures[1]}));
    EXPECT_EQ(effect.beamIndexes, QList<int>({-1, 0}));
    EXPECT_EQ(effect.beamSel, QList<bool>({false, true}));
    effect.matrix = nullptr;
}
