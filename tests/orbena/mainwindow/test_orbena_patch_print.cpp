// Orbena's patch as text (exact files) and on the page (a recording device and the preview),
// from the main window's patch list. OB_PICTURES_DIR=folder keeps the preview page.

#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include "support/OrbenaShowKit.h"
#include "support/ReadOnlyFolder.h"
#include "support/windows/OrbenaKit.h"
#include "support/windows/RecordingPaintDevice.h"
#include "widgets/PatchPainter.h"

using orbena::Orbena;

namespace {

const char* const kHeading =
    "Id - Name : Start address / Nb channels / DMX Universe :\n"
    "------------------------------------------------------\n\n";

class OrbenaPatchTest : public OrbenaWindowTest
{
protected:
    void SetUp() override
    {
        OrbenaWindowTest::SetUp();
        windowFactory = [this](const QString& file, const orbena::SOrbenaSetup& setup) {
            orbena::SOrbenaSetup own = setup;
            own.saveFileName = [this](QWidget*, const QString& title, const QString& proposed, const QString& filter) {
                asked << title + "|" + proposed + "|" + filter;
                return answer;
            };
            own.printDialog = [this](QPrinter& printer, QWidget*) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(Path("patch.pdf"));
                return printAccepted;
            };
            return std::make_unique<Orbena>(file, nullptr, own);
        };
    }
    // "show.xk2" with `count` fixtures of 8 channels, the first "#7 Par" at address 0 of
    // universe 0, the others after it; opened in a started window.
    Orbena& WithPatch(int count)
    {
        {
            orbena::COrbenaTestShow kit;
            CFixtureProfile* profile = kit.AddProfile(QVector<obChannelType>(8, CHANNEL_DIMMER).toList());
            for (int i = 0; i < count; ++i) {
                CFixture* fixture = kit.AddFixture(profile, 0, i * 8);
                if (i == 0) {
                    fixture->id = 7;
                    fixture->name = QStringLiteral("Par");
                }
            }
            QString message;
            EXPECT_TRUE(kit.show.Save(Path("show.xk2"), message)) << message.toStdString();
        }
        Orbena& w = Started();
        EXPECT_TRUE(w.LoadFile(Path("show.xk2")));
        EXPECT_EQ(w.show.fixtArray.size(), count);
        return w;
    }

    QStringList asked;
    QString answer;
    bool printAccepted = true;
};

} // namespace

TEST_F(OrbenaPatchTest, SavePatchWritesTheTextFile)
{
    Orbena& w = WithPatch(1);
    answer = Path("out.txt");
    w.SavePatch();
    EXPECT_EQ(asked, QStringList{"Save Patch|Projects/showPatch.txt|Text files (*.txt)"});
    EXPECT_EQ(ReadTextFile(Path("out.txt")), QByteArray("PATCH (show.xk2)\n\n\n") + kHeading + "#7 - Par : 1 / 8 / 1\n");
    EXPECT_TRUE(boxes.isEmpty());

    // An untitled, empty project; a suffix that is not exactly "txt" gains one.
    w.show.mainWndFlags.modified = false;
    w.New();
    answer = Path("patch.TXT");
    w.SavePatch();
    EXPECT_FALSE(QFile::exists(Path("patch.TXT")));
    EXPECT_EQ(ReadTextFile(Path("patch.TXT.txt")), QByteArray("PATCH\n\n\n") + kHeading);
    // Cancel writes nothing.
    answer.clear();
    w.SavePatch();
    EXPECT_EQ(QDir(Folder()).entryList({"*.txt"}), (QStringList{"out.txt", "patch.TXT.txt"}));
}

// A file that cannot be written is told, not passed over.
TEST_F(OrbenaPatchTest, SavePatchIntoAReadOnlyFolderSaysSo)
{
    Orbena& w = WithPatch(1);
    QDir().mkpath(Path("ro"));
    CReadOnlyFolder readOnly(Path("ro"));
    if (!readOnly.Locked())
        GTEST_SKIP() << "cannot make a folder read-only here";
    answer = Path("ro/patch.txt");
    w.SavePatch();
    EXPECT_FALSE(QFile::exists(Path("ro/patch.txt")));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("Save Patch|The patch could not be written")) << boxes[0].toStdString();
}

// The window's patch on a page of known size: heading, title row and rows of 150 units;
// with room for N rows the fixture N + 1 opens a new page with its own title row.
TEST_F(OrbenaPatchTest, PrintLayoutOnAKnownPage)
{
    Orbena& w = WithPatch(12);
    CRecordingPaintDevice device;
    // Rows span 500..650, ... : ten end at 2000, the eleventh would pass.
    int pages = 0;
    {
        QPainter painter(&device);
        CPatchPainter::Paint(&painter, 2000, 2000, QStringLiteral("PATCH (show.xk2)"), w.show.fixtArray,
                             [&pages]() { ++pages; });
    }
    QList<SPaintCall> texts;
    for (const SPaintCall& call : device.Take())
        if (call.text)
            texts << call;
    ASSERT_EQ(pages, 1);
    ASSERT_EQ(texts.size(), 1 + 5 + 12 * 5 + 5);
    auto cell = [](int left, int top, int right, int bottom) { return QRectF(QRect(QPoint(left, top), QPoint(right, bottom))); };
    EXPECT_EQ(texts[0].string, "PATCH (show.xk2)");
    EXPECT_EQ(texts[0].clip, cell(50, 50, 1949, 349));
    // W 1900: a 190, b 1140.
    const int edges[] = {50, 239, 1378, 1567, 1756, 1945};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(texts[1 + i].clip, cell(edges[i], 350, edges[i + 1], 500)) << i;
    EXPECT_EQ(texts[6].string, "7");
    EXPECT_EQ(texts[6].clip, cell(50, 500, 239, 650));
    EXPECT_EQ(texts[7].string, "Par");
    EXPECT_EQ(texts[7].clip, cell(279, 500, 1378, 650));
    EXPECT_EQ(texts[6 + 9 * 5].clip, cell(50, 1850, 239, 2000));
    // The eleventh fixture: the new page's title row at 50..199, its row at 200..349.
    const int next = 1 + 5 + 10 * 5;
    EXPECT_EQ(texts[next].string, "#");
    EXPECT_EQ(texts[next].clip, cell(50, 50, 239, 199));
    EXPECT_EQ(texts[next + 5].clip, cell(50, 200, 239, 349));
    EXPECT_EQ(texts[next + 5 + 2].string, "81");
}

// Print reaches the printer only when its dialog was accepted; the preview page of ten
// fixtures, to look at.
TEST_F(OrbenaPatchTest, PrintAndPreview)
{
    Orbena& w = WithPatch(10);
    printAccepted = false;
    w.Print();
    EXPECT_FALSE(QFile::exists(Path("patch.pdf")));
    printAccepted = true;
    w.Print();
    EXPECT_GT(QFileInfo(Path("patch.pdf")).size(), 0);

    QImage page;
    boxAnswer = [&page](QDialog* box, const COBBoxInfo&) {
        auto* preview = box->findChild<QPrintPreviewWidget*>();
        if (!preview)
            return;
        box->resize(900, 1100);
        preview->fitInView();
        QCoreApplication::processEvents();
        page = preview->grab().toImage();
    };
    w.PrintPreview();
    ASSERT_FALSE(page.isNull());
    const QString dir = qEnvironmentVariable("OB_PICTURES_DIR");
    if (!dir.isEmpty() && QDir().mkpath(dir))
        page.save(dir + "/orbena-patch-preview.png");
}
