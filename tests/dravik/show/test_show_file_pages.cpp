/*
 * Checks how pages and their scenes are stored in a project, read back, and imported into a show
 * that already has scenes. Most round trips save the show and open the file over it again, while
 * older keys, bad references and imports are fed to ReadPages as hand-written sections. Scenes
 * refer to each other and to masks by number in the file, so the tests compare names after reading
 * to see that each number found its object. The hooks set up by the fixture record which scenes
 * would be started instead of playing them.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "fixtures/DravikFile.h"
#include "frame/OBKeyMap.h"
#include "support/PagesFileKit.h"
#include "support/ProjectTextKit.h"
#include "support/ShowKit.h"
#include "playback/FixtureLevels.h"
#include "playback/PlayScene.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "show/Mask.h"
#include "show/Page.h"

namespace {

// A null entry becomes the text "null", so a reference that was not resolved shows up in the
// comparison instead of crashing it.
QStringList Names(const QList<CScene*>& scenes)
{
    QStringList names;
    for (const CScene* scene : scenes)
        names << (scene ? scene->name : QStringLiteral("null"));
    return names;
}

QString MaskNames(const CScene* scene)
{
    QStringList names;
    for (const CMask* mask : scene->masks)
        names << mask->name;
    return names.join(',');
}

// Every stored field of a scene as text; references by name.
QString Describe(const CScene* s)
{
    QStringList f;
    f << s->name << QString::number(s->saIndex) << QString::number(s->saMemory);
    // Flags are cast so that one list of ints can hold them all. A field added to the scene is
    // only covered once it is listed here and given an unusual value in FullScene.
    for (int v : {s->fadeInTime, s->fadeOutTime, int(s->fadeInList), int(s->fadeOutList), s->fadeInId, s->fadeOutId,
                  int(s->checkInList), int(s->checkOutList), s->delayInTime, s->delayOutTime, s->customFadeInTime,
                  s->customFadeOutTime, int(s->dynamicFadeIn), int(s->dynamicFadeOut), int(s->loops), s->jumpMode,
                  s->priority, s->releaseMode, s->beatMode, s->column, s->row, s->buttonSize, int(s->displayInfos),
                  int(s->defaultButPic), int(s->playSound), s->speed, s->dimmer, s->phasing, int(s->pause),
                  int(s->blackout), int(s->beamOn), int(s->liveColor), int(s->playInCurPage)})
        f << QString::number(v);
    f << (s->jumpScene ? s->jumpScene->name : QStringLiteral("-")) << Names(s->releaseList).join(',')
      << s->displayColor.name() << s->butPicFile << s->soundFile << s->color.GetStrColor() << s->trigger.strShortCut
      << QString::number(s->saTrigger.nButton) << s->pauseTrigger.strShortCut << s->dimmerTrigger.strRS232Trigger
      << MaskNames(s);
    return f.join(' ');
}

// A show saved to a project file and opened again in place.
class ShowFilePagesTest : public ::testing::Test
{
protected:
    ShowFilePagesTest()
    {
        InitKeyMap();
        // The lambda reads the member each time it is called, so a test can change `startScenes`
        // after the fixture is built.
        show().hooks.startScenes = [this] { return startScenes; };
        // Notes "page/scene" and reports success, so nothing is played.
        show().hooks.startScene = [this](CPage* page, CScene* scene) {
            started << page->name + "/" + scene->name;
            return true;
        };
    }

    CShow& show() { return test.show; }
    CPage* Page(int i) { return show().pages.at(i); }
    QString Path() const { return dir.filePath(QStringLiteral("show.xk3")); }
    // The show is opened over itself, so tests look pages and scenes up again through Page
    // afterwards and carry old values across as text.
    void SaveAndOpen()
    {
        QString message;
        ASSERT_TRUE(show().Save(Path(), message)) << message.toStdString();
        ASSERT_TRUE(show().Open(Path(), message)) << message.toStdString();
    }
    // The pages section as the show writes it.
    QDomElement WrittenPages()
    {
        // The document is a member so that it outlives this call and the returned element can be
        // searched for the rest of the test.
        written.Init();
        show().WritePages(written);
        return written.GetRoot().firstChildElement(QStringLiteral("OBPages"));
    }
    // A scene with every option away from its default, jumping to and releasing `other`.
    CScene* FullScene(CPage* page, CScene* other)
    {
        CScene* s = new CScene(QStringLiteral("Full"));
        page->scenes.append(s);
        s->saIndex = 3;
        s->saMemory = true;
        s->fadeInTime = 1500;
        s->fadeOutTime = 2500;
        s->fadeInList = s->fadeOutList = s->checkInList = s->checkOutList = true;
        s->fadeInId = 4;
        s->fadeOutId = 5;
        s->delayInTime = 100;
        s->delayOutTime = 200;
        s->customFadeInTime = 300;
        s->customFadeOutTime = 400;
        s->dynamicFadeIn = s->dynamicFadeOut = true;
        s->loops = 3;
        s->jumpMode = CScene::JUMP_SCENE;
        // Stored as the index of `other` in its page, so `other` must already belong to a page
        // when the show is written.
        s->jumpScene = other;
        s->priority = 0;
        s->releaseMode = CScene::RELEASE_LIST;
        s->releaseList = {other};
        s->beatMode = 2;
        s->column = 2;
        s->row = 1;
        s->buttonSize = 1;
        s->displayInfos = false;
        s->displayColor = QColor(10, 20, 30);
        s->defaultButPic = false;
        s->butPicFile = QStringLiteral("button.png");
        s->playSound = true;
        s->soundFile = QStringLiteral("a.wav");
        s->speed = 70;
        s->dimmer = 30;
        s->phasing = 12;
        s->pause = s->blackout = s->beamOn = s->liveColor = true;
        s->color = COBColor(1, 2, 3, 4);
        s->playInCurPage = false;
        s->trigger.strShortCut = QStringLiteral("A");
        s->saTrigger.nButton = 3;
        s->pauseTrigger.strShortCut = QStringLiteral("P");
        s->dimmerTrigger.strRS232Trigger = QStringLiteral("DIM");
        return s;
    }

    CTestShow test;
    CScopedIniFile settings;
    QTemporaryDir dir;
    CDravikFile written;
    bool startScenes = true;
    QStringList started;
};

TEST_F(ShowFilePagesTest, PagesRoundTripRenumbered)
{
    // Only the path is set on the page, so a real image file has to exist for the picture to be
    // loaded when the project is opened.
    const QString picture = dir.filePath(QStringLiteral("back.png"));
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));
    Page(0)->drawPicture = true;
    Page(0)->picturePath = picture;
    Page(0)->pictureMode = 2;
    Page(0)->trigger.strShortCut = QStringLiteral("F5");
    Page(0)->scenes << new CScene(QStringLiteral("A")) << new CScene(QStringLiteral("B"));
    show().pages << new CPage(QStringLiteral("Empty")) << new CPage(QStringLiteral("Third"));
    Page(2)->scenes << new CScene(QStringLiteral("C"));
    // Stale numbers: the writer renumbers before anything is stored.
    for (CPage* page : show().pages)
        page->index = 9;
    Page(0)->scenes[1]->index = 9;

    const QDomElement pages = WrittenPages();
    EXPECT_EQ(pages.attribute("OBNumber"), "3");
    // The 9 set above has become the position in the list: 2 for the third page, and 1 for the
    // second scene.
    EXPECT_EQ(Page(2)->index, 2);
    EXPECT_EQ(Page(0)->scenes[1]->index, 1);
    const QDomElement empty = pages.firstChildElement("OBPage").nextSiblingElement("OBPage");
    EXPECT_EQ(empty.attribute("OBName"), "Empty");
    // A page without scenes or buttons gets no empty containers, and must still come back as a
    // page in its place.
    EXPECT_TRUE(empty.firstChildElement("OBScenes").isNull());
    EXPECT_TRUE(empty.firstChildElement("OBTriggerButtons").isNull());

    SaveAndOpen();
    ASSERT_EQ(show().pages.size(), 3);
    // Opening makes the first page both the current page and the effects page.
    EXPECT_EQ(show().curPage, Page(0));
    EXPECT_EQ(show().effectsPage, Page(0));
    EXPECT_EQ(Page(0)->name, "Scenes");
    EXPECT_TRUE(Page(0)->drawPicture);
    EXPECT_FALSE(Page(0)->picture.isNull());
    EXPECT_EQ(Page(0)->pictureMode, 2);
    EXPECT_EQ(Page(0)->trigger.strShortCut, "F5");
    EXPECT_EQ(Names(Page(0)->scenes), QStringList({"A", "B"}));
    EXPECT_EQ(Page(1)->name, "Empty");
    EXPECT_TRUE(Page(1)->scenes.isEmpty());
    EXPECT_EQ(Names(Page(2)->scenes), QStringList({"C"}));
}

TEST_F(ShowFilePagesTest, WithoutPagesTheShowGetsOne)
{
    // The section may be missing altogether or present with no page in it; both must end with one
    // default page named "Scenes".
    for (const QByteArray& sections : {QByteArray(), QByteArray("<OBPages OBNumber=\"0\"/>")}) {
        CDravikFile in;
        ASSERT_TRUE(ReadProjectSections(in, sections));
        PrepareForRead(show());
        show().ReadPages(in, false);
        ASSERT_EQ(show().pages.size(), 1) << sections.toStdString();
        EXPECT_EQ(Page(0)->name, "Scenes");
        EXPECT_EQ(show().curPage, Page(0));
        EXPECT_EQ(show().effectsPage, Page(0));
    }
}

TEST_F(ShowFilePagesTest, SceneWithEveryOptionRoundTrip)
{
    // Three masks, of which the scene takes the last and the first, so a reader that sorted them
    // or ignored the numbers would give other names.
    for (const char* name : {"M0", "M1", "M2"})
        show().AddMask(QString::fromLatin1(name));
    CScene* other = new CScene(QStringLiteral("Other"));
    Page(0)->scenes.append(other);
    CScene* full = FullScene(Page(0), other);
    full->masks = {show().masks[2], show().masks[0]};
    show().universeUsed[1] = 1;
    full->SetActivChannel(1, 10, true);
    full->SetActivChannel(1, 511, true);
    // Marks the scene as playing when it is saved; this is what makes the reopened show ask the
    // hook to start it.
    Page(0)->playingScenes.append(new CPlayScene(Page(0), full));
    // Taken as text now, because the scene is compared after the show has been opened again.
    const QString before = Describe(full);

    // The full scene was appended after `other`, so it is the last OBScene of the page.
    const QDomElement scene =
        WrittenPages().firstChildElement("OBPage").firstChildElement("OBScenes").lastChildElement("OBScene");
    // The stand-alone trigger's child holds its own record only; the scene's keys stay on
    // the scene, and only the live triggers that are set are stored.
    const QDomElement saTrigger = scene.firstChildElement("OBTrigger");
    EXPECT_EQ(saTrigger.attribute("OBTButton"), "3");
    EXPECT_FALSE(saTrigger.hasAttribute("OBPlayInCurPage"));
    EXPECT_EQ(scene.attribute("OBPlayInCurPage"), "0");
    EXPECT_EQ(scene.attribute("OBMasks"), "2|0");
    EXPECT_EQ(scene.attribute("OBPlayingScene"), "1");
    EXPECT_EQ(scene.attribute("OBBlOut"), "1");
    // Index 0 is `other`, the first scene of the page; the release list names it in the same way.
    EXPECT_EQ(scene.attribute("OBJump"), "0");
    EXPECT_EQ(scene.attribute("OBReleaseList"), "0");
    QStringList live;
    for (QDomElement e = scene.firstChildElement("OBLiveTiggers").firstChildElement(); !e.isNull();
         e = e.nextSiblingElement())
        live << e.tagName();
    EXPECT_EQ(live, QStringList({"OBLTPause", "OBLTDimmer"}));
    // All four universes are stored although only universe 1 has active channels.
    EXPECT_EQ(scene.firstChildElement("OBActivUniverses").attribute("OBNumber"), "4");

    SaveAndOpen();
    ASSERT_EQ(Page(0)->scenes.size(), 2);
    const CScene* read = Page(0)->scenes[1];
    EXPECT_EQ(Describe(read), before);
    EXPECT_TRUE(read->IsActivChannel(1, 10));
    EXPECT_TRUE(read->IsActivChannel(1, 511));
    EXPECT_FALSE(read->IsActivChannel(1, 11));
    // `other` was not playing, so the full scene is the only one started.
    EXPECT_EQ(started, QStringList({"Scenes/Full"}));
}

TEST_F(ShowFilePagesTest, PlayingStateIgnoredWithoutStartScenes)
{
    Page(0)->scenes.append(new CScene(QStringLiteral("A")));
    Page(0)->playingScenes.append(new CPlayScene(Page(0), Page(0)->scenes[0]));
    // The file still says that the scene was playing; the answer of the hook alone keeps it from
    // being started or queued for a restart.
    startScenes = false;
    SaveAndOpen();
    EXPECT_TRUE(started.isEmpty());
    EXPECT_TRUE(show().restartScenes.isEmpty());
}

TEST_F(ShowFilePagesTest, OlderJumpAndReleaseKeys)
{
    // `keys` goes into scene S0, followed by S1 and S2, so number 2 means S2. A "-" stands for no
    // jump target and an empty `releaseList` for no scenes. OBJump alone jumps to that scene,
    // while with -1 or no number OBAutoJump chooses the next scene. OBJumpMode wins over OBJump:
    // mode 1 pauses and the 2 beside it is ignored.
    struct Case {
        const char* keys;
        int jumpMode;
        const char* jumpTarget;
        int releaseMode;
        const char* releaseList;
    };
    // OBReleaseMode is read one lower than stored: 2 to 5 give 1 to 4, and 7 falls back to 0. The
    // list is resolved only for mode 4, so the row with OBReleaseMode 2 drops its "1". OBRelease
    // holds the mode as it is and wins when both keys are present.
    const Case cases[] = {
        {"OBJump=\"2\"", CScene::JUMP_SCENE, "S2", 0, ""},
        {"OBJump=\"-1\" OBAutoJump=\"1\"", CScene::JUMP_NEXT, "-", 0, ""},
        {"OBJump=\"-1\"", CScene::JUMP_STOP, "-", 0, ""},
        {"OBAutoJump=\"1\"", CScene::JUMP_NEXT, "-", 0, ""},
        {"OBJumpMode=\"1\" OBJump=\"2\"", CScene::JUMP_PAUSE, "-", 0, ""},
        {"OBReleaseMode=\"5\" OBReleaseList=\"1|2\"", CScene::JUMP_STOP, "-", 4, "S1,S2"},
        {"OBReleaseMode=\"2\" OBReleaseList=\"1\"", CScene::JUMP_STOP, "-", 1, ""},
        {"OBReleaseMode=\"3\"", CScene::JUMP_STOP, "-", 2, ""},
        {"OBReleaseMode=\"4\"", CScene::JUMP_STOP, "-", 3, ""},
        {"OBReleaseMode=\"7\"", CScene::JUMP_STOP, "-", 0, ""},
        {"OBRelease=\"1\" OBReleaseMode=\"5\"", CScene::JUMP_STOP, "-", 1, ""},
    };
    for (const Case& c : cases) {
        CDravikFile in;
        ASSERT_TRUE(ReadProjectSections(in, OnePage(QByteArray("<OBScene OBName=\"S0\" ") + c.keys
                                                     + "/><OBScene OBName=\"S1\"/><OBScene OBName=\"S2\"/>")));
        // Each row reads into the same show, so it has to be prepared again before Page(0) can be
        // the page of this row.
        PrepareForRead(show());
        show().ReadPages(in, false);
        const CScene* s = Page(0)->scenes[0];
        EXPECT_EQ(s->jumpMode, c.jumpMode) << c.keys;
        EXPECT_EQ(s->jumpScene ? s->jumpScene->name : QStringLiteral("-"), c.jumpTarget) << c.keys;
        EXPECT_EQ(s->releaseMode, c.releaseMode) << c.keys;
        EXPECT_EQ(Names(s->releaseList).join(','), c.releaseList) << c.keys;
    }
}

TEST_F(ShowFilePagesTest, MasksAndUniversesOnlyInsideTheShow)
{
    CDravikFile in;
    // With three masks, 7 and -1 name none and are dropped. Universes 8 and -1 do not exist, and
    // universe 2 has no buffer, so only "011" has an effect: channel 0 off, channels 1 and 2 on.
    ASSERT_TRUE(ReadProjectSections(
        in, OnePage("<OBScene OBName=\"S\" OBMasks=\"1|7|0||-1\"><OBActivUniverses OBNumber=\"9\">"
                    "<OBActivUniverse OBUniverse=\"8\" OBActivBuffer=\"1\"/>"
                    "<OBActivUniverse OBUniverse=\"-1\" OBActivBuffer=\"1\"/>"
                    "<OBActivUniverse OBUniverse=\"2\"/>"
                    "<OBActivUniverse OBUniverse=\"3\" OBActivBuffer=\"011\"/>"
                    "</OBActivUniverses></OBScene>")));
    PrepareForRead(show());
    // The masks have to exist before ReadPages, which turns the stored numbers into masks.
    for (const char* name : {"M0", "M1", "M2"})
        show().AddMask(QString::fromLatin1(name));
    show().ReadPages(in, false);
    const CScene* s = Page(0)->scenes[0];
    // The empty part reads as 0, as any part that is not a number.
    EXPECT_EQ(MaskNames(s), "M1,M0,M0");
    EXPECT_FALSE(s->IsActivChannel(3, 0));
    EXPECT_TRUE(s->IsActivChannel(3, 1));
    EXPECT_TRUE(s->IsActivChannel(3, 2));
    EXPECT_FALSE(s->IsActivChannel(2, 0));
}

// A scene import brings every page's scenes into the effects page with fixture ids raised,
// and leaves the show's own scenes, masks and live state alone.
TEST_F(ShowFilePagesTest, ImportIntoTheEffectsPage)
{
    CFixtureProfile* profile = AddTestProfile(show(), 2, QStringLiteral("Dim2.vp1"));
    AddTestFixture(show(), profile, 0, 0);
    CScene* own = new CScene(QStringLiteral("Own"));
    CScene* kept = new CScene(QStringLiteral("Kept"));
    Page(0)->scenes << own << kept;
    own->releaseMode = CScene::RELEASE_LIST;
    // The scene already has both the stored text and the resolved list, so the check below shows
    // whether an import disturbs a list that was in place.
    own->releaseListText = QStringLiteral("1");
    own->releaseList = {kept};
    show().AddMask(QStringLiteral("M0"));

    QString levels;
    // Two levels, 0x11 and 0x22, one for each channel of the fixture; they are packed the way a
    // project stores them.
    COBFile::WriteCompressedDmxBuffer(QByteArray("\x11\x22", 2), levels);
    // SIds "1|2" means fixture 1 with two channels.
    const QByteArray step = "<OBSteps OBNumber=\"1\"><OBStep OBFade=\"0\" OBWait=\"500\"><SData SIds=\"1|2\" SLvl=\""
                            + levels.toLatin1() + "\"/></OBStep></OBSteps>";
    CDravikFile in;
    // Scene X carries a column, speed, jump mode and mask that an import must not take over, and a
    // fade time that it must. Mask 0 exists in this show, so taking the number over would attach
    // the wrong mask.
    ASSERT_TRUE(ReadProjectSections(
        in, "<OBPages OBNumber=\"2\"><OBPage OBName=\"A\"><OBScenes OBNumber=\"1\">"
            "<OBScene OBName=\"X\" OBPosX=\"4\" OBSpeed=\"80\" OBJumpMode=\"2\" OBMasks=\"0\" OBFadeIn=\"700\"/>"
            "</OBScenes></OBPage><OBPage OBName=\"B\"><OBScenes OBNumber=\"2\">"
            "<OBScene OBName=\"Y\" OBRelease=\"4\" OBReleaseList=\"1\"/><OBScene OBName=\"Z\">"
            + step + "</OBScene></OBScenes></OBPage></OBPages>"));
    // As the patch reader leaves a scene import: the other project's fixture 1 is 50001.
    CFixture* temporary = AddTestFixture(show(), profile, 1, 10);
    // Fixture ids in the imported steps are raised by 50000, so id 1 in the text finds this
    // fixture and not the show's own.
    temporary->id = 50001;
    show().importFixtures = {temporary};

    show().ReadPages(in, true);
    ASSERT_EQ(show().pages.size(), 1);
    EXPECT_EQ(Names(Page(0)->scenes), QStringList({"Own", "Kept", "X", "Y", "Z"}));
    EXPECT_EQ(Names(show().importScenes), QStringList({"X", "Y", "Z"}));
    const CScene* x = Page(0)->scenes[2];
    EXPECT_EQ(x->fadeInTime, 700);
    // Back to values that suit a new scene: no column, speed 50 instead of 80, and no jump.
    EXPECT_EQ(x->column, -1);
    EXPECT_EQ(x->speed, 50);
    EXPECT_EQ(x->jumpMode, CScene::JUMP_STOP);
    EXPECT_TRUE(x->masks.isEmpty());
    EXPECT_EQ(Names(own->releaseList), QStringList({"Kept"}));
    // The "1" counts within the imported page B, where Z is the second scene, although Z ends up
    // at position 4 of the effects page.
    EXPECT_EQ(Names(Page(0)->scenes[3]->releaseList), QStringList({"Z"}));
    // The temporary fixture's levels became raw channels at its addresses.
    const CStep* read = Page(0)->scenes[4]->steps.at(0);
    // One record of two channels at address 10 becomes two raw records, 1.10 and 1.11, so the
    // second level, 0x22, is now level 0 of its own record.
    ASSERT_EQ(read->fixtLevels.size(), 2);
    EXPECT_EQ(read->fixtLevels[0]->fixture, show().GetVirtualFixture(1, 10));
    EXPECT_EQ(read->fixtLevels[1]->fixture, show().GetVirtualFixture(1, 11));
    EXPECT_EQ(read->fixtLevels[1]->GetLevel(0), 0x22);
}

}
