// The GIF pane over category folders the test writes, with a 10 x 6 matrix selected.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QMovie>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "effecteditors/EffectWndFactory.h"
#include "effecteditors/GifEffectWnd.h"
#include "widgets/GifEffectsTab.h"
#include "widgets/GifEffectsWnd.h"
#include "widgets/GifViewerCtrl.h"
#include "support/GifKit.h"
#include "support/windows/EffectEditorKit.h"
#include "widgets/EffectSlider.h"

namespace {

class GifEffectWndTest : public ::testing::Test
{
protected:
    GifEffectWndTest() : oldDir(QDir::currentPath())
    {
        grid = k.AddGrid(10, 6);
        const QString particles = Folder(QStringLiteral("Particles"));
        const QStringList names = {"k.gif", "B.gif", "a.gif", "X.GIF", "c.gif", "d.gif",
                                   "E.gif", "f.gif", "g.gif", "h.gif", "i.gif", "j.gif"};
        for (const QString& name : names)
            Write(particles + "/" + name, 4 + names.indexOf(name));
        Write(particles + "/notes.txt", 4);
        QFile::link(particles + "/a.gif", particles + "/link.gif");
        QDir(particles).mkdir(QStringLiteral("sub.gif"));
        Write(Folder(QStringLiteral("Spirals")) + "/Spiral.gif", 8);
        QDir::setCurrent(dir.path());
    }
    ~GifEffectWndTest() override { QDir::setCurrent(oldDir); }

    QString Folder(const QString& name)
    {
        const QString path = dir.path() + "/System/Effects/" + name;
        QDir().mkpath(path);
        return path;
    }
    static void Write(const QString& path, int size)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(OneColourGif(size, size));
    }
    CGifEffectWnd& Open(CMatrixGifEffect* given = nullptr)
    {
        wnd.reset(dynamic_cast<CGifEffectWnd*>(CreateEffectWnd(EFFECT_MATRIX_GIF, given, k.generator(), nullptr)));
        wnd->resize(900, 420);
        return *wnd;
    }
    CGifEffectsWnd* Page(int i) const { return wnd->pages.at(i)->gifs; }

    QTemporaryDir dir;
    QString oldDir;
    CEffectEditorKit k;
    CMatrix* grid;
    std::unique_ptr<CGifEffectWnd> wnd;
};

} // namespace

// The folders: GIF files of any case in name order, five a row; no links, folders or
// other files; a missing folder is an empty page.
TEST_F(GifEffectWndTest, FoldersListTheirPictures)
{
    CGifEffectWnd& w = Open();
    ASSERT_EQ(w.tabs->count(), 5);
    EXPECT_EQ(w.tabs->tabText(1), "Spirals");
    EXPECT_EQ(w.tabs->tabText(3), "Neon");
    CGifEffectsWnd* particles = Page(0);
    QStringList names;
    for (const QString& file : particles->files)
        names << QFileInfo(file).fileName();
    EXPECT_EQ(names, QStringList({"a.gif", "B.gif", "c.gif", "d.gif", "E.gif", "f.gif", "g.gif", "h.gif", "i.gif",
                                  "j.gif", "k.gif", "X.GIF"}));
    EXPECT_TRUE(QFileInfo(particles->files.first()).isAbsolute());
    auto* layout = static_cast<QGridLayout*>(particles->layout());
    for (int i = 0; i < particles->viewers.size(); ++i) {
        int row = 0, col = 0, rowSpan = 0, colSpan = 0;
        layout->getItemPosition(layout->indexOf(particles->viewers.at(i)), &row, &col, &rowSpan, &colSpan);
        EXPECT_EQ(QPoint(col, row), QPoint(i % 5, i / 5)) << i;
    }
    EXPECT_EQ(Page(1)->files.size(), 1);
    EXPECT_TRUE(Page(2)->files.isEmpty());
    EXPECT_TRUE(Page(2)->viewers.isEmpty());
}

// Choosing: one thumbnail over all tabs, the frames computed and the length reported; a
// press on the chosen one does nothing.
TEST_F(GifEffectWndTest, ChoosingAThumbnail)
{
    CGifEffectWnd& w = Open();
    w.UpdateSelection(grid);
    QSignalSpy lengths(&w, &CEffectWnd::effectLenChanged);
    CGifViewerCtrl* first = Page(0)->viewers.at(2);
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_TRUE(first->selected);
    EXPECT_EQ(first->movie->state(), QMovie::Running);
    EXPECT_EQ(w.effect->file, Page(0)->files.at(2));
    EXPECT_GT(k.generator()->stepCount, 0);
    ASSERT_EQ(lengths.size(), 1);
    EXPECT_EQ(lengths.at(0).at(0).toInt(), w.effect->length);
    EXPECT_TRUE(w.effect->modified);

    QSignalSpy chosen(Page(0), &CGifEffectsWnd::selChanged);
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_TRUE(chosen.isEmpty());

    CGifViewerCtrl* spiral = Page(1)->viewers.at(0);
    QTest::mouseClick(spiral, Qt::LeftButton);
    EXPECT_FALSE(first->selected);
    EXPECT_EQ(first->movie->state(), QMovie::Paused);
    EXPECT_EQ(Page(0)->selected, nullptr);
    EXPECT_EQ(Page(1)->selected, spiral);

    // Speed: the length at once, no new frames.
    k.SpoilRaw();
    w.speedSlider->SetValue(10, true);
    EXPECT_EQ(w.effect->fade, 40);
    EXPECT_EQ(lengths.last().at(0).toInt(), k.generator()->stepCount * 40);
    EXPECT_FALSE(k.Recomputed());
    w.saturationSlider->SetValue(0, true);
    w.intensitySlider->SetValue(0, true);
    EXPECT_EQ(w.effect->saturation, 0);
    EXPECT_EQ(w.effect->intensity, 1);
    EXPECT_FALSE(k.Recomputed());
}

// A stored picture that is gone: nothing computed until a matrix or a thumbnail.
TEST_F(GifEffectWndTest, MissingFileOpensWithoutFrames)
{
    CMatrixGifEffect stored(200);
    stored.file = dir.path() + "/gone.gif";
    CGifEffectWnd& w = Open(&stored);
    EXPECT_EQ(k.generator()->stepCount, 0);
    EXPECT_FALSE(w.effect->modified);
    QSignalSpy lengths(&w, &CEffectWnd::effectLenChanged);
    w.UpdateSelection(grid);
    EXPECT_EQ(lengths.size(), 1) << "computed over the matrix";
    QTest::mouseClick(Page(0)->viewers.at(0), Qt::LeftButton);
    EXPECT_GT(k.generator()->stepCount, 0);

    // An existing one computes at once.
    stored.file = Page(0)->files.first();
    stored.SetMatrix(grid);
    k.show().UpdateSelectedEffectFixtures(&stored);
    Open(&stored);
    EXPECT_GT(k.generator()->stepCount, 0);
    EXPECT_FALSE(wnd->effect->modified);
}

// The pane with two rows of thumbnails, one chosen in red. OB_PICTURES_DIR keeps the grab.
TEST_F(GifEffectWndTest, LooksAsDrawn)
{
    CGifEffectWnd& w = Open();
    w.UpdateSelection(grid);
    w.show();
    QTest::mouseClick(Page(0)->viewers.at(6), Qt::LeftButton);
    for (int t = 0; t < 4; ++t)
        w.OnTimer(25);
    const QImage thumb = Page(0)->viewers.at(6)->grab().toImage();
    EXPECT_EQ(thumb.pixelColor(1, 40), QColor(255, 0, 0));
    EXPECT_EQ(k.Look(&w, QStringLiteral("gif")).join(QLatin1Char(10)).toStdString(), "");
}

// The program's own folders (the build copies them beside the program): an animation in
// each category.
TEST_F(GifEffectWndTest, ShippedFoldersHoldAnimations)
{
    // The sources' copy: the program folder's copy is made only when the program links.
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../../resources");
    if (!QDir(program + QStringLiteral("/System/Effects")).exists())
        GTEST_SKIP() << "no resources beside the build";
    QDir::setCurrent(program);
    CGifEffectWnd& w = Open();
    for (int i = 0; i < w.pages.size(); ++i) {
        ASSERT_FALSE(Page(i)->files.isEmpty()) << i;
        EXPECT_TRUE(Page(i)->viewers.first()->movie->isValid()) << i;
        EXPECT_GT(Page(i)->viewers.first()->movie->frameCount(), 1) << i;
    }
    w.show();
    for (int i = 0; i < w.pages.size(); ++i) {
        w.tabs->setCurrentIndex(i);
        QTest::mouseClick(Page(i)->viewers.first(), Qt::LeftButton);
        EXPECT_EQ(k.Look(&w, QStringLiteral("gif shipped %1").arg(i)).join(QLatin1Char(10)).toStdString(), "");
    }
}
