/*
 * Checks that fading buttons keep their scenes through a project, where each scene is stored as a
 * page index and a scene index. The written form is compared as text, and the read form as
 * pointers into the pages of the show that was read into. Those pages must exist before the
 * buttons are read, so tests that call ReadFadingButtons directly build them first. The last test
 * saves and opens a whole project instead, where the file supplies the pages, and covers time
 * lines as well.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "support/DomText.h"
#include "fixtures/DravikFile.h"
#include "frame/OBKeyMap.h"
#include "support/ProjectTextKit.h"
#include "support/ScenePagesKit.h"
#include "support/ShowKit.h"
#include "show/FadingButton.h"

namespace {

// Writes just the buttons into a fresh document, so the text depends on nothing else in the show.
QString SectionText(CShow& show)
{
    CDravikFile file;
    file.Init();
    show.WriteFadingButtons(file);
    return DomText(file.GetRoot().firstChildElement("OBFadingButs"));
}

} // namespace

TEST(ShowFileFading, ASectionIsWrittenWithoutButtons)
{
    CTestShow t;
    EXPECT_EQ(SectionText(t.show).toStdString(), "OBFadingButs{OBNumber=0}");
}

TEST(ShowFileFading, ButtonsRoundTripByPageAndSceneIndex)
{
    InitKeyMap();
    CTestShow t;
    CShow& show = t.show;
    // The two counts belong to pages 1 and 2, since page 0 comes before them; scenes[4] on page 2
    // is therefore the last of five.
    AddScenePages(show, {2, 5});
    auto* cross = new CFadingButton("Cross");
    cross->position = 3;
    cross->trigger.strShortCut = "F4";
    // Pages and scenes are parallel lists: entry i of outPages is the page that holds entry i of
    // outScenes.
    cross->outPages = {show.pages[1], show.pages[2]};
    cross->outScenes = {show.pages[1]->scenes[1], show.pages[2]->scenes[4]};
    show.fadingButtons.append(cross);
    auto* fadeIn = new CFadingButton("In");
    fadeIn->inPages = {show.pages[2]};
    fadeIn->inScenes = {show.pages[2]->scenes[0]};
    show.fadingButtons.append(fadeIn);

    // The second button shows what is written for untouched fields: position -1, slider value 255
    // and no shortcut attribute. A direction without scenes gets no element at all.
    EXPECT_EQ(SectionText(show).toStdString(),
              "OBFadingButs{OBNumber=2}("
              "OBFadingBut{OBFBPos=3 OBName=Cross OBShortCut=F4 OBSliderValue=255}("
              "OBFBScenesOut{OBNumber=2}(OBFBSceneOut{OBFBScPage=1 OBFBScScene=1} "
              "OBFBSceneOut{OBFBScPage=2 OBFBScScene=4})) "
              "OBFadingBut{OBFBPos=-1 OBName=In OBSliderValue=255}("
              "OBFBScenesIn{OBNumber=1}(OBFBSceneIn{OBFBScPage=2 OBFBScScene=0})))");

    CDravikFile written;
    written.Init();
    show.WriteFadingButtons(written);
    CDravikFile file;
    ASSERT_TRUE(ReadBack(written, file));
    // The second show has page objects of its own, so equal pointers below prove that the indexes
    // were looked up there.
    CTestShow o;
    CShow& other = o.show;
    AddScenePages(other, {2, 5});
    other.ReadFadingButtons(file);

    ASSERT_EQ(other.fadingButtons.size(), 2);
    const CFadingButton* a = other.fadingButtons[0];
    EXPECT_EQ(a->name, "Cross");
    EXPECT_EQ(a->position, 3);
    EXPECT_EQ(a->trigger.strShortCut, "F4");
    EXPECT_EQ(a->outPages, (QList<CPage*>{other.pages[1], other.pages[2]}));
    EXPECT_EQ(a->outScenes, (QList<CScene*>{other.pages[1]->scenes[1], other.pages[2]->scenes[4]}));
    EXPECT_TRUE(a->inScenes.isEmpty());
    const CFadingButton* b = other.fadingButtons[1];
    EXPECT_EQ(b->position, -1);
    EXPECT_TRUE(b->outScenes.isEmpty());
    EXPECT_EQ(b->inPages, QList<CPage*>{other.pages[2]});
    EXPECT_EQ(b->inScenes, QList<CScene*>{other.pages[2]->scenes[0]});
}

TEST(ShowFileFading, EntriesNamingNoSceneAndButtonsWithoutNameAreDropped)
{
    CTestShow t;
    CShow& show = t.show;
    AddScenePages(show, {5});
    CDravikFile file;
    // The first button has a valid scene but no name, so it goes as a whole. Page 1 has scenes 0
    // to 4 and is the last page, so of the second button's six entries scene 9, page 2, page -1
    // and the one without a page are dropped, leaving (1, 4) and (1, 0).
    ASSERT_TRUE(ReadProjectSections(file,
                                    "<OBFadingButs OBNumber=\"2\">"
                                    "<OBFadingBut OBFBPos=\"1\"><OBFBScenesIn><OBFBSceneIn OBFBScPage=\"1\" "
                                    "OBFBScScene=\"0\"/></OBFBScenesIn></OBFadingBut>"
                                    "<OBFadingBut OBName=\"B\"><OBFBScenesOut>"
                                    "<OBFBSceneOut OBFBScPage=\"1\" OBFBScScene=\"9\"/>"
                                    "<OBFBSceneOut OBFBScPage=\"1\" OBFBScScene=\"4\"/>"
                                    "<OBFBSceneOut OBFBScPage=\"2\" OBFBScScene=\"0\"/>"
                                    "<OBFBSceneOut OBFBScPage=\"-1\" OBFBScScene=\"0\"/>"
                                    "<OBFBSceneOut OBFBScScene=\"1\"/>"
                                    "<OBFBSceneOut OBFBScPage=\"1\" OBFBScScene=\"0\"/>"
                                    "</OBFBScenesOut></OBFadingBut></OBFadingButs>"));
    show.ReadFadingButtons(file);
    ASSERT_EQ(show.fadingButtons.size(), 1);
    const CFadingButton* b = show.fadingButtons[0];
    EXPECT_EQ(b->name, "B");
    // File order is kept, with scene 4 before scene 0, and page 1 is listed twice because each
    // scene has its own page entry.
    EXPECT_EQ(b->outScenes, (QList<CScene*>{show.pages[1]->scenes[4], show.pages[1]->scenes[0]}));
    EXPECT_EQ(b->outPages, (QList<CPage*>{show.pages[1], show.pages[1]}));
}

TEST(ShowFileFading, AProjectKeepsItsFadingButtonsAndTimeLines)
{
    // The directory is removed with its contents when this object is destroyed, so it has to live
    // until the project has been opened again.
    QTemporaryDir dir;
    CScopedIniFile settings;
    CTestShow t;
    CShow& show = t.show;
    AddScenePages(show, {2, 3});
    auto* cross = new CFadingButton("Cross");
    cross->inPages = {show.pages[2]};
    cross->inScenes = {show.pages[2]->scenes[2]};
    show.fadingButtons.append(cross);
    CTimeLineData line;
    line.blocks.append(CTimeBlockData());
    line.blocks[0].page = show.pages[1];
    line.blocks[0].scene = show.pages[1]->scenes[1];
    // A new show already has one tab, so it is renamed rather than added. The line is appended
    // only once its block is filled, because the tab stores a copy.
    show.timeShow.tabs[0].name = "Act 1";
    show.timeShow.tabs[0].lines.append(line);
    QString message;
    ASSERT_TRUE(show.Save(dir.filePath("show.xk3"), message)) << message.toStdString();

    CTestShow o;
    CShow& other = o.show;
    ASSERT_TRUE(other.Open(dir.filePath("show.xk3"), message)) << message.toStdString();
    // Page 0 and the two added pages come from the file, and the scene pointers below must lead
    // into them, not into the first show.
    ASSERT_EQ(other.pages.size(), 3);
    ASSERT_EQ(other.fadingButtons.size(), 1);
    EXPECT_EQ(other.fadingButtons[0]->name, "Cross");
    EXPECT_EQ(other.fadingButtons[0]->inScenes, QList<CScene*>{other.pages[2]->scenes[2]});
    ASSERT_EQ(other.timeShow.tabs.size(), 1);
    EXPECT_EQ(other.timeShow.tabs[0].name, "Act 1");
    ASSERT_EQ(other.timeShow.tabs[0].lines.size(), 1);
    EXPECT_EQ(other.timeShow.tabs[0].lines[0].blocks[0].page, other.pages[1]);
    EXPECT_EQ(other.timeShow.tabs[0].lines[0].blocks[0].scene, other.pages[1]->scenes[1]);
}
