/*
 * Checks the column of line headers beside the block editor, and the zoom slider of the ruler's
 * header. Mouse events go to a real header widget, and the results are read from its signals, its
 * stored rectangles and the editor's line list. Adding and removing are just signalled, while
 * renaming and reordering change the editor's lines directly. Menus, message boxes and drags would
 * wait for a user, so hooks answer them at once.
 */
#include <QDrag>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include "pages/ContextMenu.h"
#include "support/windows/SliderKit.h"
#include "support/windows/TimeLineKit.h"
#include "timeline/TimeLineHeader.h"
#include "timeline/TimeScaleHeader.h"
#include "widgets/HSlider.h"
#include "support/windows/LookKit.h"

namespace {

class TimeLineHeader : public TimeLineEditorTest
{
protected:
    void SetUp() override
    {
        TimeLineEditorTest::SetUp();
        // The lines must exist before the header is built and UpdateRects is called, since the
        // rows and boxes are laid out from them.
        SetLines({LINE_SCENE, LINE_MUSIC, LINE_VIDEO});
        header = std::make_unique<CTimeLineHeader>(show, editor.get());
        header->resize(CTimeLineHeader::WIDTH, 200);
        header->show();
        header->UpdateRects();
    }
    void TearDown() override
    {
        // The header holds a plain pointer to the editor, so it has to go before the base class
        // tears the editor down.
        header.reset();
        // The menu hook is global and its lambda captures a test's local variables by reference,
        // so it must not outlive the test.
        SetOBMenuHook(nullptr);
        TimeLineEditorTest::TearDown();
    }
    std::unique_ptr<CTimeLineHeader> header;
};

TEST_F(TimeLineHeader, RowsBoxesAndSwitches)
{
    EXPECT_EQ(header->minimumHeight(), 127);
    ASSERT_EQ(header->rows.size(), 3);
    EXPECT_EQ(header->rows[1], QRect(0, 32, 200, 47));
    // A QRect built from two corners includes both, so 184 to 199 is 16 pixels and touches the
    // right edge of a header 200 wide. The remove and add boxes share the pixel row y = 16, and
    // the clicks below go to their centres.
    EXPECT_EQ(header->removeBoxes[0], QRect(QPoint(184, 1), QPoint(199, 16)));
    EXPECT_EQ(header->addBoxes[0], QRect(QPoint(184, 16), QPoint(199, 31)));
    EXPECT_EQ(header->musicSound, QRect(QPoint(0, 48), QPoint(15, 63)));
    EXPECT_EQ(header->videoVisible, QRect(QPoint(0, 80), QPoint(15, 95)));

    QSignalSpy adds(header.get(), &CTimeLineHeader::addLine);
    QSignalSpy removes(header.get(), &CTimeLineHeader::removeLine);
    QSignalSpy video(header.get(), &CTimeLineHeader::videoVisibleChanged);
    QSignalSpy sound(header.get(), &CTimeLineHeader::musicSoundChanged);
    QTest::mouseClick(header.get(), Qt::LeftButton, {}, header->addBoxes[2].center());
    QTest::mouseClick(header.get(), Qt::LeftButton, {}, header->removeBoxes[2].center());
    QTest::mouseClick(header.get(), Qt::LeftButton, Qt::ControlModifier, header->videoVisible.center());
    QTest::mouseClick(header.get(), Qt::LeftButton, {}, header->musicSound.center());
    ASSERT_EQ(adds.size(), 1);
    EXPECT_EQ(adds.at(0).at(0).toInt(), 3);
    ASSERT_EQ(removes.size(), 1);
    EXPECT_EQ(removes.at(0).at(0).toInt(), 2);
    ASSERT_EQ(video.size(), 1);
    EXPECT_TRUE(video.at(0).at(0).toBool());
    EXPECT_EQ(sound.size(), 1);
}

TEST_F(TimeLineHeader, MenuAddsAfterTheLineAndRenames)
{
    QSignalSpy adds(header.get(), &CTimeLineHeader::addLine);
    QStringList shown;
    QString choose = "Add";
    // Runs instead of showing the menu: it notes each entry's text and returns the one named in
    // `choose`, as if it had been clicked.
    SetOBMenuHook([&](QMenu* menu, const QPoint&) -> QAction* {
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            shown.append(action->text());
            if (action->text() == choose)
                chosen = action;
        }
        return chosen;
    });
    const QPoint row = header->rows[1].center();
    QTest::mouseClick(header.get(), Qt::RightButton, {}, row);
    EXPECT_EQ(shown, QStringList({"Rename", "Add", "Remove"}));
    ASSERT_EQ(adds.size(), 1);
    // The menu was opened on row 1, so the new line goes in at index 2.
    EXPECT_EQ(adds.at(0).at(0).toInt(), 2);

    // Renaming: a double click on the row, not on its add box.
    QString answer = "Drums";
    // `answer` is captured by reference, so changing it later changes what the next rename box
    // receives.
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo& info) {
        EXPECT_EQ(info.title, "Rename");
        EXPECT_EQ(info.text, "Name :");
        box->findChild<QLineEdit*>()->setText(answer);
        QTest::keyClick(box->findChild<QLineEdit*>(), Qt::Key_Return);
    });
    QTest::mouseDClick(header.get(), Qt::LeftButton, {}, header->addBoxes[0].center());
    EXPECT_EQ(editor->lines[0]->name, "L1");
    show.mainWndFlags.modified = false;
    QTest::mouseDClick(header.get(), Qt::LeftButton, {}, QPoint(100, header->rows[0].center().y()));
    EXPECT_EQ(editor->lines[0]->name, "Drums");
    EXPECT_TRUE(show.mainWndFlags.modified);
    // An empty name is refused and the line keeps "Drums".
    answer.clear();
    QTest::mouseDClick(header.get(), Qt::LeftButton, {}, QPoint(100, header->rows[0].center().y()));
    EXPECT_EQ(editor->lines[0]->name, "Drums");
}

TEST_F(TimeLineHeader, ReorderingByDragAndDrop)
{
    QList<QDrag*> drags;
    Qt::DropAction result = Qt::MoveAction;
    // Replaces the blocking drag loop. It returns `result`, read at call time, so the same runner
    // can report a move now and an ignored drag later.
    header->dragRunner = [&](QDrag* drag) {
        drags.append(drag);
        EXPECT_TRUE(drag->mimeData()->hasFormat("ob-timeline"));
        EXPECT_EQ(drag->hotSpot(), QPoint(-10, -10));
        return result;
    };
    CTimeLine* first = editor->lines[0];
    const QPoint from = QPoint(100, header->rows[0].center().y());
    SendMouse(header.get(), QEvent::MouseButtonPress, from);
    SendMouse(header.get(), QEvent::MouseMove, from + QPoint(0, 20));
    ASSERT_EQ(drags.size(), 1);
    // A drag that ends as a move leaves the state set; the drop event sent below is what clears
    // it.
    EXPECT_TRUE(header->dragging);

    QMimeData data;
    // The payload is empty: the format name identifies the drag, and the line to move is the one
    // the header remembers as pressed.
    data.setData("ob-timeline", QByteArray());
    const QPoint to(100, header->rows[2].center().y());
    QDragEnterEvent enter(to, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(header.get(), &enter);
    QDragMoveEvent move(to, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(header.get(), &move);
    EXPECT_EQ(header->dropLine, 2);
    QDropEvent drop(to, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(header.get(), &drop);
    EXPECT_EQ(editor->lines[2], first);
    EXPECT_EQ(header->pressedLine, -1);

    // A drag that ends nowhere resets the pressed line.
    result = Qt::IgnoreAction;
    // No drop event follows this time, so the reset has to come from the drag's ignored result.
    SendMouse(header.get(), QEvent::MouseButtonPress, from);
    SendMouse(header.get(), QEvent::MouseMove, from + QPoint(0, 20));
    EXPECT_EQ(header->pressedLine, -1);
    EXPECT_FALSE(header->dragging);
}

TEST_F(TimeLineHeader, ZoomSliderAndLook)
{
    CTimeScaleHeader scale(ruler.get());
    QSignalSpy zoom(&scale, &CTimeScaleHeader::zoomChanged);
    scale.SetZoom(140);
    // Zoom is limited to 100, so 140 ends there.
    EXPECT_EQ(scale.Slider()->m_nValue, 100);
    // While the user is sliding, SetZoom must leave the slider alone, so 20 is ignored and the
    // value stays at 100.
    scale.Slider()->m_bSliding = true;
    scale.SetZoom(20);
    EXPECT_EQ(scale.Slider()->m_nValue, 100);
    scale.Slider()->m_bSliding = false;
    scale.Slider()->SetValue(30, true);
    ASSERT_EQ(zoom.size(), 1);
    EXPECT_EQ(zoom.at(0).at(0).toInt(), 30);

    editor->musicLine->sound = true;
    header->dropLine = 2;
    SaveLook(header->grab(), QStringLiteral("timeline_header"));
    SaveLook(scale.grab(), QStringLiteral("timeline_scale_header"));
}

} // namespace
