// Orbena's two skins as its build of the skin manager loads them: folders by the branding's
// number, the wheel metric, the one style sheet, every sheet cut whole, the positions
// Orbena's windows name drawn (never a placeholder), and the live board's faces handed to
// the engine. OB_PICTURES_DIR=folder keeps a contact sheet of every sheet and a fixture
// drawn in both skins.

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>

#include "fixtures/FixturePainter.h"
#include "frame/OBResources.h"
#include "frame/ShowSkin.h"
#include "fixtures/Fixture.h"
#include "support/FixtureKit.h"
#include "support/ProfileKit.h"
#include "support/windows/PlaceholderScan.h"
#include "widgets/SkinManager.h"

namespace {

// The kind is a member, so it is in force before SetUp and until the test body has ended;
// InitOBResources comes before a test opens a path under ":/Orbena".
class OrbenaSkin : public ::testing::Test
{
protected:
    void SetUp() override { InitOBResources(); }
    ScopedSoftwareType kind{SOFT_ORBENA};
};

// One row per sheet. The list is a pointer to member, so the same table serves each CSkinManager a
// test creates: skin.*s.list picks that manager's own list.
struct SSheet {
    const char* name;
    const QList<QPixmap> CSkinManager::*list;
    int count;
    QSize cell;
};
const SSheet sheets[] = {
    {"Icons_16x16", &CSkinManager::m_listIcons16, 160, {16, 16}},
    {"Icons_24x24", &CSkinManager::m_listIcons24, 70, {24, 24}},
    {"Icons_32x32", &CSkinManager::m_listIcons32, 190, {32, 32}},
    {"Icons_48x48", &CSkinManager::m_listIcons48, 20, {48, 48}},
    {"Icons_49x49", &CSkinManager::m_listIcons49, 30, {49, 49}},
    {"Icons_52x52", &CSkinManager::m_listIcons52, 5, {52, 52}},
    {"Icons_64x32", &CSkinManager::m_listIcons64x32, 3, {64, 32}},
    {"Icons_64x64", &CSkinManager::m_listIcons64, 10, {64, 64}},
    {"Icons_96x96", &CSkinManager::m_listIcons96, 4, {96, 96}},
    {"Options", &CSkinManager::m_listOptions, 7, {64, 48}},
    {"Fixtures", &CSkinManager::m_listFixtures, 48, {200, 200}},
    {"Directions", &CSkinManager::m_listDirections, 14, {100, 100}},
};

// The positions Orbena's windows read, by sheet.
const struct { const char* sheet; QList<int> positions; } named[] = {
    {"Icons_16x16", {3, 11, 20, 21, 22, 23, 24, 25, 26, 27, 28, 30, 31, 34, 35, 40, 41, 43, 44, 46, 51, 52, 53, 54, 55,
                     57, 58, 61, 62, 64, 65, 66, 67, 69}},
    {"Icons_24x24", {12, 13, 14, 15, 16, 17, 18, 19}},
    {"Icons_32x32", {1, 4, 5, 6, 10, 11, 13, 14, 15, 16, 18, 19, 20, 21, 22, 23, 32, 33, 34, 35, 36, 37, 42, 52, 53,
                     54, 55, 56, 57, 58, 59, 60, 68, 69, 104, 105, 115, 118, 121, 122, 123, 124, 125, 126, 127, 128,
                     129, 130, 131, 132, 137, 138, 140, 141, 142, 143, 144, 146, 148, 149, 150, 151, 152, 153,
                     154, 155, 156, 157, 158, 160, 161, 162, 163, 164, 165, 166, 170, 171, 172, 173, 174, 175,
                     176, 177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 189}},
    {"Icons_48x48", {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11}},
    {"Icons_49x49", {2, 3, 4, 5, 7, 8, 10, 11}},
    {"Icons_52x52", {2}},
    {"Icons_64x64", {0, 1, 3, 4, 5, 6, 7}},
    {"Options", {0, 1, 2, 3, 4, 5}},
};

// One pixel with some alpha is enough, whatever its colour; a cell counts as empty if every pixel
// is fully transparent.
bool HasInkIn(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

} // namespace

TEST_F(OrbenaSkin, BrandingNumberChoosesTheFolder)
{
    // Each pair is the branding's number and the folder it leads to. Of these only 2 leads to
    // Skin2; 3, 4 and 0 fall back to Skin1.
    for (const auto& r : {qMakePair(1, 1), qMakePair(2, 2), qMakePair(3, 1), qMakePair(4, 1), qMakePair(0, 1)}) {
        SCOPED_TRACE(r.first);
        CSkinManager skin;
        skin.LoadSkin(r.first);
        // The manager keeps the number asked for, not the folder's: LoadSkin(3) leaves m_iSkin at
        // 3 with the path of Skin1.
        EXPECT_EQ(skin.m_iSkin, r.first);
        const QString folder = QStringLiteral(":/Orbena/Images/Skin%1/").arg(r.second);
        EXPECT_EQ(skin.m_strSkinPath, folder);
        EXPECT_EQ(skin.m_strChannelsPath, folder + "Channels/");
        EXPECT_EQ(skin.m_iWheelMargin, 5);
        EXPECT_EQ(skin.m_iSmallWheelMargin, 5);
        EXPECT_EQ(skin.m_listStyles, QStringList{"QLabel { color: rgb(80, 80, 80); }"});
        EXPECT_EQ(skin.m_listColors.size(), CSkinManager::NB_COLORS);
    }
}

TEST_F(OrbenaSkin, EverySheetIsCutWholeInBothSkins)
{
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        CSkinManager skin;
        skin.LoadSkin(n);
        EXPECT_TRUE(skin.m_listFixtures.isEmpty()) << "the fixtures' sheet is cut on its first use";
        // Cuts the fixtures' sheet; without this call the "Fixtures" row below would find an empty
        // list.
        skin.FixturePictures();
        for (const SSheet& s : sheets) {
            const QList<QPixmap>& list = skin.*s.list;
            const QPixmap file(skin.m_strSkinPath + s.name + ".png");
            ASSERT_FALSE(file.isNull()) << s.name;
            // The generated file holds exactly the count the windows may index.
            EXPECT_EQ((file.width() / s.cell.width()) * (file.height() / s.cell.height()), s.count) << s.name;
            ASSERT_EQ(list.size(), s.count) << s.name;
            for (const QPixmap& cell : list)
                EXPECT_EQ(cell.size(), s.cell) << s.name;
        }
        ASSERT_EQ(skin.m_listButtons.size(), CSkinManager::NB_ORBENA_BUTTONS);
        // Three shapes of face by position: 0 to 4 are 160 by 40, 5 to 9 are 160 by 80, and from
        // 10 on 200 by 100.
        for (int i = 0; i < CSkinManager::NB_ORBENA_BUTTONS; ++i)
            EXPECT_EQ(skin.m_listButtons[i].size(), i < 5 ? QSize(160, 40) : i < 10 ? QSize(160, 80) : QSize(200, 100)) << i;
        ASSERT_EQ(skin.m_listSliders.size(), CSkinManager::NB_SLIDERS);
        for (const QPixmap& piece : skin.m_listSliders)
            EXPECT_FALSE(piece.isNull());
        // value() returns a null pixmap for an entry that does not exist, so a missing picture
        // fails the check instead of being read out of range.
        for (int i : {0, 1, 2, 3, 4, 17, 18})
            EXPECT_FALSE(skin.m_listPictures.value(i).isNull()) << "picture " << i;
        EXPECT_EQ(skin.m_listPictures[17].size(), QSize(160, 160));
        EXPECT_EQ(skin.m_listPictures[18].size(), QSize(240, 240));
        EXPECT_FALSE(QPixmap(":/Orbena/Images/Common/Cursor.png").isNull());
    }
}

TEST_F(OrbenaSkin, NamedPositionsAreDrawnNotPlaceholders)
{
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        CSkinManager skin;
        skin.LoadSkin(n);
        const QMap<QString, QSet<int>> listed = CPlaceholderScan::Listed(n);
        // An empty list would let every "not listed" check below pass without testing anything.
        ASSERT_FALSE(listed.isEmpty()) << "Orbena's placeholder list is read";
        for (const auto& sheet : named) {
            // 0 stands for "no such sheet". The search through codes 1 to 10 turns the name into
            // the number that Sheet() takes, and the assertion after it stops a misspelt name.
            int code = 0;
            for (int c = 1; c <= 10; ++c)
                if (CPlaceholderScan::SheetName(c) == QLatin1String(sheet.sheet))
                    code = c;
            ASSERT_NE(code, 0) << sheet.sheet;
            const QList<QPixmap>& list = *CPlaceholderScan::Sheet(skin, code);
            for (int position : sheet.positions) {
                // Two separate checks: the position is not in the placeholder list, and a scan of
                // the loaded pixels finds no placeholder either. An entry missing from the list is
                // thus still caught.
                EXPECT_FALSE(listed.value(sheet.sheet).contains(position)) << sheet.sheet << " " << position;
                ASSERT_LT(position, list.size()) << sheet.sheet;
                const QImage cell = list[position].toImage();
                EXPECT_TRUE(CPlaceholderScan::In(cell).isEmpty()) << sheet.sheet << " " << position;
                EXPECT_TRUE(HasInkIn(cell)) << sheet.sheet << " " << position << " is empty";
            }
        }
    }
}

TEST_F(OrbenaSkin, ButtonFacesLiveAsLongAsTheManager)
{
    {
        CSkinManager skin;
        skin.LoadSkin(1);
        // Equal cache keys mean that the getter hands out the manager's own pixmap data, not a
        // picture that merely looks the same.
        for (int i = 0; i < 15; ++i)
            EXPECT_EQ(GetShowSkinButton(i).cacheKey(), skin.m_listButtons[i].cacheKey()) << i;
    }
    // The manager died with the inner block; the getter must then return null pixmaps, not the
    // faces it was given.
    for (int i = 0; i < 15; ++i)
        EXPECT_TRUE(GetShowSkinButton(i).isNull()) << i;
}

TEST_F(OrbenaSkin, ContactSheetsAndAFixtureInBothSkins)
{
    const QString dir = qEnvironmentVariable("OB_PICTURES_DIR");
    for (int n : {1, 2}) {
        CSkinManager skin;
        skin.LoadSkin(n);
        EXPECT_FALSE(skin.FixturePictures().value(0).isNull());
        // Without a usable folder each skin gets just the one check on the fixtures' pictures;
        // everything below only writes files.
        if (dir.isEmpty() || !QDir().mkpath(dir))
            continue;
        for (const SSheet& s : sheets) {
            const QList<QPixmap>& list = skin.*s.list;
            const int columns = 10;
            // Cells narrower than 32 pixels are doubled. With a gap of 4 added, a 16-pixel icon
            // takes 2 * 16 + 4 = 36 pixels each way.
            const int scale = s.cell.width() < 32 ? 2 : 1;
            const QSize cell = s.cell * scale + QSize(4, 4);
            // Rows are rounded up: 48 fixtures in 10 columns give (48 + 9) / 10 = 5.
            QImage sheet(cell.width() * columns, cell.height() * ((list.size() + columns - 1) / columns),
                         QImage::Format_ARGB32);
            sheet.fill(skin.m_listColors[n == 2 ? 3 : 0]);
            QPainter painter(&sheet);
            // Picture 23 of the 16-pixel sheet goes to column 3, row 2, so to (3 * 36 + 2, 2 * 36
            // + 2) = (110, 74).
            for (int i = 0; i < list.size(); ++i)
                painter.drawPixmap(QRect(QPoint((i % columns) * cell.width() + 2, (i / columns) * cell.height() + 2),
                                         s.cell * scale),
                                   list[i]);
            painter.end();
            sheet.save(QStringLiteral("%1/orbena-skin%2-%3.png").arg(dir).arg(n).arg(s.name));
        }
        // A fixture as Orbena's plan draws it with the skin's picture: idle, then selected.
        ProfileBuilder kit;
        kit.Add(CHANNEL_RED);
        kit.Add(CHANNEL_GREEN);
        kit.Add(CHANNEL_BLUE);
        kit.profile->pictureNumber = 0;
        CFixture f(0, 0, 1, -1, "F.1", kit.Sort(), false, false, 0);
        CFixturePainter painter;
        // The painter gets bare pointers to the kit's profile and, below, to the local fixture;
        // both have to outlive the drawing.
        painter.Init(SHAPE_RECT, 0, kit.profile.get(), 0, 20, 20);
        painter.fixture = &f;
        QImage drawn(380, 200, QImage::Format_ARGB32);
        drawn.fill(skin.m_listColors[n == 2 ? 3 : 0]);
        QPainter p(&drawn);
        painter.DrawPicture(&p, QPoint(2, 2), 8.0f, 1.0f, {false});
        painter.DrawPicture(&p, QPoint(24, 2), 8.0f, 1.0f, {true});
        p.end();
        drawn.save(QStringLiteral("%1/orbena-skin%2-fixture.png").arg(dir).arg(n));
    }
}
