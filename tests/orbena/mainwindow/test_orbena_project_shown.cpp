// The save question and the recent-show entries in every language: no text cut, every
// character with a glyph; and the File menu's recent shows as they look. OB_PICTURES_DIR=folder
// keeps the grabs.

#include <QDir>

#include <algorithm>
#include <QRegularExpression>

#include "frame/OBTranslate.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/GlyphKit.h"
#include "support/windows/OrbenaProjectKit.h"
#include "support/windows/PlaceholderScan.h"

namespace {

struct SLanguage {
    int index;
    const char* code;
};
void PrintTo(const SLanguage& language, std::ostream* os) { *os << language.code; }

class OrbenaProjectShown : public OrbenaProjectTest, public ::testing::WithParamInterface<SLanguage>
{
protected:
    void Look(QWidget* widget, const QString& where)
    {
        QCoreApplication::processEvents();
        const QString dir = qEnvironmentVariable("OB_PICTURES_DIR");
        if (!dir.isEmpty() && QDir().mkpath(dir))
            widget->grab().save(QStringLiteral("%1/orbena-%2-%3.png").arg(dir, QLatin1String(GetParam().code), where));
        for (const QString& cut : CutTexts(widget))
            faults << where + QStringLiteral(": cut ") + cut;
        for (const QString& box : MissingGlyphs(widget))
            faults << where + QStringLiteral(": no glyph ") + box;
    }
    // Five projects opened one after the other, with names in the language's own script.
    void OpenFive(orbena::Orbena& w)
    {
        const QString stem = GetOBWord(80).left(6).remove(QRegularExpression("[\\\\/:. ]"));
        for (int i = 1; i <= 5; ++i) {
            const QString name = QStringLiteral("%1 %2.xk2").arg(stem).arg(i);
            WriteProject(name);
            answers = {Path(name)};
            w.Open();
        }
    }

    QStringList faults;
};

} // namespace

TEST_P(OrbenaProjectShown, SaveQuestionAndRecentShowsShowWhole)
{
    orbena::Orbena& w = Started(QString(), false, {QStringLiteral("Language=%1").arg(GetParam().index)});
    ASSERT_EQ(COBTranslate::GetLanguage(), GetParam().index);
    onBox = [this](QDialog* box, const COBBoxInfo&) { Look(box, QStringLiteral("save-question-%1").arg(boxes.size())); };
    for (bool project : {true, false}) {
        w.show.mainWndFlags.modified = project;
        w.bTriggersModified = !project;
        EXPECT_FALSE(w.MaybeSave());
    }
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[0].endsWith(GetOBWord(80) + " " + GetOBWord(81)));
    EXPECT_TRUE(boxes[1].endsWith(GetOBWord(508) + " " + GetOBWord(81)));
    onBox = nullptr;
    w.show.mainWndFlags.modified = false;
    w.bTriggersModified = false;

    QMenu* menu = RecentMenu(w);
    OpenFive(w);
    ASSERT_EQ(w.iniFile.lastShows.size(), 4);
    menu->popup(QPoint(0, 0));
    for (const QAction* action : menu->actions())
        if (action->isVisible() && !HasEveryGlyph(action->text(), menu->font()))
            faults << QStringLiteral("recent shows: no glyph '%1'").arg(action->text());
    Look(menu, QStringLiteral("recent-shows"));
    menu->hide();
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, OrbenaProjectShown,
                         ::testing::Values(SLanguage{0, "en"}, SLanguage{1, "fr"}, SLanguage{2, "de"},
                                           SLanguage{3, "nl"}, SLanguage{4, "es"}, SLanguage{5, "it"},
                                           SLanguage{6, "pt_BR"}, SLanguage{7, "cs"}, SLanguage{8, "pl"},
                                           SLanguage{9, "ru"}, SLanguage{10, "el"}, SLanguage{11, "zh_CN"},
                                           SLanguage{12, "zh_TW"}, SLanguage{13, "ko"}, SLanguage{14, "ja"}),
                         [](const ::testing::TestParamInfo<SLanguage>& info) { return std::string(info.param.code); });

// After five projects the File menu lists the last four, the newest first, and shows no
// placeholder picture.
TEST_F(OrbenaProjectTest, FileMenuShowsTheRecentShows)
{
    orbena::Orbena& w = Started();
    QMenu* menu = RecentMenu(w);
    for (int i = 1; i <= 5; ++i) {
        const QString name = QStringLiteral("show%1.xk2").arg(i);
        WriteProject(name);
        answers = {Path(name)};
        w.Open();
    }
    QStringList shown;
    for (const QAction* action : menu->actions())
        if (action->isVisible() &&
            std::find(std::begin(w.actLastShows), std::end(w.actLastShows), action) != std::end(w.actLastShows))
            shown << action->text();
    EXPECT_EQ(shown, (QStringList{"show5.xk2", "show4.xk2", "show3.xk2", "show2.xk2"}));
    menu->popup(QPoint(0, 0));
    QCoreApplication::processEvents();
    CPlaceholderScan scan;
    scan.Widget(menu, QStringLiteral("file-menu-recent-shows"));
    menu->hide();
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}
