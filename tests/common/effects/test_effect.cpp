/*
 * Pins down the effect classes from construction to copying, mostly by setting public fields and
 * reading back what a call made of them. The first tests need no fixtures: colour text, the
 * factory by type number, constructor defaults, names, channel matching and path repair. The
 * EffectFixtures tests then share three fixtures and one group matrix and follow who frees a
 * matrix: an effect owns a virtual one and borrows the group's. The last tests cover the copies of
 * point and curve tables and the geometry of pictures and recorded frames.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>

#include "effects/EffectFixture.h"
#include "support/EffectKit.h"
#include "fixtures/Fixture.h"
#include "fixtures/Matrix.h"
#include "support/TestUtil.h"

TEST(EffectColor, TextForm)
{
    // The text needs exactly four fields; three or five give 0|0|0|0. An empty or non-numeric
    // field reads as 0 and leaves the others alone, and a value above 255 keeps its low byte: 300
    // - 256 = 44.
    const struct {
        const char* text;
        COBColor color;
    } cases[] = {
        {"1|2|3", COBColor(0, 0, 0, 0)},       {"300|2|3|4", COBColor(44, 2, 3, 4)},
        {"1||3|4", COBColor(1, 0, 3, 4)},      {"1|2|3|4|5", COBColor(0, 0, 0, 0)},
        {"x|2|3|4", COBColor(0, 2, 3, 4)},     {"255|128|0|0", COBColor(255, 128, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(COBColor(QString(c.text)), c.color);
    }
    EXPECT_EQ(COBColor(255, 128, 0, 0).GetStrColor(), "255|128|0|0");
}

TEST(EffectClasses, TypesTestsAndFactory)
{
    // The factory's numbers run 1 to 5 and 10 to 14. The five matrix types count as colour effects
    // too, while Curve and Preset answer no to all three questions.
    const struct {
        int type;
        bool matrix, color, panTilt;
        const char* name;
    } cases[] = {
        {1, false, true, false, "Gradient"},  {2, false, true, false, "Rainbow"},
        {3, false, false, false, "Curve"},    {4, false, false, true, "Lines"},
        {5, false, false, false, "Preset"},   {10, true, true, false, "Circle"},
        {11, true, true, false, "Animated"},  {12, true, true, false, "Media"},
        {13, true, true, false, "Text"},      {14, true, true, false, "Video"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        std::unique_ptr<CEffect> effect(CreateEffect(c.type));
        ASSERT_TRUE(effect);
        EXPECT_TRUE(IsEffectType(c.type));
        EXPECT_EQ(int(effect->type), c.type);
        EXPECT_EQ(effect->IsMatrixEffect(), c.matrix);
        EXPECT_EQ(effect->IsColorEffect(), c.color);
        EXPECT_EQ(effect->IsPanTiltEffect(), c.panTilt);
        // A fresh object is named from its starting state: shape 1 gives "Lines", and media
        // without a file fall back to a fixed word instead of an empty name.
        EXPECT_EQ(effect->GetDefaultName(), c.name);
        EXPECT_EQ(effect->length, 0);
        EXPECT_EQ(effect->defaultId, -1);
        EXPECT_FALSE(effect->matrix);
    }
    // Numbers at the edges of both ranges have no class. The factory answers null for them, and
    // copying a bare base object that carries such a number gives null as well, so callers have to
    // test the result.
    for (int type : {0, 6, 9, 15}) {
        SCOPED_TRACE(type);
        EXPECT_FALSE(IsEffectType(type));
        EXPECT_FALSE(CreateEffect(type));
        CEffect bare{eEffect(type)};
        EXPECT_FALSE(CopyEffect(&bare));
    }
    EXPECT_FALSE(CreateEffect(-1));
    EXPECT_FALSE(CopyEffect(nullptr));
    // A bare base object is no gradient, whatever its type number says.
    CEffect bare(EFFECT_GRADIENT);
    EXPECT_FALSE(CopyEffect(&bare));
    EXPECT_EQ(bare.GetDefaultName(), "Effect");
}

TEST(EffectClasses, ConstructorsWithArguments)
{
    // The length constructor also lays two pegs, black at 0.0 and white at 1.0. The constructor
    // without arguments leaves the peg lists empty.
    CGradientEffect gradient(5000);
    EXPECT_EQ(gradient.length, 5000);
    EXPECT_EQ(gradient.pegColors, (QList<COBColor>{COBColor(0, 0, 0, 0), COBColor(255, 255, 255, 0)}));
    EXPECT_EQ(gradient.pegPositions, (QList<double>{0.0, 1.0}));
    EXPECT_TRUE(CGradientEffect().pegColors.isEmpty());

    // Here the number given is the fade, not the length as for a gradient.
    CTrichroEffect chase(120);
    CMatrixAnimEffect anim(80);
    EXPECT_EQ(chase.fade, 120);
    EXPECT_EQ(anim.fade, 80);
    EXPECT_EQ(anim.space, 2);
    // The casts give both pointers the common base type, which the braced list needs to deduce one
    // element type.
    for (CColorChase* c : {static_cast<CColorChase*>(&chase), static_cast<CColorChase*>(&anim)}) {
        EXPECT_EQ(c->number, 8);
        EXPECT_EQ(c->size, 2);
        EXPECT_EQ(c->fadeSize, 1);
        EXPECT_EQ(c->step, 1);
        EXPECT_TRUE(c->hasFade);
        EXPECT_FALSE(c->sens || c->comeBack);
        // Eight colours for number 8, taken from the start of the palette in order.
        ASSERT_EQ(c->colors.size(), 8);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(c->colors[i], defaultClrArray[i]);
    }
    // Without arguments the two chases differ: hasFade is off for the first and on for the matrix
    // one, and the colour list stays empty until SetDefaultColors or the caller fills it.
    EXPECT_FALSE(CTrichroEffect().hasFade);
    EXPECT_TRUE(CMatrixAnimEffect().hasFade);
    EXPECT_TRUE(CTrichroEffect().colors.isEmpty());

    CMatrixTextEffect text;
    EXPECT_FALSE(text.fadeTime);
    EXPECT_EQ(text.font.family(), "Arial");
    EXPECT_EQ(text.font.pointSize(), 8);
    EXPECT_EQ(text.textColor, COBColor(255, 255, 255, 0));
    CMatrixTextEffect welcome(80, "WELCOME", QFont("Arial", 8), 0, 2, DIR_LEFT, COBColor(0, 0, 139, 0),
                              COBColor(0, 0, 0, 0));
    EXPECT_FALSE(welcome.fadeTime);
    EXPECT_EQ(welcome.fade, 80);
    EXPECT_EQ(welcome.textDirection, DIR_LEFT);

    // Precision 4 means 200 steps, so a length of 4000 gives 4000 / 200 = 20 per step.
    CCurveEffect curve(4000);
    EXPECT_EQ(curve.precision, 4);
    EXPECT_EQ(curve.nbSteps, 200);
    EXPECT_FLOAT_EQ(curve.stepTime, 20.0f);
    EXPECT_EQ(curve.selectedEntries, QList<int>{0});

    CPanTiltEffect panTilt;
    EXPECT_EQ(panTilt.shapeType, 1);
    EXPECT_EQ(panTilt.nbControls, 4);
    EXPECT_EQ(panTilt.pointCount, 8);
    EXPECT_EQ(panTilt.fade, 600);
    EXPECT_TRUE(CMatrixVideoEffect().loop);

    // The palette: ten colours, then the same ten.
    EXPECT_EQ(defaultClrArray[4], COBColor(255, 197, 25, 0));
    // The repeat matters to SetDefaultColors, which reads the palette by index up to 19.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(defaultClrArray[i + 10], defaultClrArray[i]);
}

TEST(EffectClasses, DefaultNames)
{
    // The position in the list is the trichroType. From 5 on the name no longer tells the types
    // apart.
    const QStringList chase = {"Rainbow", "Wave", "Half Wave", "Random", "Wagons", "Sequencer", "Sequencer",
                               "Sequencer", "Sequencer", "Sequencer", "Sequencer", "Sequencer", "Sequencer"};
    for (int i = 0; i < chase.size(); ++i) {
        CTrichroEffect e;
        e.trichroType = i;
        EXPECT_EQ(e.GetDefaultName(), chase[i]) << i;
    }
    const QStringList shapes = {"Random", "Lines", "Circle", "Star", "Cross",   "Flower",
                                "Vortex", "V8",    "H8",     "Pan Tilt"};
    for (int i = 0; i < shapes.size(); ++i) {
        CPanTiltEffect e;
        e.shapeType = i;
        EXPECT_EQ(e.GetDefaultName(), shapes[i]) << i;
    }
    // Again the index is the type. Names are not unique here: 6 and 7 are both "Lines" and 10, 12
    // and 13 are "Matrix", so a type can't be found back from its name.
    const QStringList anims = {"Circle", "Square",  "Rain",   "Butterfly", "Border Lines", "Rainbow",      "Lines",
                               "Lines",  "Ellipse", "Bubbles", "Matrix",   "Checkerboard", "Matrix", "Matrix"};
    for (int i = 0; i < anims.size(); ++i) {
        CMatrixAnimEffect e;
        e.matrixType = i;
        EXPECT_EQ(e.GetDefaultName(), anims[i]) << i;
    }
    // A media name is the file name without its folder and without the last suffix, so
    // "fire.loop.gif" keeps "fire.loop", and "clip", which has no suffix, stays whole.
    CMatrixMediaEffect media;
    media.file = "System/Effects/fire.loop.gif";
    EXPECT_EQ(media.GetDefaultName(), "fire.loop");
    CMatrixGifEffect gif;
    gif.file = "/show/Spiral (3).gif";
    EXPECT_EQ(gif.GetDefaultName(), "Spiral (3)");
    CMatrixVideoEffect video;
    video.file = "clip";
    EXPECT_EQ(video.GetDefaultName(), "clip");

    // The preset type names the effect while there is no channel type. Once channelTypes is filled
    // it wins, although presetTypes still holds 21, and an unknown channel type gives "Undef" with
    // no return to the preset's name.
    CPresetEffect preset;
    preset.presetTypes = {21};
    EXPECT_EQ(preset.GetDefaultName(), "Strobe");
    preset.channelTypes = {7};
    EXPECT_EQ(preset.GetDefaultName(), "Dimmer");
    preset.channelTypes = {500};
    EXPECT_EQ(preset.GetDefaultName(), "Undef");
}

TEST(EffectClasses, SetDefaultColors)
{
    // The list is topped up to 20 and not shortened: 0 and 3 colours become 20, 25 stay 25.
    // Colours already there are kept, and a missing one comes from the palette at its own index,
    // so after three colours the fourth is defaultClrArray[3], not the first palette entry.
    for (int count : {0, 3, 25}) {
        SCOPED_TRACE(count);
        CTrichroEffect chase;
        CMatrixAnimEffect anim;
        for (CColorChase* c : {static_cast<CColorChase*>(&chase), static_cast<CColorChase*>(&anim)}) {
            for (int i = 0; i < count; ++i)
                c->colors.append(COBColor(1, 2, 3, i));
            c->SetDefaultColors();
            ASSERT_EQ(c->colors.size(), qMax(count, 20));
            for (int i = 0; i < c->colors.size(); ++i)
                EXPECT_EQ(c->colors[i], i < count ? COBColor(1, 2, 3, i) : defaultClrArray[i]);
        }
    }
}

TEST(EffectClasses, EnableControls)
{
    // Fade size belongs to the one chase type named "Wave".
    for (int type = 0; type < 12; ++type) {
        CTrichroEffect chase;
        chase.trichroType = type;
        EXPECT_EQ(chase.EnableFadeSize(), type == 1);
    }
    // Of the matrix types, the two named "Lines" take a fade size and just the second of them
    // takes a space. The loop runs past the last named type, 13, to show that higher numbers
    // enable nothing.
    for (int type = 0; type < 17; ++type) {
        CMatrixAnimEffect anim;
        anim.matrixType = type;
        EXPECT_EQ(anim.EnableFadeSize(), type == 6 || type == 7);
        EXPECT_EQ(anim.EnableSpace(), type == 7);
    }
}

TEST(EffectClasses, IsEffectChannel)
{
    // The entries are chosen so that type and number disagree. Type 7 is looked up by type and
    // number, so dimmer 1 is active while dimmer 0 is not. Types 1 and 25 are looked up by type
    // alone: pan matches with number 5, and red 0 is refused because the first red entry, red 1,
    // is inactive.
    CCurveEffect curve;
    curveEffectParam p;
    curve.AppendEntry(p, true, 1, 0);    // pan 0, active
    curve.AppendEntry(p, false, 7, 0);   // dimmer 0
    curve.AppendEntry(p, true, 7, 1);    // dimmer 1, active
    curve.AppendEntry(p, false, 25, 1);  // red 1
    curve.AppendEntry(p, true, 25, 0);   // red 0, active
    std::unique_ptr<CEffect> gradient(CreateEffect(EFFECT_GRADIENT));
    std::unique_ptr<CEffect> matrix(CreateEffect(EFFECT_MATRIX_TEXT));
    std::unique_ptr<CEffect> panTilt(CreateEffect(EFFECT_PANTILT));
    std::unique_ptr<CEffect> preset(CreateEffect(EFFECT_PRESET));
    // Type 7 has no class, so this base object stands for an effect that claims no channel.
    CEffect none(eEffect(7));

    // For colour effects withDimmers adds channels such as 7 or 32 that are refused without it,
    // but it doesn't let in 34 or pan. Pan/tilt takes channels 1 and 2 for any number tried, a
    // preset claims nothing here, and a curve's inactive dimmer stays refused even with the flag.
    const struct {
        CEffect* effect;
        int channelType;
        int number;
        bool withDimmers;
        bool expected;
    } cases[] = {
        {gradient.get(), 25, 9, false, true},  {gradient.get(), 31, 0, false, true},
        {gradient.get(), 36, 0, false, true},  {gradient.get(), 34, 0, true, false},
        {gradient.get(), 7, 0, false, false},  {gradient.get(), 7, 0, true, true},
        {matrix.get(), 32, 0, true, true},     {matrix.get(), 32, 0, false, false},
        {matrix.get(), 1, 0, true, false},     {panTilt.get(), 1, 3, false, true},
        {panTilt.get(), 2, 0, false, true},    {panTilt.get(), 3, 0, true, false},
        {preset.get(), 7, 0, true, false},     {&none, 25, 0, true, false},
        {&curve, 1, 5, false, true},           {&curve, 2, 0, false, false},
        {&curve, 7, 1, false, true},           {&curve, 7, 0, true, false},
        {&curve, 7, 2, false, false},          {&curve, 25, 0, false, false},  // first red entry decides
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.effect->type << " " << c.channelType << " " << c.number);
        EXPECT_EQ(c.effect->IsEffectChannel(c.channelType, static_cast<unsigned char>(c.number), c.withDimmers),
                  c.expected);
    }
}

TEST(EffectClasses, CheckPath)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath("System/Effects/fire.gif");
    ASSERT_TRUE(QDir().mkpath(dir.filePath("System/Effects")));
    // The file has to exist: its path contains System/Effects as well, and without the file the
    // first case would be shortened like the second.
    ASSERT_TRUE(WriteTextFile(existing, "gif"));
    // A path to a missing file is cut to the part from "System/Effects" on, which makes a show's
    // path from another folder relative. The match needs that exact part, so
    // "/gone/system/fire.gif" stays, as do a path that is already relative and an empty one.
    const struct {
        QString path;
        QString expected;
    } cases[] = {
        {existing, existing},
        {"/gone/Show/System/Effects/fire.gif", "System/Effects/fire.gif"},
        {"System/Effects/missing.gif", "System/Effects/missing.gif"},
        {"/gone/system/fire.gif", "/gone/system/fire.gif"},
        {"/gone/fire.gif", "/gone/fire.gif"},
        {"", ""},
    };
    for (const auto& c : cases) {
        // CheckPath rewrites its argument in place, so it gets a copy and the table stays
        // constant.
        QString path = c.path;
        CEffect::CheckPath(path);
        EXPECT_EQ(path, c.expected) << c.path.toStdString();
    }
}

// Fixtures and matrices for the bookkeeping tests.
class EffectFixtures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i)
            fixtures.push_back(std::make_unique<CFixture>(i, 0));
        // Id 7, four columns and three rows; the tests below recognise the group's matrix and its
        // copies by these numbers.
        shared = std::make_unique<CMatrix>(nullptr, 7, 4, 3);
        shared->AddFixture(f(0), QRect(0, 0, 20, 20));
    }
    CFixture* f(int i) { return fixtures[i].get(); }
    // A virtual matrix handed over to an effect.
    CMatrix* NewVirtual()
    {
        CMatrix* m = new CMatrix(shared.get());
        // This flag is what makes SetMatrix take ownership. A matrix made here must therefore
        // reach an effect that later calls ReleaseMatrix or takes another matrix through
        // CopyFixtures, or it leaks.
        m->isVirtual = true;
        return m;
    }

    // Members are destroyed in reverse order, so the matrix goes before the fixtures it points to.
    // Keep this order.
    std::vector<std::unique_ptr<CFixture>> fixtures;
    std::unique_ptr<CMatrix> shared;
};

TEST_F(EffectFixtures, SetAndReleaseMatrix)
{
    CMatrixAnimEffect anim(80);
    anim.SetMatrix(shared.get());
    EXPECT_FALSE(anim.ownsMatrix);
    EXPECT_EQ(anim.cols, 4);
    EXPECT_EQ(anim.rows, 3);
    anim.ReleaseMatrix();  // the group's matrix stays (a delete would show under the sanitizers)
    EXPECT_FALSE(anim.matrix);
    EXPECT_EQ(shared->id, 7);

    anim.SetMatrix(NewVirtual());
    EXPECT_TRUE(anim.ownsMatrix);
    anim.ReleaseMatrix();  // frees the virtual matrix (a leak would show under the sanitizers)
    EXPECT_FALSE(anim.matrix);

    // A null matrix leaves the grid size of the previous one in place.
    anim.SetMatrix(nullptr);
    EXPECT_EQ(anim.cols, 4);

    CGradientEffect gradient;
    // A pointer stored directly, without SetMatrix, is borrowed: releasing it just clears the
    // field, and the fixture class still frees the matrix at the end.
    gradient.matrix = shared.get();
    gradient.ReleaseMatrix();
    EXPECT_FALSE(gradient.matrix);
}

TEST_F(EffectFixtures, CopyTakesVirtualMatricesAsCopiesAndSharesTheOthers)
{
    CMatrixAnimEffect anim(80);
    anim.SetMatrix(NewVirtual());
    // The lists run in parallel: fixtureSel goes with fixtures, and beamIndexes and beamSel go
    // with beamFixtures. A copy has to take them together.
    anim.fixtures = {f(0), f(1)};
    anim.fixtureSel = {true, false};
    anim.beamIndexes = {0, 1};
    anim.beamFixtures = {f(0), f(0)};
    anim.beamSel = {true, true};
    std::unique_ptr<CEffect> copy(CopyEffect(&anim));
    auto* animCopy = static_cast<CMatrixAnimEffect*>(copy.get());
    ASSERT_TRUE(copy->matrix);
    // Two owners need two matrices. The copy has the same id and the same fixture pointers, so the
    // fixtures themselves are not duplicated.
    EXPECT_NE(copy->matrix, anim.matrix);
    EXPECT_TRUE(animCopy->ownsMatrix);
    EXPECT_EQ(copy->matrix->id, 7);
    EXPECT_EQ(copy->matrix->fixtures, anim.matrix->fixtures);
    EXPECT_EQ(copy->fixtures, anim.fixtures);
    EXPECT_EQ(copy->fixtureSel, anim.fixtureSel);
    EXPECT_EQ(copy->beamIndexes, anim.beamIndexes);
    EXPECT_EQ(copy->beamFixtures, anim.beamFixtures);
    EXPECT_EQ(copy->beamSel, anim.beamSel);
    // Both effects free a matrix of their own here; with a shared pointer the second release would
    // free it again.
    copy->ReleaseMatrix();
    anim.ReleaseMatrix();

    // A gradient, a text and a curve stand for different branches of the classes; for a borrowed
    // matrix the copy keeps the very same pointer.
    for (int type : {EFFECT_GRADIENT, EFFECT_MATRIX_TEXT, EFFECT_CURVE}) {
        std::unique_ptr<CEffect> effect(CreateEffect(type));
        effect->matrix = shared.get();
        std::unique_ptr<CEffect> sharedCopy(CopyEffect(effect.get()));
        EXPECT_EQ(sharedCopy->matrix, shared.get()) << type;
        sharedCopy->ReleaseMatrix();
    }
}

TEST_F(EffectFixtures, CopyFixturesKeepsTheOwnershipRight)
{
    CMatrixAnimEffect onVirtual(80);
    onVirtual.SetMatrix(NewVirtual());
    onVirtual.fixtures = {f(2)};
    onVirtual.fixtureSel = {true};
    CMatrixAnimEffect onShared(80);
    onShared.SetMatrix(shared.get());
    onShared.fixtures = {f(0), f(1)};
    onShared.fixtureSel = {false, true};

    // The owned copy is freed, the group's matrix is taken without owning it.
    CMatrixAnimEffect target(80);
    // The target starts out as an owner, so CopyFixtures has something to free before it takes the
    // other matrix.
    target.SetMatrix(NewVirtual());
    target.CopyFixtures(&onShared);
    EXPECT_EQ(target.matrix, shared.get());
    EXPECT_FALSE(target.ownsMatrix);
    EXPECT_EQ(target.fixtures, onShared.fixtures);
    EXPECT_EQ(target.fixtureSel, onShared.fixtureSel);

    // From an owner the target gets a new copy and becomes an owner too, so the source can be
    // released independently.
    target.CopyFixtures(&onVirtual);
    EXPECT_NE(target.matrix, onVirtual.matrix);
    EXPECT_TRUE(target.ownsMatrix);
    EXPECT_EQ(target.fixtures, QList<CFixture*>{f(2)});
    // Copying from itself has to change nothing. If the old matrix and lists were dropped first,
    // the source would be gone before it was read.
    target.CopyFixtures(&target);
    EXPECT_EQ(target.fixtures, QList<CFixture*>{f(2)});

    target.ReleaseMatrix();
    onVirtual.ReleaseMatrix();
    onShared.ReleaseMatrix();
}

TEST_F(EffectFixtures, RemoveContainsAndRelease)
{
    CGradientEffect effect;
    effect.matrix = shared.get();
    effect.fixtures = {f(0), f(1)};
    effect.fixtureSel = {true, false};
    // Read as columns, the entries are (beam 0, f1), (0, f0), (1, f1) and (2, f2). Fixture 2 is in
    // the beam lists but not among the fixtures, which the checks below depend on.
    effect.beamIndexes = {0, 0, 1, 2};
    effect.beamFixtures = {f(1), f(0), f(1), f(2)};
    effect.beamSel = {true, false, false, true};

    // One common fixture is enough, and just the fixture list counts: f(2) alone is not contained
    // although it has a beam entry.
    EXPECT_TRUE(effect.Contains({f(2), f(1)}));
    EXPECT_FALSE(effect.Contains({f(2)}));

    // Both entries of f(1), the first and the third, leave all three beam lists at the same
    // positions. What stays is (0, f0, false) and (2, f2, true); a list cut out of step would pair
    // a beam with another fixture's selection.
    EXPECT_TRUE(effect.RemoveFixture(f(1)));
    EXPECT_EQ(effect.fixtures, QList<CFixture*>{f(0)});
    EXPECT_EQ(effect.fixtureSel, QList<bool>{true});
    EXPECT_EQ(effect.beamFixtures, (QList<CFixture*>{f(0), f(2)}));
    EXPECT_EQ(effect.beamIndexes, (QList<int>{0, 2}));
    EXPECT_EQ(effect.beamSel, (QList<bool>{false, true}));

    // Not among the fixtures: false, but its beam entries go all the same.
    EXPECT_FALSE(effect.RemoveFixture(f(2)));
    EXPECT_EQ(effect.beamFixtures, QList<CFixture*>{f(0)});
    EXPECT_EQ(effect.beamIndexes, QList<int>{0});

    // The five lists are emptied, but the matrix is kept; letting go of it is left to
    // ReleaseMatrix.
    effect.ReleaseFixtures();
    EXPECT_TRUE(effect.fixtures.isEmpty() && effect.fixtureSel.isEmpty() && effect.beamIndexes.isEmpty()
                && effect.beamFixtures.isEmpty() && effect.beamSel.isEmpty());
    EXPECT_EQ(effect.matrix, shared.get());
}

TEST(EffectCopies, PanTiltCopyHoldsTheCountedPoints)
{
    // The counts decide the size of the copied tables, not the source lists. With 4 controls, two
    // x values are filled up with zeros and five y values are cut to four; with 5 points the pan
    // and tilt tables are treated likewise.
    CPanTiltEffect source;
    source.nbControls = 4;
    source.ctrlX = {1, 2};
    source.ctrlY = {3, 4, 5, 6, 7};
    source.pointCount = 5;
    source.shapePan = {10, 11, 12};
    source.shapeTilt = {20, 21, 22, 23, 24, 25};
    CPanTiltEffect copy(&source);
    EXPECT_EQ(copy.ctrlX, (QVector<int>{1, 2, 0, 0}));
    EXPECT_EQ(copy.ctrlY, (QVector<int>{3, 4, 5, 6}));
    EXPECT_EQ(copy.shapePan, (QVector<int>{10, 11, 12, 0, 0}));
    EXPECT_EQ(copy.shapeTilt, (QVector<int>{20, 21, 22, 23, 24}));

    // An empty shape stays empty even though pointCount is still 5, so "no shape yet" isn't turned
    // into five points at zero. A negative control count gives empty control lists.
    source.shapePan.clear();
    source.shapeTilt.clear();
    source.nbControls = -1;
    CPanTiltEffect noShape(&source);
    EXPECT_TRUE(noShape.shapePan.isEmpty() && noShape.shapeTilt.isEmpty());
    EXPECT_TRUE(noShape.ctrlX.isEmpty());
}

TEST(EffectCopies, CurveCopyTakesEntriesOnlyWhenTheListsAgree)
{
    CCurveEffect source(4000);
    // Set directly, so the source still has its 200 steps. The copy works the number out again and
    // gets 50 for precision 2.
    source.precision = 2;
    source.intensity = 70;
    curveEffectParam p;
    p.amplitude = 99;
    source.AppendEntry(p, true, 7, 0);
    source.samples[0][5] = 65535;
    // Switched off so that the copy's true can't come from the source: a copied curve asks for a
    // full recompute.
    source.recomputeAll = false;
    source.groupChecked[2] = true;
    auto* record = new CEffectFixture(nullptr);
    record->coarse = "abc";
    source.effectFixtures.append(QList<CEffectFixture*>{record});

    CCurveEffect copy(&source);
    EXPECT_TRUE(copy.recomputeAll);
    EXPECT_EQ(copy.nbSteps, 50);
    EXPECT_TRUE(copy.groupChecked[2]);
    ASSERT_EQ(copy.params.size(), 1);
    EXPECT_EQ(copy.params[0].amplitude, 99);
    EXPECT_EQ(copy.samples[0][5], 65535u);
    ASSERT_EQ(copy.effectFixtures.size(), 1);
    // The record is duplicated, not shared, so both effects can release their records.
    EXPECT_NE(copy.effectFixtures[0][0], record);
    EXPECT_EQ(copy.effectFixtures[0][0]->coarse, "abc");

    // With one entry in params and none in samples the lists disagree. The copy then takes none of
    // the entry lists, rather than entries with missing parts, but still takes the plain settings.
    source.samples.clear();
    CCurveEffect partial(&source);
    EXPECT_TRUE(partial.params.isEmpty() && partial.samples.isEmpty() && partial.effectFixtures.isEmpty());
    EXPECT_EQ(partial.precision, 2);
    EXPECT_EQ(partial.intensity, 70);
    EXPECT_EQ(partial.length, 4000);

    source.ReleaseData();
    EXPECT_TRUE(source.params.isEmpty() && source.effectFixtures.isEmpty());
    EXPECT_EQ(source.selectedEntries, QList<int>{0});
}

TEST(EffectCopies, UpdateNbSteps)
{
    // Precision 1 to 4 doubles the steps from 25 to 200, and values outside that range fall back
    // to 200. The step time follows from the length: 4000 / 25 = 160 for precision 1.
    const struct {
        int precision, steps;
    } cases[] = {{0, 200}, {1, 25}, {2, 50}, {3, 100}, {4, 200}, {7, 200}};
    for (const auto& c : cases) {
        CCurveEffect curve;
        curve.length = 4000;
        curve.precision = c.precision;
        curve.UpdateNbSteps();
        EXPECT_EQ(curve.nbSteps, c.steps);
        EXPECT_FLOAT_EQ(curve.stepTime, 4000.0f / c.steps);
    }
}

TEST(EffectMedia, ScreenShot)
{
    // Each of the eight pixels has its own colour, so an equal image proves which part of the
    // picture was taken.
    QImage picture(4, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            picture.setPixel(x, y, qRgb(x * 60, y * 100, 7));
    CMatrixMediaEffect media;
    media.cols = 2;
    media.rows = 2;
    const QImage whole = picture.scaled(2, 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_EQ(media.screenShot(picture), whole);
    media.area = true;  // still the null rectangle: the whole picture
    EXPECT_EQ(media.screenShot(picture), whole);

    // Fitted by width into 8 x 8 (8 x 4, 2 rows above): the cut (0, 2)-(3, 5) is the left half.
    media.displayRect = QRect(0, 0, 8, 8);
    // QRect from two points includes both corners, so the cut is 4 x 4 on the display. The picture
    // is shown at twice its size: less the 2 rows above and halved, the cut becomes the 2 x 2
    // pixels at (0, 0).
    media.areaRect = QRect(QPoint(0, 2), QPoint(3, 5));
    QImage shot = media.screenShot(picture);
    EXPECT_EQ(shot.size(), QSize(2, 2));
    EXPECT_EQ(shot, picture.copy(0, 0, 2, 2));
    // Fitted by height into 16 x 4 (8 x 4, 4 columns to the left): the right half.
    media.displayRect = QRect(0, 0, 16, 4);
    // Less the 4 empty columns the cut starts at 4, which is pixel column 2 at double size.
    media.areaRect = QRect(QPoint(8, 0), QPoint(11, 3));
    EXPECT_EQ(media.screenShot(picture), picture.copy(2, 0, 2, 2));

    // A picture that did not decode gives nothing rather than a division by zero.
    EXPECT_TRUE(media.screenShot(QImage()).isNull());
}

TEST(EffectMedia, RecordedFrames)
{
    // The longer side becomes 100 and the other keeps the ratio, cut to a whole number: 3 x 7
    // gives 300 / 7 = 42. A size of zero or below falls back to 100 x 100.
    const struct {
        int width, height, frameWidth, frameHeight;
    } cases[] = {{400, 200, 100, 50}, {200, 400, 50, 100}, {3, 7, 42, 100}, {7, 7, 100, 100}, {0, 0, 100, 100},
                 {-5, 10, 100, 100}};
    for (const auto& c : cases) {
        CMatrixMediaEffect media;
        // A leftover frame, to show that InitVideo starts a new recording with an empty list.
        media.frames.append(QImage(2, 2, QImage::Format_RGB32));
        media.InitVideo(c.width, c.height);
        EXPECT_TRUE(media.frames.isEmpty());
        EXPECT_EQ(media.frameWidth, c.frameWidth) << c.width << "x" << c.height;
        EXPECT_EQ(media.frameHeight, c.frameHeight) << c.width << "x" << c.height;
    }
    CMatrixMediaEffect media;
    media.InitVideo(400, 200);
    // The frame is stretched to the size fixed by InitVideo, whatever its own ratio: 4:3 becomes
    // 100 x 50.
    media.AddVideoFrame(QImage(640, 480, QImage::Format_RGB32));
    ASSERT_EQ(media.frames.size(), 1);
    EXPECT_EQ(media.frames[0].size(), QSize(100, 50));

    // The area flag alone selects nothing; the rectangle has to be set too.
    CMatrixVideoEffect video;
    video.area = true;
    EXPECT_FALSE(video.SelectArea());
    video.areaRect = QRect(0, 0, 1, 1);
    EXPECT_TRUE(video.SelectArea());
}
