// What the live buttons panel draws: the skin's faces, the marks row, the information line,
// the menu's words in every language, and grabs of the panel to look at (OB_PICTURES_DIR).

#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QThreadPool>

#include "frame/OBTranslate.h"
#include "frame/ShowSkin.h"
#include "support/windows/GlyphKit.h"
#include "support/windows/LiveButtonsKit.h"
#include "support/windows/PaintKit.h"
#include "support/windows/PlaceholderScan.h"

namespace orbena {

namespace {

// The skin's 15 button faces; while the skin hands none to the engine, 15 faces of the
// test's own (each a colour of its own) stand for them.
class CFaces
{
public:
    // One missing face is enough to replace the whole set, so a test never mixes the two sources.
    // Faces come in three groups of five by button size: 0 to 4 are 160 x 40, 5 to 9 are 160 x 80,
    // 10 to 14 are 200 x 100. Each is 8 pixels smaller than its cell both ways, hence the offset
    // of 4 in the checks.
    CFaces()
    {
        for (int i = 0; i < 15; ++i)
            if (GetShowSkinButton(i).isNull())
                m_own = true;
        if (!m_own)
            return;
        const QSize sizes[] = {{160, 40}, {160, 80}, {200, 100}};
        for (int i = 0; i < 15; ++i) {
            QPixmap face(sizes[i / 5]);
            face.fill(QColor(30 + 10 * i, 200 - 10 * i, 90));
            m_faces.append(face);
        }
        // The skin is given the address of this object's list, so the list has to stay alive until
        // the destructor takes it back.
        SetShowSkinButtons(&m_faces);
    }
    // Takes back the test's own list alone; faces that came from the skin stay as they are.
    ~CFaces()
    {
        if (m_own)
            SetShowSkinButtons(nullptr);
    }
    QImage Face(int i) const { return GetShowSkinButton(i).toImage(); }

private:
    bool m_own = false;
    QList<QPixmap> m_faces;
};

// `value` returns a null pixmap for an index outside the list instead of asserting.
QImage Icon(int index)
{
    return pSkinManager->m_listIcons16.value(index).toImage();
}

// Whether `a` and `b` differ anywhere inside `rect`.
bool Differ(const QImage& a, const QImage& b, const QRect& rect)
{
    // Both edges are inclusive, as QRect defines bottom and right. The rectangle must lie inside
    // both images, since QImage has no valid pixel beyond its border.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return true;
    return false;
}

// The cell at (0, 0) of a default panel: T, the text area, is (10, 10) to (157, 77), its
// middle at y 44; the information band is y 58 to 77.
constexpr int BAND = 58;
// The band is 20 rows high, from 58 to 77, and a picture is 16, so centring leaves 2 rows above
// it: 58 + 2 = 60.
constexpr int ICON_Y = 60;

} // namespace

// Most checks draw one scene twice, once with its texts and once bare, and look at where the two
// images differ. That finds text without depending on the exact shape of the letters.
class LiveButtonsDrawing : public LiveButtonsTest
{
protected:
    // The panel with one scene at position 0, drawn.
    QImage Draw(CScene* scene, int area = 0)
    {
        // Position 0 puts the button at the panel's origin, which the fixed coordinates of the
        // checks rely on. A test with two scenes must keep the other one out of that cell.
        scene->position = 0;
        CLiveButtonsWnd& panel = Panel(area, QSize(700, 200));
        return PaintedPixels(&panel);
    }
    // The same scene drawn without its texts.
    QImage Bare(CScene* scene)
    {
        // Without this flag the button shows its face alone. The flag is on afterwards whatever it
        // was before, so a scene that should stay bare has to be switched off again.
        scene->displayInfos = false;
        QImage image = Draw(scene);
        scene->displayInfos = true;
        return image;
    }
    // A member of the fixture, so the faces are in place before a test body draws and are
    // withdrawn after it.
    CFaces faces;
};

TEST_F(LiveButtonsDrawing, MarksLeftToRightWithHtpAtTheEnd)
{
    CScene* scene = Scene(0, QStringLiteral("Marked"));
    scene->beatMode = 1;
    scene->trigger.strShortCut = QStringLiteral("B");
    scene->trigger.midiTrigger.eType = MIDI_CMD_NOTE;
    scene->trigger.dmxTrigger.nMode = 1;
    scene->trigger.ucSaButton = 3;
    scene->htp = true;
    const QImage image = Draw(scene);
    const QImage bare = Bare(scene);
    // The marks row takes T's upper quarter: y 10 to 26, pictures from x 16 by 20.
    constexpr int ROW = 10;
    EXPECT_TRUE(ShowsPicture(image, Icon(57), QPoint(16, ROW))) << "beat";
    // Marks follow each other at steps of 20: beat at 16, key at 36, MIDI at 56, DMX at 76 and the
    // stand-alone button at 96. The key and the button are checked for any difference from the
    // bare face, the others for their exact picture.
    EXPECT_TRUE(Differ(image, bare, QRect(36, ROW, 16, 16))) << "key";
    EXPECT_TRUE(ShowsPicture(image, Icon(62), QPoint(56, ROW))) << "MIDI";
    EXPECT_TRUE(ShowsPicture(image, Icon(61), QPoint(76, ROW))) << "DMX";
    EXPECT_TRUE(Differ(image, bare, QRect(96, ROW, 16, 16))) << "stand-alone button";
    // The sixth place, at 116, stays empty because neither a remote nor a contact is set. HTP does
    // not move up into it but keeps its own place at the right.
    EXPECT_FALSE(Differ(image, bare, QRect(116, ROW, 20, 16))) << "nothing between the marks and HTP";
    EXPECT_TRUE(ShowsPicture(image, Icon(58), QPoint(138, ROW))) << "HTP at the right end";
    // Rows 29 to 55: below the marks row, which ends at 26, and above the band at 58.
    EXPECT_TRUE(Differ(image, bare, QRect(10, 29, 148, 27))) << "the name below the marks";
    EXPECT_TRUE(ShowsPicture(image, Icon(46), QPoint(16, ICON_Y))) << "fade";
}

// With every mark the name keeps off the button's rim and the marks: its ink lies between
// the marks row and the information band, with a margin to each.
TEST_F(LiveButtonsDrawing, TheNameOfAMarkedButtonKeepsOffTheRim)
{
    // Drawn first with an empty name and then with a name, all else equal, so the pixels that
    // differ are the name's ink and nothing of the marks.
    CScene* scene = Scene(0, QString());
    scene->beatMode = 1;
    scene->trigger.strShortCut = QStringLiteral("B");
    scene->trigger.midiTrigger.eType = MIDI_CMD_NOTE;
    scene->trigger.dmxTrigger.nMode = 1;
    scene->trigger.ucSaButton = 3;
    scene->trigger.ucSaRemote = 1;
    scene->trigger.ucSaContact = 1;
    scene->htp = true;
    const QImage unnamed = Draw(scene);
    scene->name = QStringLiteral("Every mark Wg");
    const QImage named = Draw(scene);
    // Starts as a null rectangle and grows by each differing pixel of the 168 x 88 cell, so it
    // ends as the bounding box of the name and stays empty if no name was drawn.
    QRect ink;
    for (int y = 0; y < 88; ++y)
        for (int x = 0; x < 168; ++x)
            if (named.pixel(x, y) != unnamed.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty()) << "the name is drawn";
    // Row 27 has to stay free under the marks and row 57 above the band: the ink may run from 28
    // to 56.
    EXPECT_GE(ink.top(), 28) << "the name reaches the rim or the marks row (y 10 to 26)";
    EXPECT_LE(ink.bottom(), BAND - 2) << "the name reaches the information band";
}

TEST_F(LiveButtonsDrawing, TheInformationLineShowsLoopsAndJumps)
{
    CScene* scene = Scene(0, QStringLiteral("Loops"));
    scene->fade = 2500;
    // Zero loops means looping for ever, shown as "oo" and without a jump picture, since the scene
    // never reaches its end.
    scene->loops = 0;
    QImage image = Draw(scene);
    // The bare image holds no texts, so it remains the reference after the fade is changed below.
    QImage bare = Bare(scene);
    // The line is laid out in fixed columns: loop picture from x 99 to 114, loop count from 115 to
    // 136, jump picture from 137.
    EXPECT_TRUE(ShowsPicture(image, Icon(53), QPoint(99, ICON_Y))) << "loop";
    EXPECT_TRUE(Differ(image, bare, QRect(115, BAND, 22, 20))) << "\"oo\"";
    EXPECT_FALSE(Differ(image, bare, QRect(137, BAND, 16, 20))) << "no jump picture for always";
    EXPECT_TRUE(Differ(image, bare, QRect(32, BAND, 60, 20))) << "the fade";
    // The widest fade ends before the loop picture, whatever the font's family.
    scene->fade = 59 * 60000 + 59 * 1000 + 999;
    // The longest value, 59 minutes 59.999 seconds, must leave the two columns before the loop
    // picture, 97 and 98, untouched.
    EXPECT_FALSE(Differ(Draw(scene), bare, QRect(97, BAND, 2, 20))) << "the fade runs into the loop picture";

    const struct { int mode; int icon; } jumps[] = {{0, 51}, {1, 52}, {2, 55}, {3, 54}};
    // A finite count is needed here, because the jump picture is left out for endless loops.
    scene->loops = 2;
    for (const auto& jump : jumps) {
        scene->jumpMode = jump.mode;
        image = Draw(scene);
        EXPECT_TRUE(ShowsPicture(image, Icon(jump.icon), QPoint(137, ICON_Y))) << "jump mode " << jump.mode;
    }
}

TEST_F(LiveButtonsDrawing, TheNameSitsByMarksAndFlags)
{
    CScene* scene = Scene(0, QStringLiteral("Plain"));
    const QImage image = Draw(scene);
    const QImage bare = Bare(scene);
    // Without marks the name moves up: it may use rows 10 to 49, and rows 50 to 57 have to stay
    // clear.
    EXPECT_TRUE(Differ(image, bare, QRect(10, 10, 148, 40))) << "the name in the upper half";
    EXPECT_FALSE(Differ(image, bare, QRect(10, 50, 148, 8))) << "nothing between the name and the band";

    // Without the display-information flag nothing but the face: the name does not show.
    CScene* other = Scene(0, QStringLiteral("Another name"));
    // Two different names give equal images if neither is drawn. The first scene is made not live
    // so that both do not claim cell 0.
    other->displayInfos = false;
    scene->live = false;
    EXPECT_EQ(Draw(other), bare);
}

TEST_F(LiveButtonsDrawing, TheDefaultPictureIsTheSkinsFaceForItsSize)
{
    CScene* scene = Scene(0, QStringLiteral("Face"));
    CScene* program = Scene(-1, QStringLiteral("Program"));
    scene->displayInfos = false;
    program->displayInfos = false;
    for (int size : {0, 1, 2}) {
        settings.m_iLiveButtonSize = size;
        // The setting's numbers do not follow the order of the faces: size 0 is the default and
        // starts at face 5, size 1 is small and starts at 0, size 2 is big and starts at 10.
        // Within a group come scene, program, playing, drop target and empty cell.
        const int group = size == 1 ? 0 : size == 2 ? 10 : 5;
        EXPECT_TRUE(ShowsPicture(Draw(scene), faces.Face(group), QPoint(4, 4))) << "size " << size;
        EXPECT_TRUE(ShowsPicture(Draw(program, -1), faces.Face(group + 1), QPoint(4, 4))) << "size " << size;
        CLiveButtonsWnd& panel = Panel(0, QSize(700, 200));
        panel.StartPlayingScene(0);
        EXPECT_TRUE(ShowsPicture(PaintedPixels(&panel), faces.Face(group + 2), QPoint(4, 4))) << "size " << size;
        // Stops the scene and lets the show report it, so that the next size again starts from a
        // button that is not lit.
        show.StopPlaying(nullptr, true);
        Tick();
    }
}

TEST_F(LiveButtonsDrawing, ADragShowsTheEmptyCellsAndTheDropTarget)
{
    CScene* scene = Scene(0, QStringLiteral("Dragged"));
    scene->displayInfos = false;
    scene->position = 0;
    CLiveButtonsWnd& panel = Panel(0, QSize(700, 200));   // 4 x 2 cells
    QImage during;
    // Stands in for the drag's own blocking loop. It sends the enter and move events itself and
    // paints while the drag is still on, since the cells are gone once it returns. IgnoreAction is
    // what a cancelled drag reports.
    panel.dragRunner = [&](QDrag* drag) {
        QDragEnterEvent enter(QPoint(200, 120), Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&panel, &enter);
        QDragMoveEvent move(QPoint(200, 120), Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&panel, &move);
        during = PaintedPixels(&panel);
        return Qt::IgnoreAction;
    };
    QTest::mousePress(&panel, Qt::LeftButton, Qt::ShiftModifier, ButtonCentre(panel, 0));
    // The point (200, 120) falls in column 1 (168 to 335) and row 1 (88 to 175), so the target's
    // face starts at the cell corner (168, 88) plus 4.
    EXPECT_TRUE(ShowsPicture(during, faces.Face(5 + 3), QPoint(168 + 4, 88 + 4))) << "the drop target";
    EXPECT_TRUE(ShowsPicture(during, faces.Face(5 + 4), QPoint(336 + 4, 4))) << "an empty cell";
    EXPECT_TRUE(ShowsPicture(during, faces.Face(5), QPoint(4, 4))) << "the button above its cell";
    const QImage after = PaintedPixels(&panel);
    EXPECT_FALSE(ShowsPicture(after, faces.Face(5 + 4), QPoint(336 + 4, 4))) << "a cancelled drag ends the cells";
}

TEST_F(LiveButtonsDrawing, TheBackgroundPictureOfItsPanel)
{
    // The process id keeps test processes that run side by side from writing to the same file.
    const QString file = QDir::temp().filePath(QStringLiteral("ob-live-back-%1.png").arg(QCoreApplication::applicationPid()));
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(QColor(10, 120, 240));
    ASSERT_TRUE(picture.save(file));
    settings.m_bSceneBack = true;
    settings.m_strSceneBack = file;
    settings.m_iSceneBackMode = 0;   // stretched over the panel
    Scene(0, QStringLiteral("A"));
    Scene(-1, QStringLiteral("P"));
    const QRgb blue = QColor(10, 120, 240).rgb();
    // The picture decodes on a worker thread and shows once it has: the wait is generous,
    // for a loaded machine.
    const auto decoded = [](CLiveButtonsWnd& panel) -> CLiveButtonsWnd& {
        // qWaitFor keeps the event loop running, which lets the worker's result be delivered to
        // the panel while the test waits.
        EXPECT_TRUE(QTest::qWaitFor([&panel] { return !panel.BackgroundPending(); }, 60000));
        return panel;
    };
    // The pixel (600, 150) lies in column 3 of row 1, while the single button is in cell 0, so it
    // shows the background and no face.
    EXPECT_EQ(PaintedPixels(&decoded(Panel(0, QSize(700, 200)))).pixel(600, 150), blue);
    EXPECT_NE(PaintedPixels(&decoded(Panel(-1, QSize(700, 200)))).pixel(600, 150), blue) << "the programs' own setting";
    settings.m_bProgramBack = true;
    settings.m_strProgramBack = file;
    CLiveButtonsWnd& programs = Panel(-1, QSize(700, 200));
    EXPECT_TRUE(programs.BackgroundPending());
    EXPECT_EQ(PaintedPixels(&decoded(programs)).pixel(600, 150), blue);
    // Opened again before its decode ends, the panel keeps the later picture only.
    programs.Init();
    // The first Init has begun a decode with the picture on; the second, with it off, has to make
    // that result void.
    settings.m_bProgramBack = false;
    programs.Init();
    EXPECT_FALSE(programs.BackgroundPending());
    // The order matters: first the worker must end, so that its result is posted, then the posted
    // events are delivered. Otherwise a late picture could arrive after the check and go unseen.
    QThreadPool::globalInstance()->waitForDone(60000);
    QCoreApplication::sendPostedEvents();
    EXPECT_NE(PaintedPixels(&programs).pixel(600, 150), blue) << "a decode asked for before the last opening";
    QFile::remove(file);
}

TEST_F(LiveButtonsDrawing, TheMenuSpeaksEveryLanguage)
{
    Scene(-1, QStringLiteral("P"));
    CLiveButtonsWnd& panel = Panel(-1);
    // The language is static and would carry over into later tests, so it is put back at the end.
    const int language = COBTranslate::GetLanguage();
    QStringList faults;
    for (int l = 0; l < COBTranslate::NB_LANGUAGES; ++l) {
        COBTranslate::SetLanguage(l);
        // Takes the place of showing the menu, which would block. Each entry must have text, a
        // glyph for each character, and a width that fits the menu's size hint; faults are
        // gathered so that one run reports them for all languages.
        panel.menuRunner = [&](QMenu* menu, const QPoint&) {
            const QFontMetrics metrics(menu->font());
            for (QAction* action : menu->actions()) {
                if (action->isSeparator())
                    continue;
                if (action->text().isEmpty() || !HasEveryGlyph(action->text(), menu->font()))
                    faults << QStringLiteral("%1: glyphs '%2'").arg(l).arg(action->text());
                if (menu->sizeHint().width() < metrics.horizontalAdvance(action->text()))
                    faults << QStringLiteral("%1: cut '%2'").arg(l).arg(action->text());
            }
        };
        panel.ShowSceneMenu(0, QPoint());
    }
    COBTranslate::SetLanguage(language);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

TEST_F(LiveButtonsTest, GrabsShowTheButtonsAndNoPlaceholder)
{
    CScene* playing = Scene(0, QStringLiteral("Playing"));
    CScene* marked = Scene(0, QStringLiteral("Every mark"));
    marked->beatMode = 2;
    marked->trigger.strShortCut = QStringLiteral("M");
    marked->trigger.midiTrigger.eType = MIDI_CMD_NOTE;
    marked->trigger.dmxTrigger.nMode = 1;
    marked->trigger.ucSaButton = 7;
    marked->trigger.ucSaRemote = 2;
    marked->trigger.ucSaContact = 4;
    marked->htp = true;
    marked->fade = 1500;
    CScene* looping = Scene(0, QStringLiteral("Looping"));
    looping->loops = 0;
    CScene* jumping = Scene(0, QStringLiteral("Jumping"));
    jumping->loops = 3;
    jumping->jumpMode = 2;
    playing->position = 0;
    marked->position = 1;
    looping->position = 2;
    // Position 5 is inside the panel at each size: with the big cells, 720 / 208 gives 3 columns
    // and 340 / 108 gives 3 rows, so it lands in row 1, column 2.
    jumping->position = 5;
    CPlaceholderScan scan;
    for (int size : {0, 1, 2}) {
        settings.m_iLiveButtonSize = size;
        CLiveButtonsWnd& panel = Panel(0, QSize(720, 340));
        panel.StartPlayingScene(0);
        scan.Widget(&panel, QStringLiteral("live-buttons-size%1").arg(size));
        // Scans the panel a second time from inside the drag, when the empty cells are visible
        // too.
        panel.dragRunner = [&](QDrag*) {
            scan.Widget(&panel, QStringLiteral("live-buttons-size%1-dragging").arg(size));
            return Qt::IgnoreAction;
        };
        QTest::mousePress(&panel, Qt::LeftButton, Qt::ShiftModifier, ButtonCentre(panel, 1));
        show.StopPlaying(nullptr, true);
        Tick();
    }
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}

} // namespace orbena
