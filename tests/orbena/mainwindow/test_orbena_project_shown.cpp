// The save question and the recent-show entries in every language: no text cut, every
// character with a glyph; and the File menu's recent shows as they look. OB_PICTURES_DIR=folder
// keeps the grabs.

#include <QDir>

#include <algorithm>
#include <QRegularExpression>

#include "frame/OBTranslate.h"
#include "support/windows/OrbenaProjectKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/ShownWholeKit.h"

namespace {

class OrbenaProjectShown : public OrbenaProjectTest, public ::testing::WithParamInterface<SShownLanguage>
{
protected:
    void Look(QWidget* widget, const QString& where) { shown.Look(widget, where); }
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

    CShownWhole shown{GetParam().code};
    QStringList& faults = shown.faults;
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

INSTANTIATE_TEST_SUITE_P(Languages, OrbenaProjectShown, EveryShownLanguage(), ShownLanguageName);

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
