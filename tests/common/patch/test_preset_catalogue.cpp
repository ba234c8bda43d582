/*
 * Tests the preset lists and the tabs that hold them: what an item carries when dragged, how
 * colours travel from picker to item, how icon sizes step, and how folders and fixed tables become
 * items. Real widgets are driven with simulated presses, and a list's dragRunner catches its drag,
 * so the payload can be decoded and compared without a system drag loop. The gobo and laser tabs
 * share folder caches that outlive a single tab, so the fixture clears them before and after each
 * test. Paths are relative to the current directory, so a test that needs its own files switches
 * directory before it builds a tab.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QDrag>
#include <QFile>
#include <QMimeData>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

#include "frame/OBTranslate.h"
#include "patch/ColorPicker.h"
#include "patch/ColorTab.h"
#include "patch/GoboTab.h"
#include "patch/HalfColorAutoCtrl.h"
#include "patch/HalfColorAutoList.h"
#include "patch/LaserTab.h"
#include "patch/MultiColorCtrl.h"
#include "patch/MultiColorList.h"
#include "patch/MultiColorSelect.h"
#include "patch/OtherTab.h"
#include "patch/PresetColors.h"
#include "patch/PresetDragData.h"
#include "patch/PresetsList.h"
#include "patch/PresetsListWnd.h"
#include "support/windows/PaintKit.h"
#include "support/windows/EverySkinKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/SkinKit.h"

namespace {

// What a list's drag carried.
struct SSeenDrag {
    // Size and hot spot are copied out while the runner has the QDrag, so the checks need not
    // touch the drag object afterwards.
    QSize pictureSize;
    QPoint hotSpot;
    SPresetDragData data;
    // Stays false when the runner is not called or the payload does not decode, so it is checked
    // before anything in data is trusted.
    bool decoded = false;
};

// Makes startDrag callable from outside. The using declaration changes access only and adds no
// state or behaviour of its own.
template <class List>
class CDragging : public List
{
public:
    using List::List;
    using List::startDrag;
};

// Drags the list's current item and returns what the drag held. The caller must set the current
// row first, since that is the item the list packs.
template <class List>
SSeenDrag DragOf(List& list)
{
    SSeenDrag seen;
    list.dragRunner = [&seen](QDrag* drag) {
        seen.pictureSize = drag->pixmap().size();
        seen.hotSpot = drag->hotSpot();
        seen.decoded = DecodePresetDrag(drag->mimeData()->data(kPresetMimeFormat), seen.data);
        // Reports a finished move, so the caller also sees what the list does to itself after a
        // successful drag.
        return Qt::MoveAction;
    };
    static_cast<CDragging<List>&>(list).startDrag(Qt::MoveAction);
    return seen;
}

QPixmap Filled(int size, const QColor& c)
{
    QPixmap p(size, size);
    p.fill(c);
    return p;
}

// Saving a pixmap does not create directories, so the parent path is made first. The format is
// given outright, which makes the content PNG whatever the case of the file's ending.
void WritePng(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    Filled(8, Qt::red).save(path, "PNG");
}

// Item rectangles are in viewport coordinates and the view receives its mouse events there, so the
// press goes to the viewport and not to the list itself.
void Press(QListWidget* list, int row)
{
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Reads the stored name role rather than the item's visible text, in row order.
QStringList Names(const QListWidget* list)
{
    QStringList names;
    for (int i = 0; i < list->count(); i++)
        names << list->item(i)->data(CPresetsList::ROLE_NAME).toString();
    return names;
}

// Gives every test the same skin and language and puts back the process-wide state that the tests
// change.
class PresetCatalogue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSkin(1);
        COBTranslate::SetLanguage(0);
        oldDir = QDir::currentPath();
        // Channel editors of other tests may have filled the run's folder caches.
        CGoboTab::ForgetFolders();
        CLaserTab::ForgetFolders();
    }
    void TearDown() override
    {
        // A test's temporary directory is already deleted here, since its locals die before
        // TearDown runs. Going back keeps later tests from running in a directory that is gone.
        QDir::setCurrent(oldDir);
        // The caches are emptied again, or the next tab in the run would show items read from this
        // test's folders.
        CGoboTab::ForgetFolders();
        CLaserTab::ForgetFolders();
    }
    QString oldDir;
};

} // namespace

// The drag picture is limited to 48 pixels while the payload keeps the full picture. The 96 pixel
// item drags as 48 x 48 with its hot spot at 24, 24, yet decodes as 96 x 96.
TEST_F(PresetCatalogue, DragPictureIsHeldAt48)
{
    CDragging<CPresetsList> list(48);
    QIcon icon;
    list.AddPreset(PRESET_GOBO, icon, Filled(96, Qt::blue), "Big", "System/Gobos/Big.png");
    list.AddPreset(PRESET_GOBO, icon, Filled(48, Qt::green), "Fit", "System/Gobos/Fit.png");
    for (int row : {0, 1}) {
        list.setCurrentRow(row);
        const SSeenDrag seen = DragOf(list);
        EXPECT_EQ(seen.pictureSize, QSize(48, 48));
        EXPECT_EQ(seen.hotSpot, QPoint(24, 24));
        ASSERT_TRUE(seen.decoded);
        EXPECT_EQ(seen.data.type, int(PRESET_GOBO));
        EXPECT_EQ(seen.data.name, row ? "Fit" : "Big");
        EXPECT_EQ(seen.data.picture.size(), QSize(row ? 48 : 96, row ? 48 : 96));
        // Both items remain although the drag reported a move, because presets are copied out of
        // the list. The selection is dropped once the drag ends.
        EXPECT_EQ(list.count(), 2);
        EXPECT_TRUE(list.selectedItems().isEmpty());
    }
}

TEST_F(PresetCatalogue, MultiColorItemCarriesItsColours)
{
    CMultiColorCtrl ctrl;
    ctrl.resize(120, 200);
    ctrl.show();
    ctrl.Count()->setCurrentIndex(1);  // "3"
    const QColor chosen[3] = {QColor(10, 20, 30), QColor(200, 100, 0), QColor(0, 90, 250)};
    for (int i = 0; i < 3; i++) {
        // The press chooses the square that SetCurrentColor writes to. Without it all three
        // colours would go to the same square.
        QTest::mousePress(ctrl.Select(), Qt::LeftButton, {}, ctrl.Select()->Square(i).center());
        ctrl.List()->SetCurrentColor(chosen[i]);
    }
    ctrl.List()->setCurrentRow(0);
    const SSeenDrag seen = DragOf(*static_cast<CMultiColorList*>(ctrl.List()));
    ASSERT_TRUE(seen.decoded);
    EXPECT_EQ(seen.data.type, int(PRESET_HALF_COLOR));
    EXPECT_EQ(seen.data.name, "Half color");
    // The item is drawn from its colours and has no file, so the path is empty and the effect
    // holds the number of colours.
    EXPECT_EQ(seen.data.path, "");
    EXPECT_EQ(seen.data.effect, 3);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(QColor::fromRgba(seen.data.colors[i]), chosen[i]) << i;
    // With three colours the fourth is not shown, but it still travels in the payload with its
    // untouched starting value.
    EXPECT_EQ(QColor::fromRgba(seen.data.colors[3]), QColor(Qt::yellow));
    EXPECT_EQ(seen.pictureSize, QSize(48, 48));
    EXPECT_EQ(seen.hotSpot, QPoint(24, 24));
    // The item's picture shows the three colours.
    const QImage picture = seen.data.picture.toImage();
    // Three stripes share 48 pixels, 16 each, so x = 8, 24 and 40 are the middles of the stripes.
    EXPECT_EQ(picture.pixelColor(8, 24), chosen[0]);
    EXPECT_EQ(picture.pixelColor(24, 24), chosen[1]);
    EXPECT_EQ(picture.pixelColor(40, 24), chosen[2]);
}

TEST_F(PresetCatalogue, ColourSquaresFollowTheCount)
{
    CMultiColorCtrl ctrl;
    ctrl.show();
    CMultiColorSelect* select = ctrl.Select();
    ctrl.Count()->setCurrentIndex(2);  // "4"
    QTest::mousePress(select, Qt::LeftButton, {}, select->Square(3).center());
    EXPECT_EQ(select->Selected(), 3);
    ctrl.Count()->setCurrentIndex(0);  // "2"
    // Square 3 was selected and no longer exists with two colours, so the selection falls back to
    // square 0 instead of pointing past the end.
    EXPECT_EQ(select->Selected(), 0);
    EXPECT_EQ(ctrl.List()->NbColors(), 2);
    QTest::mousePress(select, Qt::LeftButton, {}, select->Square(1).center());
    // Square 2 is not in use with two colours, so this press changes nothing and square 1 stays
    // selected.
    QTest::mousePress(select, Qt::LeftButton, {}, select->Square(2).center());
    EXPECT_EQ(select->Selected(), 1);
}

TEST_F(PresetCatalogue, ZoomSteps)
{
    struct Case {
        bool large;
        QList<bool> ins;  // zoom in (true) or out, one after the other from 48
        int size;
    };
    // A list that is not large cannot grow past 48, while a large one goes from 48 to 96 and ends
    // at 128. Further clicks at an end are ignored: three steps out stop at 24. Two steps out and
    // one in give 32, so the way back uses the same sizes.
    const Case cases[] = {
        {false, {true}, 48},
        {true, {true}, 96},
        {true, {true, true, true}, 128},
        {false, {false, false, false}, 24},
        {true, {false, false, true}, 32},
    };
    for (const Case& c : cases) {
        CPresetsListWnd wnd("Title", c.large);
        for (bool in : c.ins)
            QTest::mouseClick(in ? wnd.ZoomInButton() : wnd.ZoomOutButton(), Qt::LeftButton);
        EXPECT_EQ(wnd.IconSize(), c.size);
        EXPECT_EQ(wnd.List()->iconSize(), QSize(c.size, c.size));
    }
}

TEST_F(PresetCatalogue, LoadPresetsReadsAFolderOnce)
{
    QTemporaryDir temp;
    const QString folder = temp.path() + "/System/Gobos/Test";
    for (const char* f : {"b.png", "A.png", "c.PNG"})
        WritePng(folder + "/" + f);
    // Asserted, because a link that could not be made would let the check for skipped links pass
    // without testing anything.
    ASSERT_TRUE(QFile::link(folder + "/A.png", folder + "/d.png"));
    CPresetListsTab::SFolderCache cache;
    {
        CPresetsListWnd wnd("Gobos", true);
        wnd.LoadPresets(PRESET_GOBO, folder, cache.files, cache.pathFiles, cache.icons, cache.pixmaps);
        // Of four entries two remain. They are sorted without regard to case, an ending in
        // capitals does not match, and a symbolic link is left out.
        EXPECT_EQ(Names(wnd.List()), QStringList({"A", "b"}));
        // The stored path starts at System, so it does not depend on the directory in front of it.
        EXPECT_EQ(wnd.List()->item(0)->data(CPresetsList::ROLE_PATH).toString(), "System/Gobos/Test/A.png");
        EXPECT_FALSE(wnd.List()->item(0)->data(CPresetsList::ROLE_PICTURE).value<QPixmap>().isNull());
    }
    // With the folder gone, the second window can get its items only from the cache.
    QDir(folder).removeRecursively();
    CPresetsListWnd again("Gobos", true);
    again.LoadPresets(PRESET_GOBO, folder, cache.files, cache.pathFiles, cache.icons, cache.pixmaps);
    EXPECT_EQ(Names(again.List()), QStringList({"A", "b"}));

    // An empty folder leaves the cache empty and is read again.
    CPresetListsTab::SFolderCache empty;
    QDir().mkpath(folder);
    CPresetsListWnd first("Gobos", true);
    first.LoadPresets(PRESET_GOBO, folder, empty.files, empty.pathFiles, empty.icons, empty.pixmaps);
    EXPECT_EQ(first.List()->count(), 0);
    WritePng(folder + "/New.png");
    CPresetsListWnd second("Gobos", true);
    second.LoadPresets(PRESET_GOBO, folder, empty.files, empty.pathFiles, empty.icons, empty.pixmaps);
    EXPECT_EQ(Names(second.List()), QStringList({"New"}));
}

TEST_F(PresetCatalogue, GoboFilesBecomeGoboItems)
{
    QTemporaryDir temp;
    WritePng(temp.path() + "/System/Gobos/Glass/Fire.png");
    // Must come before the tab is built, since the tab reads its folders relative to the current
    // directory. Only Glass exists here; the tab still has all five sub tabs.
    QDir::setCurrent(temp.path());
    CGoboTab tab;
    ASSERT_EQ(tab.SubTabCount(), 5);
    CPresetsList* glass = tab.SubTab(4)->List();
    ASSERT_EQ(glass->count(), 1);
    const SPresetDragData data = CPresetsList::ItemData(glass->item(0));
    EXPECT_EQ(data.name, "Fire");
    EXPECT_EQ(data.type, int(PRESET_GOBO));
    EXPECT_EQ(data.path, "System/Gobos/Glass/Fire.png");
    EXPECT_EQ(data.effect, 0);
    EXPECT_EQ(tab.Tabs()->tabText(4), "Glass");
    // CurrentList follows the open sub tab and needs no selection: nothing has been pressed yet.
    EXPECT_EQ(tab.CurrentList(), tab.SubTab(0)->List());

    // The second editor of the run shows the cached items.
    QFile::remove(temp.path() + "/System/Gobos/Glass/Fire.png");
    CGoboTab second;
    EXPECT_EQ(Names(second.SubTab(4)->List()), QStringList({"Fire"}));
}

// The tab has two lists, and a press in one clears the selection of the other. CurrentList is the
// multi-colour list only while that one is selected; otherwise it is null and picker colours go
// nowhere.
TEST_F(PresetCatalogue, ColorsTabCurrentList)
{
    CColorTab tab;
    tab.resize(416, 560);
    tab.show();
    // Lets the shown tab finish its layout, so the item rectangles used for the presses are valid.
    QCoreApplication::processEvents();
    QList<bool> emitted;
    QObject::connect(&tab, &CPresetTab::selChanged, [&emitted](bool s) { emitted << s; });
    CMultiColorList* multi = tab.MultiColor()->List();
    EXPECT_EQ(tab.CurrentList(), nullptr);

    // The automatic item current: the picker changes nothing.
    Press(tab.HalfColorAuto()->List(), 0);
    EXPECT_EQ(tab.CurrentList(), nullptr);
    tab.Picker()->SetColorValue(1, 2, 3, false);
    EXPECT_EQ(multi->Color(0), QColor(Qt::red));

    Press(multi, 0);
    EXPECT_EQ(tab.CurrentList(), multi);
    EXPECT_TRUE(tab.HalfColorAuto()->List()->selectedItems().isEmpty());
    tab.Picker()->SetColorValue(250, 128, 0, false);
    EXPECT_EQ(multi->Color(0), QColor(250, 128, 0));
    // One picker change has to reach three places: the list's colour, the matching square and the
    // picture drawn for the item.
    EXPECT_EQ(tab.MultiColor()->Select()->Color(0), QColor(250, 128, 0));
    EXPECT_EQ(multi->item(0)->data(CPresetsList::ROLE_PICTURE).value<QPixmap>().toImage().pixelColor(10, 24),
              QColor(250, 128, 0));

    Press(tab.HalfColorAuto()->List(), 0);
    EXPECT_EQ(tab.CurrentList(), nullptr);
    EXPECT_TRUE(multi->selectedItems().isEmpty());
    // One signal per press, with true also for the automatic item, where CurrentList is null.
    // Clearing the other list and changing the picker add no signals.
    EXPECT_EQ(emitted, QList<bool>({true, true, true}));

    const SPresetDragData autoItem = CPresetsList::ItemData(tab.HalfColorAuto()->List()->item(0));
    EXPECT_EQ(autoItem.type, int(PRESET_HALF_COLOR));
    EXPECT_EQ(autoItem.effect, int(CHalfColorAutoList::EFFECT_AUTO));
    EXPECT_EQ(QColor::fromRgba(autoItem.colors[3]), QColor(Qt::white));
}

TEST_F(PresetCatalogue, FixedTablesInOrder)
{
    COtherTab other;
    struct Case {
        int subTab;
        int count;
        QString first, third, last;
    };
    // Order and count are part of the check, since these lists come from fixed tables. In the
    // colour list, row 13 is the last temperature and the numbered undefined colours fill rows 14
    // to 33, which makes 20 of them and 34 rows in all.
    const Case cases[] = {
        {0, 33, "Shutter open", "Blackout Off", "Double Frost pulse"},
        {1, 33, "Shutter open", "Clockwise Color wheel Rotation", "Rotation Off"},
        {2, 13, "Shutter open", "Prism 2F", "Prism 5FL"},
        {3, 34, "Shutter open", "Temp. Color 1000K", "Undef Color #20"},
        {4, 53, "Shutter open", "Pan", "Undef"},
    };
    ASSERT_EQ(other.SubTabCount(), 5);
    for (const Case& c : cases) {
        const QStringList names = Names(other.SubTab(c.subTab)->List());
        ASSERT_EQ(names.size(), c.count) << c.subTab;
        EXPECT_EQ(names.at(0), c.first);
        EXPECT_EQ(names.at(2), c.third);
        EXPECT_EQ(names.last(), c.last);
    }
    const QStringList colors = Names(other.SubTab(3)->List());
    EXPECT_EQ(colors.at(13), "Temp. Color 12000K");
    EXPECT_EQ(colors.at(14), "Undef Color #1");
    EXPECT_EQ(CPresetsList::ItemData(other.SubTab(3)->List()->item(13)).path, "System/Presets/Colors/12000K.png");
    const SPresetDragData prism = CPresetsList::ItemData(other.SubTab(2)->List()->item(12));
    EXPECT_EQ(prism.type, int(PRESET_PRISM));
    // The effect is not the row number: row 12 carries effect 11.
    EXPECT_EQ(prism.effect, 11);
    EXPECT_EQ(other.Tabs()->tabText(3), GetOBWord(113));

    CLaserTab laser;
    const QStringList beam = Names(laser.SubTab(0)->List());
    ASSERT_EQ(beam.size(), 26);
    EXPECT_EQ(beam.at(15), "DMX Mode");
    EXPECT_EQ(beam.at(16), "Group #1");
    // Groups start at row 16 with #1, so row 25 is group 10, and the picture's file name uses the
    // same number.
    EXPECT_EQ(CPresetsList::ItemData(laser.SubTab(0)->List()->item(25)).path, "System/Presets/Group/Group10.png");
}

TEST_F(PresetCatalogue, EveryFixedItemHasItsPictureBesideTheProgram)
{
    // The build copies resources/System beside the program.
    const QString program = QCoreApplication::applicationDirPath() + "/../dravik";
    // Stops here when the resources were not copied; otherwise each item would be listed as
    // missing.
    ASSERT_TRUE(QDir(program + "/System/Presets").exists());
    QDir::setCurrent(program);
    COtherTab other;
    CLaserTab laser;
    CGoboTab gobos;
    QStringList missing;
    // The casts give both pointers their shared base type, which the braced list needs to have a
    // single element type.
    for (CPresetListsTab* tab : {static_cast<CPresetListsTab*>(&other), static_cast<CPresetListsTab*>(&laser)})
        for (int s = 0; s < tab->SubTabCount(); s++)
            for (int i = 0; i < tab->SubTab(s)->List()->count(); i++)
                if (tab->SubTab(s)->List()->item(i)->data(CPresetsList::ROLE_PICTURE).value<QPixmap>().isNull())
                    missing << Names(tab->SubTab(s)->List()).at(i);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
    // Folder contents are not fixed in code, so these tabs only need at least one item each.
    for (int s = 0; s < 5; s++)
        EXPECT_GT(gobos.SubTab(s)->List()->count(), 0) << s;
    EXPECT_GT(laser.SubTab(1)->List()->count(), 0);
}

TEST_F(PresetCatalogue, DrawPresetColorsPieces)
{
    const QColor colors[4] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    const QColor frame(1, 2, 3);
    struct Case {
        int count;
        QList<QPair<QPoint, int>> pixels;  // a point and the colour it shows
    };
    // For three colours the stripes change between x = 15 and 16 and between 31 and 32. Four
    // colours meet between 23 and 24 in both directions, and two colours split there from left to
    // right. Points start at 1 and stop at 46 because the frame covers 0 and 47.
    const Case cases[] = {
        {3, {{{1, 20}, 0}, {{15, 20}, 0}, {{16, 20}, 1}, {{31, 20}, 1}, {{32, 20}, 2}, {{46, 20}, 2}}},
        {4, {{{10, 10}, 0}, {{30, 10}, 1}, {{10, 30}, 2}, {{30, 30}, 3}, {{23, 23}, 0}, {{24, 24}, 3}}},
        {2, {{{23, 5}, 0}, {{24, 5}, 1}}},
    };
    for (const Case& c : cases) {
        QImage image(48, 48, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        DrawPresetColors(&painter, QRect(0, 0, 48, 48), frame, c.count, colors);
        // Drawing must be finished before the image's pixels are read.
        painter.end();
        for (const auto& px : c.pixels)
            EXPECT_EQ(image.pixelColor(px.first), colors[px.second]) << c.count << " " << px.first.x();
        for (const QPoint& edge : {QPoint(0, 0), QPoint(47, 47), QPoint(0, 30), QPoint(30, 47)})
            EXPECT_EQ(image.pixelColor(edge), frame) << c.count;
    }
}

TEST_F(PresetCatalogue, LookAtTheFourTabs)
{
    QDir::setCurrent(QCoreApplication::applicationDirPath() + "/../dravik");
    // Every skin of both programs: Orbena shows the shared catalogue with its own sheets.
    ForEverySkin([&](const QString&) {
        QTabWidget tabs;
        // Kept in a variable because its inner tab is switched later. The tab widget takes
        // ownership when the page is added.
        auto* other = new COtherTab;
        tabs.setFixedWidth(416);
        tabs.resize(416, 600);
        tabs.addTab(new CColorTab, GetOBWord(113));
        tabs.addTab(new CGoboTab, GetOBWord(236));
        tabs.addTab(new CLaserTab, GetOBWord(307));
        tabs.addTab(other, GetOBWord(232));
        tabs.show();
        CPlaceholderScan scan;
        const char* names[] = {"catalogue-colors", "catalogue-gobos", "catalogue-laser", "catalogue-other"};
        for (int i = 0; i < 4; i++) {
            tabs.setCurrentIndex(i);
            // Lets the new page be laid out and painted before it is scanned.
            QCoreApplication::processEvents();
            scan.Widget(&tabs, names[i]);
        }
        // The outer widget still shows its last page, so switching the inner tab brings up the
        // rotation list for one more scan.
        other->Tabs()->setCurrentIndex(1);
        QCoreApplication::processEvents();
        scan.Widget(&tabs, "catalogue-other-rotation");
        EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join("\n").toStdString();
    });
}
