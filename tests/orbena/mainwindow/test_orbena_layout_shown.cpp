// Orbena's working surface as the user sees it: built in each of the 15 languages its
// menus, tool bar and tabs show whole texts with every glyph; in both skins, docked and
// with dynamic presets, the grabs show drawn pictures only. OB_PICTURES_DIR=folder keeps
// the grabs.

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <QToolBar>

#include "frame/OBTranslate.h"
#include "mainwindow/FloatingPresetsWnd.h"
#include "mainwindow/ScenesTabWidget.h"
#include "mainwindow/SelectAreaDlg.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/GlyphKit.h"
#include "support/windows/OrbenaLayoutKit.h"
#include "support/windows/PlaceholderScan.h"

namespace {

struct SLayoutLanguage {
    int index;
    const char* code;
};
void PrintTo(const SLayoutLanguage& language, std::ostream* os) { *os << language.code; }

class OrbenaLayoutLanguages : public OrbenaLayoutTest, public ::testing::WithParamInterface<SLayoutLanguage>
{
protected:
    void Look(QWidget* widget, const QString& where)
    {
        QCoreApplication::processEvents();
        const QString dir = qEnvironmentVariable("OB_PICTURES_DIR");
        if (!dir.isEmpty() && QDir().mkpath(dir))
            widget->grab().save(
                QStringLiteral("%1/orbena-layout-%2-%3.png").arg(dir, QLatin1String(GetParam().code), where));
        for (const QString& cut : CutTexts(widget))
            faults << where + QStringLiteral(": cut ") + cut;
        for (const QString& box : MissingGlyphs(widget))
            faults << where + QStringLiteral(": no glyph ") + box;
    }
    // A tab's text is cut when its tab is narrower than the text and its icon need.
    void LookAtTabs(const QTabBar* bar, const QString& where)
    {
        const QFontMetrics fm(bar->font());
        for (int i = 0; i < bar->count(); ++i) {
            const QString text = bar->tabText(i);
            if (!HasEveryGlyph(text, bar->font()))
                faults << QStringLiteral("%1: no glyph '%2'").arg(where, text);
            const int icon = bar->tabIcon(i).isNull() ? 0 : bar->iconSize().width();
            if (bar->tabRect(i).width() < fm.horizontalAdvance(text) + icon)
                faults << QStringLiteral("%1: cut tab '%2'").arg(where, text);
        }
    }

    QStringList faults;
};

} // namespace

TEST_P(OrbenaLayoutLanguages, MenusToolBarAndTabsShowWhole)
{
    const SLayoutLanguage language = GetParam();
    CLayoutOrbena& w = Shown({QStringLiteral("Language=%1").arg(language.index)});
    ASSERT_EQ(COBTranslate::GetLanguage(), language.index);
    w.show.CreateArea();
    w.show.CreateArea();
    w.UpdateShow();
    w.UpdateLanguage();
    ASSERT_EQ(w.pScenesTabWidget->count(), 5);

    Look(w.menuBar(), QStringLiteral("menu-bar"));
    Look(w.pToolBar, QStringLiteral("tool-bar"));
    LookAtTabs(w.pScenesTabWidget->tabBar(), QStringLiteral("area tabs"));
    LookAtTabs(w.pPresetsTabWidget->tabBar(), QStringLiteral("presets tabs"));
    // The menus size themselves to their entries: only the glyphs can fail.
    for (QMenu* menu : {w.pMenuFile, w.pMenuTools, w.pMenuHelp}) {
        if (!HasEveryGlyph(menu->title(), w.menuBar()->font()))
            faults << QStringLiteral("menu: no glyph '%1'").arg(menu->title());
        for (const QAction* action : menu->actions())
            if (!HasEveryGlyph(action->text(), menu->font()))
                faults << QStringLiteral("menu: no glyph '%1'").arg(action->text());
    }
    EXPECT_EQ(faults.join(QLatin1Char('\n')).toStdString(), "");
}

// The area tabs ("Zone" and the letter, the programs) and the area dialog shown before an
// area with scenes goes.
TEST_P(OrbenaLayoutLanguages, AreaTabsAndAreaDialogShowWhole)
{
    CLayoutOrbena& w = Shown({QStringLiteral("Language=%1").arg(GetParam().index)});
    for (int i = 0; i < 4; ++i)
        w.show.CreateArea();
    w.UpdateShow();
    w.show.AddScene(1, 0, QStringLiteral("B1"));
    LookAtTabs(w.pScenesTabWidget->tabBar(), QStringLiteral("five area tabs"));
    EXPECT_EQ(w.pScenesTabWidget->tabText(1), GetOBWord(623) + QStringLiteral(" B"));
    EXPECT_EQ(w.pScenesTabWidget->tabText(5), GetOBWord(272));

    bool seen = false;
    SetOBBoxHook([this, &seen](QDialog* box, const COBBoxInfo&) {
        if (auto* question = qobject_cast<QMessageBox*>(box)) {
            question->button(QMessageBox::Yes)->click();
            return;
        }
        if (qobject_cast<orbena::CSelectAreaDlg*>(box)) {
            seen = true;
            Look(box, QStringLiteral("area-dialog"));
        }
        box->reject();
    });
    w.OnTabSceneRemoved(1);
    EXPECT_TRUE(seen);
    LookAtTabs(w.pScenesTabWidget->tabBar(), QStringLiteral("four area tabs"));
    EXPECT_EQ(faults.join(QLatin1Char('\n')).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, OrbenaLayoutLanguages,
                         ::testing::Values(SLayoutLanguage{0, "en"}, SLayoutLanguage{1, "fr"}, SLayoutLanguage{2, "de"},
                                           SLayoutLanguage{3, "nl"}, SLayoutLanguage{4, "es"}, SLayoutLanguage{5, "it"},
                                           SLayoutLanguage{6, "pt_BR"}, SLayoutLanguage{7, "cs"},
                                           SLayoutLanguage{8, "pl"}, SLayoutLanguage{9, "ru"},
                                           SLayoutLanguage{10, "el"}, SLayoutLanguage{11, "zh_CN"},
                                           SLayoutLanguage{12, "zh_TW"}, SLayoutLanguage{13, "ko"},
                                           SLayoutLanguage{14, "ja"}),
                         [](const ::testing::TestParamInfo<SLayoutLanguage>& info) {
                             return std::string(info.param.code);
                         });

// In both skins, docked and floating, and the area tabs with one, three and five areas
// (the colour squares, the close buttons, the add-area tab before the programs while areas
// may be added) with the area dialog: no placeholder picture in the grabs, the actions or
// the tabs.
TEST_F(OrbenaLayoutTest, PicturesInBothSkins)
{
    // Until Orbena's own sheets are there, the window shows Dravik's pictures.
    const bool ownSheets = QFile::exists(QStringLiteral(":/Orbena/Images/Skin1/Icons_32x32.png"));
    for (int skin : {1, 2}) {
        SCOPED_TRACE(skin);
        _OEM_SKIN_ = skin;
        CLayoutOrbena& w = Shown();
        CPlaceholderScan scan;
        // The menus, the tool bar and the editing page (the stand-alone page shows its own
        // pictures, which are the stand-alone window's).
        auto surface = [&w, &scan](const QString& where) {
            if (!qEnvironmentVariableIsEmpty("OB_PICTURES_DIR"))
                w.grab().save(QStringLiteral("%1/skin%2-%3.png")
                                  .arg(qEnvironmentVariable("OB_PICTURES_DIR"))
                                  .arg(w.skinManager.m_iSkin)
                                  .arg(where));
            scan.Widget(w.menuBar(), where + QStringLiteral("-menus"));
            scan.Widget(w.pToolBar, where + QStringLiteral("-tool-bar"));
            scan.Widget(w.pSplitterC, where + QStringLiteral("-page"));
        };
        surface(QStringLiteral("orbena-layout-default"));
        w.actFloatingPresets->trigger();
        QCoreApplication::processEvents();
        surface(QStringLiteral("orbena-layout-dynamic"));
        scan.Widget(w.pFloatingPresetsWnd, QStringLiteral("orbena-layout-floating"));
        for (int areas : {1, 3, 5}) {
            while (w.show.areas.size() < areas)
                w.show.CreateArea();
            w.UpdateShow();
            QCoreApplication::processEvents();
            scan.Widget(w.pScenesTabWidget->tabBar(), QStringLiteral("orbena-area-tabs-%1").arg(areas));
        }
        {
            orbena::CSelectAreaDlg dlg(1, 5, &w);
            dlg.show();
            scan.Widget(&dlg, QStringLiteral("orbena-area-dialog"));
        }
        if (ownSheets)
            EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
        window.reset();
    }
}
