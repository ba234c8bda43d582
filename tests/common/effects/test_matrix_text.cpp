#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "effects/MatrixGenerator.h"
#include "frame/OBResources.h"
#include "frame/OBTranslate.h"
#include "support/GeneratorKit.h"
#include "support/HostileFilesKit.h"

namespace {

QFont Pixels(int size) { return QFont(QStringLiteral("Arial"), size); }

class MatrixTextTest : public ::testing::Test
{
protected:
    void SetUp() override { InitOBResources(); }
    CMatrixGenerator gen;
    COBColor text{255, 255, 255, 0};
    COBColor back{0, 0, 0, 0};
};

} // namespace

TEST_F(MatrixTextTest, BitmapWidthsAndGlyphs)
{
    EXPECT_EQ(gen.GetBoundingRect(QStringLiteral("AB"), Pixels(6), 6).width(), 12);
    EXPECT_EQ(gen.GetBoundingRect(QStringLiteral("AB"), Pixels(4), 4).width(), 9);
    EXPECT_EQ(gen.GetBoundingRect(QStringLiteral("AB"), Pixels(4), 4).height(), 4);
    // Outside Latin-1, and characters without a glyph: the blank glyph with its width.
    EXPECT_EQ(CMatrixGenerator::GetFontIndex(0x20AC), 62);
    EXPECT_EQ(CMatrixGenerator::GetFontIndex('~'), 62);
    EXPECT_EQ(CMatrixGenerator::GetFontIndex(0xE9), 79);
    EXPECT_EQ(CMatrixGenerator::GetFontIndex('!'), 101);
    EXPECT_EQ(gen.GetBoundingRect(QString(QChar(0x20AC)), Pixels(3), 3).width(), 4);

    // The glyph pictures: "I" in size 5 draws ink inside its width and nothing beyond.
    QImage image;
    gen.rows = 5;
    gen.columns = 1;
    gen.DrawTextInImage(QStringLiteral("I"), Pixels(5), text, back, image, true);
    ASSERT_EQ(image.size(), QSize(4, 5));
    int ink = 0;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 4; ++x)
            ink += image.pixel(x, y) == qRgb(255, 255, 255);
    EXPECT_GT(ink, 4);
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(image.pixel(3, y), qRgb(0, 0, 0)) << "the spacing column";
}

TEST_F(MatrixTextTest, ScrollsAndStills)
{
    // An empty text scrolling left: W + W steps of background.
    COBColor grey(100, 101, 102, 7);
    const int steps = gen.Text(3, 8, QString(), Pixels(5), 0, 0, DIR_LEFT, text, grey);
    EXPECT_EQ(steps, 16);
    for (int s = 0; s < steps; ++s)
        for (int i = 0; i < 24; ++i) {
            const COBColor& c = gen.Step(s)[i];
            // The image's 16-bit colours, or the exact colour off the image.
            EXPECT_NEAR(c.r, 100, 4);
            EXPECT_NEAR(c.g, 101, 4);
            EXPECT_NEAR(c.b, 102, 4);
        }
    // Still: direction 0 and anything above 4.
    for (int direction : {0, 5, 9})
        EXPECT_EQ(gen.Text(5, 10, QStringLiteral("Hi"), Pixels(5), 0, 0, eDirection(direction), text, back), 1)
            << direction;
    // Up: the lines enter at the bottom, R + H steps.
    EXPECT_EQ(gen.Text(5, 10, QStringLiteral("A B"), Pixels(5), 0, 0, DIR_UP, text, back), 5 + 10);
    // A scroll right plays the left scroll backwards.
    const int left = gen.Text(5, 6, QStringLiteral("AB"), Pixels(6), 0, 0, DIR_LEFT, text, back);
    std::vector<COBColor> first(gen.Step(0), gen.Step(0) + 30);
    const int right = gen.Text(5, 6, QStringLiteral("AB"), Pixels(6), 0, 0, DIR_RIGHT, text, back);
    ASSERT_EQ(left, right);
    ASSERT_EQ(left, 6 + 12);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(gen.Step(right - 1)[i], first[size_t(i)]);
}

TEST_F(MatrixTextTest, WhiteFollowsTheNearerColour)
{
    COBColor warm(255, 0, 0, 40);
    COBColor cold(0, 0, 255, 90);
    gen.Text(6, 6, QStringLiteral("I"), Pixels(6), 0, 0, DIR_CENTER, warm, cold);
    bool sawText = false, sawBack = false;
    for (int i = 0; i < 36; ++i) {
        const COBColor& c = gen.Step(0)[i];
        if (c.r > 200) {
            EXPECT_EQ(c.w, 40);
            sawText = true;
        } else {
            EXPECT_EQ(c.w, 90);
            sawBack = true;
        }
    }
    EXPECT_TRUE(sawText && sawBack);
    // Both whites 0: every cell white 0.
    COBColor a(255, 0, 0, 0), b(0, 0, 255, 0);
    gen.Text(6, 6, QStringLiteral("I"), Pixels(6), 0, 0, DIR_CENTER, a, b);
    for (int i = 0; i < 36; ++i)
        EXPECT_EQ(gen.Step(0)[i].w, 0);
}

// Pictures and animated pictures through the effect generator, on pictures the test makes.
TEST(MatrixMediaFrames, PicturesAndAnimatedPictures)
{
    QTemporaryDir dir;
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(qRgb(10, 20, 30));
    picture.setPixel(3, 1, qRgb(200, 100, 50));
    const QString png = dir.filePath(QStringLiteral("p.png"));
    ASSERT_TRUE(picture.save(png));

    auto grid = MakeGrid(2, 4);
    CEffectGenerator gen;
    auto* media = new CMatrixMediaEffect(40);
    AddBeams(media, 8);
    media->SetMatrix(grid.get());
    media->file = png;
    gen.SetEffect(media);
    gen.ComputeEffect();
    ASSERT_EQ(gen.stepCount, 1);
    EXPECT_EQ(media->length, 40);
    EXPECT_EQ(quint8(gen.colorFixtures[7]->rawRed.at(0)), 200);
    EXPECT_EQ(quint8(gen.colorFixtures[0]->rawBlue.at(0)), 30);

    // Recorded frames: one step a frame, scaled to the grid.
    media->mediaType = 2;
    media->frames = {picture, picture.mirrored(true, false)};
    gen.ComputeEffect();
    ASSERT_EQ(gen.stepCount, 2);
    EXPECT_EQ(media->length, 80);
    EXPECT_EQ(quint8(gen.colorFixtures[4]->rawRed.at(1)), 200);

    // An animated picture (a one-frame, one-pixel GIF made here): one step a frame, scaled to
    // the grid.
    const QString gif = dir.filePath(QStringLiteral("a.gif"));
    {
        QFile file(gif);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00"
                              ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;", 35));
    }
    auto* animated = new CMatrixGifEffect(40);
    AddBeams(animated, 6);
    auto small = MakeGrid(2, 3);
    animated->SetMatrix(small.get());
    animated->file = gif;
    gen.SetEffect(animated);
    gen.ComputeEffect();
    ASSERT_EQ(gen.stepCount, 1);
    EXPECT_EQ(animated->length, 40);
    EXPECT_EQ(quint8(gen.colorFixtures[5]->rawRed.at(0)), 255);
}

// Media files a project names that would hang or flood the computation (a FIFO, a device, a
// picture or animation header claiming 30000 x 30000 pixels): the picture gives one dark step
// as one that does not decode, an animation none, and nothing waits.
TEST(MatrixMediaFrames, HostileFilesAreLeftOut)
{
    InitOBResources();
    ASSERT_TRUE(COBTranslate::Init(QStringLiteral(":/Dravik/Resources/")));   // the reasons' words
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo.gif"));
    ASSERT_TRUE(HostileFiles::MakeFifo(fifo));
    const QString bomb = dir.filePath(QStringLiteral("bomb.png"));
    ASSERT_TRUE(HostileFiles::WriteBomb(bomb));
    // A GIF whose screen claims 30000 x 30000 pixels.
    const QString gifBomb = dir.filePath(QStringLiteral("bomb.gif"));
    ASSERT_TRUE(HostileFiles::Write(gifBomb, QByteArray("GIF89a\x30\x75\x30\x75\x80\x00\x00\xff\x00\x00\x00\x00\x00"
                                                        ",\x00\x00\x00\x00\x30\x75\x30\x75\x00\x02\x02\x44\x01\x00;",
                                                        35)));
    auto grid = MakeGrid(2, 4);
    for (const QString& file : {fifo, bomb, gifBomb, QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(file.toStdString());
        CEffectGenerator gen;
        auto* media = new CMatrixMediaEffect(40);
        AddBeams(media, 8);
        media->SetMatrix(grid.get());
        media->file = file;
        gen.SetEffect(media);
        gen.ComputeEffect();
        EXPECT_EQ(gen.stepCount, 1);
        EXPECT_EQ(quint8(gen.colorFixtures[7]->rawRed.at(0)), 0);
        media->mediaType = 1;       // cut from an animation
        gen.ComputeEffect();
        EXPECT_EQ(media->length, 0);

        CEffectGenerator gifs;
        auto* animated = new CMatrixGifEffect(40);
        AddBeams(animated, 8);
        animated->SetMatrix(grid.get());
        animated->file = file;
        gifs.SetEffect(animated);
        gifs.ComputeEffect();
        EXPECT_EQ(animated->length, 0);
    }
}
