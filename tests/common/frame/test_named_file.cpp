// Files a settings file or a project names are opened only as regular files of a bounded
// size, pictures only up to a size their header tells: a FIFO once hung the open for ever,
// /dev/zero filled the memory, a PNG header claiming 30000 x 30000 pixels took 4.4 GB.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include "fixtures/Fixture.h"
#include "frame/NamedFile.h"
#include "frame/OBResources.h"
#include "frame/OBTranslate.h"
#include "support/HostileFilesKit.h"

namespace {

void InitWords()
{
    InitOBResources();
    ASSERT_TRUE(COBTranslate::Init(QStringLiteral(":/Dravik/Resources/")));
    COBTranslate::SetLanguage(0);
}

} // namespace

TEST(NamedFile, PicturesOpenOnlyFromRegularFilesOfABoundedSize)
{
    InitWords();
    QTemporaryDir dir;
    const QString small = dir.filePath("small.png");
    ASSERT_TRUE(QImage(16, 8, QImage::Format_RGB32).save(small));
    const QString fifo = dir.filePath("fifo.png");
    ASSERT_TRUE(HostileFiles::MakeFifo(fifo));
    const QString huge = dir.filePath("huge %2.png");      // a marker in the name stays as it is
    ASSERT_TRUE(HostileFiles::WriteBomb(huge));
    const QString wide = dir.filePath("wide.png");
    ASSERT_TRUE(HostileFiles::Write(wide, HostileFiles::PngHeader(8193, 1)));
    const QString junk = dir.filePath("junk.png");
    ASSERT_TRUE(HostileFiles::Write(junk, QByteArray(100, 'x')));

    const struct {
        QString path;
        bool loads;
        QString why;
    } cases[] = {
        {small, true, QString()},
        {":/Dravik/Resources/Logo.png", true, QString()},
        {dir.filePath("missing.png"), false, QString()},       // left out in silence, as before
        {junk, false, QString()},
        {fifo, false, GetOBWord(1109).arg(fifo)},
        {dir.path(), false, GetOBWord(1109).arg(dir.path())},
        {"/dev/zero", false, GetOBWord(1109).arg("/dev/zero")},
        {huge, false, GetOBWord(1110).arg(huge, "30000", "30000", "8192")},
        {wide, false, GetOBWord(1110).arg(wide, "8193", "1", "8192")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QPixmap picture;
        QString why;
        EXPECT_EQ(NamedFile::LoadPicture(c.path, picture, why), c.loads);
        EXPECT_EQ(picture.isNull(), !c.loads);
        EXPECT_EQ(why, c.why);
        // The decoding alone (any thread) and an animation's opening say the same.
        QImage image;
        QString imageWhy;
        EXPECT_EQ(NamedFile::ReadImage(c.path, image, imageWhy), c.loads);
        EXPECT_EQ(imageWhy, c.why);
        QFile file;
        QString openWhy;
        EXPECT_EQ(NamedFile::OpenPicture(c.path, file, openWhy), c.loads);
        EXPECT_EQ(openWhy, c.why);
        if (c.loads) {
            EXPECT_EQ(file.pos(), 0);      // left at the start for the reader that follows
        }
    }
    EXPECT_TRUE(GetOBWord(1109).startsWith("Picture %1 left out"));
    EXPECT_TRUE(GetOBWord(1110).startsWith("Picture %1 left out: %2 x %3 pixels"));

    // A fixture's own picture refused falls back to the default and says why.
    CFixture f(0, 0, 1, -1, "A.1", nullptr, false, false, 0);
    f.defaultPicture = false;
    f.picturePath = fifo;
    EXPECT_EQ(f.UpdatePicture(), GetOBWord(1109).arg(fifo));
    EXPECT_TRUE(f.defaultPicture);
    EXPECT_TRUE(f.picture.isNull());
}

TEST(NamedFile, OtherFilesOpenOnlyAsRegularFilesWithinTheirLimit)
{
    InitWords();
    QTemporaryDir dir;
    const QString text = dir.filePath("text.xkt");
    ASSERT_TRUE(HostileFiles::Write(text, QByteArray(1000, 'a')));
    const QString fifo = dir.filePath("fifo.xkt");
    ASSERT_TRUE(HostileFiles::MakeFifo(fifo));
    const qint64 limit = 1000;
    const QString tooLarge = GetOBWord(1113).arg(text, "1");
    const struct {
        QString path;
        qint64 limit;
        bool opens;
        QString why;
    } cases[] = {
        {text, limit, true, QString()},
        {text, limit - 1, false, tooLarge},
        {dir.filePath("missing.xkt"), limit, false, QString()},
        {fifo, limit, false, GetOBWord(1112).arg(fifo)},
        {dir.path(), limit, false, GetOBWord(1112).arg(dir.path())},
        // A device reports no size: it is refused for what it is, not read until the limit.
        {"/dev/zero", limit, false, GetOBWord(1112).arg("/dev/zero")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString() + " " + std::to_string(c.limit));
        QByteArray bytes;
        QString why;
        EXPECT_EQ(NamedFile::ReadAll(c.path, c.limit, bytes, why), c.opens);
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(bytes.size(), c.opens ? 1000 : 0);
    }
    EXPECT_TRUE(GetOBWord(1112).startsWith("%1 is not a regular file"));
    EXPECT_TRUE(GetOBWord(1113).startsWith("%1 takes more than %2 MB"));
}
