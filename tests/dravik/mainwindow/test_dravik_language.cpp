// The main window in the shipped languages: chosen on the General page of the options, the
// menus, the tool bar's tool tips and the tool window tabs read the chosen language.

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QToolBar>

#include "mainwindow/ToolsWnd.h"
#include "options/GeneralPage.h"
#include "options/OptionsDlg.h"
#include "support/windows/DravikKit.h"
#include "widgets/VTabsWnd.h"

namespace {

using DravikLanguageTest = DravikWindowTest;

// Takes one running window through a table of expected texts, a row per language. Each row
// triggers the options action, and a hook installed beforehand picks the language in the dialog
// and accepts it, so the texts are compared after the switch. The hook reads its row from a shared
// local, which has to be set before the trigger.
struct SLanguageTexts {
    int language;
    const char* file;
    const char* tools;
    const char* help;
    const char* newProject;
    const char* save;
    const char* releaseAll;
    const char* presetsTab;
    const char* timelineTab;
};

TEST_F(DravikLanguageTest, GeneralPageSwitchesMenusToolTipsAndTabs)
{
    Dravik& w = StartedDriven({});
    ASSERT_TRUE(w.pToolBar);
    ASSERT_TRUE(w.pToolsWnd);
    int chosen = 0;
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo& info) {
        auto* dlg = qobject_cast<COptionsDlg*>(box);
        ASSERT_TRUE(dlg) << info.title.toStdString();
        auto* general = dynamic_cast<CGeneralPage*>(dlg->GetPage(COptionsDlg::PAGE_GENERAL));
        ASSERT_TRUE(general);
        // The list row doubles as the language number: row 14 must give language 14, which the
        // check after the trigger confirms.
        general->m_pLanguages->setCurrentRow(chosen);
        dlg->accept();
    });

    // English comes last, so switching back from a translation is tested too.
    const SLanguageTexts cases[] = {
        {2, "Datei", "Werkzeuge", "Hilfe", "Neu", "Speichern", "Alle freigeben", "Presets", "Zeitleiste"},
        {14, "ファイル", "ツール", "ヘルプ", "新規", "保存", "すべてリリース", "プリセット", "タイムライン"},
        {0, "File", "Tools", "Help", "New", "Save", "Release All", "Presets", "Timeline"},
    };
    for (const SLanguageTexts& c : cases) {
        chosen = c.language;
        w.actOptions->trigger();
        // A failed ASSERT inside the hook leaves just the hook; this one ends the test if the
        // language did not change.
        ASSERT_EQ(COBTranslate::GetLanguage(), c.language);
        EXPECT_EQ(w.pMenuFile->title(), QString::fromUtf8(c.file)) << c.language;
        EXPECT_EQ(w.pMenuTools->title(), QString::fromUtf8(c.tools)) << c.language;
        EXPECT_EQ(w.pMenuHelp->title(), QString::fromUtf8(c.help)) << c.language;

        const QList<QAction*> bar = w.pToolBar->actions();
        // The tips are read from the actions, so these must really be on the bar.
        for (const QAction* action : {w.actNew, w.actSave, w.actReleaseAll})
            EXPECT_TRUE(bar.contains(const_cast<QAction*>(action))) << c.language;
        EXPECT_EQ(w.actNew->toolTip(), QString::fromUtf8(c.newProject)) << c.language;
        EXPECT_EQ(w.actSave->toolTip(), QString::fromUtf8(c.save)) << c.language;
        EXPECT_EQ(w.actReleaseAll->toolTip(), QString::fromUtf8(c.releaseAll)) << c.language;

        const QStringList& tabs = w.pToolsWnd->pTabsWnd->m_listTexts;
        // value() yields an empty string for a missing tab, so the comparison fails without an
        // out-of-range access.
        EXPECT_EQ(tabs.value(0), QString::fromUtf8(c.presetsTab)) << c.language;
        EXPECT_EQ(tabs.value(4), QString::fromUtf8(c.timelineTab)) << c.language;
    }
}

}  // namespace
