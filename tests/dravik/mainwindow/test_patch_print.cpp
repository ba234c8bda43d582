// The patch printed (onto a recording device, a PDF printer and the preview) and saved as
// text.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "fixtures/Fixture.h"
#include "widgets/PatchPainter.h"
#include "show/Group.h"
#include "support/ShowKit.h"
#include "support/windows/DravikKit.h"
#include "support/windows/RecordingPaintDevice.h"
#include "support/windows/LookKit.h"

namespace {

// The texts drawn, in order, with their clip rectangles.
QList<SPaintCall> Texts(const QList<SPaintCall>& calls)
{
    QList<SPaintCall> texts;
    for (const SPaintCall& call : calls)
        if (call.text)
            texts.append(call);
    return texts;
}

// Paints the patch on a device that records every call, so that texts, rectangles and page breaks
// can be checked by number.
class PatchPainterTest : public ::testing::Test
{
protected:
    void AddFixtures(int count)
    {
        CFixtureProfile* profile = AddTestProfile(test.show, 16);
        // Fixtures of 16 channels stand back to back at zero-based addresses 0, 16, 32 and so on,
        // which print as 1, 17, 33.
        for (int i = 0; i < count; ++i)
            AddTestFixture(test.show, profile, 0, i * 16);
    }
    // Paints on the 2000 x 2000 recording device; the number of texts drawn before each
    // new page.
    QList<int> Paint(const QString& title = QStringLiteral("PATCH (show.xk3)"))
    {
        QList<int> breaks;
        QPainter painter(&device);
        // The callback runs at a page break, before the new page has any text, so each stored
        // count is also the index of the first text on that page.
        CPatchPainter::Paint(&painter, 2000, 2000, title, test.show.globalGroup->fixtures,
                             [&]() { breaks.append(Texts(device.engine.calls).size()); });
        // Painting is ended before the recorded calls are taken from the device.
        painter.end();
        texts = Texts(device.Take());
        return breaks;
    }

    CTestShow test;
    CRecordingPaintDevice device;
    QList<SPaintCall> texts;
};

}

// Neighbouring columns share one pixel: each starts on the last pixel of the one before. The first
// is 50 to 50 + 190 - 1 = 239, the second 239 to 239 + 1140 - 1 = 1378. Four shared pixels make
// the last column end at 1945, not at the row's 1949.
TEST_F(PatchPainterTest, ColumnsFollowTheRowWidth)
{
    // Row 50..1949: w 1900, c 190, n 1140.
    const QRect row(QPoint(50, 500), QPoint(1949, 650));
    const int expected[5][2] = {{50, 239}, {239, 1378}, {1378, 1567}, {1567, 1756}, {1756, 1945}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(CPatchPainter::Column(row, i), QRect(QPoint(expected[i][0], 500), QPoint(expected[i][1], 650)))
            << i;
    }
    // The name starts 40 pixels inside its column, 239 + 40 = 279, and keeps the column's right
    // edge.
    EXPECT_EQ(CPatchPainter::NameRect(row), QRect(QPoint(279, 500), QPoint(1378, 650)));
    // An odd width truncates both fractions: w 1001, c 100, n 600.
    const QRect narrow(QPoint(0, 0), QPoint(1000, 10));
    // Three narrow columns and the name column come before it, less four shared pixels: 896 to
    // 995.
    EXPECT_EQ(CPatchPainter::Column(narrow, 4), QRect(QPoint(0 + 300 + 600 - 4, 0), QPoint(400 + 600 - 5, 10)));
}

TEST_F(PatchPainterTest, TitleHeaderAndRowsInTheirRectangles)
{
    AddFixtures(2);
    test.show.globalGroup->fixtures.at(1)->name = QStringLiteral("Spot B");
    // The universe is stored from zero, so 2 prints as "3".
    test.show.globalGroup->fixtures.at(1)->universe = 2;
    EXPECT_TRUE(Paint().isEmpty());
    QStringList strings;
    for (const SPaintCall& call : texts)
        strings << call.string;
    // Five texts follow the title as headings, then five for each fixture. Row r, counted from
    // zero, therefore starts at index 6 + 5r, which puts the two names at 7 and 12.
    EXPECT_EQ(strings, QStringList({"PATCH (show.xk3)", "#", "Name", "Address", "Nb chan.", "Universe", "1",
                                    "Fixture.1", "1", "16", "1", "2", "Spot B", "17", "16", "3"}));
    // Every text is clipped to its own rectangle.
    EXPECT_EQ(texts.at(0).clip, QRectF(QRect(QPoint(50, 50), QPoint(1949, 349))));
    EXPECT_EQ(texts.at(1).clip, QRectF(QRect(QPoint(50, 350), QPoint(239, 500))));
    EXPECT_EQ(texts.at(5).clip, QRectF(QRect(QPoint(1756, 350), QPoint(1945, 500))));
    EXPECT_EQ(texts.at(7).clip, QRectF(QRect(QPoint(279, 500), QPoint(1378, 650))));
    EXPECT_EQ(texts.at(12).clip, QRectF(QRect(QPoint(279, 650), QPoint(1378, 800))));
    // The name sits at the left of its rectangle; the numbers are centred in their column.
    EXPECT_NEAR(texts.at(7).rect.left(), 279, 1);
    EXPECT_NEAR(texts.at(8).rect.center().x(), (1378 + 1567) / 2.0, 2);
}

TEST_F(PatchPainterTest, ALongNameIsCutAtItsColumn)
{
    AddFixtures(1);
    test.show.globalGroup->fixtures.first()->name = QString(300, QLatin1Char('W'));
    Paint();
    const SPaintCall& name = texts.at(7);
    // The drawn text is wider than the column and is not shortened; only the clip stops it.
    EXPECT_GT(name.rect.right(), 1378);
    // QRectF::right() is left plus width, 1379 here, while QRect::right() gives 1378, so the
    // expected edge goes through the same conversion.
    EXPECT_EQ(name.clip.right(), QRectF(QRect(QPoint(279, 500), QPoint(1378, 650))).right());
}

TEST_F(PatchPainterTest, RowsBreakToANewPageWithTheHeaderAtTheTop)
{
    // Rows span 500..650, 650..800, ...: the tenth ends at 2000, the eleventh would pass.
    AddFixtures(12);
    const QList<int> breaks = Paint(QStringLiteral("PATCH"));
    // One title, five headings and ten rows of five texts come before the break: 56.
    ASSERT_EQ(breaks, QList<int>({1 + 5 + 10 * 5}));
    const int next = breaks.first();
    EXPECT_EQ(texts.at(0).string, QStringLiteral("PATCH"));
    EXPECT_EQ(texts.at(next).string, QStringLiteral("#"));
    // Without a title the header moves up to the top margin at 50, and the rows follow from 200 in
    // steps of 150.
    EXPECT_EQ(texts.at(next).clip, QRectF(QRect(QPoint(50, 50), QPoint(239, 199))));
    EXPECT_EQ(texts.at(next + 5).string, QStringLiteral("11"));
    EXPECT_EQ(texts.at(next + 5).clip, QRectF(QRect(QPoint(50, 200), QPoint(239, 349))));
    // Five texts further on is the twelfth fixture, the second row of this page.
    EXPECT_EQ(texts.at(next + 10).clip, QRectF(QRect(QPoint(50, 350), QPoint(239, 499))));
    // No second title.
    for (const SPaintCall& call : texts.mid(1)) {
        EXPECT_FALSE(call.string.startsWith(QStringLiteral("PATCH")));
    }
    // The extra five are the headings repeated on the second page: 71 texts in all.
    EXPECT_EQ(texts.size(), 1 + 5 + 12 * 5 + 5);
}

TEST_F(PatchPainterTest, AnEmptyPatchIsTitleAndHeader)
{
    EXPECT_TRUE(Paint().isEmpty());
    // The title and the five headings, with no row below them.
    EXPECT_EQ(texts.size(), 6);
    // An A4 page at 300 dpi, to look at: two pages' worth of rows, the second page
    // painted over a fresh sheet.
    QImage page(2480, 3508, QImage::Format_RGB32);
    page.setDotsPerMeterX(11811);
    page.setDotsPerMeterY(11811);
    page.fill(Qt::white);
    AddFixtures(24);
    test.show.globalGroup->fixtures.at(3)->name = QString(60, QLatin1Char('W'));
    QPainter painter(&page);
    QImage first;
    CPatchPainter::Paint(&painter, page.width(), page.height(), QStringLiteral("PATCH (show.xk3)"),
                         test.show.globalGroup->fixtures, [&]() {
                             // The finished page is copied before the sheet is wiped, because the
                             // painter goes on drawing into the same image.
                             first = page.copy();
                             page.fill(Qt::white);
                         });
    painter.end();
    // Both pages side by side at a quarter of their size.
    QImage sheet(1240, 877, QImage::Format_RGB32);
    QPainter both(&sheet);
    both.drawImage(QRect(0, 0, 620, 877), first);
    both.drawImage(QRect(620, 0, 620, 877), page);
    both.end();
    SaveLook(sheet, QStringLiteral("printing_patch_pages"));
}

namespace {

// Runs the window's patch commands with the save and print dialogs replaced: the tests set the
// answers beforehand and read what was asked.
class PatchCommandsTest : public DravikWindowTest
{
protected:
    void SetUp() override
    {
        DravikWindowTest::SetUp();
        // The factory has to be in place before Started() is called, since the replaced dialogs
        // are given to the window when it is constructed.
        windowFactory = [this](const QString& file, const SDravikSetup& setup) {
            SDravikSetup own = setup;
            own.saveFileName = [this](QWidget*, const QString& title, const QString& proposed,
                                      const QString& filter) {
                // Each question adds three entries: title, proposed name and filter.
                asked << title << proposed << filter;
                // An empty answer stands for a cancelled dialog.
                return answer;
            };
            own.printDialog = [this](QPrinter& printer, QWidget*) {
                // The PDF output is set even when the dialog is then declined, so a print that
                // ignored the refusal would leave a file to find.
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(Path("patch.pdf"));
                return printAccepted;
            };
            return std::make_unique<Dravik>(file, nullptr, own);
        };
    }
    Dravik& WithSpot()
    {
        Dravik& w = Started();
        w.pTimer->stop();
        CFixtureProfile* profile = AddTestProfile(w.show, 16);
        CFixture* fixture = AddTestFixture(w.show, profile, 0, 0);
        fixture->name = QStringLiteral("Spot A");
        fixture->id = 1;
        return w;
    }
    QString Read(const QString& file) const { return QString::fromUtf8(ReadTextFile(file)); }

    QStringList asked;
    QString answer;
    bool printAccepted = true;
};

// The fixture lines follow directly after the blank line that ends this heading.
const char* const kHeading =
    "Id - Name : Start address / Nb channels / DMX Universe :\n"
    "------------------------------------------------------\n\n";

}

TEST_F(PatchCommandsTest, SavePatchWritesTheTextFile)
{
    Dravik& w = WithSpot();
    // Only the fixture this test added.
    while (w.show.globalGroup->fixtures.size() > 1)
        delete w.show.globalGroup->fixtures.takeFirst();
    // The project's file name appears in the printed title and in the proposed name,
    // "showPatch.txt".
    w.SetCurrentFile(Path("show.xk3"));
    answer = Path("out.txt");
    ASSERT_NE(w.actSavePatch, nullptr);
    w.actSavePatch->trigger();
    EXPECT_EQ(asked, QStringList({"Save Patch", "Projects/showPatch.txt", "Text files (*.txt)"}));
    const QByteArray bytes = ReadTextFile(Path("out.txt"));
    // Address 0 and the first universe are written counting from one.
    EXPECT_EQ(bytes, QByteArray("PATCH (show.xk3)\n\n\n") + kHeading + "#1 - Spot A : 1 / 16 / 1\n");
    EXPECT_TRUE(boxes.isEmpty());

    // An untitled project; a suffix that is not exactly "txt" gains one.
    w.SetCurrentFile(QString());
    answer = Path("patch.TXT");
    w.SavePatch();
    EXPECT_FALSE(QFile::exists(Path("patch.TXT")));
    EXPECT_TRUE(Read(Path("patch.TXT.txt")).startsWith(QStringLiteral("PATCH\n\n\nId - Name")));
}

TEST_F(PatchCommandsTest, SavePatchOfAnEmptyPatchAndCancel)
{
    Dravik& w = Started();
    w.pTimer->stop();
    // The list holds plain pointers, so the fixtures are deleted first and the list is emptied at
    // once, leaving no dangling entries.
    qDeleteAll(w.show.globalGroup->fixtures);
    w.show.globalGroup->fixtures.clear();
    answer = QString();
    w.SavePatch();
    // One question was asked, and the cancel did not bring up a second.
    EXPECT_EQ(asked.size(), 3);
    EXPECT_TRUE(asked.at(1).startsWith(QStringLiteral("Projects/project"))) << asked.at(1).toStdString();
    EXPECT_TRUE(QDir(Path(QString())).entryList({"*.txt"}).isEmpty());
    answer = Path("empty.txt");
    w.SavePatch();
    EXPECT_EQ(ReadTextFile(Path("empty.txt")), QByteArray("PATCH\n\n\n") + kHeading);
}

TEST_F(PatchCommandsTest, SavePatchTellsWhenTheFileCannotBeWritten)
{
    Dravik& w = WithSpot();
    // The parent folder does not exist, so the file cannot be created.
    answer = Path("missing/folder/patch.txt");
    w.SavePatch();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().startsWith(QStringLiteral("Save Patch|"))) << boxes.first().toStdString();
    EXPECT_TRUE(boxes.first().contains(QStringLiteral("missing/folder/patch.txt")));
}

TEST_F(PatchCommandsTest, PrintGoesToTheChosenPrinterOnlyWhenAccepted)
{
    WithSpot();
    // The refusal comes first: after an accepted print the file would exist and prove nothing.
    printAccepted = false;
    window->Print();
    EXPECT_FALSE(QFile::exists(Path("patch.pdf")));
    printAccepted = true;
    ASSERT_NE(window->actPrint, nullptr);
    window->actPrint->trigger();
    EXPECT_TRUE(ReadTextFile(Path("patch.pdf")).startsWith("%PDF"));
}

TEST_F(PatchCommandsTest, PreviewShowsThePatchPages)
{
    Dravik& w = WithSpot();
    w.SetCurrentFile(Path("show.xk3"));
    bool shown = false;
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo&) {
        shown = qobject_cast<QPrintPreviewDialog*>(box) != nullptr;
        box->resize(900, 700);
        SaveLook(box->grab(), QStringLiteral("printing_preview"));
        // The box has to be closed here, or the trigger below would not return from the preview.
        box->close();
    });
    ASSERT_NE(w.actPrintPreview, nullptr);
    w.actPrintPreview->trigger();
    EXPECT_TRUE(shown);
}
