// The windows a crew meets first, built in each shipped language from the start (the
// settings' "Language"), on the example show: the main window with its page grid and
// presets panel, its menus, every page of the options, the scene editor and its step
// times, the tool windows below the pages; also on a desktop with larger texts. No label,
// box, field or button shows its text cut, and every character of the Chinese, Japanese and Korean
// texts has a glyph (no empty boxes). OB_PICTURES_DIR=folder keeps the grabs.

#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include "editors/EditSceneWnd.h"
#include "fixtures/Fixture.h"
#include "options/OptionsDlg.h"
#include "options/OptionsList.h"
#include "pages/PageWnd.h"
#include "pages/PagesWnd.h"
#include "presets/PresetsWnd.h"
#include "presets/SelPresetsWnd.h"
#include "show/Group.h"
#include "show/Page.h"
#include "support/ExampleShowKit.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/DravikKit.h"
#include "support/windows/GlyphKit.h"
#include "widgets/OBBoxHook.h"

namespace {

struct SLanguage {
    int index;
    const char* code;
    qreal fontScale = 1.0;  // a desktop set to larger texts
};
void PrintTo(const SLanguage& language, std::ostream* os) { *os << language.code; }

class LanguagesShown : public DravikWindowTest, public ::testing::WithParamInterface<SLanguage>
{
protected:
    // Keeps the grab with OB_PICTURES_DIR, and notes what has no glyph and what is cut.
    void Look(QWidget* widget, const QString& where)
    {
        QCoreApplication::processEvents();
        const QString dir = qEnvironmentVariable("OB_PICTURES_DIR");
        if (!dir.isEmpty() && QDir().mkpath(dir))
            widget->grab().save(QStringLiteral("%1/%2-%3-%4.png")
                                    .arg(dir, QLatin1String(GetParam().code))
                                    .arg(GetParam().fontScale)
                                    .arg(where));
        for (const QString& cut : CutTexts(widget))
            faults << where + QStringLiteral(": cut ") + cut;
        for (const QString& box : MissingGlyphs(widget))
            faults << where + QStringLiteral(": no glyph ") + box;
    }

    QStringList faults;
};

} // namespace

TEST_P(LanguagesShown, FirstWindowsShowWholeTextsWithGlyphs)
{
    const SLanguage language = GetParam();
    const CScaledAppFont font(language.fontScale);
    WriteSettings({QStringLiteral("Wizard=0|0|1|1|1"), QStringLiteral("Language=%1").arg(language.index)});
    Dravik& w = Make(QCoreApplication::applicationDirPath() + QStringLiteral("/../dravik/Examples/Example.xk3"));
    FinishWizard(true);
    w.pTimer->stop();
    ASSERT_EQ(COBTranslate::GetLanguage(), language.index);
    ASSERT_FALSE(w.show.globalGroup->fixtures.isEmpty()) << "the example show did not open";

    // A desktop larger than the offscreen screen's maximised 800 x 600.
    w.QWidget::show();
    w.setWindowState(Qt::WindowNoState);
    w.resize(1280, 800);
    w.pPagesWnd->SetCurTab(1);
    Look(&w, QStringLiteral("main"));

    // The presets panel on the moving head.
    w.show.UpdateFixtureChannels();
    w.OnTabChanged(0);
    QList<CFixture*> selected;
    for (CFixture* fixture : w.show.globalGroup->fixtures)
        if (fixture->name.startsWith(QLatin1String("Head")))
            selected << fixture;
    w.show.curGroup->selectedFixtures = selected;
    w.show.UpdateFixturesSelection();
    w.UpdateSelection();
    Look(&w, QStringLiteral("presets"));

    // The other tool windows below the pages: faders, live board, fading, time line.
    for (int tool = 1; tool < Dravik::NB_TOOL_WNDS; ++tool) {
        w.OnTabChanged(tool);
        Look(&w, QStringLiteral("tool-%1").arg(tool));
    }
    w.OnTabChanged(0);

    int pages = 0;
    SetOBBoxHook([this, &pages](QDialog* box, const COBBoxInfo&) {
        if (auto* dlg = qobject_cast<COptionsDlg*>(box)) {
            for (int i = 0; i < COptionsDlg::NB_PAGES; ++i) {
                dlg->GetList()->setCurrentRow(i);
                Look(dlg, QStringLiteral("options-%1").arg(i));
                ++pages;
            }
        }
        box->close();
    });
    w.actOptions->trigger();
    EXPECT_EQ(pages, COptionsDlg::NB_PAGES);
    SetOBBoxHook(nullptr);

    // The menus' entries (they size themselves: only the glyphs can fail).
    for (QMenu* menu : w.menuBar()->findChildren<QMenu*>())
        for (const QAction* action : menu->actions())
            if (!HasEveryGlyph(action->text(), menu->font()))
                faults << QStringLiteral("menu: no glyph '%1'").arg(action->text());

    w.pPagesWnd->OnEditScene(0);
    auto* editor = qobject_cast<CEditSceneWnd*>(w.pPagesWnd->pEditSceneWnd);
    ASSERT_TRUE(editor);
    Look(&w, QStringLiteral("scene-editor"));
    // The step times, from the editor's time button.
    bool timed = false;
    SetOBBoxHook([this, &timed](QDialog* box, const COBBoxInfo&) {
        box->show();
        Look(box, QStringLiteral("step-times"));
        timed = true;
        box->reject();
    });
    QTest::mouseClick(editor->pTimeBtn, Qt::LeftButton);
    SetOBBoxHook(nullptr);
    EXPECT_TRUE(timed);

    EXPECT_EQ(faults.join(QLatin1Char('\n')).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguagesShown,
                         ::testing::Values(SLanguage{0, "en"}, SLanguage{1, "fr"}, SLanguage{2, "de"},
                                           SLanguage{3, "nl"}, SLanguage{4, "es"}, SLanguage{5, "it"},
                                           SLanguage{6, "pt_BR"}, SLanguage{7, "cs"}, SLanguage{8, "pl"},
                                           SLanguage{9, "ru"}, SLanguage{10, "el"}, SLanguage{11, "zh_CN"},
                                           SLanguage{12, "zh_TW"}, SLanguage{13, "ko"}, SLanguage{14, "ja"}),
                         [](const ::testing::TestParamInfo<SLanguage>& info) {
                             return std::string(info.param.code);
                         });

// The languages of the longest words and of other scripts, on a desktop set to texts a
// quarter larger.
INSTANTIATE_TEST_SUITE_P(LargerFont, LanguagesShown,
                         ::testing::Values(SLanguage{0, "en", 1.25}, SLanguage{2, "de", 1.25},
                                           SLanguage{9, "ru", 1.25}, SLanguage{11, "zh_CN", 1.25}),
                         [](const ::testing::TestParamInfo<SLanguage>& info) {
                             return std::string(info.param.code);
                         });
