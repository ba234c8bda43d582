// Orbena's working surface on an offscreen window: the actions, menus and tool bar, the
// language refresh, the tabs and splitters, the presets docked or floating, the split bar,
// the enabling of the windows as playing starts and stops, and the theme.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QSplitter>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "frame/OBTranslate.h"
#include "mainwindow/FixedPresetsWnd.h"
#include "mainwindow/FloatingPresetsWnd.h"
#include "mainwindow/ScenesTabWidget.h"
#include "liveboard/ChannelsWnd.h"
#include "widgets/SelUniverseCtrl.h"
#include "widgets/DMXLevelsDlg.h"
#include "effectwindows/EffectWnd.h"
#include <QListWidgetItem>
#include <QPushButton>

#include "effectwindows/EffectsWnd.h"
#include "fixtureview/FixturesView.h"
#include "fixtureview/FixturesWnd.h"
#include "liveboard/PresetsWnd.h"
#include "scenes/ProgramsTableWnd.h"
#include "scenes/ProgramsWnd.h"
#include "scenes/ScenesTableWnd.h"
#include "scenes/ScenesWnd.h"
#include "scenes/StepsTableWnd.h"
#include "scenes/StepsWnd.h"
#include "standalone/ScrollSaWnd.h"
#include "support/windows/MarkedLanguageKit.h"
#include "support/windows/OrbenaLayoutKit.h"
#include "support/windows/PaintKit.h"
#include "widgets/BeatFrequencyCtrl.h"
#include "widgets/OBSplitBar.h"
#include "widgets/TimeWidget.h"

using orbena::Orbena;

namespace {

// Picture and Tile both bring their image to ARGB32, since two QImages of different formats can
// compare unequal although they look the same. An icon can then be compared directly with its tile
// from the sheet.
QImage Picture(const QIcon& icon, int size)
{
    return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage Tile(const QList<QPixmap>& sheet, int index)
{
    return sheet.at(index).toImage().convertToFormat(QImage::Format_ARGB32);
}

// An open editor that counts its language updates.
class CCountingEditor : public orbena::CEffectWnd
{
public:
    explicit CCountingEditor(QWidget* parent) : CEffectWnd(nullptr, parent) {}
    // Counts and does not call the base, so the base's refresh does not run on an editor that was
    // made with null as its first argument.
    void UpdateLanguage() override { ++languageUpdates; }
    int languageUpdates = 0;
};

} // namespace

TEST_F(OrbenaLayoutTest, MenusInTheirOrderWithTheNewestProjectFirst)
{
    // Three projects for five slots. They fill the slots from the start, a.xk2 in slot 0, and the
    // menu lists the slots backwards, so c.xk2 in slot 2 comes first.
    CLayoutOrbena& w = Start({"LastShow=0||/shows/a.xk2|/shows/b.xk2|/other/c.xk2"});
    const QList<QAction*> menus = w.menuBar()->actions();
    ASSERT_EQ(menus.size(), 3);
    EXPECT_EQ(menus[0]->menu(), w.pMenuFile);
    EXPECT_EQ(menus[1]->menu(), w.pMenuTools);
    EXPECT_EQ(menus[2]->menu(), w.pMenuHelp);
    EXPECT_EQ(Entries(w.pMenuFile),
              Joined({"New", "Open", "-", "c.xk2", "b.xk2", "a.xk2", "-", "Import Patch", "Import Scenes",
                      "Open triggers", "Save triggers", "Reset triggers", "Save", "Save as", "Export", "-",
                      "Print...", "Print Preview", "Save the Patch in a text document", "-", "Close"}));
    // Five slots, the fifth listed first; the two without a project are hidden.
    const QList<QAction*> file = w.pMenuFile->actions();
    // New, Open and a separator take positions 0 to 2, so position 3 holds slot 4 and position 7
    // slot 0. Entries leaves hidden actions out, so the slots are looked up in the menu itself.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(file.at(3 + i), w.actLastShows[4 - i]) << i;
    EXPECT_FALSE(w.actLastShows[3]->isVisible());
    EXPECT_FALSE(w.actLastShows[4]->isVisible());
    EXPECT_EQ(Entries(w.pMenuTools),
              Joined({"Options", "-", "DMX Levels", "BPM", "Live Board", "Stand alone mode", "3D", "-",
                      "Show IP Address", "Start Smartphones server", "Tasmo", "-", "Dynamic presets"}));
}

TEST_F(OrbenaLayoutTest, HelpMenuByBranding)
{
    QStringList ten;
    // The titles of the ten manuals are the consecutive words 174 to 183. They are looked up and
    // not written out, so the test follows the word table.
    for (int word = 174; word <= 183; ++word)
        ten << GetOBWord(word);
    const QStringList head{"About", "Shortcuts", "-"};
    const QString own = GetOBWord(14);
    const struct {
        unsigned char type;
        QStringList entries;
        int manuals;
    } cases[] = {
        {0, head + ten, 10},
        {5, head + ten, 10},
        {VESPIN_OEM_TYPE, head + QStringList{own} + ten, 10},
        {FENDRO_OEM_TYPE, head + QStringList{own}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        // Set before Start, so that the new window makes its help menu for this branding. The
        // reset at the end of the loop has removed the window of the case before.
        _OEM_TYPE_ = c.type;
        CLayoutOrbena& w = Start();
        EXPECT_EQ(Entries(w.pMenuHelp), Joined(c.entries));
        // A branding can have its own manual beside the ten common ones or instead of them, as in
        // the last case with 0 common manuals. Types 0 and 5 have no manual of their own, and
        // actBrandingManual is null.
        EXPECT_EQ(w.ManualActions().size(), c.manuals);
        EXPECT_EQ(w.actBrandingManual != nullptr, c.type == VESPIN_OEM_TYPE || c.type == FENDRO_OEM_TYPE);
        // A second refresh skips the manuals that do not exist.
        w.UpdateLanguage();
        EXPECT_EQ(Entries(w.pMenuHelp), Joined(c.entries));
        window.reset();
    }
}

TEST_F(OrbenaLayoutTest, ShortcutsCheckablesPicturesAndRoles)
{
    // The first field of the setting is the floating switch, which is why actFloatingPresets is
    // expected to be checked from the start.
    CLayoutOrbena& w = Start({"FloatingPresets=1|0|0|0|0"});
    const struct {
        QAction* action;
        const char* keys;
    } shortcuts[] = {{w.actNew, "Ctrl+N"},        {w.actOpen, "Ctrl+O"},  {w.actSave, "Ctrl+S"},
                     {w.actSaveAs, "Ctrl+Shift+S"}, {w.actPrint, "Ctrl+P"}, {w.actExit, "Ctrl+Q"}};
    for (const auto& s : shortcuts)
        EXPECT_EQ(s.action->shortcut(), QKeySequence(QLatin1String(s.keys))) << s.keys;
    EXPECT_TRUE(w.actExport->shortcut().isEmpty());

    const QList<QAction*> checkable{w.actDmxLevels, w.actBPM, w.act3D, w.actFloatingPresets};
    // Goes through checkable and plain actions alike: an action that became checkable by mistake
    // fails just as one that no longer is.
    for (QAction* a : {w.actNew, w.actOpen, w.actImportPatch, w.actImportScenes, w.actOpenTriggers,
                       w.actSaveTriggers, w.actResetTriggers, w.actSave, w.actSaveAs, w.actExport, w.actPrint,
                       w.actPrintPreview, w.actSavePatch, w.actExit, w.actOptions, w.actDmxLevels, w.actBPM,
                       w.actLive, w.actStandAlone, w.act3D, w.actShowIP, w.actSmartPhoneServer, w.actTasmo,
                       w.actFloatingPresets, w.actAbout, w.actShortCuts})
        EXPECT_EQ(a->isCheckable(), checkable.contains(a)) << a->text().toStdString();
    EXPECT_TRUE(w.actFloatingPresets->isChecked());
    EXPECT_FALSE(w.actDmxLevels->isChecked());
    // Without NoRole, Qt on macOS guesses a role from the text and moves entries such as About and
    // Options to the application menu.
    EXPECT_EQ(w.actOptions->menuRole(), QAction::NoRole);
    EXPECT_EQ(w.actAbout->menuRole(), QAction::NoRole);

    const CSkinManager& s = w.skinManager;
    const struct {
        QAction* action;
        int tile;
    } pictures[] = {{w.actNew, 1},      {w.actOpen, 121},       {w.actImportPatch, 6}, {w.actResetTriggers, 40},
                    {w.actSave, 122},   {w.actExit, 21},        {w.actOptions, 128},   {w.actDmxLevels, 127},
                    {w.actBPM, 37},     {w.actLive, 126},       {w.actStandAlone, 138}, {w.act3D, 56},
                    {w.actTasmo, 32},   {w.actAbout, 130},      {w.actShortCuts, 137}, {w.ManualActions()[3], 125}};
    // The indexes go into the sheet of 32 pixel icons, so the picture is asked for in that size;
    // scaled pixels would not match.
    for (const auto& p : pictures)
        EXPECT_EQ(Picture(p.action->icon(), 32), Tile(s.m_listIcons32, p.tile)) << p.tile;
    for (QAction* a : {w.actPrint, w.actPrintPreview, w.actSavePatch, w.actShowIP, w.actSmartPhoneServer,
                       w.actFloatingPresets, w.actLastShows[0]})
        EXPECT_TRUE(a->icon().isNull()) << a->text().toStdString();
}

TEST_F(OrbenaLayoutTest, LanguageSwitchReachesActionsTabsAndWindows)
{
    CLayoutOrbena& w = Start();
    CRecordingPresetsWnd* presets = RecordPresets(w);
    // Opens the level monitor, so that pDMXLevelsDlg exists when the language changes and its tool
    // tip can be checked further down.
    w.DmxLevels();
    CMarkedLanguage language;
    ASSERT_TRUE(language.ok);
    // Set before UpdateLanguage, which then looks the words up again. The marked words begin with
    // "fr ", so a text that was missed keeps its English form. "Import Patch" is put together from
    // two words and therefore carries the mark twice.
    COBTranslate::SetLanguage(1);
    w.UpdateLanguage();

    EXPECT_EQ(w.pMenuFile->title(), "fr File");
    EXPECT_EQ(w.pMenuTools->title(), "fr Tools");
    EXPECT_EQ(w.pMenuHelp->title(), "fr Help");
    const struct {
        QAction* action;
        const char* text;
    } texts[] = {
        {w.actNew, "fr New"},
        {w.actImportPatch, "fr Import fr Patch"},
        {w.actImportScenes, "fr Import fr Scenes"},
        {w.actSaveAs, "fr Save as"},
        {w.actLive, "fr Live Board"},
        {w.actStandAlone, "fr Stand alone mode"},
        {w.actSmartPhoneServer, "fr Start Smartphones server"},
        {w.actFloatingPresets, "fr Dynamic presets"},
        {w.ManualActions().last(), "fr Troubleshooting"},
        // These keep the texts they were made with.
        {w.actOpenTriggers, "Open triggers"},
        {w.actSaveTriggers, "Save triggers"},
        {w.actBPM, "BPM"},
        {w.act3D, "3D"},
        {w.actTasmo, "Tasmo"},
    };
    for (const auto& t : texts) {
        EXPECT_EQ(t.action->text(), t.text);
        EXPECT_EQ(t.action->toolTip(), t.text);
    }

    // The open effect editor, the floating presets and the monitor too.
    CCountingEditor editor(&w);
    // The editor is a local object, so the pointer is set for the second UpdateLanguage and
    // cleared before the editor goes out of scope. The first call came before it, hence a count of
    // exactly 1.
    w.pEffectWnd = &editor;
    w.actFloatingPresets->trigger();
    // This flag and the next change what an action says: the server entry turns from Start to
    // Stop, and the tool tip of the stand-alone entry becomes Edit.
    w.phoneServer = true;
    w.show.mainWndFlags.standAloneWnd = true;
    w.UpdateLanguage();
    w.pEffectWnd = nullptr;
    EXPECT_EQ(editor.languageUpdates, 1);
    EXPECT_EQ(w.pFloatingPresetsWnd->windowTitle(), "fr Presets");
    EXPECT_EQ(w.pDMXLevelsDlg->LiveChannelsAction()->toolTip(), "fr Live Channels");
    EXPECT_EQ(w.actSmartPhoneServer->text(), "fr Stop Smartphones server");
    EXPECT_EQ(w.actStandAlone->toolTip(), "fr Edit");

    // The empty text in the middle is the add-area tab, which shows an icon and has no word to
    // translate.
    EXPECT_EQ(TabTexts(w.pScenesTabWidget), QStringList({"fr Zone A", "", "fr Programs"}));
    EXPECT_EQ(TabTexts(w.pPresetsTabWidget), QStringList({"fr Presets", "fr Channels"}));
    EXPECT_EQ(w.pFixturesWnd->m_pAddAct->text(), "fr Add");
    EXPECT_EQ(w.pFixturesWnd->m_pDrawFullAct->toolTip(), "fr Always display max intensity");
    EXPECT_EQ(w.pEffectsWnd->items[0]->text(), "fr Gradient");
    EXPECT_EQ(w.pEffectsWnd->generateButton->toolTip(), "fr Generate: write the effect into the current scene's steps");
    // The test itself calls UpdateLanguage twice after the recorder was put in; more calls, such
    // as on floating the presets, are allowed for.
    EXPECT_GE(presets->Count("UpdateLanguage"), 2);
    EXPECT_EQ(w.pProgramsWnd->Table()->horizontalHeaderItem(0)->text(), "fr Name");
    EXPECT_EQ(w.pProgramsWnd->Button(orbena::CProgramsWnd::BUT_NEW)->toolTip(), "fr Add");
    // The scenes and steps windows: their headers and tool tips (the first column's title
    // and button of each) in the new language.
    const struct {
        const char* name;
        QTableWidget* table;
        QToolButton* button;
    } tables[] = {
        {"scenes", w.pScenesWnds[0]->Table(), w.pScenesWnds[0]->Button(0)},
        {"steps", w.pStepsWnds[0]->Table(), w.pStepsWnds[0]->Button(0)},
        {"program steps", w.pProgramStepsWnd->Table(), w.pProgramStepsWnd->Button(0)},
    };
    for (const auto& t : tables) {
        EXPECT_TRUE(t.table->horizontalHeaderItem(0)->text().startsWith("fr ")) << t.name;
        EXPECT_TRUE(t.button->toolTip().startsWith("fr ")) << t.name;
    }
    // The real faders window: its universe picker reads the new language.
    EXPECT_TRUE(w.pChannelsWnd->UniverseCtrl()->m_strCaption.startsWith("fr "))
        << w.pChannelsWnd->UniverseCtrl()->m_strCaption.toStdString();
}

TEST_F(OrbenaLayoutTest, ToolBarInItsOrder)
{
    CLayoutOrbena& w = Start();
    QToolBar* bar = w.pToolBar;
    EXPECT_EQ(bar->windowTitle(), "Toolbar");
    EXPECT_FALSE(bar->isMovable());
    EXPECT_FALSE(bar->isFloatable());
    EXPECT_EQ(bar->iconSize(), QSize(32, 32));
    EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_EQ(w.findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);

    // Separators as "-", widgets by what they are, actions by their text.
    QStringList items;
    // A QToolBar makes a QToolButton for a plain action, so widgetForAction is not null for those
    // either. The known parts are therefore matched by identity first, then a widget that is no
    // tool button counts as filler, and what remains goes in by its text.
    for (QAction* a : bar->actions()) {
        QWidget* widget = bar->widgetForAction(a);
        if (a->isSeparator())
            items << "-";
        else if (widget == w.pTimeWidget)
            items << "clock";
        else if (a == w.beatControls.actSoundLevel)
            items << "level";
        else if (a == w.beatControls.actBeatViewer)
            items << "beat";
        else if (a == w.beatControls.actBeatFrequency)
            items << "frequency";
        else if (std::find(std::begin(w.errorIndicators.actions), std::end(w.errorIndicators.actions), a)
                 != std::end(w.errorIndicators.actions))
            items << "error";
        else if (widget && !qobject_cast<QToolButton*>(widget))
            items << (widget->sizePolicy().horizontalPolicy() == QSizePolicy::Expanding
                          ? QStringLiteral("spacer %1").arg(widget->height())
                          : QStringLiteral("gap %1x%2").arg(widget->width()).arg(widget->height()));
        else
            items << a->text();
    }
    EXPECT_EQ(Joined(items), Joined({"New", "Open", "Save", "-", "DMX Levels", "Live Board", "Stand alone mode", "3D",
                                     "-", "clock", "-", "spacer 16", "level", "gap 4x1", "beat", "gap 4x1",
                                     "frequency", "spacer 16", "spacer 32", "error", "error", "error", "error",
                                     "error", "gap 10x32"}));
    EXPECT_EQ(w.pTimeWidget->minimumSize(), QSize(160, 40));
    // They have their places in the order above although they are still hidden, because the list
    // is built from the bar's actions and not from what is visible.
    for (QAction* a : {w.beatControls.actSoundLevel, w.beatControls.actBeatViewer, w.beatControls.actBeatFrequency})
        EXPECT_FALSE(a->isVisible());
}

TEST_F(OrbenaLayoutTest, TabsSplittersAndTheStandAlonePage)
{
    CLayoutOrbena& w = Shown();
    EXPECT_EQ(w.centralWidget(), w.pMainTabWidget);
    // With its bar hidden this tab widget is a plain stack of two pages, the working surface and
    // the stand-alone page.
    EXPECT_TRUE(w.pMainTabWidget->tabBar()->isHidden());
    ASSERT_EQ(w.pMainTabWidget->count(), 2);
    EXPECT_EQ(w.pMainTabWidget->widget(0), w.pSplitterC);
    EXPECT_EQ(w.pMainTabWidget->widget(1), w.pScrollSaWnd);
    EXPECT_TRUE(qobject_cast<CScrollSaWnd*>(w.pMainTabWidget->widget(1)));

    // The area tab, the add-area tab, the programs last.
    orbena::CScenesTabWidget* tabs = w.pScenesTabWidget;
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), "Zone A");
    EXPECT_EQ(tabs->widget(1), w.pAddAreaPage);
    EXPECT_TRUE(tabs->tabText(1).isEmpty());
    EXPECT_EQ(tabs->widget(2), w.pProgramsSplitter);
    EXPECT_EQ(tabs->tabText(2), "Programs");
    EXPECT_EQ(Picture(tabs->tabIcon(1), 16), Tile(w.skinManager.m_listIcons16, 30));

    // Each tab page: a table above its steps.
    for (QSplitter* splitter : {w.pAreaSplitters[0], w.pProgramsSplitter}) {
        EXPECT_EQ(splitter->orientation(), Qt::Vertical);
        EXPECT_EQ(splitter->handleWidth(), 4);
    }
    EXPECT_EQ(w.pAreaSplitters[0]->widget(0), w.pScenesWnds[0]);
    EXPECT_EQ(w.pAreaSplitters[0]->widget(1), w.pStepsWnds[0]);
    EXPECT_EQ(w.pProgramsSplitter->widget(0), w.pProgramsWnd);
    EXPECT_EQ(w.pProgramsSplitter->widget(1), w.pProgramStepsWnd);

    // The nesting from the inside out: A holds the area tabs, B puts A beside the plan, and C
    // holds B and, when docked, the panel with the effects window and the presets.
    EXPECT_EQ(w.pSplitterA->widget(0), tabs);
    EXPECT_EQ(w.pSplitterB->orientation(), Qt::Horizontal);
    EXPECT_EQ(w.pSplitterB->widget(0), w.pSplitterA);
    EXPECT_EQ(w.pSplitterB->widget(1), w.pFixturesWnd);
    EXPECT_EQ(w.pSplitterC->widget(0), w.pSplitterB);
    for (QSplitter* splitter : {w.pSplitterA, w.pSplitterB, w.pSplitterC})
        EXPECT_EQ(splitter->handleWidth(), 4);
    EXPECT_EQ(TabTexts(w.pPresetsTabWidget), QStringList({"Presets", "Channels"}));
    EXPECT_EQ(w.pPresetsTabWidget->widget(0), w.pPresetsWnd);
    EXPECT_EQ(w.pPresetsTabWidget->widget(1), w.pChannelsWnd);
}

// Docked: below splitter B, the effects window 690 pixels wide, then the split bar and the
// presets. Floating: the effects window under the area tabs and the presets in their own
// window. The action switches and keeps the setting.
TEST_F(OrbenaLayoutTest, PresetsDockedOrFloating)
{
    CLayoutOrbena& w = Shown();
    ASSERT_TRUE(w.pFixedPresetsWnd);
    EXPECT_FALSE(w.pFloatingPresetsWnd);
    EXPECT_EQ(w.pSplitterC->widget(1), w.pFixedPresetsWnd);
    EXPECT_EQ(w.pEffectsWnd->parentWidget(), w.pFixedPresetsWnd);
    EXPECT_EQ(w.pEffectsWnd->width(), 690);
    EXPECT_EQ(w.pEffectsWnd->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(w.pEffectsWnd->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    COBSplitBar* bar = w.pFixedPresetsWnd->pSplitBar;
    EXPECT_EQ(bar->width(), 14);
    // QRect::right() is left + width - 1, so right() + 1 is the first column beyond the window.
    // With the left edge at 0 and a width of 690 the bar begins at 690, without a gap.
    EXPECT_EQ(bar->geometry().left(), w.pEffectsWnd->geometry().right() + 1);
    EXPECT_EQ(w.pPresetsTabWidget->parentWidget(), w.pFixedPresetsWnd);
    EXPECT_EQ(w.pPresetsTabWidget->geometry().left(), bar->geometry().right() + 1);
    EXPECT_TRUE(w.pPresetsTabWidget->isVisible());

    // trigger() flips the checkable action as a click would, so the setting and the check mark are
    // tested together with the move.
    w.actFloatingPresets->trigger();
    // Lets pending layout events run; the sizes compared below may not be settled before that.
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.iniFile.m_bFloatingPresets);
    EXPECT_TRUE(w.actFloatingPresets->isChecked());
    ASSERT_TRUE(w.pFloatingPresetsWnd);
    EXPECT_FALSE(w.pFixedPresetsWnd->isVisible());
    // The effects window leaves the docked panel for splitter A and trades its fixed width for an
    // expanding one, so that it takes the width of the area tabs.
    EXPECT_EQ(w.pSplitterA->widget(1), w.pEffectsWnd);
    EXPECT_EQ(w.pEffectsWnd->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(w.pEffectsWnd->width(), w.pScenesTabWidget->width());
    // The column beside the plan: the real fixtures window takes its share of the width,
    // which an empty stand-in left to the scenes.
    EXPECT_EQ(w.pEffectsWnd->width(), w.pSplitterB->sizes().value(0));
    // The tabs and the effects window share the height.
    EXPECT_LE(std::abs(w.pEffectsWnd->height() - w.pScenesTabWidget->height()), 10);
    EXPECT_EQ(w.pPresetsTabWidget->window(), w.pFloatingPresetsWnd);
    EXPECT_TRUE(w.pFloatingPresetsWnd->isVisible());
    EXPECT_TRUE(w.pPresetsTabWidget->isVisible());
    EXPECT_EQ(w.pFloatingPresetsWnd->windowTitle(), "Presets");
    EXPECT_TRUE(w.pFloatingPresetsWnd->windowFlags() & Qt::Tool);

    w.actFloatingPresets->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.iniFile.m_bFloatingPresets);
    EXPECT_FALSE(w.actFloatingPresets->isChecked());
    // Docking hides the floating window and keeps the pointer. A pFloatingPresetsWnd that is not
    // null is therefore no sign that the presets float; m_bFloatingPresets tells that.
    EXPECT_FALSE(w.pFloatingPresetsWnd->isVisible());
    EXPECT_EQ(w.pEffectsWnd->parentWidget(), w.pFixedPresetsWnd);
    EXPECT_EQ(w.pEffectsWnd->width(), 690);
    EXPECT_EQ(w.pPresetsTabWidget->parentWidget(), w.pFixedPresetsWnd);
    EXPECT_TRUE(w.pPresetsTabWidget->isVisible());
}

TEST_F(OrbenaLayoutTest, FloatingPresetsKeepTheirPlace)
{
    // A rectangle on the screen is applied, one off every screen is not (heights above the
    // presets panel's minimum, which the window cannot go under).
    CLayoutOrbena& w = Shown({"FloatingPresets=1|120|80|400|450"});
    ASSERT_TRUE(w.pFloatingPresetsWnd);
    // After the switch the setting holds left, top, width and height, in the order in which QRect
    // takes them here.
    EXPECT_EQ(w.pFloatingPresetsWnd->geometry(), QRect(120, 80, 400, 450));
    w.pFloatingPresetsWnd->setGeometry(150, 90, 420, 460);
    w.pFloatingPresetsWnd->close();
    // Closing writes the present place and size into the setting, which is where a later start
    // finds them.
    EXPECT_EQ(w.iniFile.m_rcFloatingPresets, QRect(150, 90, 420, 460));
    window.reset();

    CLayoutOrbena& off = Shown({"FloatingPresets=1|-5000|80|400|300"});
    ASSERT_TRUE(off.pFloatingPresetsWnd);
    // Where the window goes instead is left open; it just must not take the left edge that lies
    // off the screens.
    EXPECT_NE(off.pFloatingPresetsWnd->geometry().left(), -5000);
    // Floating from the start, the tabs and the effects window share the height too.
    EXPECT_LE(std::abs(off.pEffectsWnd->height() - off.pScenesTabWidget->height()), 10);
    EXPECT_GT(off.pEffectsWnd->height(), 200);
}

TEST_F(OrbenaLayoutTest, SplitBarHidesAndShowsTheEffectsWindow)
{
    CLayoutOrbena& w = Shown();
    COBSplitBar* bar = w.pFixedPresetsWnd->pSplitBar;
    ASSERT_GT(bar->height(), 100);
    // The handle is 15 high but placed as if it were 14: on a bar 300 high it runs from 143 to
    // 157.
    EXPECT_EQ(bar->rcHandle, QRect(0, (bar->height() - 14) / 2, 14, 15));
    const QImage before = PaintedPixels(bar);
    EXPECT_TRUE(ShowsPicture(before, Tile(w.skinManager.m_listIcons16, 24),
                             QPoint(bar->rcHandle.left() - 1, bar->rcHandle.top())));

    // The press zone reaches 10 pixels beyond the handle at both ends. With a handle from 143 to
    // 157, presses at 133 and 167 toggle, those at 132 and 168 do not. shown is the state after a
    // press, carried on from the press before.
    const int top = bar->rcHandle.top(), bottom = bar->rcHandle.bottom();
    const struct {
        int y;
        bool shown;
    } presses[] = {{top - 11, true}, {top - 10, false}, {bottom + 11, false}, {bottom + 10, true}, {top + 7, false}};
    for (const auto& p : presses) {
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(7, p.y));
        EXPECT_EQ(w.pEffectsWnd->isVisible(), p.shown) << p.y;
        EXPECT_EQ(w.bEffectsWndShown, p.shown) << p.y;
    }
    // The last press hid the effects window, so the bar is in its toggled state and draws tile 25,
    // one pixel further left than tile 24 before.
    EXPECT_TRUE(bar->bToggled);
    EXPECT_TRUE(ShowsPicture(PaintedPixels(bar), Tile(w.skinManager.m_listIcons16, 25),
                             QPoint(bar->rcHandle.left() - 2, bar->rcHandle.top())));

    // After a resize the arrow stays centred.
    w.resize(1400, 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->rcHandle, QRect(0, (bar->height() - 14) / 2, 14, 15));
}

// While something plays only the windows of the playing side show it, the others are
// locked; an effect editor locks editing alone.
TEST_F(OrbenaLayoutTest, EnableWindowByModeAndEditing)
{
    CLayoutOrbena& w = Start();
    // A second area, so that the test sees whether a call reaches the windows of both areas.
    // UpdateShow then gives it a tab, which the count confirms.
    w.show.CreateArea();
    w.UpdateShow();
    ASSERT_EQ(w.NbAreaTabs(), 2);
    const QList<QAction*> fileActions{w.actNew,          w.actOpen,         w.actImportPatch, w.actImportScenes,
                                      w.actOpenTriggers, w.actSaveTriggers, w.actResetTriggers, w.actSave,
                                      w.actSaveAs,       w.actExport,       w.actPrint,        w.actPrintPreview,
                                      w.actSavePatch,    w.actLive,         w.actStandAlone};
    // Each side: its windows and their tables, which a start locks and a stop unlocks.
    struct SSide {
        QList<QWidget*> wnds;
        QList<QTableWidget*> tables;
    };
    SSide areaSide{{}, {}};
    for (int i = 0; i < 2; ++i) {
        areaSide.wnds << w.pScenesWnds[i] << w.pStepsWnds[i];
        areaSide.tables << w.pScenesWnds[i]->Table() << w.pStepsWnds[i]->Table();
    }
    const SSide programSide{
        {w.pProgramsWnd, w.pProgramStepsWnd}, {w.pProgramStepsWnd->Table(), w.pProgramsWnd->Table()}};
    // A table's own lock, whatever its window's (a locked window disables its children).
    auto locked = [](const QList<QTableWidget*>& tables) {
        return std::all_of(tables.begin(), tables.end(),
                           [](QTableWidget* t) { return !t->isEnabledTo(t->parentWidget()); });
    };
    // Not the opposite of locked: one asks that every table is locked, the other that none is.
    // With a mixed list both are false, so a side that is locked in part fails either check.
    auto unlocked = [](const QList<QTableWidget*>& tables) {
        return std::none_of(tables.begin(), tables.end(),
                            [](QTableWidget* t) { return !t->isEnabledTo(t->parentWidget()); });
    };
    // The call is given by name: "StartPlaying" expects the side's tables locked, another name
    // expects them unlocked.
    auto playing = [&](const SSide& side, const QString& call) {
        return call == "StartPlaying" ? locked(side.tables) : unlocked(side.tables);
    };
    auto untouched = [&](const SSide& side) { return unlocked(side.tables); };
    auto enabled = [](const QList<QWidget*>& wnds) {
        return std::all_of(wnds.begin(), wnds.end(), [](QWidget* wnd) { return wnd->isEnabled(); });
    };
    auto disabled = [](const QList<QWidget*>& wnds) {
        return std::none_of(wnds.begin(), wnds.end(), [](QWidget* wnd) { return wnd->isEnabled(); });
    };

    for (bool programs : {false, true}) {
        SCOPED_TRACE(programs ? "program mode" : "scene mode");
        w.show.mainWndFlags.programsMode = programs;
        const SSide& side = programs ? programSide : areaSide;
        const SSide& other = programs ? areaSide : programSide;
        // The first argument enables or locks, the second says that an effect editor is the
        // reason. Here playing starts: the playing side keeps its windows enabled and has its
        // tables locked, the other side has its windows disabled and its tables left alone.
        w.EnableWindow(false, false);
        for (QAction* a : fileActions)
            EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
        EXPECT_TRUE(playing(side, "StartPlaying"));
        EXPECT_TRUE(untouched(other));
        EXPECT_TRUE(enabled(side.wnds));
        EXPECT_TRUE(disabled(other.wnds));
        // A playing scenes window keeps only its Play button.
        if (!programs) {
            for (int i = 0; i < 2; ++i) {
                EXPECT_TRUE(w.pScenesWnds[i]->Button(orbena::CScenesWnd::BUT_PLAY)->isEnabled()) << i;
                EXPECT_FALSE(w.pScenesWnds[i]->Button(orbena::CScenesWnd::BUT_NEW)->isEnabled()) << i;
            }
        }

        w.EnableWindow(true, false);
        for (QAction* a : fileActions)
            EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
        EXPECT_TRUE(playing(side, "StopPlaying"));
        EXPECT_TRUE(untouched(other));
        // The stop gives back the windows of both sides, whichever of them was playing.
        EXPECT_TRUE(enabled(side.wnds + other.wnds));
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(w.pScenesWnds[i]->Button(orbena::CScenesWnd::BUT_NEW)->isEnabled()) << i;
    }

    // The mode changed with the tab while it played: nothing stays locked after the stop.
    w.show.mainWndFlags.programsMode = false;
    w.EnableWindow(false, false);
    w.show.mainWndFlags.programsMode = true;
    // The start locked the areas, and the stop now finds programsMode on. The release must
    // therefore not go by the flag alone, or the areas' tables would stay locked.
    w.EnableWindow(true, false);
    EXPECT_TRUE(enabled(areaSide.wnds + programSide.wnds));
    // The areas' windows, which played, leave their playing state; the programs' never
    // entered it.
    EXPECT_TRUE(playing(areaSide, "StopPlaying"));
    EXPECT_TRUE(untouched(programSide));

    for (bool enable : {false, true}) {
        SCOPED_TRACE(enable);
        // Each scenes window's Play button the other way first, so the call shows.
        for (int i = 0; i < 2; ++i)
            w.pScenesWnds[i]->Button(orbena::CScenesWnd::BUT_PLAY)->setEnabled(!enable);
        w.pProgramsWnd->Button(orbena::CProgramsWnd::BUT_PLAY)->setEnabled(!enable);
        w.EnableWindow(enable, true);
        const QString flag = enable ? " 1" : " 0";
        // The plan and its "Add" follow the editor.
        EXPECT_EQ(w.pFixturesWnd->m_pView->isEnabled(), enable);
        EXPECT_EQ(w.pFixturesWnd->m_pAddAct->isEnabled(), enable);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(w.pScenesWnds[i]->Button(orbena::CScenesWnd::BUT_PLAY)->isEnabled(), enable) << i;
        EXPECT_EQ(w.pProgramsWnd->Button(orbena::CProgramsWnd::BUT_PLAY)->isEnabled(), enable);
        // No table locks for an editor.
        EXPECT_TRUE(unlocked(areaSide.tables + programSide.tables));
        // Unlike playing, an editor leaves the windows enabled. It takes away the plan, the Add
        // and Play buttons and the file actions.
        EXPECT_TRUE(enabled(areaSide.wnds + programSide.wnds));
        for (QAction* a : fileActions)
            EXPECT_EQ(a->isEnabled(), enable) << a->text().toStdString();
    }
}

TEST_F(OrbenaLayoutTest, PresetsTabChanges)
{
    CLayoutOrbena& w = Start();
    // The presets page is in front after the start, so going to index 1 is a real change;
    // setCurrentIndex on the current page would signal nothing.
    EXPECT_TRUE(w.show.mainWndFlags.presetsTab);
    CRecordingChannelsWnd* channels = RecordChannels(w);
    CRecordingPresetsWnd* presets = RecordPresets(w);
    for (bool programs : {false, true}) {
        SCOPED_TRACE(programs);
        w.show.mainWndFlags.programsMode = programs;
        presets->calls.clear();
        channels->calls.clear();
        // A running count, so the test compares with the value before the switch. Going to the
        // channels leaves it alone, coming back to the presets adds one.
        const int selections = w.selections;
        w.pPresetsTabWidget->setCurrentIndex(1);
        EXPECT_FALSE(w.show.mainWndFlags.presetsTab);
        // The page that comes to the front gets these calls, the page left behind gets none. In
        // program mode UpdateActivChannels follows the level update, for the channels and the
        // presets alike.
        QStringList faders{"UpdateDmxLevels"};
        if (programs)
            faders << "UpdateActivChannels";
        EXPECT_EQ(channels->calls, faders);
        EXPECT_TRUE(presets->calls.isEmpty());
        EXPECT_EQ(w.selections, selections);

        channels->calls.clear();
        w.pPresetsTabWidget->setCurrentIndex(0);
        EXPECT_TRUE(w.show.mainWndFlags.presetsTab);
        EXPECT_EQ(presets->calls, faders);
        EXPECT_EQ(w.selections, selections + 1);
        EXPECT_TRUE(channels->calls.isEmpty());
    }
}

TEST_F(OrbenaLayoutTest, ThemeFromTheSkin)
{
    for (int skin : {1, 2}) {
        SCOPED_TRACE(skin);
        // The skin is chosen before Start, since the window takes its colours from it and sets the
        // application's palette.
        _OEM_SKIN_ = skin;
        // The palette belongs to the application and outlives the window, so without this copy the
        // second skin would start from the colours of the first.
        const QPalette before = QApplication::palette();
        CLayoutOrbena& w = Start();
        const QList<QColor>& c = w.skinManager.m_listColors;
        const QPalette p = QApplication::palette();
        EXPECT_EQ(p.color(QPalette::Active, QPalette::Button), c.value(3));
        // Skin 1 leaves Base to what QPalette works out from the button colour; skin 2 takes
        // colour 4 of its own list.
        if (skin == 1)
            EXPECT_EQ(p.color(QPalette::Active, QPalette::Base), QPalette(c.value(3)).color(QPalette::Base));
        else
            EXPECT_EQ(p.color(QPalette::Active, QPalette::Base), c.value(4));
        // QPalette keeps its colours per group. The same ones are expected in all three, so texts
        // and highlights do not change in an inactive window or on a disabled control.
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            EXPECT_EQ(p.color(g, QPalette::Text), c.value(8));
            EXPECT_EQ(p.color(g, QPalette::ButtonText), c.value(8));
            EXPECT_EQ(p.color(g, QPalette::WindowText), c.value(8));
            EXPECT_EQ(p.color(g, QPalette::AlternateBase), c.value(13));
            EXPECT_EQ(p.color(g, QPalette::Highlight), c.value(14));
            EXPECT_EQ(p.color(g, QPalette::HighlightedText), c.value(15));
        }
        EXPECT_EQ(qApp->styleSheet(), "QTabBar::tab:selected { color: rgb(0, 0, 0); }");
        window.reset();
        // The kit puts palette and style sheet back after each test; here between skins.
        QApplication::setPalette(before);
        qApp->setStyleSheet(QString());
    }
}
