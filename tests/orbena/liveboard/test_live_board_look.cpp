// The live board in every language, whole and with every glyph, and grabs of it to look at
// (OB_PICTURES_DIR): one area, three areas in tabs, live programs only.

#include <QFontMetrics>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QToolTip>

#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "liveboard/DimmerWnd.h"
#include "liveboard/BPMWnd.h"
#include "liveboard/ColorWnd.h"
#include "liveboard/LiveToolBarWnd.h"
#include "liveboard/LiveToolsArea.h"
#include "liveboard/SpeedWnd.h"
#include "liveboard/WideSlider.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/GlyphKit.h"
#include "support/windows/LiveBoardKit.h"
#include "support/windows/LookKit.h"
#include "support/windows/PlaceholderScan.h"

namespace orbena {

namespace {

// The branding index for the life of the object: the maker's notice shows under index 1.
class CScopedOemType
{
public:
    explicit CScopedOemType(unsigned char type) : m_old(_OEM_TYPE_) { _OEM_TYPE_ = type; }
    ~CScopedOemType() { _OEM_TYPE_ = m_old; }

private:
    unsigned char m_old;
};

// The tabs' texts that are cut or lack a glyph.
QStringList TabFaults(const QTabWidget* tabs)
{
    QStringList faults;
    const QTabBar* bar = tabs->tabBar();
    const QFontMetrics metrics(bar->font());
    for (int i = 0; i < bar->count(); ++i) {
        const QString text = bar->tabText(i);
        if (!HasEveryGlyph(text, bar->font()))
            faults << QStringLiteral("tab glyphs '%1'").arg(text);
        if (bar->tabRect(i).width() < metrics.horizontalAdvance(text) + bar->iconSize().width())
            faults << QStringLiteral("tab cut '%1'").arg(text);
    }
    return faults;
}

} // namespace

TEST_F(LiveBoardTest, EveryLanguageShowsWhole)
{
    CScopedOemType maker(1);
    for (int area = 0; area < 3; ++area)
        Scene(area, QStringLiteral("Scene %1").arg(area + 1));
    Scene(-1, QStringLiteral("Program"));
    show.nbSaAreas = 3;
    CLiveWnd& w = Open();
    ASSERT_NE(w.findChild<QLabel*>(QStringLiteral("MakerNotice")), nullptr);
    const int language = COBTranslate::GetLanguage();
    QStringList faults;
    for (int l = 0; l < COBTranslate::NB_LANGUAGES; ++l) {
        COBTranslate::SetLanguage(l);
        w.UpdateLanguage();
        QCoreApplication::processEvents();
        const QString where = QString::number(l) + QStringLiteral(": ");
        for (const QString& cut : CutTexts(&w))
            faults << where + QStringLiteral("cut ") + cut;
        for (const QString& box : MissingGlyphs(&w))
            faults << where + QStringLiteral("no glyph ") + box;
        for (const QString& tab : TabFaults(w.Tabs()))
            faults << where + tab;
        for (QPushButton* button : {w.QuitButton(), w.CloseButton()})
            if (button->toolTip().isEmpty() || !HasEveryGlyph(button->toolTip(), QToolTip::font()))
                faults << where + QStringLiteral("tool tip '%1'").arg(button->toolTip());
        EXPECT_EQ(w.QuitButton()->toolTip(), GetOBWord(162));
        EXPECT_EQ(w.Tabs()->tabText(1), GetOBWord(623) + QStringLiteral(" B"));
    }
    COBTranslate::SetLanguage(language);
    w.UpdateLanguage();
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

TEST_F(LiveBoardTest, GrabsShowTheBoardAndNoPlaceholder)
{
    CScopedOemType maker(1);
    CPlaceholderScan scan;
    Scene(0, QStringLiteral("A1"))->fade = 1000;
    Scene(0, QStringLiteral("A2"))->loops = 0;
    Scene(-1, QStringLiteral("Program"));
    CLiveWnd& w = Open();
    w.AreaPanels().first()->StartPlayingScene(0);
    scan.Widget(&w, QStringLiteral("live-board-one-area"));

    Scene(1, QStringLiteral("B1"));
    Scene(2, QStringLiteral("C1"));
    show.nbSaAreas = 3;
    w.Close(false);
    Tick();
    Open();
    scan.Widget(&w, QStringLiteral("live-board-three-areas"));
    ASSERT_TRUE(w.TabsMode());

    for (const QList<CScene*>& area : show.areas)
        for (CScene* scene : area)
            scene->live = false;
    w.Close(false);
    Open();
    scan.Widget(&w, QStringLiteral("live-board-programs-only"));
    // The full-screen button's other picture.
    QTest::mousePress(w.FullScreenButton(), Qt::LeftButton);
    scan.Widget(&w, QStringLiteral("live-board-windowed"));
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}

TEST_F(LiveBoardTest, AKeyAndANoteLightTheBoard)
{
    CPlaceholderScan scan;
    CScene* scene = Scene(0, QStringLiteral("A1"));
    scene->trigger.nKey = Qt::Key_G;
    scene->trigger.strShortCut = QStringLiteral("G");
    CMidiTrigger& note = settings.m_trigLive[COrbenaIniFile::LIVE_BLACKOUT].midiTrigger;
    note.eType = MIDI_CMD_NOTE;
    note.ucChannel = 1;
    note.ucValue = 10;
    CLiveWnd& w = Open();
    CLiveButtonsWnd& panel = *w.AreaPanels().first();
    const QRect button = panel.ButtonRect(0);
    ASSERT_TRUE(button.isValid());
    const QImage unlit = panel.grab(button).toImage();

    QTest::keyClick(&w, Qt::Key_G);
    w.MidiEvent(MIDI_CMD_NOTE, 1, 10, 1);
    Tick();
    EXPECT_EQ(panel.Playing(), QList<int>{0});
    EXPECT_TRUE(show.liveOpts.blackOut);
    EXPECT_NE(panel.grab(button).toImage(), unlit) << "the button shows it plays";
    scan.Widget(&w, QStringLiteral("live-board-played-by-key-and-note"));
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}

TEST_F(LiveBoardTest, TheToolsInBothSkins)
{
    CPlaceholderScan scan;
    Scene(0, QStringLiteral("A1"));
    settings.m_iBpmSource = 2;
    for (int skin : {1, 2}) {
        UseTestSkin(skin);
        board.reset();   // the tools take their pictures when made
        CLiveWnd& w = Open();
        w.ToolBar()->SetBlackOut(true);
        w.DimmerTool()->SetDimmer(75, false);
        w.DimmerTool()->GetSlider()->SetValue(75, false);
        scan.Widget(&w, QStringLiteral("live-board-tools"));
        w.Close(false);
    }
    UseTestSkin(1);
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}

// On a board shorter than its tools need (800 x 751) the faders keep 100 pixels of travel and
// the tools' column scrolls in its own area, every tool reachable; on a tall board (1600 x
// 1000) the column is the plain stack it always was: no scroll bar, the tools at the top
// right, the faders taking the rest of the height.
TEST_F(LiveBoardTest, TheFadersKeepTheirTravelOnAShortBoard)
{
    Scene(0, QStringLiteral("A1"));
    Scene(-1, QStringLiteral("Program"));
    CLiveWnd& w = Open();
    w.setWindowState(Qt::WindowNoState);
    CLiveToolsArea* area = w.ToolsArea();
    QWidget* const tools[] = {w.ColorTool(), w.ToolBar(), w.BpmTool(), w.DimmerTool(), w.SpeedTool()};
    for (const QSize& size : {QSize(800, 751), QSize(1600, 1000)}) {
        SCOPED_TRACE(size.height());
        w.resize(size);
        QCoreApplication::processEvents();
        ASSERT_EQ(w.size(), size);
        SaveLook(w.grab(), QStringLiteral("live-board-%1x%2").arg(size.width()).arg(size.height()));
        const bool shortBoard = size.height() < 800;
        EXPECT_EQ(area->verticalScrollBar()->isVisible(), shortBoard);
        for (CLiveFaderWnd* fader : {static_cast<CLiveFaderWnd*>(w.DimmerTool()), static_cast<CLiveFaderWnd*>(w.SpeedTool())}) {
            EXPECT_GE(fader->GetSlider()->Travel(), 100);
            EXPECT_EQ(fader->GetSlider()->Travel() > 100, !shortBoard);
        }
        // The column whole beside the scenes, as wide as its widest tool, nothing cut on
        // the right; the quit and close buttons below it.
        EXPECT_EQ(area->widget()->width(), w.ColorTool()->width());
        EXPECT_LE(area->geometry().right(), w.width() - 6);
        EXPECT_GE(area->geometry().left(), w.ScenesArea()->geometry().right());
        EXPECT_GT(w.CloseButton()->geometry().top(), area->geometry().bottom());
        for (QWidget* tool : tools) {
            area->ensureWidgetVisible(tool, 0, 0);
            const QRect shown(tool->mapTo(area->viewport(), QPoint()), tool->size());
            EXPECT_TRUE(area->viewport()->rect().contains(shown)) << tool->objectName().toStdString();
        }
        area->verticalScrollBar()->setValue(0);
        if (!shortBoard) {
            // The tools stacked from the board's top margin to the bottom of the splitter.
            const QWidget* splitter = w.ProgramsArea()->parentWidget();
            EXPECT_EQ(w.ColorTool()->mapTo(&w, QPoint()), QPoint(w.width() - 6 - w.ColorTool()->width(), 6));
            EXPECT_EQ(w.DimmerTool()->mapTo(&w, QPoint(0, w.DimmerTool()->height())).y(),
                      splitter->mapTo(&w, QPoint(0, splitter->height())).y());
        }
    }
}

} // namespace orbena
