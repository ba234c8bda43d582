#include <QPaintEvent>
#include <QTest>

#include "support/windows/FlatSkinKit.h"
#include "support/windows/PageWndKit.h"

// The page grid shown while a show plays: a tick repaints only the buttons whose running
// time, fade mark or state changed, and the picture they are copied from stays the one a
// whole rendering makes.
namespace {

// The regions of the paint events that reach a widget.
class CPaintRecorder : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            regions << static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QList<QRegion> regions;
};

class PageWndRepaint : public PageWndTest
{
protected:
    void SetUp() override
    {
        PageWndTest::SetUp();
        page = AddPage(0);
        for (int i = 0; i < 6; ++i)
            AddScene(page, QStringLiteral("S%1").arg(i + 1), i % 3, i / 3);
        grid->SetCurPage(page);
        grid->resize(430, 130);
        for (int i : {0, 2, 4}) {
            ASSERT_TRUE(page->StartPlayingScene(i));
            grid->StartPlayingScene(page, page->scenes.at(i));
        }
        grid->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
        grid->installEventFilter(&recorder);
        Paints();
    }
    // The paint events that the pending updates bring.
    QList<QRegion> Paints()
    {
        recorder.regions.clear();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return recorder.regions;
    }
    QRect Button(int i) const { return grid->listSceneRects.at(i); }
    // The grid as a whole rendering draws it.
    QImage Rendered()
    {
        const QImage now = grid->pBackground->toImage();
        grid->UpdateBackground();
        const QImage whole = grid->pBackground->toImage();
        Paints();
        return whole == now ? QImage() : whole;
    }

    CFlatSkin skin;
    CPaintRecorder recorder;
    CPage* page = nullptr;
};

TEST_F(PageWndRepaint, ATickPaintsOnlyTheTimesThatChanged)
{
    grid->Tick();
    EXPECT_TRUE(Paints().isEmpty()) << "nothing changed, nothing painted";

    // Less than a hundredth moves no figure of the time shown.
    page->scenes.at(0)->sceneTime += 4;
    grid->Tick();
    EXPECT_TRUE(Paints().isEmpty());

    page->scenes.at(2)->sceneTime += 25;
    grid->Tick();
    QList<QRegion> paints = Paints();
    ASSERT_EQ(paints.size(), 1);
    QRect time;
    grid->GetTimeRect(grid->listNameRects.at(2), time);
    EXPECT_TRUE(paints.first().intersects(time));
    EXPECT_TRUE(Button(2).contains(paints.first().boundingRect())) << "only its button";

    grid->Tick();
    EXPECT_TRUE(Paints().isEmpty()) << "painted once, then left alone";

    // A running fade blinks its mark: that button is painted on every tick.
    page->scenes.at(4)->fadeInTime = 2000;
    page->scenes.at(4)->fadingIn = true;
    for (int n = 0; n < 3; ++n) {
        grid->Tick();
        paints = Paints();
        ASSERT_EQ(paints.size(), 1) << n;
        EXPECT_TRUE(Button(4).contains(paints.first().boundingRect())) << n;
        EXPECT_EQ(page->scenes.at(4)->blinkCount, n + 1);
    }
}

TEST_F(PageWndRepaint, AStateChangeRedrawsOnlyItsButton)
{
    const QImage before = grid->pBackground->toImage();
    grid->StopPlayingScene(page, page->scenes.at(2));
    const QList<QRegion> paints = Paints();
    ASSERT_EQ(paints.size(), 1);
    EXPECT_EQ(paints.first().boundingRect(), Button(2));
    const QImage after = grid->pBackground->toImage();
    EXPECT_NE(after.copy(Button(2)), before.copy(Button(2)));
    EXPECT_EQ(after.copy(Button(1)), before.copy(Button(1)));
    // The button drawn alone is the button a whole rendering draws.
    EXPECT_TRUE(Rendered().isNull());

    ASSERT_TRUE(page->StartPlayingScene(1));
    grid->StartPlayingScene(page, page->scenes.at(1));
    EXPECT_EQ(Paints().first().boundingRect(), Button(1));
    EXPECT_TRUE(Rendered().isNull());
    // Redrawn, its time is painted again at the next tick though it did not move.
    grid->Tick();
    EXPECT_TRUE(Paints().isEmpty());
}

// Over a page picture and over the plain colour (where no picture of the backdrop is kept),
// a button drawn alone is the button a whole rendering draws, what lies under it included.
TEST_F(PageWndRepaint, AButtonRedrawnAloneKeepsWhatLiesUnderIt)
{
    QImage picture(430, 130, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, 2 * y, 90));
    // Buttons that let what lies under them show through.
    for (QPixmap& piece : skin.skins.m_listButtons) {
        QColor colour = piece.toImage().pixelColor(0, 0);
        colour.setAlpha(128);
        QImage image(piece.size(), QImage::Format_ARGB32);
        image.fill(colour);
        piece = QPixmap::fromImage(image);
    }
    for (const bool withPicture : {true, false}) {
        page->picture = withPicture ? QPixmap::fromImage(picture) : QPixmap();
        page->drawPicture = withPicture;
        grid->UpdateBackground();
        Paints();
        const QImage before = grid->pBackground->toImage();
        grid->StopPlayingScene(page, page->scenes.at(withPicture ? 2 : 4));
        ASSERT_EQ(Paints().size(), 1) << withPicture;
        EXPECT_NE(grid->pBackground->toImage(), before) << withPicture;
        EXPECT_TRUE(Rendered().isNull()) << withPicture;
    }
}

// The time copied out of the digit strip stands where the text would: same figures, same
// place, within a pixel of antialiasing.
TEST_F(PageWndRepaint, TheTimeFromTheStripMatchesTheText)
{
    page->scenes.at(0)->sceneTime = 61234;
    QRect time;
    grid->GetTimeRect(grid->listNameRects.at(0), time);
    QImage strip(grid->size(), QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::white);
    {
        QPainter painter(&strip);
        grid->DrawCurTime(&painter, 0);
    }
    QImage text(grid->size(), QImage::Format_ARGB32_Premultiplied);
    text.fill(Qt::white);
    {
        QPainter painter(&text);
        painter.setFont(grid->fontButton);
        painter.setPen(grid->palette().color(QPalette::WindowText));
        painter.drawText(time, Qt::AlignRight | Qt::AlignVCenter, CPageWnd::FormatTime(61234));
    }
    auto ink = [&time](const QImage& image) {
        QRect box;
        for (int y = time.top(); y <= time.bottom(); ++y)
            for (int x = time.left(); x <= time.right(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    const QRect a = ink(strip);
    const QRect b = ink(text);
    ASSERT_FALSE(b.isEmpty());
    EXPECT_LE(std::abs(a.left() - b.left()), 1);
    EXPECT_LE(std::abs(a.right() - b.right()), 1);
    EXPECT_LE(std::abs(a.top() - b.top()), 1);
    EXPECT_LE(std::abs(a.bottom() - b.bottom()), 1);
}

} // namespace
