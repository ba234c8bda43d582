/*
 * Fills a scene list widget with records and settings, drives it with clicks, and checks the
 * buttons, signals and pixels that result. Records and the fixture's settings object go in
 * together through Update, which rebuilds the buttons; the tests then read them back through
 * Items(). Menus and dialogs are answered by hooks, so a hook has to be installed before the click
 * that opens its menu or box. The hooks live outside the fixture and stay set until they are
 * replaced or TearDown clears them.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QColorDialog>
#include <QInputDialog>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "IniFile.h"
#include "SceneList.h"
#include "SceneListWnd.h"
#include "TasmoResources.h"
#include "TasmoTestKit.h"
#include "widgets/OBBoxHook.h"

using tasmo::CIniFile;
using tasmo::CSceneList;
using tasmo::Scene;
using tasmo::SceneParam;

namespace {

// Fields of Scene not set here keep their own defaults. An area of -1 stands for a record without
// an area: its number text is the bare id.
Scene Record(int id, int area, bool state = false, const char* name = "")
{
    Scene s;
    s.name = name;
    s.id = id;
    s.area = area;
    s.state = state;
    return s;
}

struct ListFixture : ::testing::Test {
    void SetUp() override { tasmo::InitTasmoResources(); }
    // Some hooks capture a test's local variables by reference, so they must be gone before the
    // next test runs; otherwise a later menu or box would call into a dead stack frame.
    void TearDown() override
    {
        tasmo::SetSceneMenuHook(nullptr);
        SetOBBoxHook(nullptr);
    }
    // A list `width` pixels wide, shown, filled from the records.
    void Fill(CSceneList& list, const QList<Scene>& records, int width = 400)
    {
        // The size is set before the records go in, because the rects the tests expect hold for a
        // given width.
        list.resize(width, 300);
        list.show();
        list.Update(records, ini);
    }
    // Reads the rect at the moment of the call, so `i` must be a valid index after the latest
    // Update.
    QPoint Centre(CSceneList& list, int i) { return list.Items()[i].rect.center(); }
    // Right-clicks button `i` and picks the menu entry `pick` chooses (or none).
    void RightClick(CSceneList& list, int i, std::function<QAction*(QMenu&)> pick)
    {
        // `pick` is captured by value because the hook stays installed after this function
        // returns. It runs while the menu is open, so a test can change the list in it before
        // choosing. The hook both triggers the action and returns it; null means the menu closed
        // without a choice.
        tasmo::SetSceneMenuHook([pick](QMenu& menu, const QPoint&) {
            QAction* action = pick(menu);
            if (action)
                action->trigger();
            return action;
        });
        QTest::mouseClick(&list, Qt::RightButton, Qt::NoModifier, Centre(list, i));
    }
    CIniFile ini;
};

// The menu's picture sets are its five sub-menus, in order.
QAction* SetEntry(QMenu& menu, int set, int index)
{
    // `set` counts from 1 and `index` from 0: SetEntry(menu, 3, 15) is the sixteenth action of the
    // third sub-menu. Plain entries are skipped because they have no menu. An index past the end
    // gives null, but `set` must be between 1 and the number of sub-menus.
    QList<QMenu*> subs;
    for (QAction* a : menu.actions())
        if (a->menu())
            subs << a->menu();
    return subs[set - 1]->actions().value(index);
}

// The text must match exactly. If nothing matches, the null result makes RightClick pick nothing,
// and the test fails on its later checks.
QAction* Named(QMenu& menu, const QString& text)
{
    for (QAction* a : menu.actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

} // namespace

TEST_F(ListFixture, LaysTheButtonsOutTwoPerRow)
{
    // The constructor flag selects scenes (true) or programs (false).
    CSceneList list(true);
    Fill(list, {});
    EXPECT_EQ(list.minimumHeight(), 0);
    Fill(list, {Record(1, 0), Record(2, 0), Record(3, 0)});
    ASSERT_EQ(list.Items().size(), 3);
    // At 400 pixels the two columns are 199 wide, the second starting where the first ends, and
    // rows are 53 apart, so the third button wraps to x 0, y 53.
    EXPECT_EQ(list.Items()[0].rect, QRect(0, 0, 199, 53));
    EXPECT_EQ(list.Items()[1].rect, QRect(199, 0, 199, 53));
    EXPECT_EQ(list.Items()[2].rect, QRect(0, 53, 199, 53));
    // Three buttons need two rows: 2 * 53 - 1 = 105.
    EXPECT_EQ(list.minimumHeight(), 105);
}

TEST_F(ListFixture, RebuildsUnderTheDisplaySwitches)
{
    // Only id 5 has a stored record, so button 6 shows that the switches leave a scene without one
    // on the server's name.
    ini.Scenes << SceneParam{5, "Mine", ":/Tasmo/Images/Icons/Music/Jazz.png", QColor(250, 0, 0)};
    for (int mask = 0; mask < 8; ++mask) {
        // Bit 0 switches stored names, bit 1 pictures and bit 2 colours. Mask 5, binary 101,
        // therefore expects "Mine" and the red colour but the default picture.
        for (int i = 0; i < 3; ++i)
            ini.SceneParams[i] = mask & (1 << i);
        // A new list for each mask keeps anything from the previous round out of the result.
        CSceneList list(true);
        Fill(list, {Record(5, 0, false, "Server"), Record(6, 0, false, "Other")});
        const tasmo::SceneItem& item = list.Items()[0];
        EXPECT_EQ(item.sName, mask & 1 ? "Mine" : "Server") << mask;
        EXPECT_EQ(item.sIcon, mask & 2 ? ":/Tasmo/Images/Icons/Music/Jazz.png" : ":/Tasmo/Images/SceneIcon.png") << mask;
        EXPECT_EQ(item.color, mask & 4 ? QColor(250, 0, 0) : QColor(120, 120, 120)) << mask;
        EXPECT_EQ(list.Items()[1].sName, "Other");
        EXPECT_FALSE(item.pixmap.isNull());
    }
    // The last mask, 7, left all three switches on. A program with id 5 would show the Jazz
    // picture here if it looked among the scene records.
    CSceneList programs(false);
    Fill(programs, {Record(5, -1)});
    EXPECT_EQ(programs.Items()[0].sIcon, ":/Tasmo/Images/ProgramIcon.png") << "programs use their own records";
}

TEST_F(ListFixture, ARenameShowsUntilTheNextRebuildWhenNamesAreOff)
{
    ini.SceneParams[0] = false;
    CSceneList list(true);
    QSignalSpy renamed(&list, &CSceneList::nameChanged);
    Fill(list, {Record(3, 0, false, "Server")});
    // The prompt has to open with the name currently shown, here the server's, since stored names
    // are off.
    SetOBBoxHook([](QDialog* box, const COBBoxInfo& info) {
        EXPECT_EQ(info.title, "Rename");
        auto* prompt = qobject_cast<QInputDialog*>(box);
        EXPECT_EQ(prompt->textValue(), "Server");
        // Semicolon, bar and line break are removed from the typed name, so "a;b|c\n" becomes
        // "abc" both on the button and in the signal.
        prompt->setTextValue("a;b|c\n");
        prompt->accept();
    });
    RightClick(list, 0, [](QMenu& m) { return Named(m, "Rename"); });
    EXPECT_EQ(list.Items()[0].sName, "abc");
    ASSERT_EQ(renamed.size(), 1);
    EXPECT_EQ(renamed[0][1].toString(), "abc");
    // The name is now stored for id 3, yet the following Update must still show the server's name
    // because switch 0 is off.
    ini.SaveSceneParams(3, "abc", QString(), QColor());
    list.Update(QList<Scene>{Record(3, 0, false, "Server")}, ini);
    EXPECT_EQ(list.Items()[0].sName, "Server");

    // Only forbidden characters are typed, so nothing is left after the removal. The rename is
    // dropped and the signal count stays at 1.
    SetOBBoxHook([](QDialog* box, const COBBoxInfo&) {
        qobject_cast<QInputDialog*>(box)->setTextValue(";|");
        box->accept();
    });
    RightClick(list, 0, [](QMenu& m) { return Named(m, "Rename"); });
    EXPECT_EQ(list.Items()[0].sName, "Server") << "an empty name changes nothing";
    EXPECT_EQ(renamed.size(), 1);
}

TEST_F(ListFixture, ClicksSwitchButtonsByArea)
{
    CSceneList list(true);
    QSignalSpy switched(&list, &CSceneList::stateChanged);
    QSignalSpy pressed(&list, &CSceneList::mousePressed);
    // Buttons 0, 1 and 3 share area 2 and button 2 is alone in area 1. Clicking button 1 must turn
    // off 0 and 3 and leave 2 lit.
    Fill(list, {Record(1, 2, true), Record(2, 2), Record(3, 1, true), Record(4, 2, true)});
    QTest::mouseClick(&list, Qt::LeftButton, Qt::NoModifier, Centre(list, 1));
    EXPECT_FALSE(list.Items()[0].bState);
    EXPECT_TRUE(list.Items()[1].bState);
    EXPECT_TRUE(list.Items()[2].bState) << "another area";
    EXPECT_FALSE(list.Items()[3].bState);
    // Two other buttons went off as well, but only the clicked one is reported.
    ASSERT_EQ(switched.size(), 1);
    EXPECT_EQ(switched[0], QList<QVariant>({2, 2, true}));

    QTest::mouseClick(&list, Qt::LeftButton, Qt::NoModifier, Centre(list, 2));
    EXPECT_FALSE(list.Items()[2].bState);
    EXPECT_TRUE(list.Items()[1].bState) << "switching off changes no other";

    // Four buttons fill two rows, down to y 106, so this click lands on empty space. It counts as
    // a mouse press but switches nothing.
    QTest::mouseClick(&list, Qt::LeftButton, Qt::NoModifier, QPoint(10, 200));
    EXPECT_EQ(switched.size(), 2);
    EXPECT_EQ(pressed.size(), 3);

    // The menu closes without a choice, yet the list still remembers which button it was opened
    // on.
    tasmo::SetSceneMenuHook([](QMenu&, const QPoint&) { return nullptr; });
    QTest::mouseClick(&list, Qt::RightButton, Qt::NoModifier, Centre(list, 1));
    EXPECT_TRUE(list.Items()[1].bState) << "a right-click only opens the menu";
    EXPECT_EQ(list.MenuItem(), 1);

    // Both programs carry area -1, and the second click leaves the first lit: programs do not
    // switch each other off by area.
    CSceneList programs(false);
    Fill(programs, {Record(1, -1), Record(2, -1)});
    QTest::mouseClick(&programs, Qt::LeftButton, Qt::NoModifier, Centre(programs, 0));
    QTest::mouseClick(&programs, Qt::LeftButton, Qt::NoModifier, Centre(programs, 1));
    EXPECT_TRUE(programs.Items()[0].bState && programs.Items()[1].bState);
}

TEST_F(ListFixture, SingleUpdatesFindTheButtonById)
{
    CSceneList list(true);
    Fill(list, {Record(1, 0, true), Record(2, 0)});
    // The second argument asks for the other buttons to be turned off. Id 9 is not in the list, so
    // nothing may change, not even button 0.
    list.Update(Record(9, 0, true), true);
    EXPECT_TRUE(list.Items()[0].bState);
    EXPECT_FALSE(list.Items()[1].bState);
    list.Update(Record(2, 0, true), false);
    EXPECT_TRUE(list.Items()[1].bState);
    EXPECT_TRUE(list.Items()[0].bState) << "without refresh the others stay";
    list.Update(Record(2, 0, true), true);
    EXPECT_FALSE(list.Items()[0].bState);
    list.ResetState();
    EXPECT_FALSE(list.Items()[1].bState);
}

TEST_F(ListFixture, DrawsNumbersAndPicturesWhereTheyBelong)
{
    // No switch is set in this test, so it relies on new settings showing stored pictures.
    ini.Scenes << SceneParam{7, "", ":/Tasmo/Images/Icons/Music/Rock.png", QColor()};
    CSceneList list(true);
    Fill(list, {Record(7, -1), Record(8, 0)});
    const QImage image = list.grab().toImage();
    const QRect r0 = list.Items()[0].rect, r1 = list.Items()[1].rect;
    // The 90 x 90 picture at 40 x 40 from (x1 + 10, y1 + 6): its frame colour at the corners.
    const QColor tile(44, 48, 58);
    // The scaled picture covers x 10 to 49 and y 6 to 45 within the button. The first two points
    // lie just inside opposite corners and the third, at 52 and 48, just outside, which pins down
    // both place and scale.
    EXPECT_EQ(image.pixelColor(r0.left() + 12, r0.top() + 8), tile);
    EXPECT_EQ(image.pixelColor(r0.left() + 46, r0.top() + 42), tile);
    EXPECT_NE(image.pixelColor(r0.left() + 52, r0.top() + 48), tile);
    // The 40 x 28 default picture unscaled from (x1 + 10, y1 + 12): a point of its lamp.
    const QImage sceneIcon = QImage(":/Tasmo/Images/SceneIcon.png").convertToFormat(QImage::Format_ARGB32);
    // The source picture is checked first, so that a failure further down points at the drawing
    // and not at the resource.
    ASSERT_EQ(sceneIcon.size(), QSize(40, 28));
    EXPECT_EQ(sceneIcon.pixelColor(13, 8), QColor(210, 210, 210));
    EXPECT_EQ(image.pixelColor(r1.left() + 10 + 13, r1.top() + 12 + 8), QColor(210, 210, 210));

    // Without an area the text is the id alone. With one, the area is shown counting from 1, so
    // area 0 and id 8 give "#1.8".
    EXPECT_EQ(CSceneList::NumberText(list.Items()[0]), "#7");
    EXPECT_EQ(CSceneList::NumberText(list.Items()[1]), "#1.8");
    SaveTasmoShot(list, "scene-list-numbers");
}

TEST_F(ListFixture, TheMenuGivesPicturesToTheRememberedButton)
{
    CSceneList list(true);
    QSignalSpy icons(&list, &CSceneList::iconChanged);
    Fill(list, {Record(1, 0), Record(2, 0)});
    RightClick(list, 1, [](QMenu& m) { return SetEntry(m, 3, 15); });
    EXPECT_EQ(list.Items()[1].sIcon, ":/Tasmo/Images/Icons/Interieur/Salon.png");
    ASSERT_EQ(icons.size(), 1);
    EXPECT_EQ(icons[0], QList<QVariant>({2, ":/Tasmo/Images/Icons/Interieur/Salon.png"}));

    // An index beyond its table does nothing.
    RightClick(list, 0, [](QMenu& m) {
        QAction* a = SetEntry(m, 1, 0);
        // The entry itself is valid; only the index it carries is replaced, so the bounds check on
        // that index is what gets tested.
        a->setData(6);
        return a;
    });
    EXPECT_EQ(icons.size(), 1);

    // The list is rebuilt while the menu is open: the choice follows the id.
    RightClick(list, 1, [&](QMenu& m) {
        // The menu was opened on id 2 at position 1. The rebuild moves that id to position 0 and
        // puts id 5 at 1, so a remembered position would change the wrong button.
        list.Update(QList<Scene>{Record(2, 0), Record(5, 0)}, ini);
        return SetEntry(m, 4, 2);
    });
    EXPECT_EQ(list.Items()[0].sIcon, ":/Tasmo/Images/Icons/Music/Disco.png");
    EXPECT_EQ(icons.last()[0].toInt(), 2);
    RightClick(list, 1, [&](QMenu& m) {
        // This time the menu belongs to id 5, which the rebuild removes.
        list.Update(QList<Scene>{Record(2, 0)}, ini);
        return SetEntry(m, 5, 0);
    });
    EXPECT_EQ(icons.size(), 2) << "the button is gone: nothing changes";

    SetOBBoxHook([](QDialog* box, const COBBoxInfo&) {
        qobject_cast<QColorDialog*>(box)->setCurrentColor(QColor(1, 2, 3));
        box->accept();
    });
    QSignalSpy colours(&list, &CSceneList::colorChanged);
    RightClick(list, 0, [](QMenu& m) { return Named(m, "Color"); });
    EXPECT_EQ(list.Items()[0].color, QColor(1, 2, 3));
    EXPECT_EQ(colours.size(), 1);
}

TEST_F(ListFixture, LooksLikeAScenesPage)
{
    ini.Scenes << SceneParam{3, "Salon", ":/Tasmo/Images/Icons/Interieur/Salon.png", QColor(255, 200, 0)};
    tasmo::CSceneListWnd page(true);
    page.resize(684, 479);
    page.show();
    // Id 3 arrives as "Bar" but has a stored name, picture and colour. Only the image size is
    // asserted; the look is left to the saved shot.
    page.List()->Update(QList<Scene>{Record(1, 0, true, "Opening"), Record(2, 0, false, "Walk-in"),
                                     Record(3, 1, false, "Bar"), Record(4, 1, true, "Dance floor"),
                                     Record(5, -1, false, "D\u00e9cor")}, ini);
    const QImage shot = SaveTasmoShot(page, "scenes-page");
    EXPECT_EQ(shot.size(), QSize(684, 479));
}
