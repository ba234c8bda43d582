/*
 * Runs the whole main window on a temporary settings file and checks its pages, menu, password
 * lock, drawing and network behaviour. Some tests feed messages straight into ReadData; others
 * connect the window to a bench server over loopback sockets. Nothing runs by itself there: a test
 * moves the bench clock, calls OnTimer, lets the server read and then lets the window read, in
 * that order, so each step finds the previous one's packets waiting. Settings must be written
 * before Open, and ports set before Refresh, because those calls take them up.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCommandLinkButton>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "ColorPicker.h"
#include "IniFile.h"
#include "ParamsCtrl.h"
#include "PopupMenu.h"
#include "PopupTab.h"
#include "SceneList.h"
#include "SceneListWnd.h"
#include "SwitchCtrl.h"
#include "SwitchIconCtrl.h"
#include "Tasmo.h"
#include "TasmoClientBench.h"
#include "TasmoTestKit.h"
#include "support/Datagrams.h"
#include "support/TestUtil.h"
#include "support/windows/GlyphKit.h"
#include "widgets/OBBoxHook.h"

using tasmo::CIniFile;
using tasmo::CPopupMenu;
using tasmo::Tasmo;

namespace {

const quint16 BASE = 52000;

// A window on a temporary settings file. The first interface question is refused, so the
// window starts unconnected; a test that wants the network sets its ports and refreshes.
struct WindowFixture : ::testing::Test {
    // Everything the window asks for while starting has to be in place before Open. The chooser
    // looks at answerChooser when it is called, so a test can refuse the first question and accept
    // the next. Boxes are closed at once by default, since a modal one would stop the test.
    void SetUp() override
    {
        Tasmo::SetSettingsFile(dir.filePath("Tasmo.ini"));
        Tasmo::SetInterfaceChooser([this](QString& ip, QString& broadcast) {
            if (!answerChooser)
                return false;
            ip = "127.0.0.2";
            broadcast = "127.0.0.1";
            return true;
        });
        SetOBBoxHook([](QDialog* box, const COBBoxInfo&) { box->close(); });
    }
    void TearDown() override
    {
        // The window goes first: its destructor still writes settings, which must land in the
        // temporary file, and the chooser holds a pointer to this fixture.
        window.reset();
        Tasmo::SetSettingsFile(QString());
        Tasmo::SetInterfaceChooser(nullptr);
        SetOBBoxHook(nullptr);
    }
    void Settings(const QByteArray& text) { WriteTextFile(dir.filePath("Tasmo.ini"), text); }
    Tasmo& Open()
    {
        // The new window is built before the assignment destroys the previous one. A test that
        // calls this in a loop thus has its settings read before the old window goes.
        window = std::make_unique<Tasmo>();
        window->show();
        return *window;
    }
    // Opens the menu with the tab and presses an entry, as a user does.
    void Choose(int entry)
    {
        // Choosing goes through the real tab and menu, so it also checks that the menu opens. The
        // entry must be visible, because a hidden one has an empty rect.
        QTest::mouseClick(window->Tab(), Qt::LeftButton, Qt::NoModifier, QPoint(7, 25));
        CPopupMenu* menu = window->Menu();
        EXPECT_TRUE(menu->isVisible());
        const QPoint at = menu->EntryRect(entry).center();
        QTest::mousePress(menu, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(menu, Qt::LeftButton, Qt::NoModifier, at);
    }
    // The window finds the bench's server, registers and takes its state.
    void Connect(Tasmo& w, CTasmoClientBench& bench)
    {
        // The ports come first because Refresh opens the connection with them. Each of the three
        // rounds then lets the server read and answer before the window reads: the search, the
        // registration and the state.
        w.m_nNormalServerPort = bench.serverPort;
        w.m_nNormalClientPort = bench.clientPort;
        answerChooser = true;
        w.Refresh();
        for (int i = 0; i < 3; ++i) {
            bench.server.ReadPacket();
            w.ReadPacket();
        }
    }
    QByteArray FullState() const
    {
        // A full state, type 7, wraps a scene list, type 8, and a program list, type 9. Here it
        // holds one scene and no programs.
        return R"({"typ":7,"content":{"scn":{"typ":8,"content":[{"n":"A","id":1,"a":0,"l":1,"s":false}]},)"
               R"("prg":{"typ":9,"content":[]}}})";
    }
    // What the bench's server holds ("Ours", red 10, no blackout) is what the window shows,
    // and nothing went to `stranger`.
    void ExpectOnlyTheServerShown(Tasmo& w, QUdpSocket& stranger)
    {
        EXPECT_EQ(w.TargetAddress(), "127.0.0.1");
        // A failed ASSERT in a helper leaves only the helper, not the calling test. It still
        // protects the next line from indexing an empty list.
        ASSERT_EQ(w.ScenesPage()->List()->Items().size(), 1);
        EXPECT_EQ(w.ScenesPage()->List()->Items()[0].sName, "Ours");
        EXPECT_EQ(w.ColorRecord().r, 10);
        EXPECT_FALSE(w.CommandRecord().blackout);
        // Taking the datagrams also empties the stranger's socket, so this can be checked once per
        // exchange.
        EXPECT_TRUE(TakeDatagrams(stranger).empty()) << "nothing went to the stranger";
    }
    QTemporaryDir dir;
    bool answerChooser = false;
    std::unique_ptr<Tasmo> window;
};

} // namespace

TEST_F(WindowFixture, StartsOnTheFirstOfferedPage)
{
    struct Row { const char* menu; int page; };
    // The four switches stand for scenes, programs, colour and channels, pages 0 to 3. Colour wins
    // whenever it is offered; without it, "1|0|0|1" gives 0, the scenes ahead of the channels.
    // With everything off, page 4, the parameters, remains.
    const Row rows[] = {{"1|1|1|1", 2}, {"1|0|0|1", 0}, {"0|1|0|0", 1}, {"0|0|0|1", 3}, {"0|0|0|0", 4}};
    for (const Row& row : rows) {
        Settings(QByteArray("MenuVisible=") + row.menu + "\n");
        Tasmo& w = Open();
        EXPECT_EQ(w.m_iPage, row.page) << row.menu;
        EXPECT_EQ(w.Menu()->Current(), row.page) << row.menu;
        EXPECT_TRUE(w.CurrentPage()->isVisible());
        // The page sits 58 pixels inside each edge of the window. At 800 x 595 that leaves 684 x
        // 479.
        EXPECT_EQ(w.CurrentPage()->geometry(), QRect(58, 58, w.width() - 116, w.height() - 116));
    }
    // The window here is the one from the last row, with all four pages hidden. The parameters
    // entry moves to the top at 10, Refresh follows 52 lower, and a hidden entry has an empty
    // rect.
    EXPECT_EQ(window->CurrentPage(), static_cast<QWidget*>(window->ParamsPage()));
    EXPECT_EQ(window->Menu()->EntryRect(CPopupMenu::PARAMS).top(), 10);
    EXPECT_EQ(window->Menu()->EntryRect(CPopupMenu::REFRESH).top(), 62);
    EXPECT_TRUE(window->Menu()->EntryRect(CPopupMenu::SCENES).isEmpty());
}

TEST_F(WindowFixture, TheFirstFullStateChoosesThePageOnce)
{
    Tasmo& w = Open();
    EXPECT_EQ(w.size(), QSize(800, 595));
    Choose(CPopupMenu::PROGRAMS);
    EXPECT_EQ(w.m_iPage, 1);
    // A full state counts only when it comes from the chosen server, so the search answer has to
    // be read first.
    w.ReadData(R"({"typ":15,"content":{"serial":"Server"}})", "127.0.0.1");  // the server is chosen
    w.ReadData(FullState(), "127.0.0.1");
    // The first full state moves the window from programs to scenes. The second, after the user
    // went to the channels, must leave the page alone.
    EXPECT_EQ(w.m_iPage, 0);
    EXPECT_EQ(w.ScenesPage()->List()->Items().size(), 1);
    Choose(CPopupMenu::CHANNELS);
    w.ReadData(FullState(), "127.0.0.1");
    EXPECT_EQ(w.m_iPage, 3);
}

TEST_F(WindowFixture, TheMenuSwitchesPagesAndMovesUp)
{
    Tasmo& w = Open();
    QSignalSpy changed(w.Menu(), &CPopupMenu::menuChanged);
    // The window opens on the colour page, so this entry is already the current one.
    Choose(CPopupMenu::COLOUR);
    EXPECT_EQ(changed.size(), 0) << "the current entry does nothing";
    Choose(CPopupMenu::SCENES);
    EXPECT_EQ(w.CurrentPage(), static_cast<QWidget*>(w.ScenesPage()));
    EXPECT_FALSE(w.Menu()->isVisible()) << "the tab is back";
    EXPECT_TRUE(w.Tab()->isVisible());

    // Hiding the entry of the page in view changes only the menu: programs moves up to the top
    // position while the scenes page stays on screen.
    w.OnShowMenu(CPopupMenu::SCENES, false);
    EXPECT_EQ(w.CurrentPage(), static_cast<QWidget*>(w.ScenesPage())) << "the page shown stays";
    EXPECT_EQ(w.Menu()->EntryRect(CPopupMenu::PROGRAMS).top(), 10);
    EXPECT_FALSE(w.Settings().MenuVisible[0]);
    const QRect refresh = w.Menu()->EntryRect(CPopupMenu::REFRESH);
    // Only the four page entries can be hidden, so neither call may shift the Refresh entry.
    w.OnShowMenu(5, false);
    w.OnShowMenu(CPopupMenu::REFRESH, false);
    EXPECT_EQ(w.Menu()->EntryRect(CPopupMenu::REFRESH), refresh);
}

TEST_F(WindowFixture, RefreshRestartsTheConnection)
{
    Tasmo& w = Open();
    CTasmoClientBench bench(TasmoTestPorts(BASE));
    w.m_nNormalServerPort = bench.serverPort;
    w.m_nNormalClientPort = bench.clientPort;
    answerChooser = true;
    // The menu entry must run the same restart as a direct Refresh call, with the ports set above.
    Choose(CPopupMenu::REFRESH);
    EXPECT_TRUE(w.IsConnected());
    EXPECT_EQ(w.Menu()->Current(), CPopupMenu::COLOUR) << "the highlight returns on release";
    // One round is enough here: the server answers the search, and the window lists it by serial
    // and address.
    bench.server.ReadPacket();
    w.ReadPacket();
    EXPECT_EQ(w.ParamsPage()->Labels(), QStringList({"Server - 127.0.0.1"})) << "the serial request reached the server";
}

TEST_F(WindowFixture, LeavingTheParametersLocksThem)
{
    // A count of 1000 iterations keeps the hashing quick. The stored form carries what is needed
    // to check a password later, so it can be compared as plain text.
    const QString stored = OBHashPassword("pin", 1000);
    Settings(QByteArray("PwdState=0\nPwdValue=") + stored.toLatin1() + "\n");
    Tasmo& w = Open();
    Choose(CPopupMenu::PARAMS);
    auto* lockSwitch = w.ParamsPage()->findChild<tasmo::CSwitchCtrl*>();
    QTest::mouseClick(lockSwitch, Qt::LeftButton, Qt::NoModifier, QPoint(35, 13));
    // The switch changes the setting at once, but the page locks only when the user leaves it.
    // Otherwise the user would be shut out in the middle of an edit.
    EXPECT_TRUE(w.Settings().PwdState);
    EXPECT_FALSE(w.ParamsPage()->IsLocked()) << "not before leaving";
    Choose(CPopupMenu::COLOUR);
    EXPECT_TRUE(w.ParamsPage()->IsLocked());
    EXPECT_EQ(w.Settings().PwdValue, stored);
    Choose(CPopupMenu::PARAMS);
    EXPECT_TRUE(w.ParamsPage()->IsLocked()) << "coming back does not unlock";
    // Destroying the window makes it finish writing, and a separate settings object then reads the
    // file, so the check does not lean on the window's memory.
    window.reset();
    CIniFile ini;
    ini.FileName = dir.filePath("Tasmo.ini");
    ini.Read();
    EXPECT_EQ(ini.PwdValue, stored) << "a locked page keeps the stored password";
    EXPECT_TRUE(ini.PwdState);
}

TEST_F(WindowFixture, AnUnlockedPageStoresTheNewPasswordHashed)
{
    Tasmo& w = Open();
    // Must be lowered before the window is destroyed, because the new password is hashed then.
    w.ParamsPage()->m_nPwdIterations = 1000;
    Choose(CPopupMenu::PARAMS);
    QLineEdit* field = nullptr;
    // The field has no name to search by, so it is found by its width. If several were 200 wide,
    // the last would be taken.
    for (QLineEdit* e : w.ParamsPage()->findChildren<QLineEdit*>())
        if (e->width() == 200)
            field = e;
    ASSERT_TRUE(field);
    field->setFocus();
    QTest::keyClicks(field, "new secret");
    // Nothing confirms the typed text; closing the window while the page is unlocked is what
    // stores it.
    window.reset();
    const QByteArray text = ReadTextFile(dir.filePath("Tasmo.ini"));
    EXPECT_FALSE(text.contains("new secret"));
    CIniFile ini;
    ini.FileName = dir.filePath("Tasmo.ini");
    ini.Read();
    // The file holds a hash, so the password can only be tested against it, not read back.
    EXPECT_TRUE(ini.CheckPassword("new secret"));
}

TEST_F(WindowFixture, MouseAndKeys)
{
    Tasmo& w = Open();
    w.move(100, 100);
    const QPoint start = w.pos();
    // The point lies well inside the 58 pixel frame, over the page, where a drag must have no
    // effect.
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    QMouseEvent move(QEvent::MouseMove, QPoint(350, 330), w.mapToGlobal(QPoint(350, 330)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &move);
    QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, QPoint(350, 330));
    EXPECT_EQ(w.pos(), start) << "the page area never moves the window";

    // x 20 is on the frame, which is where the window can be dragged.
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, QPoint(20, 300));
    const QPoint grabbed = w.mapToGlobal(QPoint(20, 300));
    // The local position stays the same and only the global one moves by (30, 12). The window has
    // to follow the global position, since its own coordinates travel with it.
    QMouseEvent drag(QEvent::MouseMove, QPoint(20, 300), grabbed + QPoint(30, 12), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&w, &drag);
    QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, QPoint(50, 312));
    EXPECT_EQ(w.pos(), start + QPoint(30, 12));

    // The last argument marks the key press as an automatic repeat, which must not close the
    // window; the fresh press after it does.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&w, &repeat);
    EXPECT_TRUE(w.isVisible()) << "a held Escape does nothing";
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(WindowFixture, LooksLikeATablet)
{
    Tasmo& w = Open();
    EXPECT_FALSE(w.mask().isEmpty());
    EXPECT_FALSE(w.mask().contains(QPoint(1, 1))) << "the rounded corner is outside the tablet";
    EXPECT_TRUE(w.mask().contains(QPoint(400, 300)));
    SaveTasmoShot(w, "window-colour");
    w.ReadData(FullState(), "127.0.0.1");
    QTest::mouseClick(w.Tab(), Qt::LeftButton, Qt::NoModifier, QPoint(7, 25));
    SaveTasmoShot(w, "window-scenes-menu");
    answerChooser = true;
    CTasmoClientBench bench(TasmoTestPorts(BASE), false);
    w.m_nNormalServerPort = bench.serverPort;
    w.m_nNormalClientPort = bench.clientPort;
    w.Refresh();
    // The bench clock jumps just past five seconds without the server having answered, and the
    // next tick declares it lost. No real time passes.
    bench.clock.AdvanceMs(5001);
    w.OnTimer();
    EXPECT_TRUE(w.IsLost());
    SaveTasmoShot(w, "window-lost");
}

// The parameters page stands on the tablet's dark screen: the store buttons' text (it was
// black on black) and the pictures of the switch rows are drawn light enough to be seen.
TEST_F(WindowFixture, TheParametersCanBeReadOnTheDarkScreen)
{
    Tasmo& w = Open();
    // Entry 4 is the parameters page.
    Choose(4);
    QCoreApplication::processEvents();
    const QImage shot = SaveTasmoShot(w, "window-parameters");
    for (const char* name : {"android", "ios"}) {
        auto* button = w.findChild<QCommandLinkButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->isVisible()) << name;
        // The text, right of the button's arrow picture.
        const int textLeft = button->iconSize().width() + 20;
        // The shot is of the whole window, so the button's own coordinates are converted to the
        // window's before any pixel is read.
        const QRect area(button->mapTo(&w, QPoint(textLeft, 0)), QSize(button->width() - textLeft, button->height()));
        // The extremes start reversed, so the first pixel read replaces both.
        int darkest = 255, lightest = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const int gray = qGray(shot.pixel(x, y));
                darkest = qMin(darkest, gray);
                lightest = qMax(lightest, gray);
            }
        // The two checks need each other: the first proves that the background is dark, the second
        // that something much lighter is drawn on it. Black text on black would pass the first and
        // fail the second.
        EXPECT_LT(darkest, 60) << name << ": the screen behind the button is dark";
        EXPECT_GT(lightest - darkest, 120) << name << ": the text stands out from it";
    }
    const QList<tasmo::CSwitchIconCtrl*> rows = w.findChildren<tasmo::CSwitchIconCtrl*>();
    ASSERT_EQ(rows.size(), 7);
    for (int i = 0; i < rows.size(); ++i) {
        // The picture is taken as the 50 x 32 area at the row's top left corner. There is no check
        // on the darkest pixel here, only on the contrast inside the picture.
        const QRect icon(rows.at(i)->mapTo(&w, QPoint(0, 0)), QSize(50, 32));
        int darkest = 255, lightest = 0;
        for (int y = icon.top(); y <= icon.bottom(); ++y)
            for (int x = icon.left(); x <= icon.right(); ++x) {
                const int gray = qGray(shot.pixel(x, y));
                darkest = qMin(darkest, gray);
                lightest = qMax(lightest, gray);
            }
        EXPECT_GT(lightest - darkest, 80) << "switch row " << i;
    }
}

// The scenes and programs pages show the tablet's dark screen behind their buttons, whose
// pens are drawn for it, as the other pages do (they showed a light grey area).
TEST_F(WindowFixture, TheListPagesShowTheDarkScreen)
{
    Tasmo& w = Open();
    w.ReadData(FullState(), "127.0.0.1");
    // Pages 0 and 1 are scenes and programs.
    for (int page : {0, 1}) {
        Choose(page);
        QCoreApplication::processEvents();
        const QImage shot = w.grab().toImage();
        // Below the buttons, in the middle of the screen.
        EXPECT_LT(qGray(shot.pixel(400, 400)), 60) << "page " << page;
    }
}

TEST_F(WindowFixture, TalksToARealServer)
{
    Tasmo& w = Open();
    CTasmoClientBench bench(TasmoTestPorts(BASE));
    // The fields are name, id, area, level and state. The first two scenes share area 0, which the
    // switching checks below depend on.
    bench.server.m_scenes = {{"One", 1, 0, 1, false}, {"Two", 2, 0, 1, false}, {"Three", 3, 1, 1, false}};
    QList<QPair<int, bool>> hostScenes;
    // The server keeps only the last scene it received, so id and state are copied as each message
    // arrives.
    QObject::connect(&bench.server, &CSpServer::spservermessage, [&](int type) {
        if (type == 8)
            hostScenes << qMakePair(bench.server.m_rcvScene.id, bench.server.m_rcvScene.s);
    });
    Connect(w, bench);
    ASSERT_TRUE(w.IsIdentified());
    EXPECT_TRUE(bench.server.GetClients().contains("127.0.0.2"));
    tasmo::CSceneList* list = w.ScenesPage()->List();
    ASSERT_EQ(list->Items().size(), 3);

    QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, list->Items()[1].rect.center());
    // Time moves on by one tick of 25 ms and the timer is run by hand before the server reads, so
    // a change held back until the tick has been sent by then.
    bench.clock.AdvanceMs(25);
    w.OnTimer();
    bench.server.ReadPacket();
    EXPECT_EQ(hostScenes, (QList<QPair<int, bool>>{qMakePair(2, true)}));

    // Now the server does the switching: scene 1 goes on, and scene 2, lit by the click, has to go
    // off because it is in the same area.
    bench.server.SendScene(0, 1, true);
    w.ReadPacket();
    EXPECT_TRUE(list->Items()[0].bState);
    EXPECT_FALSE(list->Items()[1].bState);

    // A stored name is added first, so that switching names off has something to hide. The list
    // then needs a new state from the server, and the rounds below carry that exchange.
    w.Settings().Scenes << tasmo::SceneParam{1, "Mine", QString(), QColor()};
    w.OnEnableParam(0, false);
    for (int i = 0; i < 3; ++i) {
        bench.server.ReadPacket();
        w.ReadPacket();
    }
    EXPECT_EQ(list->Items()[0].sName, "One") << "rebuilt with the server's names";

    QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, w.CloseArea().center());
    // Closing tells the server, which drops the client only once it has read the message.
    bench.server.ReadPacket();
    EXPECT_FALSE(bench.server.GetClients().contains("127.0.0.2"));
    EXPECT_FALSE(w.isVisible());
}

// Whatever the desktop's language, a crew's Russian, Japanese, Chinese, Korean or Greek
// scene names draw with glyphs, not empty boxes, in the list's own font.
TEST_F(WindowFixture, SceneNamesInAnyScriptDrawWithGlyphs)
{
    // Keeps the default locale in force before the loop, to put it back at the end.
    const QLocale desktop;
    const char* const names[] = {"Тёплый свет", "シーン 1", "暖色场景", "暖色場景", "장면 1", "Ζεστό φως"};
    QByteArray scenes;
    // Builds the scene array as raw bytes. The comma is left out before the first entry, and ids
    // count from 1.
    for (int i = 0; i < int(sizeof names / sizeof names[0]); ++i)
        scenes += QByteArray(i ? "," : "") + R"({"n":")" + names[i] + R"(","id":)" + QByteArray::number(i + 1) +
                  R"(,"a":0,"l":1,"s":false})";
    for (const char* locale : {"de_DE", "ru_RU", "ja_JP", "zh_CN"}) {
        // Set before the window is built, so that its widgets and fonts come up under this locale.
        QLocale::setDefault(QLocale(QLatin1String(locale)));
        Tasmo& w = Open();
        w.ReadData(R"({"typ":15,"content":{"serial":"Server"}})", "127.0.0.1");  // the server is chosen
        w.ReadData(R"({"typ":7,"content":{"scn":{"typ":8,"content":[)" + scenes + R"(]},"prg":{"typ":9,"content":[]}}})",
                   "127.0.0.1");
        ASSERT_EQ(w.ScenesPage()->List()->Items().size(), int(sizeof names / sizeof names[0])) << locale;
        SaveTasmoShot(w, QStringLiteral("scenes-%1").arg(QLatin1String(locale)));
        // Must match the font the list draws names with; otherwise the glyph check says nothing
        // about the screen.
        const QFont nameFont(QStringLiteral("Arial"), 14, QFont::Bold);
        for (const tasmo::SceneItem& item : w.ScenesPage()->List()->Items())
            EXPECT_TRUE(HasEveryGlyph(item.sName, nameFont)) << locale << " " << item.sName.toStdString();
        // The second check covers the whole window. Comparing the joined text with an empty string
        // prints what is missing when it fails.
        EXPECT_EQ(MissingGlyphs(&w).join('\n').toStdString(), "") << locale;
    }
    QLocale::setDefault(desktop);
}

// A stranger on the network answers the search for servers after Tasmo has one, with a
// label that sorts first, then sends its scenes, colour and blackout: nothing shown
// changes, Tasmo registers with nobody new, and the stranger only joins the server list.
TEST_F(WindowFixture, AStrangersSearchAnswerChangesNothingShown)
{
    Tasmo& w = Open();
    CTasmoClientBench bench(TasmoTestPorts(BASE));
    bench.server.m_scenes = {{"Ours", 1, 0, 1, false}};
    bench.server.m_r = 10;
    Connect(w, bench);
    ASSERT_TRUE(w.IsIdentified());
    ASSERT_EQ(w.TargetAddress(), "127.0.0.1");

    QUdpSocket stranger;
    // The stranger has a loopback address of its own, so the window can tell it from the server.
    // Port 0 lets the system pick a free port.
    ASSERT_TRUE(stranger.bind(QHostAddress("127.0.0.3"), 0));
    const QHostAddress tasmo("127.0.0.2");
    // The stranger answers the search twice under different serials. Only "AAAA" is expected in
    // the list below, so the first label for an address stands.
    const QByteArray messages[] = {
        R"({"typ":15,"content":{"serial":"AAAA"}})",
        R"({"typ":7,"content":{"scn":{"typ":8,"content":[{"n":"Theirs","id":1,"a":0,"l":1,"s":true}]}}})",
        R"({"typ":10,"content":{"color":{"r":255,"g":0,"b":0,"w":0},"s":true}})",
        R"({"typ":11,"content":{"bo":true}})",
        R"({"typ":15,"content":{"serial":"0000"}})",
    };
    for (const QByteArray& m : messages)
        stranger.writeDatagram(m, tasmo, bench.clientPort);
    w.ReadPacket();
    // A second of ticks, keep-alives and state requests included, then a lost and found
    // server, which makes Tasmo register again.
    for (int t = 0; t < 2500; t += 25) {
        bench.clock.AdvanceMs(25);
        w.OnTimer();
        bench.server.ReadPacket();
        w.ReadPacket();
    }
    // The server reads nothing during this jump, so the tick after it must report the loss. The
    // next tick sends the keep-alive whose answer ends the loss.
    bench.clock.AdvanceMs(6000);
    w.OnTimer();
    ASSERT_TRUE(w.IsLost());
    w.OnTimer();                 // a keep-alive
    bench.server.ReadPacket();
    w.ReadPacket();
    ASSERT_FALSE(w.IsLost());
    bench.server.ReadPacket();   // the registration the end of the loss brings
    w.ReadPacket();

    ExpectOnlyTheServerShown(w, stranger);
    // "AAAA" sorts ahead of the server's label, but the selection has to stay on the server and
    // not on the first row.
    EXPECT_EQ(w.ParamsPage()->Labels(), QStringList({"AAAA", "Server - 127.0.0.1"}));
    EXPECT_EQ(w.ParamsPage()->findChild<QComboBox*>()->currentText(), "Server - 127.0.0.1");
    EXPECT_EQ(w.ParamsPage()->GetIp(), "127.0.0.1");
}

// While the search for servers is out and none is chosen, whoever sends a state, a colour, a
// blackout or a keep-alive is not listened to: only a search answer counts, as a candidate
// in the server list, and Tasmo then takes the state of the server chosen there.
TEST_F(WindowFixture, NobodyIsListenedToBeforeAServerIsChosen)
{
    Tasmo& w = Open();
    CTasmoClientBench bench(TasmoTestPorts(BASE));
    bench.server.m_scenes = {{"Ours", 1, 0, 1, false}};
    bench.server.m_r = 10;
    // Connect is not used because it would run all three rounds. Here the search has to be out and
    // still unanswered when the stranger speaks.
    w.m_nNormalServerPort = bench.serverPort;
    w.m_nNormalClientPort = bench.clientPort;
    answerChooser = true;
    w.Refresh();

    QUdpSocket stranger;
    ASSERT_TRUE(stranger.bind(QHostAddress("127.0.0.3"), 0));
    const QByteArray messages[] = {
        R"({"typ":7,"content":{"scn":{"typ":8,"content":[{"n":"Theirs","id":1,"a":0,"l":1,"s":true}]}}})",
        R"({"typ":10,"content":{"color":{"r":255,"g":0,"b":0,"w":0},"s":true}})",
        R"({"typ":11,"content":{"bo":true}})",
        R"({"typ":1})",
    };
    for (const QByteArray& m : messages)
        stranger.writeDatagram(m, QHostAddress("127.0.0.2"), bench.clientPort);
    w.ReadPacket();
    EXPECT_TRUE(w.ScenesPage()->List()->Items().isEmpty());
    // The record's starting colour is not fixed by this test, so it only rules out the stranger's
    // red of 255.
    EXPECT_NE(w.ColorRecord().r, 255);
    EXPECT_FALSE(w.CommandRecord().blackout);
    EXPECT_FALSE(w.IsIdentified());

    // The server's answer to the search: it is listed, chosen, and its state is taken.
    for (int i = 0; i < 3; ++i) {
        bench.server.ReadPacket();
        w.ReadPacket();
    }
    EXPECT_TRUE(w.IsIdentified());
    ExpectOnlyTheServerShown(w, stranger);
}
