// The windows Orbena's main window hosts: the DMX levels monitor over the show, the
// stand-alone tab and the options dialog run on a page.

#include <QAction>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "liveboard/LiveToolBarWnd.h"
#include "liveboard/LiveWnd.h"
#include "mainwindow/OrbenaLevelsSource.h"
#include "options/OptionsDlg.h"
#include "standalone/ScrollSaWnd.h"
#include "support/windows/OrbenaKit.h"
#include "support/windows/RecordingOrbena.h"
#include "widgets/DMXLevelsDlg.h"
#include "widgets/DMXLevelsWnd.h"

using orbena::Orbena;

namespace {

class OrbenaHostedTest : public OrbenaWindowTest
{
protected:
    Orbena& Start(const QStringList& settings = {})
    {
        Orbena& w = Started(QString(), false, settings);
        w.pTimer->stop();
        return w;
    }
    static void ClickCell(CDMXLevelsWnd& grid, int channel)
    {
        QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, grid.GetLocalRectItem(channel).center());
    }
};

} // namespace

// The action opens the one monitor, its own close and Escape close it and uncheck the
// action, and it reopens where it was.
TEST_F(OrbenaHostedTest, MonitorOpensClosesAndKeepsItsPlace)
{
    Orbena& w = Start({"NbDmxRows=3"});
    w.actDmxLevels->trigger();
    CDMXLevelsDlg* dlg = w.pDMXLevelsDlg;
    ASSERT_TRUE(dlg);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(w.actDmxLevels->isChecked());
    EXPECT_TRUE(w.bDmxLevelsShown);
    EXPECT_EQ(dlg->Grid()->GetNbRows(), 3);
    EXPECT_EQ(dlg->Grid()->GetNbCells(), 96);

    const QRect place(60, 70, 520, 460);
    dlg->setGeometry(place);
    dlg->close();
    EXPECT_FALSE(w.actDmxLevels->isChecked());
    EXPECT_FALSE(w.bDmxLevelsShown);
    w.actDmxLevels->trigger();
    EXPECT_EQ(w.pDMXLevelsDlg, dlg);
    EXPECT_EQ(dlg->geometry(), place);
    QTest::keyClick(dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_FALSE(w.actDmxLevels->isChecked());
    // The action on a shown monitor closes it.
    w.actDmxLevels->trigger();
    w.actDmxLevels->trigger();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_FALSE(w.bDmxLevelsShown);
}

// Over the live board, the board's button opens the monitor and the monitor's own close
// puts the button back to its "off" picture.
TEST_F(OrbenaHostedTest, MonitorOverTheLiveBoard)
{
    Orbena& w = Start();
    w.Live();
    ASSERT_TRUE(w.show.mainWndFlags.liveBoard);
    QPushButton* button = w.pLiveWnd->ToolBar()->DmxLevelsButton();
    const QImage off = button->icon().pixmap(32, 32).toImage();
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(w.pDMXLevelsDlg);
    ASSERT_TRUE(w.pDMXLevelsDlg->isVisible());
    EXPECT_NE(button->icon().pixmap(32, 32).toImage(), off);
    w.pDMXLevelsDlg->close();
    EXPECT_FALSE(w.bDmxLevelsShown);
    EXPECT_EQ(button->icon().pixmap(32, 32).toImage(), off);
    w.Live();
}

// The rows box wraps from 16 to 1 and stores the count; a stored 0 opens with 16 rows.
TEST_F(OrbenaHostedTest, MonitorRows)
{
    Orbena& w = Start({"NbDmxRows=0"});
    w.DmxLevels();
    QSpinBox* rows = w.pDMXLevelsDlg->RowsBox();
    EXPECT_EQ(rows->value(), 16);
    EXPECT_EQ(w.pDMXLevelsDlg->Grid()->GetNbRows(), 16);
    rows->stepUp();
    EXPECT_EQ(rows->value(), 1);
    EXPECT_EQ(w.pDMXLevelsDlg->Grid()->GetNbRows(), 1);
    EXPECT_EQ(w.iniFile.m_iNbDmxRows, 1);
}

// A click on a cell disables its channel and a second enables it; the live layer enters
// the composed output only while "Live Channels" is on and the channel enabled.
TEST_F(OrbenaHostedTest, MonitorTogglesChannelsAndLiveLayer)
{
    Orbena& w = Start({"NbDmxRows=3"});
    orbena::CShow& show = w.show;
    ASSERT_TRUE(show.arraysReady);
    show.mainWndFlags.liveBoard = true;
    show.hasLiveChannels = true;
    show.liveFlags[0][5] = 1;
    show.liveDmxLevels[0][5] = 200;
    w.DmxLevels();
    CDMXLevelsDlg* dlg = w.pDMXLevelsDlg;
    dlg->resize(900, 600);
    QCoreApplication::processEvents();
    const auto level = [&] {
        show.WriteDmxLevels();
        dlg->Update(true);
        return dlg->Grid()->Levels()[5];
    };
    EXPECT_EQ(level(), 200);

    QAction* live = dlg->LiveChannelsAction();
    const qint64 onIcon = live->icon().pixmap(32, 32).cacheKey();
    live->trigger();
    EXPECT_FALSE(show.liveChannelsOn);
    EXPECT_NE(live->icon().pixmap(32, 32).cacheKey(), onIcon);
    EXPECT_EQ(level(), 0);
    live->trigger();
    EXPECT_TRUE(show.liveChannelsOn);
    EXPECT_EQ(level(), 200);

    ClickCell(*dlg->Grid(), 5);
    EXPECT_EQ(show.liveEnabled[0][5], 0);
    EXPECT_EQ(level(), 0);
    ClickCell(*dlg->Grid(), 5);
    EXPECT_EQ(show.liveEnabled[0][5], 1);
    EXPECT_EQ(level(), 200);

    // The switch is the show's: it outlives the monitor's closing.
    live->trigger();
    dlg->close();
    w.DmxLevels();
    EXPECT_FALSE(show.liveChannelsOn);
    EXPECT_EQ(live->icon().pixmap(32, 32).cacheKey() == onIcon, false);
}

// The interface indicator opens the options on the device page; nothing opens over the
// live board; OK applies every page once, Cancel none; the window keeps the dialog's last
// geometry (restored where it fits a screen: the offscreen test screen is smaller than the
// dialog, so only the remembering shows here).
TEST_F(OrbenaHostedTest, OptionsOnAPage)
{
    Orbena& w = Start();
    QList<int> pages;
    QRect shownAt;
    bool accept = false;
    boxAnswer = [&](QDialog* box, const COBBoxInfo&) {
        if (auto* dlg = qobject_cast<COptionsDlg*>(box)) {
            pages << dlg->GetCurPage();
            EXPECT_EQ(w.pOptionsDlg, dlg);
            shownAt = dlg->geometry();
            // A page whose Apply shows: the percent display flips only when applied.
            if (accept)
                dlg->accept();
        }
    };
    w.OnUsbDeviceError();
    EXPECT_EQ(Orbena::optionsGeometry, shownAt);
    w.show.mainWndFlags.liveBoard = true;
    w.OnOptions();
    w.show.mainWndFlags.liveBoard = false;
    EXPECT_EQ(pages, QList<int>({COptionsDlg::PAGE_DEVICE}));

    // OK applies the pages (the live page writes its defaults back), Cancel does not.
    w.iniFile.m_iLiveStartMode = 7;
    w.OnOptions();
    EXPECT_EQ(w.iniFile.m_iLiveStartMode, 7);
    accept = true;
    w.OnOptions();
    EXPECT_EQ(w.iniFile.m_iLiveStartMode, 0);
    boxAnswer = nullptr;
    EXPECT_EQ(pages, QList<int>({COptionsDlg::PAGE_DEVICE, COptionsDlg::PAGE_GENERAL, COptionsDlg::PAGE_GENERAL}));
    EXPECT_EQ(w.pOptionsDlg, nullptr);
}

// The stand-alone action switches the main tab and the file actions, and refuses while the
// live board is shown.
TEST_F(OrbenaHostedTest, StandAloneTab)
{
    CRecordingOrbena* recording = nullptr;
    windowFactory = [&](const QString& file, const orbena::SOrbenaSetup& setup) {
        auto made = std::make_unique<CRecordingOrbena>(file, nullptr, setup);
        recording = made.get();
        return std::unique_ptr<Orbena>(std::move(made));
    };
    Orbena& w = Start();
    recording->calls.clear();
    w.show.mainWndFlags.liveBoard = true;
    w.actStandAlone->trigger();
    EXPECT_FALSE(w.show.mainWndFlags.standAloneWnd);
    EXPECT_EQ(w.pMainTabWidget->currentIndex(), 0);
    w.show.mainWndFlags.liveBoard = false;

    // A press while a toggle runs waits for it.
    Orbena::bSwitchingStandAlone = true;
    w.actStandAlone->trigger();
    Orbena::bSwitchingStandAlone = false;
    EXPECT_FALSE(w.show.mainWndFlags.standAloneWnd);
    EXPECT_TRUE(recording->calls.isEmpty());

    w.actStandAlone->trigger();
    EXPECT_TRUE(w.show.mainWndFlags.standAloneWnd);
    EXPECT_EQ(w.pMainTabWidget->currentIndex(), 1);
    // The interfaces' configuration is saved before they are programmed.
    EXPECT_TRUE(recording->calls.join(" ").startsWith("SaveDevicesConfig"));
    for (QAction* action : {w.actNew, w.actOpen, w.actImportPatch, w.actImportScenes})
        EXPECT_FALSE(action->isEnabled());
    EXPECT_EQ(w.actStandAlone->text(), GetOBWord(67));
    EXPECT_EQ(w.actStandAlone->toolTip(), GetOBWord(67));
    EXPECT_EQ(w.actStandAlone->icon().pixmap(32, 32).toImage(), w.SkinIcon(32, 129).pixmap(32, 32).toImage());

    w.actStandAlone->trigger();
    EXPECT_FALSE(w.show.mainWndFlags.standAloneWnd);
    EXPECT_EQ(w.pMainTabWidget->currentIndex(), 0);
    for (QAction* action : {w.actNew, w.actOpen, w.actImportPatch, w.actImportScenes})
        EXPECT_TRUE(action->isEnabled());
    EXPECT_EQ(w.actStandAlone->text(), GetOBWord(190));
    EXPECT_EQ(w.actStandAlone->icon().pixmap(32, 32).toImage(), w.SkinIcon(32, 138).pixmap(32, 32).toImage());
}
