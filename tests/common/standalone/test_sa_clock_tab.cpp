/*
 * Drives the stand-alone clock tab and the summer dates dialog against a fake interface behind a
 * real output thread. SetUp points the program's globals at the test's own objects and hooks two
 * outlets: frames with the stand-alone command are noted in `sent` with the pause state at that
 * moment, and message boxes are noted in `boxes` and closed. Tests create an interface with
 * Device(), which also makes it the current one, then click or call the tab and compare the two
 * lists. TearDown unhooks everything before those objects go.
 */
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QTimer>
#include <QPushButton>
#include <QTest>

#include "devices/SaModel.h"
#include "frame/IniFile.h"
#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "standalone/SaDeviceClockTab.h"
#include "standalone/SummerDatesDlg.h"
#include "support/DmxThreadKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/SkinKit.h"
#include "widgets/CalendarDlg.h"
#include "widgets/HMTimeEdit.h"
#include "widgets/OBBoxHook.h"
#include "support/windows/LookKit.h"

namespace {

constexpr unsigned char SaCommand = 0x50;
constexpr unsigned char WriteClock = 0xA0;
constexpr unsigned char ReadClock = 0xA1;
constexpr unsigned char WriteDates = 0xA2;
constexpr unsigned char ReadDates = 0xA3;

// Hands out the bench's output thread to code that asks the main window for it. The pointer is
// borrowed, never owned.
class CClockHost : public IMainWndHost
{
public:
    CDmxThread* GetDmxThread() override { return thread; }
    CDmxThread* thread = nullptr;
};

// The clock tab on one fake interface of a given kind behind a real output thread; the
// frames record whether the output was paused when they went.
class SaClockTabTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        COBTranslate::SetLanguage(0);
        UseTestSkin(1);
        host.thread = &bench.thread;
        pMainWndHost = &host;
        pDeviceManager = &bench.manager;
        pIniFile = &ini;
        g_bLocked = false;
        bench.clock.SetDateTime(QDateTime(QDate(2025, 3, 10), QTime(14, 5, 33)));
        // Runs while a frame is being sent, so the mark tells whether output was paused at that
        // moment: "p" for paused, "!" for not, followed by the payload size.
        bench.fakes.onFrame = [this](const CFakeInterfaces::Frame& f) {
            if (f.command == SaCommand)
                sent << QStringLiteral("%1%2").arg(bench.thread.IsPaused() ? "p" : "!").arg(f.levels.size());
        };
        // Closing the box at once keeps a modal warning from blocking the test; its title and text
        // are kept, joined by a bar, for later comparison.
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            boxes << info.title + "|" + info.text;
            box->close();
        });
    }
    void TearDown() override
    {
        // Both hooks capture `this`, so they have to be removed before the fixture is destroyed.
        bench.fakes.onFrame = nullptr;
        SetOBBoxHook(nullptr);
        pMainWndHost = nullptr;
        pDeviceManager = nullptr;
        pIniFile = nullptr;
        g_pCurDevice = nullptr;
        g_bLocked = true;
        // One test ticks the summer box without an interface, which edits this global; resetting
        // it keeps the change out of later tests.
        g_defaultSaConfig = CSaConfig();
    }
    COBDevice* Device(int kind)
    {
        // Each call adds another interface and makes it current; the earlier ones stay on the
        // bench. Kinds below 9 are left limited, which is why kind 5 serves as the one that gets
        // no stand-alone frames.
        COBDevice* d = bench.fakes.Add(DEVICE_ETHERNET, 2, 0);
        d->nModel = kind;
        d->nSaVersion = 11;
        d->bFullSa = kind >= 9;
        g_pCurDevice = d;
        return d;
    }
    // The payload of the last frame with `sub`.
    QByteArray Last(unsigned char sub) const
    {
        QByteArray payload;
        // Frames are told apart by payload length, 5 bytes for the clock and 65 for the table; the
        // sub-command itself is not compared. The loop overwrites its result, so the last match
        // wins, and with no match the array is empty.
        for (const CFakeInterfaces::Frame& f : bench.fakes.Frames())
            if (f.command == SaCommand && f.levels.size() == (sub == WriteClock ? 5 : 65))
                payload = f.levels;
        return payload;
    }

    CDmxThreadBench bench;
    CClockHost host;
    CIniFile ini{QStringLiteral("sa-clock-test.ini")};
    QStringList sent; // "p5": a 5-byte payload sent with output paused
    QStringList boxes;
};

} // namespace

TEST_F(SaClockTabTest, SetCurrentDateAndTimeSendsTheTableThenTheClock)
{
    COBDevice* d = Device(16);
    CSaDeviceClockTab tab(nullptr);
    tab.show();
    QTest::mouseClick(tab.currentButton, Qt::LeftButton);
    // The table has to go before the clock, and both while output is paused. The pause must be
    // lifted again afterwards, which is checked further down.
    EXPECT_EQ(sent, QStringList({"p65", "p5"}));
    EXPECT_EQ(Last(WriteClock).toHex(), "f209010e05");
    EXPECT_EQ(d->saConfig.dClock, QDate(2025, 3, 10));
    // The fixture's clock stands at 14:05:33; the edit shows hours and minutes, so the seconds are
    // gone.
    EXPECT_EQ(tab.timeEdit->time(), QTime(14, 5));
    EXPECT_EQ(tab.dateButton->text(), "03.10.2025");
    EXPECT_FALSE(bench.thread.IsPaused());
    EXPECT_TRUE(boxes.isEmpty());
    SaveLook(tab.grab(), QStringLiteral("standalone_clock_tab"));
    CPlaceholderScan scan;
    scan.Widget(&tab, QStringLiteral("clock tab"));
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}

TEST_F(SaClockTabTest, WhichInterfacesTakeTheSummerTable)
{
    struct Case
    {
        int kind;
        unsigned char firmware[4];
        QStringList frames;
    };
    const Case cases[] = {
        {15, {2, 1, 0, 3}, {"p5"}},
        {15, {2, 1, 0, 4}, {"p65", "p5"}},
        {11, {1, 0, 0, 0}, {"p65", "p5"}},
        {9, {9, 9, 9, 9}, {"p5"}},
    };
    for (const Case& c : cases) {
        sent.clear();
        COBDevice* d = Device(c.kind);
        std::copy(std::begin(c.firmware), std::end(c.firmware), d->ucFirmware);
        // A date between 2010 and 2025 is needed here, since ApplyDateTime sends nothing for one
        // outside that range.
        d->saConfig.dClock = QDate(2024, 6, 1);
        d->saConfig.tClock = QTime(8, 0);
        CSaDeviceClockTab tab(nullptr);
        tab.ApplyDateTime();
        EXPECT_EQ(sent, c.frames) << c.kind;
    }
}

TEST_F(SaClockTabTest, RefusedWritesSendNothingMoreAndAreSaid)
{
    COBDevice* d = Device(16);
    // One day before the first date an interface can keep. The write fails without a frame and, as
    // the list of boxes below shows, without a message.
    d->saConfig.dClock = QDate(2009, 12, 31);
    CSaDeviceClockTab tab(nullptr);
    EXPECT_FALSE(CSaDeviceClockTab::WriteSaClock(d, true));
    EXPECT_TRUE(sent.isEmpty());

    d->saConfig.dClock = QDate(2024, 1, 1);
    // The refused table is still noted in `sent`, because the frame does go out; the refusal then
    // stops the sequence before the clock.
    bench.fakes.Refuse(d, SaCommand, WriteDates);
    tab.ApplyDateTime();
    EXPECT_EQ(sent.size(), 1);                // the table only, never the clock
    EXPECT_EQ(boxes, QStringList({"Warning|Not responding"}));
    EXPECT_FALSE(bench.thread.IsPaused());

    // A limited interface is never asked.
    sent.clear();
    // The tab was built for the other interface, but ApplyDateTime works on whichever one is
    // current when it is called.
    COBDevice* limited = Device(5);
    limited->saConfig.dClock = QDate(2024, 1, 1);
    tab.ApplyDateTime();
    EXPECT_FALSE(CSaDeviceClockTab::ReadSaClock(limited, true));
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(SaClockTabTest, TheTabFollowsTheCurrentInterface)
{
    CSaDeviceClockTab tab(nullptr);
    g_pCurDevice = nullptr;
    tab.UpdateCurrentDevice(false);
    EXPECT_FALSE(tab.applyButton->isEnabled());
    EXPECT_TRUE(tab.summerBox->isEnabled());
    EXPECT_TRUE(tab.readButton->isEnabled());
    // Without an interface the box edits the default configuration.
    tab.summerBox->setChecked(true);
    // Option 6 holds the summer time switch, in the default configuration here and in the
    // interface's own further down.
    EXPECT_EQ(g_defaultSaConfig.ucOptions[6], 1);

    COBDevice* d = Device(13);
    QByteArray clock = QByteArray::fromHex("f209010e05");
    // Answers must be in place before the click, as the read button fetches the clock and the
    // table during it. These five bytes are the ones the first test saw written, so they must come
    // back as the same date and time.
    bench.fakes.SetAnswer(d, SaCommand, ReadClock, clock);
    QByteArray dates(65, '\0');
    dates[0] = 1; // summer time on
    bench.fakes.SetAnswer(d, SaCommand, ReadDates, dates);
    QTest::mouseClick(tab.readButton, Qt::LeftButton);
    EXPECT_EQ(tab.timeEdit->time(), QTime(14, 5));
    EXPECT_EQ(tab.dateButton->text(), "03.10.2025");
    // The button was disabled while there was no interface; reading from the new one also brings
    // the tab's controls up to date.
    EXPECT_TRUE(tab.applyButton->isEnabled());
    EXPECT_TRUE(tab.summerBox->isChecked());
    EXPECT_EQ(d->saConfig.ucOptions[6], 1);
    EXPECT_FALSE(bench.thread.IsPaused());

    Device(5);
    tab.UpdateCurrentDevice(false);
    EXPECT_FALSE(tab.summerBox->isEnabled());
    EXPECT_FALSE(tab.currentButton->isEnabled());
}

TEST_F(SaClockTabTest, SummerDatesDialog)
{
    struct Case
    {
        int year;
        QString shown;
    };
    // The list covers 2010 to 2025, and a computer year outside it is moved to the nearer end:
    // 2030 selects 2025 and 2005 selects 2010.
    for (const Case& c : {Case{2030, "2025"}, Case{2005, "2010"}}) {
        bench.clock.SetDateTime(QDateTime(QDate(c.year, 5, 1), QTime(12, 0)));
        CSummerDatesDlg dlg(&bench.manager);
        EXPECT_EQ(dlg.yearList->currentText(), c.shown);
    }
    bench.clock.SetDateTime(QDateTime(QDate(2024, 5, 1), QTime(12, 0)));
    CSummerDatesDlg dlg(&bench.manager);
    dlg.show();
    // October the 31st, then the next page: the 30th of November is taken.
    dlg.summerCalendar->setSelectedDate(QDate(2024, 10, 31));
    // The arrays are indexed from 2010, so 2024 is entry 14.
    EXPECT_EQ(dlg.summerStart[14], QDate(2024, 10, 31));
    dlg.summerCalendar->showNextMonth();
    EXPECT_EQ(dlg.summerCalendar->selectedDate(), QDate(2024, 11, 30));
    EXPECT_EQ(dlg.summerStart[14], QDate(2024, 11, 30));
    SaveLook(dlg.grab(), QStringLiteral("standalone_summer_dates"));
    CPlaceholderScan scan;
    scan.Widget(&dlg, QStringLiteral("summer dates"));
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();

    // Defaults replace every year; nothing reaches the interfaces' table without OK.
    const QDate before = bench.manager.sa.summerStart[3];
    // Sixteen entries fill 2010 to 2025, so index 3 checked below is 2013. The selected year stays
    // 2024, and its calendar must jump to the new date.
    for (int y = 0; y < 16; ++y)
        ini.m_summerStart[y] = QDate(2010 + y, 4, 1);
    QTest::mouseClick(dlg.applyDefaultsButton, Qt::LeftButton);
    EXPECT_EQ(dlg.summerStart[3], QDate(2013, 4, 1));
    EXPECT_EQ(dlg.summerCalendar->selectedDate(), QDate(2024, 4, 1));
    dlg.reject();
    EXPECT_EQ(bench.manager.sa.summerStart[3], before);

    // Saving defaults writes the dialog's dates straight to the settings, without needing OK; the
    // dialog object is still usable after reject().
    dlg.summerStart[0] = QDate(2010, 3, 1);
    QTest::mouseClick(dlg.saveDefaultsButton, Qt::LeftButton);
    EXPECT_EQ(ini.m_summerStart[0], QDate(2010, 3, 1));
}

// The interface's date word ends with 2025: a later date entered in any place of the tab is
// refused with the reason, and the clock keeps its date and is not written.
TEST_F(SaClockTabTest, ADateTheInterfaceCannotHoldIsRefusedWhereverItIsEntered)
{
    const QString refused = "Warning|A stand-alone interface keeps dates from 2010 to 2025 only: %1 cannot be given "
                            "to it, so nothing was changed.";
    COBDevice* d = Device(16);
    CSaDeviceClockTab tab(nullptr);
    tab.show();
    d->saConfig.dClock = QDate(2025, 6, 1);
    d->saConfig.tClock = QTime(8, 0);
    // Setting the configuration alone does not refresh the tab, so the button's date is brought in
    // line here; the check at the end relies on it.
    tab.SetDeviceDate(d->saConfig.dClock);

    // The computer's clock in 2026.
    bench.clock.SetDateTime(QDateTime(QDate(2026, 1, 5), QTime(9, 15)));
    QTest::mouseClick(tab.currentButton, Qt::LeftButton);
    EXPECT_EQ(boxes, QStringList{refused.arg("01.05.2026")});

    // The calendar, through either of its buttons.
    for (QPushButton* button : {tab.dateButton, tab.calendarButton}) {
        boxes.clear();
        // The click opens a modal calendar and does not return until that closes, so the choice
        // has to be queued first; the timer fires inside the calendar's own event loop.
        QTimer::singleShot(0, [] {
            auto* calendar = qobject_cast<CCalendarDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(calendar, nullptr);
            calendar->m_pCalendar->setSelectedDate(QDate(2026, 2, 3));
            calendar->accept();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(boxes, QStringList{refused.arg("02.03.2026")});
    }
    EXPECT_EQ(d->saConfig.dClock, QDate(2025, 6, 1));
    EXPECT_EQ(d->saConfig.tClock, QTime(8, 0));
    EXPECT_EQ(tab.dateButton->text(), "06.01.2025");

    // A clock date that came by another way is not written either.
    boxes.clear();
    // Writing straight into the configuration bypasses the checks made on entry, so this exercises
    // the one made just before sending.
    d->saConfig.dClock = QDate(2030, 1, 1);
    QTest::mouseClick(tab.applyButton, Qt::LeftButton);
    EXPECT_EQ(boxes, QStringList{refused.arg("01.01.2030")});
    EXPECT_FALSE(CSaDeviceClockTab::WriteSaClock(d, true));
    // The list is never cleared in this test, so this covers the current-time button, both
    // calendar buttons, the apply button and the direct call.
    EXPECT_TRUE(sent.isEmpty());
}
