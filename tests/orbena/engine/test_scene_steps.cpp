// Orbena's scenes and steps: texts and times, step lists, programs' activ channels and the
// button pictures.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "frame/OBTranslate.h"
#include "frame/ShowSkin.h"
#include "support/OrbenaShowKit.h"

namespace orbena {

// Checks how a CScene turns its steps and settings into texts, times, copies, channel marks and
// button pictures. A test sets up a COrbenaTestShow, fills a scene through AddTestStep or by
// writing its public fields, then reads the result back through the scene's methods. The times
// rest on two sums, len for one pass and loopLen for a repeated one. Programs add a map of activ
// channels, built from the levels in their steps. One drawing test lends its own pictures to the
// skin through a shared setting and takes them back at the end.
TEST(OrbenaScene, Texts)
{
    COrbenaTestShow t;
    CScene scene(QStringLiteral("S"), 0, false);
    struct LenRow {
        int len, loopLen, loops;
        const char* text;
    } lens[] = {
        {3200, 3300, 3, "00m 09s 800"},
        {90000000, 0, 1, "01d 01h 00m 00s"},
        {3723004, 0, 0, "01h 02m 03s 004"},
    };
    // The length text covers the repeats: 3200 for the first pass plus 2 * 3300 for the other two
    // makes 9800 ms. With loops at 0 or 1 only len counts, so 90000000 ms reads as 25 hours, one
    // day and one hour.
    for (const LenRow& row : lens) {
        scene.len = row.len;
        scene.loopLen = row.loopLen;
        scene.loops = short(row.loops);
        EXPECT_EQ(scene.GetStrLen(), QLatin1String(row.text));
    }
    // 65432 ms is 60000 + 5000 + 432, so one minute, five seconds and 432 ms. The live and
    // stand-alone forms use colons and drop the unit letters.
    scene.fade = 65432;
    EXPECT_EQ(scene.GetStrFade(), QStringLiteral("01m 05s 432"));
    EXPECT_EQ(scene.GetStrFadeLive(), QStringLiteral("01:05:432"));
    EXPECT_EQ(scene.GetStrFadeSA(), QStringLiteral("01:05:432"));

    // Zero loops has a text of its own instead of a number. Comparing with GetOBWord keeps the
    // check independent of the wording in the word table.
    scene.loops = 0;
    EXPECT_EQ(scene.GetStrLoop(), GetOBWord(187));
    scene.loops = 3;
    EXPECT_EQ(scene.GetStrLoop(), QStringLiteral("3 ") + GetOBWord(2));

    CScene target(QStringLiteral("Target"), 0, false);
    struct JumpRow {
        int mode;
        CScene* target;
        QString text;
    } jumps[] = {
        {1, nullptr, GetOBWord(372)}, {2, nullptr, GetOBWord(3)}, {3, nullptr, GetOBWord(135)},
        {3, &target, QStringLiteral("Target")}, {0, nullptr, GetOBWord(135)},
    };
    // One scene serves the whole table, so both jump fields are written in every row; otherwise
    // the last row would still hold the target of the row before it. Mode 3 without a target falls
    // back to the same text as mode 0.
    for (const JumpRow& row : jumps) {
        scene.jumpMode = row.mode;
        scene.jumpScene = row.target;
        EXPECT_EQ(scene.GetStrJump(), row.text) << row.mode;
    }
}

TEST(OrbenaScene, StepTimes)
{
    COrbenaTestShow t;
    CScene scene(QStringLiteral("S"), 0, false);
    AddTestStep(&scene, 100, 1000);
    AddTestStep(&scene, 200, 2000);
    // Step 1 starts at 1000, the wait of step 0: the first step's fade of 100 is left out of a
    // single pass. An index past the end gives the whole pass, 1000 + 200 + 2000 = 3200.
    EXPECT_EQ(scene.GetStepTime(0), 0);
    EXPECT_EQ(scene.GetStepTime(1), 1000);
    EXPECT_EQ(scene.GetStepTime(5), 3200);
    scene.loops = 3;
    // The first step's fade does count when the scene repeats, so a further pass takes 3300 and
    // three passes take 3200 + 2 * 3300 = 9800 ms.
    EXPECT_EQ(scene.GetLoopsLen(), QTime(0, 0, 9, 800));
}

TEST(OrbenaScene, CopyKeepsContentNotState)
{
    COrbenaTestShow t;
    // Two channels from address 4 on, so the levels {0, 99} below land on addresses 4 and 5, and
    // only 5 has a level to mark as activ.
    CFixture* f = t.AddFixture(t.AddProfile({CHANNEL_DIMMER, CHANNEL_RED}), 0, 4);
    CScene* target = t.show.AddScene(0, 0, QStringLiteral("T"));
    CScene* src = t.show.AddProgram(0, QStringLiteral("P"));
    AddTestStep(src, 10, 20, {{f, {0, 99}}});
    src->jumpMode = 3;
    src->jumpScene = target;
    // From here on the source gets values that differ from the defaults, so that anything carried
    // over by mistake shows up in the copy.
    src->position = 4;
    src->saIndex = 2;
    src->index = 7;
    src->trigger.nKey = Qt::Key_A;
    src->clock = 300;
    src->liveColorChannels[0][5] = 1;
    src->AddSelectedStep(0);

    CScene copy(*src, QStringLiteral("Copy"));
    EXPECT_EQ(copy.name, QStringLiteral("Copy"));
    // The jump target is another scene of the show, so the copy points to the same one.
    EXPECT_EQ(copy.jumpScene, target);
    EXPECT_TRUE(copy.IsActiv(0, 5));
    EXPECT_FALSE(copy.IsActiv(0, 6));
    ASSERT_EQ(copy.steps.size(), 1);
    // The steps are cloned, not shared; editing or deleting a step of the copy must leave the
    // source alone.
    EXPECT_NE(copy.steps[0], src->steps[0]);
    EXPECT_EQ(copy.steps[0]->fixtLevels[0]->levels, (std::vector<unsigned char>{0, 99}));
    // The cloned records must name the copy as their scene. A pointer left on the source would
    // dangle once that scene is deleted.
    EXPECT_EQ(copy.steps[0]->fixtLevels[0]->scene, &copy);
    EXPECT_EQ(copy.position, -1);
    EXPECT_EQ(copy.saIndex, -1);
    EXPECT_EQ(copy.index, -1);
    EXPECT_EQ(copy.trigger.nKey, -1);
    EXPECT_EQ(copy.clock, 0);
    // AddSelectedStep made step 0 current in the source; the copy must not point at a step it
    // doesn't hold.
    EXPECT_EQ(copy.curStep, nullptr);
    EXPECT_TRUE(copy.selSteps.isEmpty());
    EXPECT_EQ(copy.liveColorChannels[0][5], 0);
}

TEST(OrbenaScene, RemoveSelectedStepsOrder)
{
    COrbenaTestShow t;
    struct Row {
        QList<int> selected;
        QList<int> removed;
    } rows[] = {{{5, 3, 1}, {1, 3, 5}}, {{1, 3, 5}, {1, 2, 3}}};
    // The reported positions fit a removal in the order of selection, each position taken at the
    // moment its step goes, and a result in ascending order. Selected as 1, 3, 5, the later steps
    // have already moved down by one and two places, which gives 1, 2, 3. Selected as 5, 3, 1,
    // nothing moves before its turn.
    for (const Row& row : rows) {
        CScene scene(QStringLiteral("S"), 0, false);
        for (int i = 0; i < 6; ++i)
            AddTestStep(&scene, 0, 100 + i);
        for (int pos : row.selected)
            scene.AddSelectedStep(pos);
        QList<int> removed;
        scene.RemoveSelectedSteps(removed, true);
        EXPECT_EQ(removed, row.removed);
        EXPECT_EQ(scene.steps.size(), 3);
        EXPECT_TRUE(scene.selSteps.isEmpty());
    }
    CScene scene(QStringLiteral("S"), 0, false);
    AddTestStep(&scene, 0, 100);
    scene.AddSelectedStep(0);
    EXPECT_EQ(scene.curStep, scene.steps[0]);
    scene.AddSelectedStep(9);   // outside: no current step, nothing more selected
    EXPECT_EQ(scene.curStep, nullptr);
    // Step 0 stays selected although there is no current step, so code can't take one from the
    // other.
    EXPECT_EQ(scene.selSteps.size(), 1);
}

TEST(OrbenaScene, ProgramsKeepTheirFixturesAligned)
{
    COrbenaTestShow t;
    CFixtureProfile* profile = t.AddProfile({CHANNEL_DIMMER, CHANNEL_RED});
    CFixture* f1 = t.AddFixture(profile, 0, 0);
    CFixture* f2 = t.AddFixture(profile, 0, 10);

    // Only zero levels: nothing becomes activ.
    CScene zero(QStringLiteral("Z"), 0, false);
    AddTestStep(&zero, 0, 100, {{f1, {0, 0}}});
    // The switch builds the activ map from the levels already in the steps.
    zero.SwitchToProgram();
    EXPECT_FALSE(zero.IsActiv(0, 0));
    EXPECT_FALSE(zero.IsActiv(0, 1));

    CScene* program = t.show.AddProgram(0, QStringLiteral("P"));
    AddTestStep(program, 0, 100, {{f1, {10, 20}}});
    // AddStep without a source step takes its fixtures from the show's selection, so this has to
    // be set first.
    t.show.selFixtures = {f2};
    program->AddStep(1, nullptr);   // a new step of the selection: f2
    // Both directions count: the old step gains a record for f2, and the new one gets f1, which
    // was not selected.
    for (const CStep* step : program->steps) {
        EXPECT_NE(step->GetFixtLevels(f1), nullptr);
        EXPECT_NE(step->GetFixtLevels(f2), nullptr);
    }
    // Duplicating one of the program's own steps adds no records elsewhere.
    CStep* extra = new CStep(program, false);
    CFixture* f3 = t.AddFixture(profile, 0, 20);
    extra->fixtLevels.append(new CFixtureLevels(f3, program, false, false));
    // Appended straight to the list, past AddStep, so that f3 is known to this one step only. It
    // becomes step 2, and the duplicate goes in at 3.
    program->steps.append(extra);
    program->AddStep(3, extra);
    EXPECT_EQ(program->steps[0]->GetFixtLevels(f3), nullptr);
    EXPECT_NE(program->steps[3]->GetFixtLevels(f3), nullptr);

    // The activ map follows fixtures that swap addresses, and merges from another program.
    program->activChannels.Fill(0);
    program->activChannels[0][0] = 1;
    // The lists are old universes, old addresses, new universes, new addresses and channel counts.
    // The two fixtures trade 0 and 10 in one call, because moving them one after the other in the
    // same map would carry the mark to 10 and straight back to 0.
    program->UpdateActivChannels({0, 0}, {0, 10}, {0, 0}, {10, 0}, {2, 2});
    EXPECT_FALSE(program->IsActiv(0, 0));
    EXPECT_TRUE(program->IsActiv(0, 10));
    zero.activChannels[1][3] = 1;
    program->MergeActivChannels(&zero);
    EXPECT_TRUE(program->IsActiv(1, 3));
}

TEST(OrbenaScene, StepMerge)
{
    COrbenaTestShow t;
    CFixtureProfile* profile = t.AddProfile({CHANNEL_DIMMER});
    CFixture* f1 = t.AddFixture(profile, 0, 0);
    CFixture* f2 = t.AddFixture(profile, 0, 1);
    CScene scene(QStringLiteral("S"), 0, false);
    CStep* a = AddTestStep(&scene, 0, 100, {{f1, {1}}});
    CStep* b = AddTestStep(&scene, 0, 100, {{f1, {50}}, {f2, {60}}});
    a->MergeStep(b, &scene);
    ASSERT_EQ(a->fixtLevels.size(), 2);
    EXPECT_EQ(a->GetFixtLevels(f1)->GetLevel(0), 1);   // its own record wins
    EXPECT_EQ(a->GetFixtLevels(f2)->GetLevel(0), 60);
    // The record taken over is a clone, so the two steps don't share one object.
    EXPECT_NE(a->GetFixtLevels(f2), b->GetFixtLevels(f2));
}

namespace {

// Numbered stand-in pictures for the live buttons: picture n is a 40 x 30 square whose
// red component is 10 n.
QList<QPixmap> NumberedButtons()
{
    QList<QPixmap> list;
    // Thirteen pictures reach up to index 12, the highest one the drawing table asks for, and the
    // red value of 120 still fits in a byte.
    for (int n = 0; n < 13; ++n) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(QColor(10 * n, 80, 160));
        QPainter p(&image);
        p.setPen(Qt::white);
        // The number sits in the middle, so the tests can probe the plain colour near a corner.
        p.drawText(image.rect(), Qt::AlignCenter, QString::number(n));
        p.end();
        list.append(QPixmap::fromImage(image));
    }
    return list;
}

} // namespace

TEST(OrbenaScene, DrawButtonPicksTheSkinPicture)
{
    COrbenaTestShow t;
    const QList<QPixmap> buttons = NumberedButtons();
    // The skin gets the address of a local list, so the setting must be cleared before this test
    // returns.
    SetShowSkinButtons(&buttons);
    QDir().mkpath(QDir::tempPath() + QStringLiteral("/orbena-live-buttons"));
    struct Row {
        eLiveButtonSize size;
        bool program, lit;
        int picture;
    } rows[] = {
        {LIVE_BUTTON_SMALL, false, false, 0}, {LIVE_BUTTON_SMALL, true, false, 1}, {LIVE_BUTTON_SMALL, true, true, 2},
        {LIVE_BUTTON_MEDIUM, false, false, 10}, {LIVE_BUTTON_MEDIUM, true, false, 11},
        {LIVE_BUTTON_MEDIUM, false, true, 12}, {LIVE_BUTTON_LARGE, false, false, 5},
        {LIVE_BUTTON_LARGE, true, false, 6}, {LIVE_BUTTON_LARGE, false, true, 7},
    };
    // Each size has three neighbouring pictures, starting at 0, 10 and 5: plain scene, program,
    // lit. Lit wins over program, as the small lit program with picture 2 shows.
    for (const Row& row : rows) {
        CScene scene(QStringLiteral("S"), row.program ? -1 : 0, row.program);
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter p(&image);
        scene.DrawButton(&p, QRect(10, 5, 40, 30), row.size, row.lit);
        p.end();
        // The button starts at (10, 5), so this is pixel (2, 2) of the picture, clear of the
        // number.
        EXPECT_EQ(QColor(image.pixel(12, 7)).red(), 10 * row.picture) << row.picture;
        EXPECT_EQ(QColor(image.pixel(5, 2)).red(), 0);   // drawn at the corner, unscaled
        // The saved files are only for looking at; the result of the save isn't checked.
        image.save(QDir::tempPath() + QStringLiteral("/orbena-live-buttons/button-%1%2%3.png")
                                          .arg(int(row.size)).arg(row.program ? "-program" : "-scene")
                                          .arg(row.lit ? "-lit" : ""));
    }
    // The on/off beat mode lights the button too.
    CScene scene(QStringLiteral("S"), 0, false);
    scene.onOffPlaying = true;
    QImage image(60, 40, QImage::Format_RGB32);
    QPainter p(&image);
    scene.DrawButton(&p, QRect(0, 0, 40, 30), LIVE_BUTTON_SMALL, false);
    p.end();
    // Picture 2, the small lit one, although the lit argument is false.
    EXPECT_EQ(QColor(image.pixel(2, 2)).red(), 20);
    SetShowSkinButtons(nullptr);
}

TEST(OrbenaScene, ButtonPictureFile)
{
    COrbenaTestShow t;
    QTemporaryDir dir;
    QImage image(8, 6, QImage::Format_ARGB32);
    image.fill(qRgba(0, 0, 255, 255));
    ASSERT_TRUE(image.save(dir.filePath(QStringLiteral("b.png"))));
    QFile broken(dir.filePath(QStringLiteral("broken.png")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    // Closed here so that the bytes are on disk before the scene tries to load the file.
    broken.close();

    CScene scene(QStringLiteral("S"), 0, false);
    scene.defaultButPic = false;
    scene.butPic = dir.filePath(QStringLiteral("b.png"));
    scene.UpdateButtonPic();
    EXPECT_FALSE(scene.useDefaultPic);
    const QImage tinted = scene.picSel.toImage();
    // The source is pure blue with no red at all, so this red can only come from the tint.
    EXPECT_GT(QColor(tinted.pixel(2, 2)).red(), 100);   // tinted toward (255, 190, 80)

    // Drawn scaled into the rectangle, tinted when lit.
    QImage out(20, 20, QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter p(&out);
    scene.DrawButton(&p, QRect(0, 0, 15, 11), LIVE_BUTTON_LARGE, false);
    p.end();
    // A width of 15 and a height of 11 end at pixel (14, 10); the next pixel diagonally must still
    // be background.
    EXPECT_EQ(QColor(out.pixel(14, 10)).blue(), 255);
    EXPECT_EQ(QColor(out.pixel(15, 11)).blue(), 0);

    scene.butPic = dir.filePath(QStringLiteral("broken.png"));
    scene.UpdateButtonPic();
    // The file exists but can't be decoded: the scene keeps its own, empty picture. Only the
    // missing file below brings back the default.
    EXPECT_FALSE(scene.useDefaultPic);
    EXPECT_TRUE(scene.pic.isNull());

    scene.butPic = dir.filePath(QStringLiteral("missing.png"));
    scene.UpdateButtonPic();
    EXPECT_TRUE(scene.useDefaultPic);
}

} // namespace orbena
