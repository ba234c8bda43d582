/*
 * Loads skins through CSkinManager and compares the lists it fills with fixed tables of counts,
 * sizes, colours and style texts, then with pictures read another way. Setting m_iSkin and calling
 * one loader tests that loader alone, while LoadSkin runs the whole load. The later tests begin
 * decoding with the static StartLoading before a manager exists, load the skin, and compare pixel
 * by pixel with a reference read file by file. The last test drives the decoding job directly.
 * QPixmapCache is shared by all of them, so it is cleared wherever a picture has to come from its
 * file.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QTemporaryDir>

#include "fixtures/FixturePainter.h"
#include "fixtures/OBTypes.h"
#include "frame/OBOem.h"
#include "frame/OBResources.h"
#include "widgets/ColorWheel.h"
#include "widgets/SkinDecodeJob.h"
#include "widgets/SkinManager.h"
#include "support/ProfileKit.h"

namespace {

// One expected result of LoadSkin. The number given and the folder read are separate because they
// differ for numbers without pictures of their own; icons24 is a count, fixtureCell the side of a
// square cell in pixels, and the two wheels are margins.
struct SkinRow {
    int skin;       // as given
    int folder;     // the skin whose pictures it loads
    int icons24;
    int fixtureCell;
    int wheel, smallWheel;
};

// Numbers 0 and 7 stand for values outside 1 to 4 and expect folder 1 with its counts and margins.
// Folder 2 alone has 120 small icons and wider wheel margins, and folder 3 alone has fixture cells
// of 48 instead of 200.
const SkinRow skinRows[] = {
    {1, 1, 70, 200, 5, 3}, {2, 2, 120, 200, 8, 5}, {3, 3, 70, 48, 5, 3},
    {4, 4, 70, 200, 5, 3}, {0, 1, 70, 200, 5, 3}, {7, 1, 70, 200, 5, 3},
};

// Checks a list whose cells share one size. `what` names the list in a failure, since the call
// sits inside a loop over skins.
void ExpectCells(const QList<QPixmap>& list, int count, QSize size, const char* what)
{
    // A fatal failure here leaves only this helper: the calling test goes on to its next list, so
    // one run reports every list with a wrong count.
    ASSERT_EQ(list.size(), count) << what;
    for (int i = 0; i < list.size(); i++) {
        EXPECT_FALSE(list[i].isNull()) << what << " " << i;
        EXPECT_EQ(list[i].size(), size) << what << " " << i;
    }
}

class SkinManagerTest : public ::testing::Test
{
protected:
    // Runs before each test body, because the tests open pictures by ":/" resource paths.
    void SetUp() override { InitOBResources(); }
};

} // namespace

TEST_F(SkinManagerTest, ConstructorHoldsSkinOneDefaultsAndEmptyLists)
{
    // No LoadSkin here: the paths already point to skin 1, but the margins are still 0, where
    // loading skin 1 makes them 5 and 3. Code that uses a manager before loading finds empty lists
    // and must not index them.
    CSkinManager skin;
    EXPECT_EQ(skin.m_iSkin, 1);
    EXPECT_EQ(skin.m_strSkinPath, ":/Dravik/Images/Skin1/");
    EXPECT_EQ(skin.m_strChannelsPath, ":/Dravik/Images/Skin1/Channels/");
    EXPECT_EQ(skin.m_iWheelMargin, 0);
    EXPECT_EQ(skin.m_iSmallWheelMargin, 0);
    EXPECT_EQ(skin.m_iSplitterWidth, 4);
    EXPECT_TRUE(skin.m_listIcons16.isEmpty());
    EXPECT_TRUE(skin.m_listColors.isEmpty());
    EXPECT_TRUE(skin.m_listStyles.isEmpty());
}

TEST_F(SkinManagerTest, EverySkinFillsEveryListWithPicturesOfTheTableSizes)
{
    for (const SkinRow& r : skinRows) {
        SCOPED_TRACE(r.skin);
        CSkinManager skin;
        skin.LoadSkin(r.skin);
        // The number is kept as given even when the pictures come from another folder: after
        // LoadSkin(7), m_iSkin is 7 and the path ends in Skin1.
        EXPECT_EQ(skin.m_iSkin, r.skin);
        const QString folder = QString(":/Dravik/Images/Skin%1/").arg(r.folder);
        EXPECT_EQ(skin.m_strSkinPath, folder);
        EXPECT_EQ(skin.m_strChannelsPath, folder + "Channels/");
        EXPECT_EQ(skin.m_iWheelMargin, r.wheel);
        EXPECT_EQ(skin.m_iSmallWheelMargin, r.smallWheel);

        ExpectCells(skin.FixturePictures(), 48, QSize(r.fixtureCell, r.fixtureCell), "fixtures");
        ExpectCells(skin.m_listIcons16, 160, QSize(16, 16), "16");
        ExpectCells(skin.m_listIcons24, r.icons24, QSize(24, 24), "24");
        ExpectCells(skin.m_listIcons32, 160, QSize(32, 32), "32");
        ExpectCells(skin.m_listIcons48, 20, QSize(48, 48), "48");
        ExpectCells(skin.m_listIcons49, 30, QSize(49, 49), "49");
        ExpectCells(skin.m_listIcons52, 5, QSize(52, 52), "52");
        ExpectCells(skin.m_listIcons64x32, 3, QSize(64, 32), "64x32");
        ExpectCells(skin.m_listIcons64, 10, QSize(64, 64), "64");
        ExpectCells(skin.m_listIcons96, 4, QSize(96, 96), "96");
        ExpectCells(skin.m_listOptions, 7, QSize(64, 48), "options");
        ExpectCells(skin.m_listDirections, 14, QSize(100, 100), "directions");
        // These three lists mix sizes, so ExpectCells does not fit them. Their counts are asserted
        // first because the tables below index up to slider 47, button 12 and picture 29, which
        // would run past a shorter list.
        ASSERT_EQ(skin.m_listSliders.size(), 48);
        ASSERT_EQ(skin.m_listButtons.size(), 13);
        ASSERT_EQ(skin.m_listPictures.size(), 30);
        for (const QList<QPixmap>* list : {&skin.m_listSliders, &skin.m_listButtons, &skin.m_listPictures})
            for (const QPixmap& pm : *list)
                EXPECT_FALSE(pm.isNull());
        EXPECT_EQ(skin.m_listColors.size(), 64);
        EXPECT_EQ(skin.m_listStyles.size(), 12);

        // Pieces whose place or size differ between skin 2's slider sheet and the others.
        const bool two = r.folder == 2;
        // A sample of positions, with the size in the other skins first and in skin 2 second.
        // Piece 9 is 34 x 20 in skins 1, 3 and 4 but 34 x 46 in skin 2, while piece 0 is 34 x 38
        // in all of them.
        const struct { int piece; QSize other, skin2; } pieces[] = {
            {0, {34, 38}, {34, 38}}, {9, {34, 20}, {34, 46}}, {17, {20, 10}, {20, 10}},
            {18, {40, 16}, {40, 16}}, {21, {40, 38}, {40, 46}}, {25, {22, 24}, {38, 24}},
            {34, {30, 60}, {48, 60}}, {38, {60, 30}, {60, 48}}, {43, {21, 22}, {21, 22}},
            {47, {16, 20}, {16, 20}}};
        for (const auto& p : pieces)
            EXPECT_EQ(skin.m_listSliders[p.piece].size(), two ? p.skin2 : p.other) << "slider " << p.piece;
        const struct { int face; QSize size; } faces[] = {
            {0, {140, 60}}, {5, {140, 60}}, {6, {200, 60}}, {9, {200, 60}}, {10, {80, 40}}, {11, {80, 40}},
            {12, {26, 26}}};
        for (const auto& f : faces)
            EXPECT_EQ(skin.m_listButtons[f.face].size(), f.size) << "face " << f.face;
        // One size for each position, the same for every skin. Entries 20 and 21, 160 and 100
        // pixels square, are the colour wheels whose diameters the wheel test below relies on.
        const QSize pictureSizes[30] = {
            {180, 125}, {40, 12}, {40, 40}, {40, 40}, {40, 40}, {20, 115}, {17, 17}, {17, 17}, {32, 24},
            {22, 22}, {220, 22}, {210, 16}, {120, 4}, {30, 50}, {30, 24}, {30, 26}, {200, 200}, {17, 2},
            {2, 17}, {48, 48}, {160, 160}, {100, 100}, {88, 32}, {30, 32}, {30, 32}, {24, 24}, {30, 30},
            {30, 30}, {10, 10}, {46, 32}};
        for (int i = 0; i < 30; i++)
            EXPECT_EQ(skin.m_listPictures[i].size(), pictureSizes[i]) << "picture " << i;
    }
}

TEST_F(SkinManagerTest, ColoursAndStylesFollowTheSkinSets)
{
    // Each row sets only the skin number and calls LoadColors, so the colours must follow from
    // m_iSkin without any path or picture. The rows for 7 and 0 cover numbers that have no set of
    // their own.
    const struct { int skin, index; QColor color; } colors[] = {
        {1, 0, {255, 255, 255}}, {1, 8, {50, 50, 50}}, {1, 15, {230, 120, 70}}, {1, 63, {200, 200, 200}},
        {2, 3, {35, 35, 35}}, {2, 15, {65, 90, 235}}, {2, 60, {200, 115, 200}}, {3, 8, {255, 0, 0}},
        {3, 13, {200, 0, 0}}, {3, 61, {255, 20, 60}}, {7, 10, {40, 90, 220}}, {0, 57, {190, 180, 220}}};
    for (const auto& c : colors) {
        CSkinManager skin;
        skin.m_iSkin = c.skin;
        skin.LoadColors();
        ASSERT_EQ(skin.m_listColors.size(), 64);
        EXPECT_EQ(skin.m_listColors[c.index], c.color) << c.skin << " " << c.index;
        EXPECT_EQ(skin.m_listColors[c.index].alpha(), 255);
    }

    // Skins 2 and 4 share their colours and part of their styles, so a change to one set can reach
    // the other.
    CSkinManager two, four;
    two.m_iSkin = 2;
    four.m_iSkin = 4;
    two.LoadColors();
    four.LoadColors();
    two.LoadStyles();
    four.LoadStyles();
    EXPECT_EQ(two.m_listColors, four.m_listColors);
    // Comparing the inequality with `differ` checks both directions: styles 0, 3, 4 and 5 must
    // differ between the two skins, and the other eight must be equal.
    for (int i = 0; i < 12; i++) {
        const bool differ = i == 0 || i == 3 || i == 4 || i == 5;
        EXPECT_EQ(two.m_listStyles[i] != four.m_listStyles[i], differ) << i;
    }

    const struct { int skin, index; const char* text; } styles[] = {
        {1, 0, "QLabel { color: rgb(80, 80, 80); }"},
        {3, 0, "QLabel { color: rgb(80, 80, 80); }"},
        {4, 0, "QLabel { color: rgb(140, 140, 140); }"},
        {2, 3, "QToolBar { border: 1px solid rgb(20, 20, 20); background: rgb(70, 70, 70) }"},
        {3, 4, "QToolBar { border: 1px solid red; background: rgb(255, 100, 100) }"},
        {1, 7, "QHeaderView::section { color: red; background: rgb(255, 100, 100) }"},
        {4, 7, "QHeaderView::section { color: red; background: rgb(255, 100, 100) }"},
        {3, 8, "QSplitter { background: rgb(50, 50, 50) }"},
        {1, 10, "QLineEdit { background: white }"},
        {0, 11, "QListWidget { background: rgb(150, 150, 150) }"},
        {4, 2, "QDialog { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(70, 70, 70), stop:1 "
               "rgb(35, 35, 35) ) }"}};
    // The whole text is compared, so a change of spacing inside a style sheet fails here as well
    // as a change of colour.
    for (const auto& s : styles) {
        CSkinManager skin;
        skin.m_iSkin = s.skin;
        skin.LoadStyles();
        ASSERT_EQ(skin.m_listStyles.size(), 12);
        EXPECT_EQ(skin.m_listStyles[s.index], QString(s.text)) << s.skin << " " << s.index;
    }
}

TEST_F(SkinManagerTest, LoadCutsRowByRowAndDropsPartialCells)
{
    // Three columns and two rows of 10 x 8 cells, plus a partial column and row.
    QImage image(35, 20, QImage::Format_RGB32);
    // Black marks the leftover strips, 5 pixels on the right and 4 at the bottom. No cell is
    // painted black, so a cut that strays into a strip shows in the colours.
    image.fill(Qt::black);
    QPainter p(&image);
    for (int k = 0; k < 6; k++)
        p.fillRect((k % 3) * 10, (k / 3) * 8, 10, 8, QColor(40 * k, 255 - 40 * k, 7 * k));
    // The painter must let go of the image before it is saved.
    p.end();
    QTemporaryDir dir;
    const QString file = dir.path() + "/sheet.png";
    ASSERT_TRUE(image.save(file));

    CSkinManager skin;
    QList<QPixmap> list;
    list.append(QPixmap());  // loaders append: what was there stays first
    skin.Load(file, list, 10, 8);
    // One null pixmap from before plus the six whole cells: 35 / 10 gives 3 columns and 20 / 8
    // gives 2 rows. Cell 4, for example, is column 1 of row 1, cut at (10, 8) with colour (160,
    // 95, 28).
    ASSERT_EQ(list.size(), 7);
    for (int k = 0; k < 6; k++) {
        const QImage cell = list[k + 1].toImage();
        EXPECT_EQ(cell.size(), QSize(10, 8));
        // Opposite corners are read because a cut shifted by a single pixel would take at least
        // one of them from a neighbouring cell or a black strip. PNG keeps the colours exact, so
        // no tolerance is needed.
        EXPECT_EQ(QColor(cell.pixel(0, 0)), QColor(40 * k, 255 - 40 * k, 7 * k)) << k;
        EXPECT_EQ(QColor(cell.pixel(9, 7)), QColor(40 * k, 255 - 40 * k, 7 * k)) << k;
    }

    // A sheet short of its table gets null cells up to the table's count.
    QList<QPixmap> padded;
    // Nine are asked of a sheet that holds six, so index 5 is the last real cell and 6 to 8 are
    // null. Load, which takes no count, never pads.
    skin.LoadSheet(file, padded, 10, 8, 9);
    ASSERT_EQ(padded.size(), 9);
    EXPECT_FALSE(padded[5].isNull());
    EXPECT_TRUE(padded[6].isNull());
    QList<QPixmap> missing;
    // For an absent file Load leaves the list empty, so the 160 null cells found after the next
    // call all come from LoadSheet.
    skin.Load(dir.path() + "/none.png", missing, 10, 8);
    EXPECT_TRUE(missing.isEmpty());
    skin.LoadSheet(dir.path() + "/none.png", missing, 16, 16, 160);
    ASSERT_EQ(missing.size(), 160);
    EXPECT_TRUE(missing[159].isNull());
}

TEST_F(SkinManagerTest, MissingSliderAndButtonSheetsKeepThePositions)
{
    // Pictures are looked up by position, so an unreadable sheet still has to give the full 48 and
    // 13 entries, as null pixmaps.
    CSkinManager skin;
    skin.LoadSliders("/nonexistent/Sliders.png");
    skin.LoadButtons("/nonexistent/Buttons.png");
    EXPECT_EQ(skin.m_listSliders.size(), 48);
    EXPECT_EQ(skin.m_listButtons.size(), 13);
    EXPECT_TRUE(skin.m_listSliders[47].isNull());
}

TEST_F(SkinManagerTest, ColourWheelPicturesFollowTheSharedMapping)
{
    // Skins 1 and 2 have different margins, 5 and 3 against 8 and 5, so a wheel drawn with a fixed
    // margin would fail for one of them.
    for (int skinNumber : {1, 2}) {
        CSkinManager skin;
        skin.LoadSkin(skinNumber);
        const struct { int picture, diameter, margin; } wheels[] = {
            {20, 160, skin.m_iWheelMargin}, {21, 100, skin.m_iSmallWheelMargin}};
        for (const auto& w : wheels) {
            const QImage image = skin.m_listPictures[w.picture].toImage();
            // The points lie right of centre, near the left edge, near the bottom and at the upper
            // left. The third follows the margin: for diameter 160 and margin 5 it is y = 151,
            // whose pixel centre is 71.5 below the middle, 3.5 inside the rim at 75.
            for (const QPoint pt : {QPoint(w.diameter / 2 + 20, w.diameter / 2 - 7), QPoint(10, w.diameter / 2),
                                    QPoint(w.diameter / 2, w.diameter - 4 - w.margin), QPoint(w.diameter / 3, 20)}) {
                // Half a pixel is added because the mapping takes a continuous position and a
                // pixel's colour belongs to its centre. The tolerance of 2 for each channel leaves
                // room for rounding in the drawn picture.
                const QColor expected = ColorWheelColorAt(QPointF(pt) + QPointF(0.5, 0.5), w.diameter, w.margin);
                const QColor got(image.pixel(pt));
                EXPECT_NEAR(got.red(), expected.red(), 2) << skinNumber << " " << pt.x() << "," << pt.y();
                EXPECT_NEAR(got.green(), expected.green(), 2) << skinNumber << " " << pt.x() << "," << pt.y();
                EXPECT_NEAR(got.blue(), expected.blue(), 2) << skinNumber << " " << pt.x() << "," << pt.y();
            }
            // The corner lies outside the circle and must be transparent, or the wheel would show
            // a square background.
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        }
    }
    // Full saturation lies on the radius less the margin, and the mapping reads back.
    const QColor rim = ColorWheelColorAt(QPointF(80 + 75, 80), 160, 5);
    // The point is 75 right of the centre, which is the radius 80 less the margin 5, so it has
    // full saturation at hue 0.
    EXPECT_EQ(rim, QColor(255, 0, 0));
    const QColor sample = QColor::fromHsv(200, 128, 255);
    // From colour to point and back: hue and saturation are whole numbers in the result, hence the
    // tolerance of 1.
    const QPointF at = ColorWheelPointOf(sample, 160, 5);
    const QColor back = ColorWheelColorAt(at, 160, 5);
    EXPECT_NEAR(back.hsvHue(), 200, 1);
    EXPECT_NEAR(back.hsvSaturation(), 128, 1);
    // White has no saturation and no defined hue, so it must land exactly on the centre whatever
    // the angle would be.
    EXPECT_EQ(ColorWheelPointOf(Qt::white, 160, 5), QPointF(80, 80));
}

TEST_F(SkinManagerTest, LoadingInstallsTheSkinInTheFixturePainter)
{
    SetSoftwareType(SOFT_DRAVIK);
    {
        // The inner block bounds the manager's life: two colours are read while it exists, and the
        // check after the block runs once its destructor has finished.
        CSkinManager skin;
        skin.LoadSkin(3);
        EXPECT_EQ(CFixturePainter::GetSkinColor(CFixturePainter::SKIN_OUTLINE), QColor(60, 0, 0));
        EXPECT_EQ(CFixturePainter::GetSkinColor(CFixturePainter::SKIN_SELECTED), QColor(255, 0, 0));
    }
    // Gone with its manager: the painter's neutral fallback, never a dangling list.
    EXPECT_EQ(CFixturePainter::GetSkinColor(CFixturePainter::SKIN_OUTLINE), QColor(Qt::black));
}

TEST_F(SkinManagerTest, EverySkinHasEveryChannelIconAndPresetSign)
{
    QStringList extras = {"Micro", "XY", "RGB", "RGBW", "CMY", "HSV", "CW", "CCW", "Rotary", "Index", "Shake"};
    for (int n : {1, 2, 3, 4}) {
        const QString folder = QString(":/Dravik/Images/Skin%1/Channels/").arg(n);
        for (int t = 0; t < NB_CHANNEL_TYPES; t++) {
            // A pixmap that fails to load has size 0 x 0, so the size check also catches an absent
            // icon. The loop covers every value below NB_CHANNEL_TYPES, so a new channel type
            // needs its icon in all four skins.
            const QPixmap icon(GetChannelIconPath(static_cast<obChannelType>(t), folder));
            EXPECT_EQ(icon.size(), QSize(24, 24)) << n << " " << t;
        }
        for (const QString& name : extras)
            EXPECT_FALSE(QPixmap(folder + name + ".png").isNull()) << n << " " << name.toStdString();
    }
}

namespace {

// A manager filled by the loaders one file at a time, as a caller outside LoadSkin meets
// them: each reads its own file.
void LoadFileByFile(CSkinManager& skin, int nSkin, int folder)
{
    // The number and path come first because LoadPictures takes no argument and can learn the skin
    // only from the manager. The table below holds references to the manager's own lists, so
    // LoadSheet fills them in place.
    skin.m_iSkin = nSkin;
    skin.m_strSkinPath = QString(":/Dravik/Images/Skin%1/").arg(folder);
    const struct { const char* file; QList<QPixmap>& list; int w, h, count; } sheets[] = {
        {"Icons_16x16.png", skin.m_listIcons16, 16, 16, 160}, {"Icons_24x24.png", skin.m_listIcons24, 24, 24, 70},
        {"Icons_32x32.png", skin.m_listIcons32, 32, 32, 160}, {"Icons_48x48.png", skin.m_listIcons48, 48, 48, 20},
        {"Icons_49x49.png", skin.m_listIcons49, 49, 49, 30}, {"Icons_52x52.png", skin.m_listIcons52, 52, 52, 5},
        {"Icons_64x32.png", skin.m_listIcons64x32, 64, 32, 3}, {"Icons_64x64.png", skin.m_listIcons64, 64, 64, 10},
        {"Icons_96x96.png", skin.m_listIcons96, 96, 96, 4}, {"Options.png", skin.m_listOptions, 64, 48, 7},
        {"Directions.png", skin.m_listDirections, 100, 100, 14}};
    for (const auto& sheet : sheets)
        skin.LoadSheet(skin.m_strSkinPath + sheet.file, sheet.list, sheet.w, sheet.h, sheet.count);
    skin.LoadSliders(skin.m_strSkinPath + "Sliders.png");
    skin.LoadButtons(skin.m_strSkinPath + "Buttons.png");
    skin.LoadPictures();
}

// Pointers to members let one table pick the same list from both managers. Image comparison covers
// size, format and pixels. The 24-pixel icons are left out of the table because their counts can
// differ.
void ExpectSamePictures(const CSkinManager& a, const CSkinManager& b)
{
    const struct { QList<QPixmap> CSkinManager::*list; const char* what; } lists[] = {
        {&CSkinManager::m_listIcons16, "16"}, {&CSkinManager::m_listIcons32, "32"},
        {&CSkinManager::m_listIcons48, "48"}, {&CSkinManager::m_listIcons49, "49"},
        {&CSkinManager::m_listIcons52, "52"}, {&CSkinManager::m_listIcons64x32, "64x32"},
        {&CSkinManager::m_listIcons64, "64"}, {&CSkinManager::m_listIcons96, "96"},
        {&CSkinManager::m_listOptions, "options"}, {&CSkinManager::m_listDirections, "directions"},
        {&CSkinManager::m_listSliders, "sliders"}, {&CSkinManager::m_listButtons, "buttons"},
        {&CSkinManager::m_listPictures, "pictures"}};
    for (const auto& l : lists) {
        const QList<QPixmap>& one = a.*l.list;
        const QList<QPixmap>& other = b.*l.list;
        ASSERT_EQ(one.size(), other.size()) << l.what;
        for (int i = 0; i < one.size(); i++)
            EXPECT_EQ(one[i].toImage(), other[i].toImage()) << l.what << " " << i;
    }
    // Skin 2 has more 24-pixel icons than the file-by-file load cuts: the first 70 agree.
    for (int i = 0; i < 70; i++)
        EXPECT_EQ(a.m_listIcons24[i].toImage(), b.m_listIcons24[i].toImage()) << "24 " << i;
}

} // namespace

// The skin's files are decoded together on several threads, possibly begun before the
// window's making: whether begun for this skin, for another or not at all, and whether the
// pixmap cache has them already, the lists hold what reading each file gives.
TEST_F(SkinManagerTest, DecodingTogetherGivesWhatReadingEachFileGives)
{
    for (int skinNumber : {1, 2, 3}) {
        SCOPED_TRACE(skinNumber);
        CSkinManager reference;
        LoadFileByFile(reference, skinNumber, skinNumber);
        // `begun` is the skin passed to StartLoading, 0 for no call; skinNumber % 3 + 1 turns 1,
        // 2, 3 into 2, 3, 1, so it is always another skin. The cached row must stay after the
        // others, since it relies on what earlier loads left in the cache.
        const struct { const char* how; int begun; bool cached; } starts[] = {
            {"begun for it", skinNumber, false}, {"begun for another skin", skinNumber % 3 + 1, false},
            {"not begun", 0, false}, {"from the cache", skinNumber, true}};
        for (const auto& start : starts) {
            SCOPED_TRACE(start.how);
            // The reference keeps its own pixmaps, so clearing the cache does not touch what the
            // lists are compared with.
            if (!start.cached)
                QPixmapCache::clear();
            if (start.begun)
                CSkinManager::StartLoading(start.begun);
            CSkinManager skin;
            skin.LoadSkin(skinNumber);
            ExpectSamePictures(skin, reference);
        }
    }
}

// Orbena's sheets are cut into pieces of its own with the decoding: every piece is what
// cutting the file's picture gives, in both of its skins.
TEST_F(SkinManagerTest, OrbenaPiecesCutWithTheDecodingAreTheFilesPieces)
{
    // Has to be in force before StartLoading, because the pieces cut during decoding depend on the
    // program type.
    ScopedSoftwareType orbena(SOFT_ORBENA);
    for (int skinNumber : {1, 2}) {
        SCOPED_TRACE(skinNumber);
        QPixmapCache::clear();
        CSkinManager::StartLoading(skinNumber);
        CSkinManager skin;
        skin.LoadSkin(skinNumber);
        CSkinManager reference;
        reference.m_iSkin = skinNumber;
        reference.LoadButtons(skin.m_strSkinPath + "Buttons.png");
        reference.LoadSliders(skin.m_strSkinPath + "Sliders.png");
        // A count of 0 asks for no padding, so the reference holds exactly the cells the sheet
        // has. Its size then bounds the comparison at the end, and the check that it is not empty
        // keeps that loop from passing without comparing anything.
        reference.LoadSheet(skin.m_strSkinPath + "Icons_32x32.png", reference.m_listIcons32, 32, 32, 0);
        const struct { QList<QPixmap> CSkinManager::*list; const char* what; } lists[] = {
            {&CSkinManager::m_listButtons, "buttons"}, {&CSkinManager::m_listSliders, "sliders"}};
        for (const auto& l : lists) {
            ASSERT_EQ((skin.*l.list).size(), (reference.*l.list).size()) << l.what;
            for (int i = 0; i < (skin.*l.list).size(); i++)
                EXPECT_EQ((skin.*l.list)[i].toImage(), (reference.*l.list)[i].toImage()) << l.what << " " << i;
        }
        ASSERT_FALSE(reference.m_listIcons32.isEmpty());
        for (int i = 0; i < reference.m_listIcons32.size(); i++)
            EXPECT_EQ(skin.m_listIcons32[i].toImage(), reference.m_listIcons32[i].toImage()) << "32 " << i;
    }
}

// The start's splash picture is decoded with the skin's files: what the splash shows is what
// reading the file gives.
TEST_F(SkinManagerTest, SplashPictureDecodedWithTheSkinIsTheFilesPicture)
{
    // The splash path is a global, so it is saved here and set before StartLoading, which has to
    // know the path to decode the picture along with the skin.
    const QString old = _OEM_SPLASHCREEN_;
    _OEM_SPLASHCREEN_ = QStringLiteral(":/Dravik/Resources/Splash.png");
    QPixmapCache::clear();
    CSkinManager::StartLoading(1);
    CSkinManager skin;
    skin.LoadSkin(1);
    const QImage decoded = CSkinManager::Picture(_OEM_SPLASHCREEN_).toImage();
    // Without this second clearing, QPixmap could return the cached picture from the decoding, and
    // the test would compare it with itself.
    QPixmapCache::clear();
    const QImage read = QPixmap(_OEM_SPLASHCREEN_).toImage();
    // Restored ahead of the assertion, which returns from the test on failure and would leave the
    // changed path to later tests. The assertion itself is needed because two null images compare
    // equal.
    _OEM_SPLASHCREEN_ = old;
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(decoded, read);
}

// The decoding job's own conversion and cut, on files of every kind the picture reader
// gives (palette with and without translucent entries, 32-bit opaque and translucent,
// grey, 16-bit, one bit per pixel) and on pieces partly or wholly outside the sheet: each
// sheet is what QPixmap(file) gives and each piece what QPixmap::copy cuts of it, format
// and pixels.
TEST_F(SkinManagerTest, DecodeJobGivesWhatReadingAndCopyingGiveForEveryKindOfPicture)
{
    // Neither side is a multiple of the 16-pixel cell: the grid gives 2 x 2 whole cells, with 8
    // columns and 3 rows left over.
    const int w = 40, h = 35;
    auto paint = [&](QImage image) {
        // Alpha is 255 except where x + y is a multiple of 3; there it runs from 90 to 129, so
        // translucent and opaque pixels mix in every row. Formats without alpha ignore it.
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++)
                image.setPixel(x, y, qRgba(x * 6, y * 7, (x * y) & 0xFF, (x + y) % 3 ? 255 : 90 + x));
        return image;
    };
    QVector<QRgb> translucentPalette, opaquePalette;
    for (int i = 0; i < 20; i++) {
        // Entry 7 alone is translucent, so a palette counts as translucent because of a single
        // colour.
        translucentPalette.append(qRgba(i * 12, 255 - i * 12, i * 5, i == 7 ? 128 : 255));
        opaquePalette.append(qRgb(i * 12, 255 - i * 12, i * 5));
    }
    auto indexed = [&](const QVector<QRgb>& palette) {
        QImage image(w, h, QImage::Format_Indexed8);
        image.setColorTable(palette);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++)
                image.setPixel(x, y, uint((x + 3 * y) % palette.size()));
        return image;
    };
    // A format with an alpha channel whose pixels are all opaque: a decision made from the format
    // alone would differ here from one made from the pixels.
    QImage opaque(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            opaque.setPixel(x, y, qRgba(x * 6, y * 7, 40, 255));
    QImage mono(w, h, QImage::Format_Mono);
    // A new QImage holds undefined memory, so it is cleared before single bits are set.
    mono.fill(0);
    for (int y = 0; y < h; y++)
        for (int x = y % 2; x < w; x += 3)
            mono.setPixel(x, y, 1);
    const struct { const char* name; QImage image; } kinds[] = {
        {"palette-translucent", indexed(translucentPalette)},
        {"palette-opaque", indexed(opaquePalette)},
        {"argb-opaque", opaque},
        {"argb-translucent", paint(QImage(w, h, QImage::Format_ARGB32))},
        {"rgb", paint(QImage(w, h, QImage::Format_RGB32))},
        {"grey", paint(QImage(w, h, QImage::Format_RGB32)).convertToFormat(QImage::Format_Grayscale8)},
        {"grey16", paint(QImage(w, h, QImage::Format_RGB32)).convertToFormat(QImage::Format_Grayscale16)},
        {"rgba64", paint(QImage(w, h, QImage::Format_ARGB32)).convertToFormat(QImage::Format_RGBA64)},
        {"mono", mono},
    };
    // QPixmap::copy clips to the picture and takes an empty rectangle as the whole of it. So (30,
    // 20, 20, 20) gives 10 x 15, (-4, -4, 10, 10) gives 6 x 6, and both QRect() and the one of
    // width 0 give all 40 x 35.
    const QVector<QRect> rects = {QRect(0, 0, 16, 16), QRect(30, 20, 20, 20), QRect(100, 100, 5, 5),
                                  QRect(), QRect(-4, -4, 10, 10), QRect(5, 5, 0, 3), QRect(0, 0, w, h)};
    const QSize cell(16, 16);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList files;
    QHash<QString, CSkinCut> cuts;
    // Each picture is saved twice because cuts are keyed by file name, and one file can have only
    // one kind of cut.
    for (const auto& kind : kinds) {
        const QString grid = dir.path() + "/" + kind.name + "-grid.png";
        const QString pieces = dir.path() + "/" + kind.name + "-pieces.png";
        ASSERT_TRUE(kind.image.save(grid)) << kind.name;
        ASSERT_TRUE(kind.image.save(pieces)) << kind.name;
        files << grid << pieces;
        cuts.insert(grid, {cell, {}});
        // A default QSize is invalid, which marks a cut by rectangles instead of by cells; the
        // check below tells the two apart in the same way.
        cuts.insert(pieces, {QSize(), rects});
    }
    const QString missing = dir.path() + "/missing.png";
    files << missing;
    cuts.insert(missing, {cell, {}});

    QPixmapCache::clear();
    // Results are matched to files by index, so Finish must return one sheet for each file in the
    // order given, the absent one included.
    std::vector<CDecodedSheet> sheets = CSkinDecodeJob(files, cuts).Finish();
    ASSERT_EQ(sheets.size(), size_t(files.size()));
    // At most 18 can be counted, nine kinds in two files each. Sheets the job did not cut are
    // still compared whole, but skip the comparison of pieces.
    int cutWithTheDecoding = 0;
    for (int i = 0; i < files.size(); i++) {
        const QString& file = files.at(i);
        SCOPED_TRACE(file.toStdString());
        // Cleared for each file so that the pixmap is read from disk and not taken from what the
        // job may have cached.
        QPixmapCache::clear();
        const QPixmap read(file);
        EXPECT_EQ(sheets[size_t(i)].sheet.isNull(), read.isNull());
        EXPECT_EQ(sheets[size_t(i)].sheet.toImage(), read.toImage());
        if (!sheets[size_t(i)].cut)
            continue;
        ++cutWithTheDecoding;
        const QList<QPixmap>& pieces = sheets[size_t(i)].pieces;
        QList<QPixmap> copied;
        const CSkinCut& cut = cuts[file];
        if (cut.cell.isValid()) {
            // Whole-number division drops the partial column and row, leaving four cells in row
            // order, the order in which the job must deliver its pieces.
            for (int row = 0; row < read.height() / cell.height(); row++)
                for (int column = 0; column < read.width() / cell.width(); column++)
                    copied.append(read.copy(column * cell.width(), row * cell.height(), cell.width(), cell.height()));
        } else {
            for (const QRect& rect : rects)
                copied.append(read.copy(rect));
        }
        ASSERT_EQ(pieces.size(), copied.size());
        for (int p = 0; p < pieces.size(); p++) {
            EXPECT_EQ(pieces[p].size(), copied[p].size()) << "piece " << p;
            EXPECT_EQ(pieces[p].toImage(), copied[p].toImage()) << "piece " << p;
        }
    }
    EXPECT_FALSE(sheets.back().cut) << "a missing file is not cut";
    // Where the screen's opaque pixmaps are RGB32 the job converts and cuts ahead: the test
    // then checks its own conversion and cut, not only the fallback to QPixmap.
    if (QPixmap(1, 1).toImage().format() == QImage::Format_RGB32)
        EXPECT_GE(cutWithTheDecoding, 10);
}
