#include <gtest/gtest.h>

#include <QAction>
#include <QAbstractScrollArea>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

#include "devices/SaModel.h"
#include "frame/MainWndHost.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "standalone/SaDeviceClockTab.h"
#include "standalone/SaDeviceConfigTab.h"
#include "standalone/SaDeviceMSTab.h"
#include "standalone/SaDeviceOptionsTab.h"
#include "standalone/SaDeviceTriggersTab.h"
#include "standalone/SaDeviceList.h"
#include "standalone/StandAloneDlg.h"
#include "standalone/SaTriggersWnd.h"
#include "standalone/SaTimeLine.h"
#include "standalone/TimeTriggersWnd.h"
#include "standalone/StandAloneWnd.h"
#include "standalone/SaButtons.h"
#include "support/DmxThreadKit.h"
#include "support/FakeSaShow.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/SaWndKit.h"
#include "support/windows/EverySkinKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/SkinKit.h"
#include "widgets/OBBoxHook.h"
#include "support/windows/LookKit.h"

namespace {

constexpr unsigned char SaCommand = 0x50;
constexpr unsigned char ReadConfig = 0x21;
constexpr unsigned char PortCommand = 0x30;

// The window on fake interfaces behind a real output thread, a fake show and a recording
// box hook (the kit), with interfaces as the window finds them.
class StandAloneWndTest : public SaWndTest
{
protected:
    void TearDown() override
    {
        SaWndTest::TearDown();
        _OEM_TYPE_ = m_oemType;
    }

    // A listed interface of `kind`, open unless said; full from kind 9 on.
    COBDevice* Add(int kind, bool open = true)
    {
        COBDevice* d = bench.fakes.Add(DEVICE_ETHERNET, 2, 0);
        d->nModel = kind;
        d->nSaVersion = 1;
        d->bFullSa = kind >= 9;
        d->strProductRef = QStringLiteral("Box %1").arg(kind);
        if (!open)
            d->nFailures = -1;
        return d;
    }
    // What the interface answers to the configuration read: format 1's five bytes with the
    // flags byte, then the summer table of a full interface.
    void AnswerConfig(COBDevice* d, quint8 flags, bool erased = false)
    {
        QByteArray payload(5, '\0');
        payload[3] = char(erased ? 255 : flags);
        if (erased)
            payload[4] = char(255);
        if (d->bFullSa)
            payload += QByteArray(64, '\0');
        bench.fakes.SetAnswer(d, SaCommand, ReadConfig, payload);
    }

    CStandAloneWnd& Open()
    {
        dlg = std::make_unique<CStandAloneDlg>(&bench.manager);
        CStandAloneWnd& wnd = *dlg->Wnd();
        wnd.Init();
        dlg->show();
        return wnd;
    }
    QStringList Items() const
    {
        QStringList items;
        CSaDeviceList* list = dlg->Wnd()->DeviceList();
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        return items;
    }

private:
    unsigned char m_oemType = _OEM_TYPE_;
};

} // namespace

TEST_F(StandAloneWndTest, WithoutInterfacesTheDefaultConfigurationIsEdited)
{
    CStandAloneWnd& wnd = Open();
    EXPECT_EQ(wnd.DeviceList()->count(), 0);
    EXPECT_FALSE(wnd.ModeButton()->isEnabled());
    EXPECT_EQ(wnd.ModeButton()->text(), "Stand alone mode : OFF");
    EXPECT_FALSE(g_bLocked);
    ASSERT_EQ(GetSaConfig(), &g_defaultSaConfig);
    EXPECT_EQ(g_defaultSaConfig.nLayout, 3);
    EXPECT_EQ(g_defaultSaConfig.nChannelIndex, 15);
    EXPECT_EQ(g_defaultSaConfig.iUniverseA, 0);
    EXPECT_EQ(g_defaultSaConfig.iUniverseB, 1);
    // Without an interface the pages show every button of every area.
    EXPECT_TRUE(wnd.ButtonPages()->IsPaged());
    EXPECT_TRUE(wnd.ButtonPages()->HasAreas());
}

TEST_F(StandAloneWndTest, ClosedInterfacesAreListedGreyed)
{
    COBDevice* silent = Add(13, false);
    silent->bNotResponding = true;
    Add(5, false);
    CStandAloneWnd& wnd = Open();
    EXPECT_EQ(Items(), QStringList({"Device #1 : Not responding", "Device #2 : Disconnected"}));
    EXPECT_EQ(wnd.DeviceList()->item(0)->background().color(), QColor(220, 220, 220));
    EXPECT_FALSE(g_bDevices);
    EXPECT_FALSE(wnd.ModeButton()->isEnabled());
    EXPECT_EQ(GetSaConfig(), &g_defaultSaConfig);
}

TEST_F(StandAloneWndTest, OneMasterAmongTheFullInterfaces)
{
    struct Case
    {
        int slaves[3];
        int expected[3];
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 1, 1}},  // every later one that says master becomes slave
        {{1, 1, 1}, {0, 1, 1}},  // none says master: the first full one is chosen
        {{1, 0, 1}, {1, 0, 1}},
    };
    for (const Case& c : cases) {
        RemoveDevices();
        QList<COBDevice*> devices;
        for (int i = 0; i < 3; ++i) {
            devices << Add(13);
            devices.last()->saConfig.nSlave = c.slaves[i];
        }
        Open();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(devices[i]->saConfig.nSlave, c.expected[i]) << c.slaves[0] << c.slaves[1] << c.slaves[2] << i;
    }
}

TEST_F(StandAloneWndTest, ConfigurationAsReadFromTheInterface)
{
    // The erased one last: every full interface's read brings its summer table along.
    COBDevice* mode3 = Add(13);
    COBDevice* duplicating = Add(13);
    COBDevice* limited = Add(5);
    COBDevice* decoded = Add(13);
    COBDevice* erased = Add(13);
    duplicating->bDuplicateOutput = true;
    for (COBDevice* d : {erased, mode3, duplicating, limited, decoded}) {
        d->saConfig.nIoMode = 1;
        d->saConfig.nSlave = 1;
        d->saConfig.iUniverseB = 2;
        std::fill(std::begin(d->saConfig.ucOptions), std::end(d->saConfig.ucOptions), 1);
    }
    AnswerConfig(erased, 0, true);
    AnswerConfig(mode3, 0xC0);
    AnswerConfig(duplicating, 0x40);
    AnswerConfig(limited, 0x40);
    AnswerConfig(decoded, 0x40 | 0x20 | 0x04 | 0x08);
    bench.manager.sa.summerStart[0] = QDate();
    Open();

    // Erased: the reset record, the interface's own two options kept, the default summer.
    EXPECT_EQ(erased->saConfig.nIoMode, 0);
    // Reset to master, then made a slave: the first interface is already master.
    EXPECT_EQ(mode3->saConfig.nSlave, 0);
    EXPECT_EQ(erased->saConfig.nSlave, 1);
    EXPECT_EQ(erased->saConfig.iUniverseB, -1);
    EXPECT_EQ(erased->saConfig.nChannelsB, 0);
    EXPECT_EQ(QList<int>(std::begin(erased->saConfig.ucOptions), std::end(erased->saConfig.ucOptions)),
              QList<int>({1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(bench.manager.sa.summerStart[0], QDate(2010, 3, 28));
    EXPECT_EQ(mode3->saConfig.nIoMode, 0);
    EXPECT_EQ(duplicating->saConfig.nIoMode, 0);
    EXPECT_EQ(QList<int>(std::begin(limited->saConfig.ucOptions), std::end(limited->saConfig.ucOptions)),
              QList<int>({0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(limited->saConfig.nIoMode, 0);
    EXPECT_EQ(decoded->saConfig.nIoMode, 1);
    EXPECT_EQ(decoded->saConfig.ucOptions[2], 1); // merge
    EXPECT_EQ(decoded->saConfig.ucOptions[3], 1); // flag bit 2
    EXPECT_EQ(decoded->saConfig.ucOptions[6], 1); // summer time
}

TEST_F(StandAloneWndTest, AContactUsedByAScenePutsItsFunctionOff)
{
    COBDevice* d = Add(13);
    d->bContactType = true;
    show.Add(0, "S")->trigger.nContact = 1;
    CStandAloneWnd& wnd = Open();
    // The interface's contact bytes were read (none answered: all 0); set them as read.
    d->saConfig.ucContacts[0] = 2;
    d->saConfig.ucContacts[1] = 3;
    wnd.CheckSaContacts(d);
    EXPECT_EQ(d->saConfig.ucContacts[0], 0);
    EXPECT_EQ(d->saConfig.ucContacts[1], 3);
}

TEST_F(StandAloneWndTest, ModeButtonPausesAndGivesBackTheOutput)
{
    COBDevice* d = Add(13);
    CStandAloneWnd& wnd = Open();
    ASSERT_TRUE(wnd.ModeButton()->isEnabled());
    EXPECT_FALSE(bench.thread.IsPaused());

    QTest::mouseClick(wnd.ModeButton(), Qt::LeftButton);
    EXPECT_TRUE(g_bSaMode);
    EXPECT_TRUE(dlg->SaMode());
    EXPECT_EQ(wnd.ModeButton()->text(), "Stand alone mode : ON (5s)");
    EXPECT_TRUE(bench.thread.IsPaused());
    // The window's own pauses leave the output off while the mode is on.
    RestoreDmx(nullptr);
    EXPECT_TRUE(bench.thread.IsPaused());
    wnd.UpdateLanguage();
    EXPECT_EQ(wnd.ModeButton()->text(), "Stand alone mode : ON");

    const int portFrames = bench.fakes.Count(d, -1, PortCommand);
    QTest::mouseClick(wnd.ModeButton(), Qt::LeftButton);
    EXPECT_FALSE(g_bSaMode);
    EXPECT_EQ(wnd.ModeButton()->text(), "Stand alone mode : OFF");
    EXPECT_FALSE(bench.thread.IsPaused());
    EXPECT_GT(bench.fakes.Count(d, -1, PortCommand), portFrames);
}

TEST_F(StandAloneWndTest, InitPausesAroundTheReadsAndStartsOver)
{
    COBDevice* d = Add(13);
    AnswerConfig(d, 0);
    bool pausedDuringRead = false;
    bench.fakes.onFrame = [&](const CFakeInterfaces::Frame& f) {
        if (f.command == SaCommand)
            pausedDuringRead = bench.thread.IsPaused();
    };
    CFakeSaScene scene("S");
    g_pCurScene = &scene;
    g_bSaMode = true;
    show.convertedTriggers = true;
    Open();
    bench.fakes.onFrame = nullptr;
    EXPECT_TRUE(pausedDuringRead);
    EXPECT_FALSE(bench.thread.IsPaused());
    EXPECT_FALSE(g_bSaMode);
    EXPECT_EQ(g_pCurScene, nullptr);
    EXPECT_EQ(g_pCurDevice, d);
    EXPECT_EQ(boxes, QStringList({"Warning|Please update your Time triggers.\nFormat changed from older releases."}));
    EXPECT_FALSE(show.convertedTriggers);
    EXPECT_TRUE(show.calls.contains("InitSaAreas"));
    dlg->Wnd()->Init();
    EXPECT_EQ(boxes.size(), 1);
}

TEST_F(StandAloneWndTest, ButtonPagesViewByInterfaceKind)
{
    struct Case
    {
        int kind;
        const char* ref;
        bool areasOnDevice;
        bool shown, paged, areas;
    };
    const Case cases[] = {
        {11, "", true, true, true, false},
        {12, "", true, true, true, true},
        {13, "", false, true, true, false},
        {14, "", true, true, true, true},
        {9, "", false, true, false, false},
        {9, "OBSA TRIG", false, false, false, false},
        {9, "Brev 1024", false, false, false, false},
        {10, "", false, false, false, false},
        {5, "", false, false, false, false},
    };
    show.Add(0, "A");
    show.Add(1, "B");
    for (const Case& c : cases) {
        RemoveDevices();
        COBDevice* d = Add(c.kind);
        d->strProductRef = QString::fromLatin1(c.ref);
        d->bAreas = c.areasOnDevice;
        CStandAloneWnd& wnd = Open();
        CSaButtons* pages = wnd.ButtonPages();
        EXPECT_EQ(pages->isVisible(), c.shown) << c.kind << c.ref;
        if (c.shown) {
            EXPECT_EQ(pages->IsPaged(), c.paged) << c.kind;
            EXPECT_EQ(pages->HasAreas(), c.areas) << c.kind;
        }
    }
}

TEST_F(StandAloneWndTest, UpdateSaConfigOnlyForTheKindsThatTakeIt)
{
    for (int kind : {9, 10, 11, 12, 13, 14, 15, 16}) {
        RemoveDevices();
        Add(kind);
        CStandAloneWnd& wnd = Open();
        EXPECT_FALSE(wnd.ConfigButton()->isEnabled()) << kind;
        wnd.EnableSaConfig(true);
        const bool takesIt = kind != 9 && kind != 10 && kind != 14;
        EXPECT_EQ(wnd.ConfigButton()->isEnabled(), takesIt) << kind;
        wnd.DisableSaConfig();
        EXPECT_FALSE(wnd.MemoryInSync());
        wnd.EnableSaConfig(true);
        EXPECT_FALSE(wnd.ConfigButton()->isEnabled()) << kind;
    }
}

TEST_F(StandAloneWndTest, EscapeClosesAndOtherKeysDoNothing)
{
    Open();
    QSignalSpy closed(dlg.get(), &CStandAloneDlg::closed);
    QTest::keyClick(dlg.get(), Qt::Key_A);
    QTest::keyClick(dlg.get(), Qt::Key_Return);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(closed.count(), 0);
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(StandAloneWndTest, FullLayoutAndItsPicture)
{
    Add(13, false);
    Add(13);
    CStandAloneWnd& wnd = Open();
    // 1250 x 910, wider where the time-triggers pane's words need it at the font.
    EXPECT_GE(dlg->width(), 1250);
    EXPECT_EQ(dlg->width(), 1250 + wnd.ExtraWidth());
    // 910 high, taller where the calendar's date needs its second line.
    EXPECT_GE(dlg->height(), 910);
    QCoreApplication::processEvents();
    EXPECT_LE(wnd.height(), wnd.parentWidget()->height()) << dlg->height();
    EXPECT_LE(wnd.width(), wnd.parentWidget()->width()) << dlg->width();
    ASSERT_NE(wnd.Tabs(), nullptr);
    QStringList tabs;
    for (int i = 0; i < wnd.Tabs()->count(); ++i)
        tabs << wnd.Tabs()->tabText(i);
    EXPECT_EQ(tabs, QStringList({"In / Out Config", "Clock", "Options", "Master / Slave", "Triggers", "Zones"}));
    QTest::mouseClick(wnd.ModeButton(), Qt::LeftButton);
    SaveLook(dlg->grab(), QStringLiteral("standalone_window_full"));
    // Its pictures in every skin of both programs (Orbena shows it with its own sheets).
    CPlaceholderScan scan;
    ForEverySkin([&](const QString& skin) {
        QTest::mouseClick(Open().ModeButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        scan.Widget(dlg.get(), skin + QStringLiteral("-stand-alone-window"));
    });
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}

TEST_F(StandAloneWndTest, ReducedLayoutForTheBrandingWithoutFullStandAlone)
{
    _OEM_TYPE_ = 20;
    Add(5);
    CStandAloneWnd& wnd = Open();
    EXPECT_FALSE(g_bFullSaDisplay);
    EXPECT_EQ(wnd.Tabs(), nullptr);
    EXPECT_EQ(dlg->size(), QSize(926, 570));
    for (QWidget* hidden : std::initializer_list<QWidget*>{wnd.clockTab, wnd.msTab, wnd.contactsTab, wnd.ButtonPages(),
                                                           static_cast<QWidget*>(wnd.timeTriggersPane), wnd.sdCardButton, static_cast<QWidget*>(wnd.calendar)})
        EXPECT_FALSE(hidden->isVisible());
    for (QWidget* shown : std::initializer_list<QWidget*>{wnd.configTab, wnd.optionsTab, static_cast<QWidget*>(wnd.triggersPane)})
        EXPECT_TRUE(shown->isVisible());
    SaveLook(dlg->grab(), QStringLiteral("standalone_window_reduced"));

    // A screen too small for it: the natural size.
    CStandAloneDlg::SetScreenAreaQuery([] { return QSize(926, 570); });
    CStandAloneDlg small(&bench.manager);
    EXPECT_NE(small.size(), QSize(926, 570));
}

// The window's fixed-size buttons and the fixed-width triggers pane in the languages of the
// longest words and of other scripts, at the desktop's font and a quarter larger, with and
// without areas: no text cut, the mode button's "ON (5s)" included.
TEST_F(StandAloneWndTest, ItsButtonsAndTriggersPaneShowTheirTextsWholeInTheLongerLanguages)
{
    Add(13);
    for (const bool areas : {false, true}) {
        for (const qreal scale : {1.0, 1.25}) {
            for (const int language : {0, 2, 9, 11}) {
                SCOPED_TRACE(testing::Message() << "language " << language << " scale " << scale << " areas " << areas);
                show.areaMode = areas;
                COBTranslate::SetLanguage(language);
                const CScaledAppFont font(scale);
                CStandAloneWnd& wnd = Open();
                QTest::mouseClick(wnd.ModeButton(), Qt::LeftButton);
                ASSERT_TRUE(g_bSaMode);
                QCoreApplication::processEvents();
                const QString dir = qEnvironmentVariable("OB_PICTURES_DIR");
                if (!dir.isEmpty() && QDir().mkpath(dir))
                    dlg->grab().save(QStringLiteral("%1/standalone-%2-%3-%4.png").arg(dir).arg(language).arg(scale).arg(areas));
                const QStringList buttons = CutTexts(dlg.get()).filter(QRegExp("^(QPushButton .* in CStandAloneWnd|.* in CSaTriggersWnd):"));
                EXPECT_EQ(buttons.join(QLatin1Char('\n')).toStdString(), "");
                QTest::mouseClick(wnd.ModeButton(), Qt::LeftButton);
                dlg.reset();
            }
        }
    }
    COBTranslate::SetLanguage(0);
}

// The time-triggers pane's rows of twelve month and seven week-day boxes fit its fixed
// width in English at the desktop's font (they were a few pixels too wide and cut them).
TEST_F(StandAloneWndTest, TheTimeTriggersPaneShowsItsBoxesWholeInEnglish)
{
    Add(13);
    Open();
    QCoreApplication::processEvents();
    const QStringList cut = CutTexts(dlg.get()).filter(QRegExp(" in CTimeTriggersWnd:"));
    EXPECT_EQ(cut.join(QLatin1Char('\n')).toStdString(), "");
}

// The texts a window shows cut at the bottom: a word-wrapped label given fewer lines than its
// text takes, or a text widget reaching past the bottom of a parent that clips it (a scroll
// area's page excepted: it scrolls).
namespace {
QStringList ClippedTexts(const QWidget* root)
{
    QStringList cut;
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        QString text;
        if (auto* label = qobject_cast<const QLabel*>(w))
            text = label->text();
        else if (auto* button = qobject_cast<const QAbstractButton*>(w))
            text = button->text();
        else if (auto* group = qobject_cast<const QGroupBox*>(w))
            text = group->title();
        if (text.isEmpty() || !w->isVisibleTo(root) || w->width() <= 0)
            continue;
        auto* label = qobject_cast<const QLabel*>(w);
        if (label && label->wordWrap() && label->heightForWidth(label->width()) > label->height())
            cut << QStringLiteral("%1 '%2': needs %3 high, has %4")
                       .arg(QLatin1String(w->metaObject()->className()), text)
                       .arg(label->heightForWidth(label->width()))
                       .arg(label->height());
        QRect at = w->rect();
        for (const QWidget* child = w; child != root && child->parentWidget(); child = child->parentWidget()) {
            const QWidget* parent = child->parentWidget();
            if (qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()))
                break;
            at.translate(child->pos());
            if (at.bottom() >= parent->height() || at.top() < 0) {
                cut << QStringLiteral("%1 '%2': reaches %3 in %4 of %5")
                           .arg(QLatin1String(w->metaObject()->className()), text)
                           .arg(at.bottom() + 1)
                           .arg(QLatin1String(parent->metaObject()->className()))
                           .arg(parent->height());
                break;
            }
        }
    }
    return cut;
}
} // namespace

// Every tab and pane of the window in every language, with and without areas, at the
// desktop's font and a quarter larger: no text is cut, across or down (the window widens for
// the time-triggers pane's long words, the tables' columns share out their titles' room, the
// one start scene has a row of its own).
TEST_F(StandAloneWndTest, EveryTextIsWholeInEveryLanguage)
{
    Add(13);
    for (const qreal scale : {1.0, 1.25}) {
        for (const bool areas : {false, true}) {
            for (int language = 0; language < 15; ++language) {
                SCOPED_TRACE(testing::Message() << "language " << language << " areas " << areas << " scale " << scale);
                show.areaMode = areas;
                COBTranslate::SetLanguage(language);
                const CScaledAppFont font(scale);
                CStandAloneWnd& wnd = Open();
                QStringList cut;
                for (int t = 0; t < wnd.Tabs()->count(); ++t) {
                    wnd.Tabs()->setCurrentIndex(t);
                    QCoreApplication::processEvents();
                    cut << CutTexts(dlg.get()) << ClippedTexts(dlg.get());
                }
                const QString dir = qEnvironmentVariable("OB_PICTURES_DIR");
                if (!dir.isEmpty() && QDir().mkpath(dir))
                    dlg->grab().save(QStringLiteral("%1/standalone-every-%2-%3-%4.png").arg(dir).arg(language).arg(scale).arg(areas));
                cut.removeDuplicates();
                EXPECT_EQ(cut.join(QLatin1Char('\n')).toStdString(), "");
                // Nothing of it lies below the window's bottom, to be found only by scrolling.
                EXPECT_LE(wnd.height(), wnd.parentWidget()->height());
                EXPECT_LE(wnd.width(), wnd.parentWidget()->width());
                // Nor is a tab's title shortened.
                EXPECT_GE(wnd.Tabs()->tabBar()->width(), wnd.Tabs()->tabBar()->sizeHint().width());
                dlg.reset();
            }
        }
    }
    COBTranslate::SetLanguage(0);
}
