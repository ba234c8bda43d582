// How the scenes window looks: its texts whole with every glyph in each language, the fade
// header's English form, and its grabs with drawn icons (OB_PICTURES_DIR=folder keeps them).

#include <QAction>
#include <QHeaderView>
#include <QGridLayout>
#include <QToolButton>
#include <QToolTip>

#include "frame/OBTranslate.h"
#include "mainwindow/OBToolBar.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/GlyphKit.h"
#include "support/windows/PlaceholderScan.h"
#include "ScenesWndKit.h"

namespace orbena {
namespace {

// Each test fills the shared show with scenes, builds the window with Make() and then reads texts
// and pictures off the real widgets. The first walks through the languages and gathers its faults
// in one list, so one failure message covers several languages. The second puts the window into
// its playing state, grabs it, stops playing and then opens a jump list. The language is global to
// the process, so the fixture's destructor sets it back to 0 even when a test ends early.
class ScenesLookTest : public ScenesWndTest
{
protected:
    ~ScenesLookTest() override { COBTranslate::SetLanguage(0); }
};

TEST_F(ScenesLookTest, HeadersInEveryLanguage)
{
    Scene(0, "S1");
    Make();
    QStringList faults;
    for (int language = 0; language < COBTranslate::NB_LANGUAGES; ++language) {
        COBTranslate::SetLanguage(language);
        // The same window stays open for the whole loop, so its texts have to be renewed after
        // each switch before they are read.
        wnd->UpdateLanguage();
        QApplication::processEvents();
        QHeaderView* header = wnd->Table()->horizontalHeader();
        const QString fade = wnd->Table()->horizontalHeaderItem(CScenesWnd::COL_FADE)->text();
        // Language 0 has a header text of its own; in the others the header is word 5.
        EXPECT_EQ(fade, language == 0 ? QStringLiteral("Cross fade time") : GetOBWord(5)) << language;
        EXPECT_EQ(wnd->Table()->horizontalHeaderItem(CScenesWnd::COL_LIVE)->text(), "Live") << language;
        EXPECT_EQ(wnd->ColumnAction(CScenesWnd::COL_FADE)->text(), fade) << language;
        faults << CutTexts(wnd.get()) << MissingGlyphs(wnd.get());
        const QFont font = header->font();
        for (int i = 0; i < CScenesWnd::NB_COLUMNS; ++i) {
            const QString text = wnd->Table()->horizontalHeaderItem(i)->text();
            if (!HasEveryGlyph(text, font))
                faults << QStringLiteral("%1: header %2").arg(language).arg(text);
        }
        // Tool tips are drawn in QToolTip::font(), not in the button's font, so their glyphs are
        // looked up there.
        for (int i = 0; i < CScenesWnd::NB_BUTTONS; ++i)
            if (!HasEveryGlyph(wnd->Button(i)->toolTip(), QToolTip::font()))
                faults << QStringLiteral("%1: tool tip %2").arg(language).arg(wnd->Button(i)->toolTip());
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

TEST_F(ScenesLookTest, GrabsShowTheRowsTheStripAndTheJumpList)
{
    CScene* live = Scene(0, "Opening", 2);
    CScene* endless = Scene(0, "Endless", 1);
    CScene* jumping = Scene(0, "Jumper", 3);
    CScene* playing = Scene(0, "Playing", 2);
    live->live = true;
    endless->live = false;
    // Zero loops means endless: the loops cell then shows word 187 in place of a number.
    endless->loops = 0;
    jumping->loops = 2;
    jumping->jumpMode = 3;
    jumping->jumpScene = live;
    playing->loops = 1;
    jumping->live = false;
    playing->live = false;
    Make();
    wnd->resize(820, 240);
    wnd->SelectRow(3);
    show.curScene = playing;
    ASSERT_TRUE(show.StartPlaying(false, false));
    show.playing = true;
    wnd->StartPlaying();
    QApplication::processEvents();

    EXPECT_EQ(wnd->Table()->columnWidth(CScenesWnd::COL_NAME), 95);
    EXPECT_EQ(Cell(1, CScenesWnd::COL_LOOPS), GetOBWord(187));
    EXPECT_EQ(Cell(2, CScenesWnd::COL_JUMP), "Opening");
    // The strip shows Cut after Merge.
    auto* grid = wnd->ToolBar()->findChild<QGridLayout*>();
    ASSERT_TRUE(grid);
    EXPECT_LT(grid->indexOf(wnd->Button(CScenesWnd::BUT_MERGE)), grid->indexOf(wnd->Button(CScenesWnd::BUT_CUT)));
    EXPECT_LT(grid->indexOf(wnd->Button(CScenesWnd::BUT_PASTE)), grid->indexOf(wnd->Button(CScenesWnd::BUT_MERGE)));

    const QStringList cut = CutTexts(wnd.get());
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
    CPlaceholderScan scan;
    scan.Widget(wnd.get(), QStringLiteral("orbena-scenes-playing"));
    // The table is disabled while playing, so playing has to end before the jump cell's combo can
    // be opened.
    show.playing = false;
    wnd->StopPlaying();

    QComboBox* combo = OpenCombo(2, CScenesWnd::COL_JUMP);
    ASSERT_TRUE(combo);
    // With the popup closed the grab shows the combo in its cell; it is opened again for the
    // list's own grab.
    combo->hidePopup();
    QApplication::processEvents();
    scan.Widget(wnd.get(), QStringLiteral("orbena-scenes-jump"));
    combo->showPopup();
    QApplication::processEvents();
    // A combo's popup is a top-level window, so a grab of the scenes window would not contain it.
    if (QWidget* popup = combo->view()->window())
        scan.Widget(popup, QStringLiteral("orbena-scenes-jump-list"));
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
    for (int i = 0; i < CScenesWnd::NB_BUTTONS; ++i)
        EXPECT_FALSE(wnd->Button(i)->icon().isNull()) << i;
}

} // namespace
} // namespace orbena
