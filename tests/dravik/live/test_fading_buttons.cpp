// The fading buttons: which are selected, their layout, clicks that recall, clear or play
// a selection, Shift drags, the context menu, their bindings and their life in a project.

#include <QApplication>
#include <QTemporaryDir>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include "live/FadingButtonsWnd.h"
#include "pages/ContextMenu.h"
#include "show/FadingButton.h"
#include "support/windows/FadingKit.h"
#include "support/windows/PlaceholderScan.h"
#include "widgets/OBBoxHook.h"

namespace {

class FadingButtonsTest : public FadingWindowTest
{
protected:
    // Three scenes, one in the out list and two in the in list, none of them checked, so each test
    // starts without a recalled selection.
    void SetUp() override
    {
        FadingWindowTest::SetUp();
        a = AddScene("A", true);
        b = AddScene("B", false);
        c = AddScene("C", false);
        ListOut(a, 0, 2000, false);
        ListIn(b, 0, 2000, false);
        ListIn(c, 0, 2000, false);
        wnd->UpdateShow();
        buttons = wnd->ButtonsWnd();
        // The width decides the number of columns: cells are 200 wide, so 450 gives two and leaves
        // a strip of 50 that takes no button. The drop tests rely on it.
        buttons->resize(450, 240);
    }
    void TearDown() override
    {
        // The hooks are global. Left in place they would answer the boxes and menus of later
        // tests.
        SetOBBoxHook(nullptr);
        SetOBMenuHook(nullptr);
        FadingWindowTest::TearDown();
    }
    // Builds a button straight into the show, past the prompt. The window does not know it until
    // UpdateShow runs, which also gives a button left at -1 a free cell.
    CFadingButton* AddButton(const QString& name, QList<CScene*> out, QList<CScene*> in, int position = -1)
    {
        auto* button = new CFadingButton(name);
        button->position = position;
        button->outScenes = out;
        button->inScenes = in;
        // The page lists run parallel to the scene lists, one page for each scene, so their
        // lengths must match.
        for (int i = 0; i < out.size(); ++i)
            button->outPages.append(page);
        for (int i = 0; i < in.size(); ++i)
            button->inPages.append(page);
        show.fadingButtons.append(button);
        return button;
    }
    // The answer of the next text prompt: `text`, or a cancel when null.
    void AnswerText(const char* text)
    {
        // The hook answers in place of the user and stays until it is replaced, so it must be set
        // before the action that opens the box. It keeps the bare pointer, not a copy, which works
        // because the callers pass literals.
        SetOBBoxHook([text](QDialog* box, const COBBoxInfo&) {
            if (!text) {
                box->reject();
                return;
            }
            // Expects the box to have a line edit and takes the first one found.
            box->findChild<QLineEdit*>()->setText(QString::fromUtf8(text));
            box->accept();
        });
    }
    void ClickAt(const QPoint& point, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(buttons, Qt::LeftButton, modifiers, point);
    }
    // A point on the button's body, clear of the play square. For a cell at (200, 120) the centre
    // is (299, 149), so this gives (339, 149), while the play square ends at x 236.
    QPoint Middle(const CFadingButton* button) const { return buttons->ButtonRect(button).center() + QPoint(40, 0); }
    // The menu opens during the right click, so the hook has to be in place first. The entry is
    // matched by its whole text; without a match the hook returns null, and nothing is chosen.
    void ChooseInMenu(const CFadingButton* button, const QString& entry)
    {
        SetOBMenuHook([entry](QMenu* menu, const QPoint&) -> QAction* {
            for (QAction* action : menu->actions())
                if (action->text() == entry)
                    return action;
            return nullptr;
        });
        QTest::mouseClick(buttons, Qt::RightButton, {}, Middle(button));
    }
    // Serial and key events go in through the fading window and not the buttons widget, so its
    // passing on of the event is tested too.
    void Serial(const QString& text)
    {
        wnd->Trigger(SInputEvent::Serial(text));
    }
    void Key(int key)
    {
        wnd->Trigger(SInputEvent::Key(key, QString()));
    }
    CScene* a = nullptr;
    CScene* b = nullptr;
    CScene* c = nullptr;
    CFadingButtonsWnd* buttons = nullptr;
};

TEST_F(FadingButtonsTest, ANewButtonKeepsTheChecksAndIsSelected)
{
    // Nothing checked: a button without scenes, always selected; a click changes no check.
    AnswerText("Empty");
    // The one add that goes through the visible button; the later ones call the method directly.
    QTest::mouseClick(wnd->AddButton(), Qt::LeftButton);
    ASSERT_EQ(show.fadingButtons.size(), 1);
    CFadingButton* empty = show.fadingButtons.at(0);
    EXPECT_EQ(empty->name, QStringLiteral("Empty"));
    EXPECT_EQ(empty->position, 0);
    EXPECT_TRUE(empty->outScenes.isEmpty() && empty->inScenes.isEmpty());
    EXPECT_TRUE(buttons->IsSelected(empty));
    ClickAt(Middle(empty));
    EXPECT_FALSE(a->checkOutList || b->checkInList || c->checkInList);
    EXPECT_TRUE(buttons->IsSelected(empty));

    // A new button takes its scenes from the checks at that moment: a from the out list and b from
    // the in list, each with its page.
    a->checkOutList = b->checkInList = true;
    AnswerText("Warm");
    wnd->AddFadingButton();
    CFadingButton* warm = show.fadingButtons.at(1);
    EXPECT_EQ(warm->outScenes, QList<CScene*>({a}));
    EXPECT_EQ(warm->inScenes, QList<CScene*>({b}));
    EXPECT_EQ(warm->inPages, QList<CPage*>({page}));
    EXPECT_TRUE(warm->trigger.bHasOutput);
    // Further checks do not matter; one of its scenes unchecked does.
    c->checkInList = true;
    // The checks are written straight into the scenes here, so the selection has to be worked out
    // again before it is read.
    buttons->UpdateSelected();
    EXPECT_TRUE(buttons->IsSelected(warm));
    b->checkInList = false;
    buttons->UpdateSelected();
    // Selected means that each of its scenes is checked. With b off one is missing, and the extra
    // check on c does not make up for it.
    EXPECT_FALSE(buttons->IsSelected(warm));
    // Nothing in this test has emptied the record before, so it covers all output up to here.
    EXPECT_TRUE(host.Take().contains(QStringLiteral("out ? 0")));

    // An empty name or a cancel adds nothing.
    for (const char* answer : {"", static_cast<const char*>(nullptr)}) {
        // Both answers go through the same prompt: the empty text is accepted, the null one
        // cancels the box.
        AnswerText(answer);
        wnd->AddFadingButton();
    }
    EXPECT_EQ(show.fadingButtons.size(), 2);
    // The click on the empty button counts as a change although it altered no check; the two
    // refused prompts count for nothing.
    EXPECT_EQ(host.modified, 3) << "two buttons and a recall";
}

TEST_F(FadingButtonsTest, Layout)
{
    AddButton("0", {}, {}, 0);
    AddButton("1", {}, {}, 1);
    AddButton("3", {}, {}, 3);
    CFadingButton* fresh = AddButton("new", {}, {});
    CFadingButton* five = AddButton("5", {}, {}, 5);
    buttons->UpdateShow();
    // The button came without a position and takes the lowest free one: 0, 1, 3 and 5 are held, so
    // it gets 2.
    EXPECT_EQ(fresh->position, 2);
    // 450 pixels: two columns; position 5 in row 2, column 1.
    EXPECT_EQ(buttons->ButtonRect(five), QRect(200, 120, 200, 60));
    // The play square sits 5 in from the left and is centred in height: (60 - 32) / 2 is 14, so
    // its top is at 134.
    EXPECT_EQ(buttons->GetPlayRect(five), QRect(205, 134, 32, 32));
    // Position 5 lies in the third row, and three rows of 60 need 180.
    EXPECT_GE(buttons->minimumHeight(), 180);
    // The result is an index into the show's list and not a position. This cell is row 1, column
    // 0, so position 2; it holds "new", which was added fourth and has index 3.
    EXPECT_EQ(buttons->FindItem(QRect(0, 60, 200, 60)), 3);
    // x 420 would fall in a third column from 400 to 600, past the width of 450, so the rectangle
    // comes back empty.
    EXPECT_EQ(buttons->TargetSquare(QPoint(420, 10)), QRect()) << "a cell that does not fit";
}

TEST_F(FadingButtonsTest, ClicksRecallClearAndPlay)
{
    CFadingButton* button = AddButton("B", {a}, {b}, 0);
    buttons->UpdateShow();
    // Checked beforehand so that the recall has something to clear: it is not among the button's
    // scenes.
    c->checkInList = true;
    wnd->UpdateShow();
    ClickAt(Middle(button));
    EXPECT_TRUE(a->checkOutList && b->checkInList);
    EXPECT_FALSE(c->checkInList) << "a recall checks exactly its scenes";
    // Reads the box in the list as well, since the scene's field alone would not show that the
    // list was refreshed.
    EXPECT_TRUE(wnd->OutList()->CheckBoxAt(0)->isChecked());
    EXPECT_TRUE(buttons->IsSelected(button));
    EXPECT_FALSE(wnd->IsFading());
    // The same click on a button that is already selected takes its checks away.
    ClickAt(Middle(button));
    EXPECT_FALSE(a->checkOutList || b->checkInList);
    EXPECT_FALSE(buttons->IsSelected(button));

    // Alt held: the binding only.
    host.learn = true;
    // Aimed at the play square, where a plain click would both recall and start a crossfade, as
    // the next one does.
    ClickAt(buttons->GetPlayRect(button).center(), Qt::AltModifier);
    host.learn = false;
    EXPECT_FALSE(a->checkOutList || wnd->IsFading());

    // The selection was cleared above, so this one click has to check the scenes and start the
    // crossfade.
    ClickAt(buttons->GetPlayRect(button).center());
    EXPECT_TRUE(a->checkOutList && b->checkInList);
    EXPECT_TRUE(wnd->IsFading());
    EXPECT_EQ(wnd->FadeInScenes(), QList<CScene*>({b}));
}

TEST_F(FadingButtonsTest, ADroppedButtonSwapsOrMoves)
{
    CFadingButton* first = AddButton("first", {}, {}, 0);
    CFadingButton* second = AddButton("second", {}, {}, 1);
    buttons->UpdateShow();
    // Plays a whole drag by hand: press, enter, drop, release. The payload is empty, so the moved
    // button can be known just from the press; a drop without one changes nothing.
    const auto dropAt = [this](const CFadingButton* pressed, const QPoint& point) {
        if (pressed)
            QTest::mousePress(buttons, Qt::LeftButton, {}, Middle(pressed));
        QMimeData mime;
        mime.setData(QStringLiteral("ob-fadingbut"), QByteArray());
        QDragEnterEvent enter(point, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(buttons, &enter);
        QDropEvent drop(point, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(buttons, &drop);
        // The point is worked out again after the drop, so the release lands on the button's new
        // cell.
        if (pressed)
            QTest::mouseRelease(buttons, Qt::LeftButton, {}, Middle(pressed));
    };
    // The point lies in column 1 of row 0, which is position 1. The second button sits there, so
    // the two swap.
    dropAt(first, QPoint(250, 30));
    // The widget must be large enough for two columns and two rows, or the next drop point would
    // be no valid cell.
    ASSERT_GE(buttons->width(), 400);
    ASSERT_GE(buttons->height(), 120);
    EXPECT_EQ(QList<int>({first->position, second->position}), QList<int>({1, 0}));
    // Column 1 of row 1 is position 1 * 2 + 1 = 3. The cell is free, so the button moves and the
    // other one stays at 0.
    dropAt(first, QPoint(250, 90));
    EXPECT_EQ(first->position, 3);
    dropAt(first, QPoint(420, 90));
    EXPECT_EQ(first->position, 3) << "a cell outside the window";
    dropAt(nullptr, QPoint(10, 130));
    EXPECT_EQ(QList<int>({first->position, second->position}), QList<int>({3, 0})) << "no pressed button";
    // Three drops began with a press, and each press recalls, even where the drop was refused. The
    // swap and the move add the other two.
    EXPECT_EQ(host.modified, 3 + 2) << "the presses recall, two moves";
}

TEST_F(FadingButtonsTest, TheContextMenu)
{
    CFadingButton* button = AddButton("Old", {}, {}, 0);
    buttons->UpdateShow();
    // Set before the menu entry is chosen, because Rename opens its prompt during that call.
    AnswerText("Renamed");
    ChooseInMenu(button, QStringLiteral("Rename"));
    EXPECT_EQ(button->name, QStringLiteral("Renamed"));

    // Save replaces the button's scenes with the current checks, so a check is set first to give
    // it something to store.
    a->checkOutList = true;
    ChooseInMenu(button, QStringLiteral("Save"));
    EXPECT_EQ(button->outScenes, QList<CScene*>({a}));

    ChooseInMenu(button, QStringLiteral("Triggers"));
    // The two changes are the rename and the save.
    EXPECT_EQ(host.modified, 2) << "a dialog that changed nothing";
    ChooseInMenu(button, QStringLiteral("Remove"));
    EXPECT_TRUE(show.fadingButtons.isEmpty());
    // The removed button must leave the selection too, or the list would go on naming a button the
    // show no longer has.
    EXPECT_TRUE(buttons->Selected().isEmpty());
    EXPECT_EQ(host.modified, 3);
}

TEST_F(FadingButtonsTest, Bindings)
{
    CFadingButton* one = AddButton("1", {a}, {}, 0);
    CFadingButton* two = AddButton("2", {}, {b}, 1);
    CFadingButton* three = AddButton("3", {}, {c}, 2);
    // All three share one serial text. Each recall checks exactly its own scenes, so the second
    // clears a, the third clears b, and c is what remains.
    for (CFadingButton* button : {one, two, three})
        button->trigger.strRS232Trigger = QStringLiteral("GO");
    buttons->UpdateShow();
    // Each unselected one in turn: the last one's selection stands.
    Serial(QStringLiteral("GO"));
    EXPECT_FALSE(a->checkOutList || b->checkInList);
    EXPECT_TRUE(c->checkInList);

    // The same key on two: only the first.
    for (CFadingButton* button : {one, two}) {
        button->trigger.nKey = Qt::Key_F;
        button->trigger.strShortCut = QStringLiteral("F");
    }
    // If the second button acted as well, its recall would clear a and check b, so the two checks
    // below tell the cases apart.
    Key(Qt::Key_F);
    EXPECT_TRUE(a->checkOutList);
    EXPECT_FALSE(b->checkInList);

    // A MIDI note on selects the first match unless it is selected; an off does nothing.
    two->trigger.midiTrigger.eType = MIDI_CMD_NOTE;
    two->trigger.midiTrigger.ucChannel = 1;
    two->trigger.midiTrigger.ucValue = 60;
    // The value says whether it is on or off: 0 counts as off, 1 is already a note on.
    const auto note = [this](int value) {
        wnd->Trigger(SInputEvent::Midi(MIDI_CMD_NOTE, 1, 60, value));
    };
    note(0);
    EXPECT_FALSE(b->checkInList);
    note(1);
    EXPECT_TRUE(b->checkInList);
    // Unlike a click, a second note on does not clear a selected button.
    note(1);
    EXPECT_TRUE(b->checkInList) << "already selected";

    three->trigger.ucSaButton = 9;
    // The two flags at the end tell press from release: this is the release, and the call with
    // them swapped is the press.
    wnd->Trigger(SInputEvent::Sa(9, 0, 0, false, true));
    EXPECT_TRUE(b->checkInList) << "a release does nothing";
    wnd->Trigger(SInputEvent::Sa(9, 0, 0, true, false));
    // b goes off because the third button's recall checks just its own scene.
    EXPECT_TRUE(c->checkInList && !b->checkInList);
}

TEST_F(FadingButtonsTest, TheShowsSceneChangesReachTheButtons)
{
    CFadingButton* button = AddButton("B", {a}, {b}, 0);
    b->checkInList = true;
    wnd->UpdateShow();
    // The button needs both a and b, and a is unchecked.
    EXPECT_FALSE(buttons->IsSelected(button));
    ASSERT_TRUE(show.RemoveScene(page->scenes.indexOf(a)));
    // The button's lists are read after this tick. Scene and page must leave together, as the
    // lists are parallel; b is then the one scene left, and its check is enough to select the
    // button.
    Tick();
    EXPECT_TRUE(button->outScenes.isEmpty());
    EXPECT_TRUE(button->outPages.isEmpty());
    EXPECT_TRUE(buttons->IsSelected(button)) << "its other scene is checked";
}

TEST_F(FadingButtonsTest, AButtonSurvivesSaveAndOpen)
{
    a->checkOutList = b->checkInList = true;
    AnswerText("Kept");
    wnd->AddFadingButton();
    CFadingButton* made = show.fadingButtons.at(0);
    made->trigger.nKey = Qt::Key_K;
    made->trigger.strShortCut = QStringLiteral("K");
    // Different from the 0 a first button gets, so reading 3 back shows that the position was
    // stored and not assigned anew.
    made->position = 3;
    // Deletes its folder with the saved file when the test ends, also after a failed assertion.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("kept.xk3"));
    QString message;
    ASSERT_TRUE(show.Save(file, message)) << message.toStdString();
    CFadingRecordingHost otherHost;
    CTestShow other;
    ASSERT_TRUE(other.show.Open(file, message)) << message.toStdString();
    ASSERT_EQ(other.show.fadingButtons.size(), 1);
    const CFadingButton* read = other.show.fadingButtons.at(0);
    EXPECT_EQ(read->name, QStringLiteral("Kept"));
    EXPECT_EQ(read->position, 3);
    EXPECT_EQ(read->trigger.strShortCut, QStringLiteral("K"));
    // The size is asserted before the entry is read. Names are compared and not pointers, because
    // the second show has scene objects of its own.
    ASSERT_EQ(read->outScenes.size(), 1);
    EXPECT_EQ(read->outScenes.at(0)->name, QStringLiteral("A"));
    ASSERT_EQ(read->inScenes.size(), 1);
    EXPECT_EQ(read->inScenes.at(0)->name, QStringLiteral("B"));
}

TEST_F(FadingButtonsTest, Look)
{
    AddButton("Opening", {a}, {}, 0);
    CFadingButton* bound = AddButton("Night", {}, {b}, 1);
    bound->trigger.nKey = Qt::Key_N;
    bound->trigger.strShortCut = QStringLiteral("N");
    AddButton("Finale", {}, {c}, 2);
    AddButton("Empty stage", {}, {}, 3);
    // Selects "Opening" for the picture. "Night" needs b, which stays unchecked.
    a->checkOutList = true;
    wnd->resize(1500, 420);
    wnd->UpdateShow();
    const QString dir = qEnvironmentVariable("OB_PICTURES_DIR");
    // Without the variable no picture is written; the checks below run either way.
    if (!dir.isEmpty())
        wnd->grab().save(dir + QStringLiteral("/crossfade-buttons.png"));
    EXPECT_TRUE(buttons->IsSelected(show.fadingButtons.at(0)));
    EXPECT_FALSE(buttons->IsSelected(bound));
    for (int skin = 1; skin <= 4; skin++) {
        UseTestSkin(skin);
        CPlaceholderScan scan;
        // The window is grabbed again for each skin, after the switch, so every scan sees that
        // skin's drawing.
        scan.Image(wnd->grab().toImage(), QStringLiteral("buttons"));
        EXPECT_TRUE(scan.found.isEmpty()) << skin << ": " << scan.found.join('\n').toStdString();
    }
    // Back to skin 1, so that later tests do not run in the last one tried.
    UseTestSkin(1);
}

} // namespace
