/*
 * Checks the small beat widgets by painting them into images and comparing pixels, and by sending
 * mouse and key events: two sound level meters with a threshold bar, a lamp that flashes on a
 * beat, and the tempo field. The rest covers the progress window, first alone and then created by
 * a download manager, where its Cancel button has to end the transfer. Widgets are mostly never
 * shown, since grab() also paints a hidden one. Some tests save their pictures as well.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "links/DownloadManager.h"
#include "support/windows/SkinKit.h"
#include "widgets/BeatFrequencyCtrl.h"
#include "widgets/BeatViewerCtrl.h"
#include "widgets/MiniSoundLevelCtrl.h"
#include "widgets/SoundLevelCtrl.h"
#include "widgets/TextProgressBarWnd.h"
#include "support/windows/LookKit.h"

namespace {

bool IsBlack(const QImage& image, int x, int y)
{
    // The match is exact, so a nearly black pixel does not count.
    return image.pixelColor(x, y) == QColor(Qt::black);
}

// A move with the button held (QTest's own move does not reach a hidden widget).
void DragTo(QWidget& w, const QPoint& pos)
{
    // In a move event the changed button is NoButton, and the held ones go in the next argument.
    QMouseEvent move(QEvent::MouseMove, pos, w.mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &move);
}

TEST(SoundLevelCtrlTest, PaintsLevelAndThreshold)
{
    CSoundLevelCtrl full;
    EXPECT_EQ(full.size(), QSize(210, 16));
    full.SetFrameColor(QColor(0, 0, 255));
    // On 210 pixels a level of 0.5 ends at 105, so x = 20 lies inside it and x = 150 beyond. The
    // threshold 0.25 falls on 52.5, cut to 52.
    full.SetLevel(0.5);
    full.SetThresholdShown(true);
    full.SetThreshold(0.25);
    QImage image = full.grab().toImage();
    SaveLook(image, QStringLiteral("links_soundlevel"));
    EXPECT_FALSE(IsBlack(image, 20, 8));    // the level picture
    EXPECT_TRUE(IsBlack(image, 150, 8));    // beyond the level
    EXPECT_EQ(image.pixelColor(51, 8), QColor(Qt::red));  // x = 52: bar at 51 and 52
    EXPECT_EQ(image.pixelColor(52, 8), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(150, 0), QColor(0, 0, 255));  // frame
    EXPECT_EQ(image.pixelColor(209, 8), QColor(0, 0, 255));

    full.SetLevel(0.0);
    full.SetThresholdShown(false);
    image = full.grab().toImage();
    EXPECT_TRUE(IsBlack(image, 20, 8));

    CMiniSoundLevelCtrl mini;
    EXPECT_EQ(mini.size(), QSize(120, 16));
    mini.SetLevel(0.5);
    mini.SetThresholdShown(true);
    // 0.9 * 120 = 108 places the bar. Rows 1 and 14 lie outside the thin strip, so red there shows
    // that the bar is not cut down with it.
    mini.SetThreshold(0.9);
    image = mini.grab().toImage();
    SaveLook(image, QStringLiteral("links_minisoundlevel"));
    EXPECT_FALSE(IsBlack(image, 20, 7));   // the thin strip
    EXPECT_TRUE(IsBlack(image, 90, 7));    // beyond the level, rows 6 to 9
    EXPECT_EQ(image.pixelColor(108, 1), QColor(Qt::red));  // the bar keeps the whole height
    EXPECT_EQ(image.pixelColor(108, 14), QColor(Qt::red));
}

TEST(SoundLevelCtrlTest, SkinPicturesAndFrameColour)
{
    CSkinManager* skin = UseTestSkin(1);
    CSoundLevelCtrl full;
    CMiniSoundLevelCtrl mini;
    CBeatViewerCtrl lamp;
    // From here the widgets can paint only with what they took from the skin when they were built.
    // The test itself still reads the skin through its local pointer.
    pSkinManager = nullptr;
    const QColor frame = skin->m_listColors.at(14);
    // A full level uncovers the whole picture, so any column can be compared.
    full.SetLevel(1.0);
    mini.SetLevel(1.0);
    const QImage fullImage = full.grab().toImage();
    const QImage miniImage = mini.grab().toImage();
    SaveLook(fullImage, QStringLiteral("links_soundlevel_skin"));
    SaveLook(miniImage, QStringLiteral("links_minisoundlevel_skin"));
    const QImage picture = skin->m_listPictures.at(11).toImage();
    const QImage small = skin->m_listPictures.at(12).toImage();
    ASSERT_EQ(picture.size(), QSize(210, 16));
    EXPECT_EQ(fullImage.pixelColor(100, 7), picture.pixelColor(100, 7));
    int compared = 0;  // the small picture is segmented: its gaps show the background
    for (int x = 0; x < small.width(); ++x) {
        if (small.pixelColor(x, 1).alpha() == 255) {
            // The strip starts at row 6 of the widget, so its row 7 shows row 1 of the small
            // picture.
            EXPECT_EQ(miniImage.pixelColor(x, 7), small.pixelColor(x, 1)) << x;
            ++compared;
        }
    }
    // Without this a picture with no opaque pixels would pass, as the loop would compare nothing.
    EXPECT_GT(compared, 20);
    EXPECT_EQ(fullImage.pixelColor(100, 0), frame);
    EXPECT_EQ(lamp.grab().toImage().pixelColor(0, 7), frame);
}

TEST(SoundLevelCtrlTest, ThresholdFromPositionAndDrag)
{
    CSoundLevelCtrl c;
    std::vector<double> changes;
    QObject::connect(&c, &CSoundLevelCtrl::thresholdChanged, [&](double v) { changes.push_back(v); });
    const struct {
        int x;
        double threshold;
    } cases[] = {{0, 0.0}, {-3, 0.0}, {1, 1.0 / 210}, {105, 0.5}, {208, 208.0 / 210}, {209, 1.0}, {400, 1.0}};
    for (const auto& k : cases) {
        c.UpdateThreshold(QPoint(k.x, 5));
        EXPECT_DOUBLE_EQ(c.GetThreshold(), k.threshold) << k.x;
    }
    // Drops what the direct calls above may have reported, so that just the mouse's changes are
    // counted.
    changes.clear();

    // Hidden threshold: the mouse changes nothing.
    QTest::mousePress(&c, Qt::LeftButton, Qt::NoModifier, QPoint(50, 8));
    QTest::mouseRelease(&c, Qt::LeftButton, Qt::NoModifier, QPoint(50, 8));
    EXPECT_TRUE(changes.empty());

    c.SetThresholdShown(true);
    QTest::mousePress(&c, Qt::LeftButton, Qt::NoModifier, QPoint(42, 8));
    DragTo(c, QPoint(84, 8));
    QTest::mouseRelease(&c, Qt::LeftButton, Qt::NoModifier, QPoint(84, 8));
    DragTo(c, QPoint(150, 8));  // not dragging any more
    // The press gives 42 / 210 = 0.2 and the move 84 / 210 = 0.4. The release reports nothing
    // further, and neither does the move after it.
    EXPECT_EQ(changes, (std::vector<double>{0.2, 0.4}));
    EXPECT_DOUBLE_EQ(c.GetThreshold(), 0.4);
}

TEST(BeatViewerCtrlTest, BeatsWithinAFlashGiveOneFlash)
{
    CBeatViewerCtrl lamp;
    lamp.SetFrameColor(QColor(0, 255, 0));
    EXPECT_EQ(lamp.size(), QSize(16, 16));
    EXPECT_TRUE(IsBlack(lamp.grab().toImage(), 7, 7));
    lamp.DrawBeat();
    EXPECT_TRUE(lamp.IsLit());
    EXPECT_TRUE(lamp.GetTimer().isActive());
    EXPECT_EQ(lamp.GetTimer().interval(), 100);
    EXPECT_TRUE(lamp.GetTimer().isSingleShot());
    const QImage lit = lamp.grab().toImage();
    EXPECT_EQ(lit.pixelColor(7, 7), QColor(Qt::red));
    EXPECT_EQ(lit.pixelColor(0, 7), QColor(0, 255, 0));
    lamp.DrawBeat();  // still lit: the running flash is not restarted
    EXPECT_TRUE(lamp.IsLit());
    // Ends the flash by hand instead of waiting out the 100 ms.
    lamp.OnTimer();
    EXPECT_FALSE(lamp.IsLit());
    EXPECT_TRUE(IsBlack(lamp.grab().toImage(), 7, 7));
}

TEST(BeatFrequencyCtrlTest, TempoFromPeriodAndClickSelects)
{
    CBeatFrequencyCtrl c;
    EXPECT_EQ(c.value(), 0);
    EXPECT_EQ(c.maximum(), 999);
    EXPECT_EQ(c.width(), 40);
    EXPECT_EQ(c.buttonSymbols(), QAbstractSpinBox::NoButtons);
    const struct {
        int period, beats, bpm;
    } cases[] = {{2000, 4, 120}, {2500, 3, 72}, {2000, 1, 30}, {1500, 3, 120}, {0, 5, 120}};
    for (const auto& k : cases) {
        c.Refresh(k.period, k.beats);
        EXPECT_EQ(c.value(), k.bpm) << k.period << "/" << k.beats;
    }
    // With one argument the tempo is taken as it is.
    c.Refresh(95);
    EXPECT_EQ(c.value(), 95);

    c.show();
    QLineEdit* edit = c.findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    // Starts with nothing selected, so the selection checked below must come from the click. As
    // the whole text is selected, typing replaces 95 and does not add to it.
    edit->deselect();
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(edit->selectedText(), "95");
    QTest::keyClicks(edit, "128");
    EXPECT_EQ(c.value(), 128);
}

TEST(TextProgressBarWndTest, StatusBarAndCancel)
{
    CTextProgressBarWnd w;
    EXPECT_EQ(w.size(), QSize(300, 130));
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(w.windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_EQ(w.GetLabel()->text(), "...");
    EXPECT_EQ(w.GetCancelButton()->text(), "Cancel");
    w.show();

    w.SetStatus(50, 200, "900.0 bytes/sec");
    EXPECT_EQ(w.GetLabel()->text(), "900.0 bytes/sec");
    // 50 of 200 bytes is 25 percent.
    EXPECT_EQ(w.GetProgressBar()->value(), 25);
    w.SetStatus(90, -1, "1.5 kB/s");  // no size: the bar stays
    EXPECT_EQ(w.GetProgressBar()->value(), 25);
    EXPECT_EQ(w.GetLabel()->text(), "1.5 kB/s");
    SaveLook(w.grab(), QStringLiteral("links_progress"));

    int cancels = 0;
    QObject::connect(&w, &CTextProgressBarWnd::cancel, [&] { ++cancels; });
    QTest::mouseClick(w.GetCancelButton(), Qt::LeftButton);
    EXPECT_EQ(cancels, 1);
}

TEST(TextProgressBarWndTest, CancelStopsTheManagersTransfer)
{
    // Keeps a proxy set on the machine from taking the request to the local address.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    QWidget owner;
    CDownloadManager m;
    // Windows made by this factory are children of owner, which is how findChild() gets hold of
    // them below.
    m.SetProgressFactory(CTextProgressBarWnd::Factory(&owner));
    int canceled = 0, finished = 0;
    QObject::connect(&m, &CDownloadManager::cancel, [&] { ++canceled; });
    QObject::connect(&m, &CDownloadManager::finished, [&] { ++finished; });
    // Nothing listens there; the transfer is cancelled before it could fail.
    m.SetUrlText(QStringLiteral("http://127.0.0.1:1/update/Name.pkg.zip"));
    m.execute();
    auto* window = owner.findChild<CTextProgressBarWnd*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    QTest::mouseClick(window->GetCancelButton(), Qt::LeftButton);
    EXPECT_EQ(canceled, 1);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(m.IsReady());
    EXPECT_FALSE(window->isVisible());
    // The cancelled window is hidden at once but deleted later, through a posted event. Delivering
    // that event here removes it without running the event loop, so the next search cannot find
    // the old window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(owner.findChild<CTextProgressBarWnd*>(), nullptr);

    // A Cancel pressed while the window shows a report (it runs the event loop then).
    m.execute();
    window = owner.findChild<CTextProgressBarWnd*>();
    ASSERT_NE(window, nullptr);
    QPushButton* cancel = window->GetCancelButton();
    const QPoint at = cancel->rect().center();
    // The click is posted, not sent, so it waits in the queue until the progress report below runs
    // the event loop. Cancel then arrives in the middle of downloadProgress(), which has to return
    // normally although the transfer has just ended. The queue owns both events and deletes them.
    QCoreApplication::postEvent(cancel, new QMouseEvent(QEvent::MouseButtonPress, at, cancel->mapToGlobal(at),
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(cancel, new QMouseEvent(QEvent::MouseButtonRelease, at, cancel->mapToGlobal(at),
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    m.downloadProgress(10, 100);
    EXPECT_EQ(canceled, 2);
    // A cancelled transfer does not count as finished, and the manager is ready for another.
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(m.IsReady());
}

} // namespace
