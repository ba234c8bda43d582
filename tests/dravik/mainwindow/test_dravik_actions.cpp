// The main window's actions, menus and tool bar, the language refresh and the error
// indicators, on an offscreen window.

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "frame/OBOem.h"
#include "mainwindow/DravikManuals.h"
#include "mainwindow/SoundMenuWnd.h"
#include "mainwindow/ToolsWnd.h"
#include "fixtureplan/FixturesWnd.h"
#include "timeline/TimeLineWnd.h"
#include "options/GeneralPage.h"
#include "options/OptionsDlg.h"
#include "support/windows/RecordingSceneEditor.h"
#include "pages/PagesWnd.h"
#include "show/Page.h"
#include "support/TestUtil.h"
#include "support/windows/DravikKit.h"
#include "support/windows/MarkedLanguageKit.h"
#include "support/windows/MenuKit.h"
#include "widgets/OBTabsWnd.h"
#include "widgets/VTabsWnd.h"

namespace {

// Starts the main window offscreen with a tick the tests drive themselves, then compares its
// actions, menus, tool bar, texts and indicators with what the skin, the branding or the settings
// call for. Skin and branding are global values that a test sets before Start, because the window
// takes them in while it is built; a test that tries several drops the window between passes.
// Boxes are answered by a hook that closes them in place of a user. The fixture saves both globals
// when it is made and puts them back after the base has torn down.
class DravikActionsTest : public DravikWindowTest
{
protected:
    void TearDown() override
    {
        // The base goes first, so its teardown still runs with the skin and branding the test
        // worked under.
        DravikWindowTest::TearDown();
        _OEM_SKIN_ = m_skin;
        _OEM_TYPE_ = m_type;
    }
    // A started window whose tick the test drives.
    Dravik& Start(const QStringList& settings = {})
    {
        return StartedDriven(settings);
    }
    static QImage Picture(const QAction* action, int size)
    {
        // Both Picture functions convert to one format, because images of different formats
        // compare as unequal even when they look the same.
        return action->icon().pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
    }
    static QImage Picture(const QList<QPixmap>& sheet, int index)
    {
        return sheet.at(index).toImage().convertToFormat(QImage::Format_ARGB32);
    }
    // The visible entries of a menu, separators as "-", joined by "|".
    static std::string Entries(const QMenu* menu) { return MenuEntries(menu); }
    // Builds the expected text in the form Entries returns, so a failed comparison prints both
    // whole lists and not just one entry.
    static std::string Joined(const QStringList& list) { return list.join('|').toStdString(); }

private:
    // Member initialisers run when the fixture is constructed, before the test body can change the
    // globals, so these hold the values to go back to.
    int m_skin = _OEM_SKIN_;
    unsigned char m_type = _OEM_TYPE_;
};

} // namespace

// Skin 2 has the large tool bar: 24-pixel pictures; every other skin the 16-pixel sheet.
TEST_F(DravikActionsTest, SkinChoosesThePictureSheet)
{
    for (int skin : {1, 2, 3, 4}) {
        SCOPED_TRACE(skin);
        _OEM_SKIN_ = skin;
        Dravik& w = Start();
        const CSkinManager& s = w.skinManager;
        const bool large = skin == 2;
        EXPECT_EQ(w.pToolBar->iconSize(), large ? QSize(24, 24) : QSize(16, 16));
        // One action has a different place in each sheet: New is picture 70 of the 24-pixel sheet
        // under skin 2 and picture 0 of the 16-pixel sheet under skins 1, 3 and 4.
        EXPECT_EQ(Picture(w.actNew, large ? 24 : 16), large ? Picture(s.m_listIcons24, 70) : Picture(s.m_listIcons16, 0));
        EXPECT_EQ(Picture(w.actReleaseCommands, large ? 24 : 16),
                  large ? Picture(s.m_listIcons24, 117) : Picture(s.m_listIcons16, 140));
        // Some pictures are the same with every skin.
        EXPECT_EQ(Picture(w.actExit, 16), Picture(s.m_listIcons16, 149));
        // The mute picture is read from the 32-pixel sheet whatever the skin, so neither the size
        // nor the index depends on the large flag.
        EXPECT_EQ(Picture(w.actDmxMute, 32), Picture(s.m_listIcons32, 50));
        EXPECT_TRUE(w.actSaveAs->icon().isNull());
        // Drops this window so that the next pass builds a new one under the next skin.
        window.reset();
    }
}

TEST_F(DravikActionsTest, MenusToolBarAndFirstStates)
{
    Dravik& w = Start();
    EXPECT_EQ(w.pToolBar->windowTitle(), "Toolbar");
    EXPECT_FALSE(w.pToolBar->isMovable());
    EXPECT_FALSE(w.pToolBar->isFloatable());
    EXPECT_EQ(w.pToolBar->toolButtonStyle(), Qt::ToolButtonIconOnly);

    const QList<QAction*> menus = w.menuBar()->actions();
    ASSERT_EQ(menus.size(), 3);
    EXPECT_EQ(menus[0]->menu(), w.pMenuFile);
    EXPECT_EQ(menus[1]->menu(), w.pMenuTools);
    EXPECT_EQ(menus[2]->menu(), w.pMenuHelp);
    // The two separators in a row enclose the recent projects. No project is in the settings here,
    // so nothing shows between them; LastProjectsNewestFirst fills that gap.
    EXPECT_EQ(Entries(w.pMenuFile),
              Joined({"New", "Open", "-", "-", "Import Patch", "Import Scenes", "Open Triggers", "Save Triggers",
                           "Remove Triggers", "Save", "Save as", "Export", "-", "Print...", "Print Preview",
                           "Save the Patch in a text document", "-", "Close"}));
    EXPECT_EQ(Entries(w.pMenuTools),
              Joined({"Options", "-", "DMX Levels", "Live Board", "Stand alone mode", "3D", "BPM", "DMX Mute",
                           "-", "Show IP Address", "Start Smartphones server", "Tasmo"}));

    // The tool bar, left to right (separators as null, widgets by their action).
    QList<QAction*> expected = {w.actNew, w.actOpen, w.actSave, nullptr, w.actAddScene, w.actAddTrigger, nullptr,
                                w.actReleaseScenes, w.actReleaseEffects, w.actReleaseLive, w.actReleaseCommands,
                                w.actReleaseAll, nullptr, w.actDmxLevels, w.netLinks.act3D, w.actDmxMute, w.actSound, nullptr,
                                w.beatControls.actSoundLevel};
    QList<QAction*> bar = w.pToolBar->actions();
    // The loop below indexes the bar by the expected list's 19 places, and the bar must go on
    // after them because the indicators follow at its end.
    ASSERT_GT(bar.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        if (expected[i]) {
            EXPECT_EQ(bar[i], expected[i]);
        } else {
            // A null in the expected list stands for a separator, which has no named action to
            // compare with.
            EXPECT_TRUE(bar[i]->isSeparator());
        }
    }
    // The indicators sit at the right end, before one last gap.
    EXPECT_EQ(bar.mid(bar.size() - 6, 5), QList<QAction*>(std::begin(w.errorIndicators.actions), std::end(w.errorIndicators.actions)));

    EXPECT_EQ(w.actNew->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(w.actSaveAs->shortcut(), QKeySequence("Ctrl+Shift+S"));
    EXPECT_EQ(w.actExit->shortcut(), QKeySequence("Ctrl+Q"));
    EXPECT_EQ(w.actPrint->shortcut(), QKeySequence("Ctrl+P"));
    EXPECT_TRUE(w.actAddScene->shortcut().isEmpty());
    // Without this role Qt may move entries with such names into the application menu on macOS,
    // and they would go missing from Tools and Help.
    EXPECT_EQ(w.actOptions->menuRole(), QAction::NoRole);
    EXPECT_EQ(w.actAbout->menuRole(), QAction::NoRole);
    for (QAction* a : {w.actDmxLevels, w.actLiveBoard, w.actStandAlone, w.netLinks.act3D, w.actBPM}) {
        EXPECT_TRUE(a->isCheckable()) << a->text().toStdString();
        EXPECT_FALSE(a->isChecked()) << a->text().toStdString();
    }
    // Unlike the five toggles above, mute keeps no checked state of its own.
    EXPECT_FALSE(w.actDmxMute->isCheckable());

    // These actions have to exist and stand in the bar from the start, but are greyed out in a
    // freshly started window.
    for (QAction* a : {w.actAddTrigger, w.actReleaseScenes, w.actReleaseEffects, w.actReleaseLive,
                       w.actReleaseCommands, w.actReleaseAll})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    // The beat controls are part of the bar but take up no room yet, which is why an action's
    // place is checked apart from its visibility.
    for (QAction* a : {w.beatControls.actSoundLevel, w.beatControls.actBeatViewer, w.beatControls.actBeatFrequency, w.beatControls.actWindow})
        EXPECT_FALSE(a->isVisible());
    for (QAction* a : w.errorIndicators.actions)
        EXPECT_FALSE(a->isVisible());
    // The sound menu window is created together with the main window and kept hidden, so the
    // pointer is checked before its visibility is read.
    ASSERT_TRUE(w.pSoundMenuWnd);
    EXPECT_FALSE(w.pSoundMenuWnd->isVisible());
}

// The settings keep the newest project last; the menu shows it first.
TEST_F(DravikActionsTest, LastProjectsNewestFirst)
{
    // The projects are given as full paths separated by bars, with the newest last.
    Dravik& w = Start({"LastShow=0||/shows/old.xk3|/other/new.xk3"});
    QStringList between;
    // Entries count while exactly one separator has been passed, which is the stretch between the
    // first and the second. Hidden entries are left out because unused project slots stay in the
    // menu.
    int separators = 0;
    for (const QAction* a : w.pMenuFile->actions()) {
        if (a->isSeparator())
            ++separators;
        else if (separators == 1 && a->isVisible())
            between << a->text();
    }
    // The menu shows just the file names, in the reverse of the stored order.
    EXPECT_EQ(between, QStringList({"new.xk3", "old.xk3"}));
    // Two projects fill slots 0 and 1; the slots after them must be hidden and hold no leftover
    // text.
    for (int i = 2; i < 5; ++i) {
        EXPECT_FALSE(w.actLastShows[i]->isVisible());
        EXPECT_TRUE(w.actLastShows[i]->text().isEmpty());
    }
}

TEST_F(DravikActionsTest, HelpMenuByBranding)
{
    // The test looks up words itself before any window has been started, so the word table has to
    // be loaded first.
    COBTranslate::Init(QStringLiteral(":/Dravik/Resources/"));
    QStringList words;
    // Ten words, 475 to 484 inclusive, name the general manuals.
    for (int i = 475; i <= 484; ++i)
        words << GetOBWord(i);
    QStringList vespin, fendro;
    for (const char* t : VESPIN_MANUALS)
        vespin << t;
    for (const char* t : FENDRO_MANUALS)
        fendro << t;
    const struct {
        unsigned char type;
        // Types 20 and 21 have manual lists of their own; 0 and 5 both show the general one, so a
        // type without a list falls back to it.
        QStringList manuals;
    } cases[] = {{0, words}, {20, vespin}, {21, fendro}, {5, words}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        _OEM_TYPE_ = c.type;
        Dravik& w = Start();
        // About, Shortcuts and a separator come first with each branding; the manuals after them
        // are what changes.
        EXPECT_EQ(Entries(w.pMenuHelp), Joined(QStringList({"About", "Shortcuts", "-"}) + c.manuals));
        const QList<QAction*> manuals = w.ManualActions();
        // The manual actions are a fixed set that lists of different lengths share: the first ones
        // up to the list's size show, and the rest stay hidden.
        for (int i = 0; i < manuals.size(); ++i)
            EXPECT_EQ(manuals[i]->isVisible(), i < c.manuals.size()) << i;
        window.reset();
    }
}

// Choosing another language in the options and leaving with OK changes every text at
// once; Cancel changes nothing and the dialog comes back where the user left it.
TEST_F(DravikActionsTest, LanguageThroughTheOptions)
{
    Dravik& w = Start();
    // This language puts "fr " before each word it translates, so any text the refresh missed
    // stands out without the mark.
    CMarkedLanguage language;
    ASSERT_TRUE(language.ok);
    w.UpdateLanguage();
    // The pages window shows the scene editor (a stand-in that counts its language calls).
    w.show.pages.first()->AddScene(QStringLiteral("S1"), false);
    w.pPagesWnd->SetCurTab(1);
    // Has to come before the scene is opened, so that the editor created for it is the recording
    // one. The cast below confirms that it is.
    CRecordingSceneEditor::InstallOn(w.pPagesWnd);
    w.pPagesWnd->OnEditScene(0);
    auto* editor = qobject_cast<CRecordingSceneEditor*>(w.pPagesWnd->pEditSceneWnd);
    ASSERT_TRUE(editor);
    const auto pagesUpdates = [editor]() { return editor->calls.count(QStringLiteral("UpdateLanguage")); };
    // Only the difference from this count matters, since opening the editor may already have made
    // language calls.
    const int pagesBefore = pagesUpdates();
    const QString file = w.pMenuFile->title();
    // Lives outside the hook because the first opening writes it and the second compares with it.
    QRect moved;
    int opened = 0;
    bool accept = false;
    // Called each time a box opens, in place of a user. It chooses the same language row on both
    // visits, so the way the dialog is left is the one thing that decides the outcome.
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo& info) {
        auto* dlg = qobject_cast<COptionsDlg*>(box);
        ASSERT_TRUE(dlg) << info.title.toStdString();
        EXPECT_EQ(w.pOptionsDlg, dlg);
        if (++opened == 2) {
            EXPECT_EQ(dlg->geometry(), moved);
        }
        auto* general = dynamic_cast<CGeneralPage*>(dlg->GetPage(COptionsDlg::PAGE_GENERAL));
        ASSERT_TRUE(general);
        general->m_pLanguages->setCurrentRow(1);
        if (opened == 1) {
            // The first visit moves the dialog by 37 and 23 pixels. The second must open at
            // exactly that place, although the first was cancelled.
            moved = dlg->geometry().translated(37, 23);
            dlg->setGeometry(moved);
        }
        if (accept)
            dlg->accept();
        else
            dlg->reject();
    });
    w.actOptions->trigger();
    EXPECT_EQ(opened, 1);
    // The pointer was set while the dialog was open, as the hook checked, and must be cleared once
    // it has closed.
    EXPECT_EQ(w.pOptionsDlg, nullptr);
    EXPECT_EQ(COBTranslate::GetLanguage(), 0);
    EXPECT_EQ(w.pMenuFile->title(), file);
    // Cancel must not even start a refresh: the editor has had no further language call, and the
    // texts and the language stand as before.
    EXPECT_EQ(pagesUpdates(), pagesBefore);
    EXPECT_EQ(w.pPagesWnd->pSceneTabsWnd->m_pTabs->m_listNames.value(0), "Edit");

    accept = true;
    w.actOptions->trigger();
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(COBTranslate::GetLanguage(), 1);
    EXPECT_EQ(w.pMenuFile->title(), "fr File");
    EXPECT_EQ(w.pMenuTools->title(), "fr Tools");
    EXPECT_EQ(w.pMenuHelp->title(), "fr Help");
    // This text is put together from two separately translated words, which is why the mark
    // appears twice.
    EXPECT_EQ(w.actImportPatch->text(), "fr Import fr Patch");
    EXPECT_EQ(w.actReleaseAll->toolTip(), "fr Release All");
    EXPECT_EQ(w.netLinks.actServer->text(), "fr Start Smartphones server");
    EXPECT_EQ(w.actManual1->text(), "fr How to start");
    // Names such as 3D and Tasmo are not translated, so they stay without the mark after the
    // refresh.
    EXPECT_EQ(w.netLinks.act3D->text(), "3D");
    EXPECT_EQ(w.actTasmo->text(), "Tasmo");
    // The sound action has no text before or after; the refresh must not give it one.
    EXPECT_TRUE(w.actSound->text().isEmpty());
    ASSERT_TRUE(w.pToolsWnd);
    EXPECT_EQ(w.pToolsWnd->pTabsWnd->m_listTexts.value(0), "fr Presets");
    EXPECT_EQ(w.pToolsWnd->pTabsWnd->m_listTexts.value(4), "fr Timeline");
    // Every window once more, time line last; the pages' editor tabs keep their icons.
    EXPECT_EQ(pagesUpdates(), pagesBefore + 1);
    EXPECT_EQ(w.pPagesWnd->pSceneTabsWnd->m_pTabs->m_listNames, QStringList({"fr Edit", "fr Masks"}));
    EXPECT_EQ(w.pPagesWnd->pSceneTabsWnd->m_pTabs->m_listTabIcons, QList<int>({16, 39}));
    EXPECT_EQ(w.pTimeLineWnd->m_pPlayStopBtn->toolTip(), "fr Play");
    EXPECT_EQ(w.pFixturesWnd->m_pAddBut->toolTip(), "fr Add");
    EXPECT_EQ(w.pFixturesWnd->m_pRemoveAct->text(), "fr Remove");
}

// An indicator shows while its error is raised; the tick blinks the raised ones in step.
TEST_F(DravikActionsTest, ErrorIndicators)
{
    Dravik& w = Start();
    w.Error(2, true);
    // Raised twice and then lowered once, the error is gone: its state is a flag, not a count.
    w.Error(2, true);
    EXPECT_TRUE(w.errorIndicators.actions[2]->isVisible());
    EXPECT_TRUE(w.errorIndicators.any);
    // The raised error is also noted in the settings object, apart from the indicator's own state.
    EXPECT_TRUE(w.iniFile.bErrors[2]);
    w.Error(2, false);
    EXPECT_FALSE(w.errorIndicators.actions[2]->isVisible());
    EXPECT_FALSE(w.errorIndicators.any);
    EXPECT_FALSE(w.errorIndicators.raised[2]);
    // Lowering an error that is already down must leave everything as it is.
    w.Error(2, false);
    EXPECT_FALSE(w.errorIndicators.any);

    w.Error(0, true);
    w.Error(3, true);
    // Of two raised errors one is taken back; "any" has to stay true as long as the other remains.
    w.Error(0, false);
    EXPECT_TRUE(w.errorIndicators.any);
    EXPECT_FALSE(w.errorIndicators.actions[0]->isVisible());
    EXPECT_TRUE(w.errorIndicators.actions[3]->isVisible());
    const CSkinManager& s = w.skinManager;
    // The phase is set by hand before each call, so the expected picture does not hang on what an
    // earlier blink left behind: true gives picture 56, false gives 57.
    w.errorIndicators.phase = true;
    w.BlinkErrors();
    EXPECT_EQ(Picture(w.errorIndicators.actions[3], 32), Picture(s.m_listIcons32, 56));
    w.errorIndicators.phase = false;
    w.BlinkErrors();
    EXPECT_EQ(Picture(w.errorIndicators.actions[3], 32), Picture(s.m_listIcons32, 57));

    // Outside the five indexes nothing happens.
    w.Error(5, true);
    // Indexes on both sides of the range 0 to 4 are tried, one just above it and one just below.
    w.Error(-1, true);
    // Index 3 is left out because its error is still raised from the steps above.
    for (int i : {0, 1, 2, 4})
        EXPECT_FALSE(w.errorIndicators.actions[i]->isVisible()) << i;
}

TEST_F(DravikActionsTest, ClickingAnIndicator)
{
    Dravik& w = Start();
    QList<int> pages;
    // Only options dialogs are noted, with the page they opened on, but whatever box appears is
    // closed so that the click can return.
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo&) {
        if (auto* dlg = qobject_cast<COptionsDlg*>(box))
            pages << dlg->GetCurPage();
        box->close();
    });
    w.Error(0, true);
    w.Error(1, true);
    // The indicators have only just become visible; the bar needs a round of events to lay out
    // their buttons before they can be clicked.
    QCoreApplication::processEvents();
    auto* usb = qobject_cast<QToolButton*>(w.pToolBar->widgetForAction(w.errorIndicators.actions[0]));
    auto* network = qobject_cast<QToolButton*>(w.pToolBar->widgetForAction(w.errorIndicators.actions[1]));
    ASSERT_TRUE(usb && network);
    QTest::mouseClick(network, Qt::LeftButton);
    // The network indicator leads to no options page, so the list must still be empty before the
    // USB one is tried.
    EXPECT_TRUE(pages.isEmpty());
    QTest::mouseClick(usb, Qt::LeftButton);
    // One entry shows that the options opened once, directly on the device page.
    EXPECT_EQ(pages, QList<int>({COptionsDlg::PAGE_DEVICE}));
}

// With Ctrl held, About shows the program's and the project's versions instead.
TEST_F(DravikActionsTest, AboutWithAndWithoutCtrl)
{
    Dravik& w = Start();
    w.show.version = "4.2";
    // The application's modifier state outlives a test that left a key held: start from none.
    QTest::keyRelease(w.menuBar(), Qt::Key_Control, Qt::NoModifier);
    QStringList seen;
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo& info) {
        // The prefix tells the two kinds apart: a message box is noted by its text, any other
        // dialog by its title.
        seen << (qobject_cast<QMessageBox*>(box) ? "box:" + info.text : "dialog:" + info.title);
        box->close();
    });
    w.actAbout->trigger();
    // Triggering an action carries no key of its own, so the held Ctrl has to be put into the
    // application's modifier state first.
    QTest::keyPress(w.menuBar(), Qt::Key_Control, Qt::ControlModifier);
    w.actAbout->trigger();
    // Lets go of Ctrl again, so that the held key does not carry over into later tests.
    QTest::keyRelease(w.menuBar(), Qt::Key_Control, Qt::NoModifier);
    // Both entries are read by index below, so the test stops here unless exactly two boxes were
    // shown.
    ASSERT_EQ(seen.size(), 2);
    EXPECT_TRUE(seen[0].startsWith("dialog:"));
    EXPECT_TRUE(seen[1].contains("Version 1.6.2")) << seen[1].toStdString();
    // The 4.2 is the value given to the show at the top of this test, which proves that the
    // project's version is read from the show and not from the program.
    EXPECT_TRUE(seen[1].contains("<b>Show</b><br>Version 4.2")) << seen[1].toStdString();
}
