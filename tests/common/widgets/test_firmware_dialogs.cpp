/*
 * Pins down the dialog that asks which device model to update and the small window that reports
 * progress. The dialog tests build one dialog per transport, pick an entry and a serial number,
 * then read the model number that follows from transport, entry and serial together. The window
 * tests go from plain message to animation and back, watching size, font and movie state.
 * UseTestSkin() runs before the widgets are built, and the checks read the widgets' members
 * directly.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QImage>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "support/windows/SkinKit.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/FirmwareVersionDlg.h"
#include "widgets/FirmwareWnd.h"

namespace {

QStringList Entries(const CFirmwareVersionDlg& dlg)
{
    QStringList texts;
    for (int i = 0; i < dlg.m_pRef->count(); ++i)
        texts << dlg.m_pRef->itemText(i);
    return texts;
}

// Selects the entry starting with `letter` and types the serial number.
void Choose(CFirmwareVersionDlg& dlg, char letter, const QString& serial)
{
    // The loop runs to the end, so with two entries under one letter the later one would win, and
    // an unknown letter leaves the selection as it was.
    for (int i = 0; i < dlg.m_pRef->count(); ++i)
        if (dlg.m_pRef->itemText(i).startsWith(QLatin1Char(letter)))
            dlg.m_pRef->setCurrentIndex(i);
    // Selecting first makes the typed digits replace the present text instead of adding to it. An
    // empty serial types nothing and leaves the field's text standing.
    dlg.m_pSerial->selectAll();
    QTest::keyClicks(dlg.m_pSerial, serial);
}

} // namespace

TEST(FirmwareVersionDlg, ListsTheModelsOfTheTransport)
{
    UseTestSkin(1);
    CFirmwareVersionDlg usb(DEVICE_USB, nullptr);
    EXPECT_EQ(usb.windowTitle(), QStringLiteral("Update Firmware"));
    EXPECT_EQ(usb.size(), QSize(600, 140));
    EXPECT_EQ(usb.m_pMessage->text(),
              QStringLiteral("The connected device is not compatible with the software.\nSelect the type of interface."));
    const QStringList usbEntries = Entries(usb);
    // Stops here on a wrong count, since the indexed reads below need these entries to exist.
    ASSERT_EQ(usbEntries.size(), 11);
    EXPECT_EQ(usbEntries.first(), QStringLiteral("A - PYLO4 / Tarn DMX"));
    EXPECT_EQ(usbEntries[2], QStringLiteral("C - Orbena 512"));
    EXPECT_EQ(usbEntries.last(), QStringLiteral("M - OB 32"));

    CFirmwareVersionDlg ftdi(DEVICE_FTDI, nullptr);
    const QStringList ftdiEntries = Entries(ftdi);
    ASSERT_EQ(ftdiEntries.size(), 11);
    EXPECT_EQ(ftdiEntries[4], QStringLiteral("F - OBSA TRIG / Brev 1024"));
    EXPECT_EQ(ftdi.m_pSerial->text(), QStringLiteral("0000"));

    // No model is listed for this transport, and without an entry the device type is 0.
    CFirmwareVersionDlg wifi(DEVICE_WIFI, nullptr);
    EXPECT_EQ(wifi.m_pRef->count(), 0);
    EXPECT_EQ(wifi.GetTypeOfDevice(), 0);
}

TEST(FirmwareVersionDlg, SerialFieldShowsOnlyWhereTheModelDependsOnIt)
{
    UseTestSkin(1);
    struct Case { eDeviceCom com; char letter; bool serial; };
    // A letter means something different on each transport: A hides the serial field over USB but
    // shows it over FTDI.
    const Case cases[] = {
        {DEVICE_USB, 'A', false}, {DEVICE_USB, 'B', true},  {DEVICE_USB, 'F', true},  {DEVICE_USB, 'M', false},
        {DEVICE_FTDI, 'A', true}, {DEVICE_FTDI, 'E', true}, {DEVICE_FTDI, 'F', false}, {DEVICE_FTDI, 'L', true},
    };
    for (const Case& c : cases) {
        CFirmwareVersionDlg dlg(c.com, nullptr);
        // A child of a hidden window reports itself invisible, so without this the rows expecting
        // the field would fail.
        dlg.show();
        Choose(dlg, c.letter, QString());
        EXPECT_EQ(dlg.m_pSerial->isVisible(), c.serial) << c.com << c.letter;
        EXPECT_EQ(dlg.m_pSerialLabel->isVisible(), c.serial) << c.com << c.letter;
    }
}

TEST(FirmwareVersionDlg, ModelFollowsTheEntryAndSerialNumber)
{
    UseTestSkin(1);
    struct Case { eDeviceCom com; char letter; const char* serial; int model; };
    // Neighbouring serials sit on both sides of a limit: USB F gives 15 at 0500 and 16 at 0501.
    // USB B has no single limit, as 0000 and 7350 give 11 while 1001 and 7401 give 12.
    const Case cases[] = {
        {DEVICE_USB, 'B', "7350", 11},  {DEVICE_USB, 'B', "1001", 12}, {DEVICE_USB, 'B', "0000", 11},
        {DEVICE_USB, 'B', "7401", 12},  {DEVICE_USB, 'F', "0500", 15}, {DEVICE_USB, 'F', "0501", 16},
        {DEVICE_USB, 'D', "0000", 14},  {DEVICE_USB, 'M', "0000", 2},  {DEVICE_USB, 'J', "0000", 13},
        {DEVICE_FTDI, 'A', "1499", 3},  {DEVICE_FTDI, 'A', "1500", 4}, {DEVICE_FTDI, 'A', "2799", 7},
        {DEVICE_FTDI, 'K', "2798", 4},  {DEVICE_FTDI, 'C', "5500", 5}, {DEVICE_FTDI, 'E', "2999", 3},
        {DEVICE_FTDI, 'C', "3000", 4},  {DEVICE_FTDI, 'G', "0000", 9},
    };
    for (const Case& c : cases) {
        CFirmwareVersionDlg dlg(c.com, nullptr);
        dlg.show();
        Choose(dlg, c.letter, QString::fromLatin1(c.serial));
        EXPECT_EQ(dlg.GetTypeOfDevice(), c.model) << c.com << c.letter << c.serial;
    }
}

TEST(FirmwareVersionDlg, OkAcceptsAndCancelRejects)
{
    UseTestSkin(1);
    for (bool ok : {true, false}) {
        CFirmwareVersionDlg dlg(DEVICE_USB, nullptr);
        // exec() blocks in its own event loop, so the press is queued beforehand and arrives once
        // that loop runs. A press without a release has to be enough to close the dialog.
        QTimer::singleShot(0, &dlg, [&]() {
            QTest::mousePress(ok ? dlg.m_pButtons->m_pOk : dlg.m_pButtons->m_pCancel, Qt::LeftButton);
        });
        EXPECT_EQ(dlg.exec(), ok ? QDialog::Accepted : QDialog::Rejected);
    }
}

TEST(FirmwareWnd, GrowsForTheCableAnimation)
{
    UseTestSkin(1);
    CFirmwareWnd wnd(nullptr);
    EXPECT_EQ(wnd.size(), QSize(280, 100));
    EXPECT_EQ(wnd.m_pMessage->text(), QStringLiteral("..."));
    EXPECT_TRUE(wnd.windowFlags() & Qt::WindowStaysOnTopHint);
    wnd.Show();
    wnd.Message(QStringLiteral("Erasing Flash..."));
    EXPECT_EQ(wnd.m_pMessage->text(), QStringLiteral("Erasing Flash..."));
    wnd.DisplayGif(QStringLiteral("Common/UnplugUSB.gif"), QStringLiteral("Unplug USB cable ( 60 s )"));
    EXPECT_EQ(wnd.size(), QSize(280, 200));
    EXPECT_TRUE(wnd.m_pAnimation->isVisible());
    // In Qt 5's scale 75 is bold and 50 is normal, so the text is bold only while the animation
    // shows.
    EXPECT_EQ(wnd.m_pMessage->font().weight(), 75);
    wnd.HideGif();
    EXPECT_EQ(wnd.size(), QSize(280, 100));
    EXPECT_FALSE(wnd.m_pAnimation->isVisible());
    EXPECT_EQ(wnd.m_pMessage->font().weight(), 50);
    wnd.Close();
    EXPECT_FALSE(wnd.isVisible());
}

TEST(FirmwareWnd, CableAnimationsAreInTheResources)
{
    UseTestSkin(1);
    CFirmwareWnd wnd(nullptr);
    for (const char* file : {"Common/UnplugUSB.gif", "Common/PlugUSB.gif"}) {
        // Show() is not called first, so DisplayGif() alone has to start the movie. The second
        // file goes through the same window, replacing the first.
        wnd.DisplayGif(QString::fromLatin1(file), QStringLiteral("..."));
        QMovie* movie = wnd.m_pAnimation->movie();
        ASSERT_NE(movie, nullptr);
        EXPECT_TRUE(movie->isValid()) << file;
        // A still picture would also count as valid; more than one frame proves an animation.
        EXPECT_GT(movie->frameCount(), 1) << file;
        EXPECT_EQ(movie->state(), QMovie::Running) << file;
        const QImage frame = movie->currentImage();
        EXPECT_FALSE(frame.isNull()) << file;
        EXPECT_LE(frame.width(), wnd.m_pAnimation->width()) << file;
        EXPECT_LE(frame.height(), wnd.m_pAnimation->height()) << file;
    }
}
