/*
 * Checks the question, notice and text boxes through the box hook, which sees each box and can
 * answer it before the call returns. BoxScript installs the hook, records the box's details and
 * visibility, then runs the test's answer on it. A test creates the script first, calls a box
 * function, and compares the returned value with what was recorded. The hook is global, so the
 * script removes it when it goes out of scope.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "widgets/OBMessageBox.h"

namespace {

// Answers every box with `answer` and records what was shown.
class BoxScript
{
public:
    // The hook keeps a pointer to this object, so the script must stay where it is for as long as
    // boxes can appear.
    explicit BoxScript(std::function<void(QDialog*)> answer) : m_answer(std::move(answer))
    {
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            infos.append(info);
            // Taken before the answer runs, because the answer usually closes the box.
            visible.append(box->isVisible());
            // An empty answer leaves the box untouched; calling an empty std::function would
            // throw.
            if (m_answer)
                m_answer(box);
        });
    }
    ~BoxScript() { SetOBBoxHook(nullptr); }

    QList<COBBoxInfo> infos;
    QList<bool> visible;

private:
    std::function<void(QDialog*)> m_answer;
};

// Null when the box is not a QMessageBox or does not have that button.
QAbstractButton* Button(QDialog* box, QMessageBox::StandardButton which)
{
    auto* mb = qobject_cast<QMessageBox*>(box);
    return mb ? mb->button(which) : nullptr;
}

// QInputDialog keeps its buttons in a child QDialogButtonBox, so they are looked up there; null
// when there is none.
QPushButton* InputButton(QDialog* box, QDialogButtonBox::StandardButton which)
{
    auto* buttons = box->findChild<QDialogButtonBox*>();
    return buttons ? buttons->button(which) : nullptr;
}

} // namespace

TEST(MessageBoxes, QuestionAnswersYesOnlyWhenYesIsPressed)
{
    // Only a click on Yes may give Yes. The last row passes no answer at all, so the box is
    // neither clicked nor closed, and the result must still be No.
    const struct { const char* how; std::function<void(QDialog*)> answer; int expected; } rows[] = {
        {"yes", [](QDialog* b) { QTest::mouseClick(Button(b, QMessageBox::Yes), Qt::LeftButton); },
         QMessageBox::Yes},
        {"no", [](QDialog* b) { QTest::mouseClick(Button(b, QMessageBox::No), Qt::LeftButton); },
         QMessageBox::No},
        {"escape", [](QDialog* b) { QTest::keyClick(b, Qt::Key_Escape); }, QMessageBox::No},
        {"closed", [](QDialog* b) { b->close(); }, QMessageBox::No},
        {"left open", nullptr, QMessageBox::No},
    };
    for (const auto& r : rows) {
        BoxScript script(r.answer);
        EXPECT_EQ(OBQuestion(nullptr, "Warning", "Remove?"), r.expected) << r.how;
        ASSERT_EQ(script.infos.size(), 1) << r.how;
        EXPECT_EQ(script.infos[0].kind, OB_BOX_QUESTION);
        EXPECT_EQ(script.infos[0].title, "Warning");
        EXPECT_EQ(script.infos[0].text, "Remove?");
        EXPECT_TRUE(script.visible[0]) << r.how;
    }
    // Pins the numbers behind Qt's enum, so a change in them fails here and not in code that
    // depends on the values.
    EXPECT_EQ(int(QMessageBox::Yes), 0x4000);
    EXPECT_EQ(int(QMessageBox::No), 0x10000);
}

TEST(MessageBoxes, QuestionOffersYesAndNoWithoutDefault)
{
    BoxScript script([](QDialog* b) {
        auto* mb = qobject_cast<QMessageBox*>(b);
        // A failed ASSERT leaves only this lambda, not the test; it keeps the lines below from
        // using a null pointer.
        ASSERT_NE(mb, nullptr);
        EXPECT_EQ(mb->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(mb->icon(), QMessageBox::Question);
        // This is what turns Escape and closing the box into No.
        EXPECT_EQ(mb->escapeButton(), mb->button(QMessageBox::No));
    });
    OBQuestion(nullptr, "t", "q");
}

TEST(MessageBoxes, WarningAndInformationShowOneOkBoxEach)
{
    BoxScript script([](QDialog* b) {
        auto* mb = qobject_cast<QMessageBox*>(b);
        ASSERT_NE(mb, nullptr);
        EXPECT_EQ(mb->standardButtons(), QMessageBox::Ok);
        // Both functions show the same icon, so a warning differs from an information box only in
        // the recorded kind.
        EXPECT_EQ(mb->icon(), QMessageBox::Information);
        QTest::mouseClick(mb->button(QMessageBox::Ok), Qt::LeftButton);
    });
    OBWarning(nullptr, "Error", "Cannot open");
    OBInformation(nullptr, "Dravik", "Done");
    ASSERT_EQ(script.infos.size(), 2);
    EXPECT_EQ(script.infos[0].kind, OB_BOX_WARNING);
    EXPECT_EQ(script.infos[0].text, "Cannot open");
    EXPECT_EQ(script.infos[1].kind, OB_BOX_INFORMATION);
    EXPECT_EQ(script.infos[1].title, "Dravik");
}

TEST(MessageBoxes, GetTextGivesTheFieldOnOkAndNothingOnCancel)
{
    // An emptied field and a cancelled dialog both return an empty string, so a caller cannot tell
    // them apart.
    const struct { const char* how; std::function<void(QDialog*)> answer; QString expected; } rows[] = {
        {"ok as preset", [](QDialog* b) { QTest::mouseClick(InputButton(b, QDialogButtonBox::Ok), Qt::LeftButton); },
         "preset"},
        {"typed", [](QDialog* b) {
             QLineEdit* edit = b->findChild<QLineEdit*>();
             // With the preset selected, the typed text replaces it and is not added to it.
             edit->selectAll();
             QTest::keyClicks(edit, "Scene 2");
             QTest::mouseClick(InputButton(b, QDialogButtonBox::Ok), Qt::LeftButton);
         }, "Scene 2"},
        {"emptied", [](QDialog* b) {
             b->findChild<QLineEdit*>()->clear();
             QTest::mouseClick(InputButton(b, QDialogButtonBox::Ok), Qt::LeftButton);
         }, ""},
        {"cancel", [](QDialog* b) {
             QTest::mouseClick(InputButton(b, QDialogButtonBox::Cancel), Qt::LeftButton);
         }, ""},
        {"escape", [](QDialog* b) { QTest::keyClick(b, Qt::Key_Escape); }, ""},
    };
    for (const auto& r : rows) {
        BoxScript script(r.answer);
        const QString got = OBGetText(nullptr, "Name", "Name :", "preset");
        EXPECT_EQ(got, r.expected) << r.how;
        ASSERT_EQ(script.infos.size(), 1);
        EXPECT_EQ(script.infos[0].kind, OB_BOX_TEXT);
        EXPECT_EQ(script.infos[0].text, "Name :");
    }
}

TEST(MessageBoxes, GetTextEchoesNormallyUnlessAskedToHide)
{
    for (QLineEdit::EchoMode mode : {QLineEdit::Normal, QLineEdit::Password}) {
        // Starts as a mode that is not under test, so the comparison fails if the hook never ran.
        QLineEdit::EchoMode seen = QLineEdit::NoEcho;
        QString label, shown;
        BoxScript script([&](QDialog* b) {
            QLineEdit* edit = b->findChild<QLineEdit*>();
            seen = edit->echoMode();
            // The text as drawn on screen, which in Password mode is mask characters, while the
            // field still holds the real text.
            shown = edit->displayText();
            label = qobject_cast<QInputDialog*>(b)->labelText();
            // Return in the field accepts the dialog, so the preset comes back.
            QTest::keyClick(edit, Qt::Key_Return);
        });
        // The Normal case leaves the last argument out, which checks its default as well.
        const QString got = mode == QLineEdit::Normal ? OBGetText(nullptr, "Lock", "Password :", "password")
                                                      : OBGetText(nullptr, "Lock", "Password :", "password", mode);
        EXPECT_EQ(got, "password");
        EXPECT_EQ(seen, mode);
        EXPECT_EQ(label, "Password :");
        // Works both ways: the text must be readable in Normal mode and must not be in Password
        // mode.
        EXPECT_EQ(shown == "password", mode == QLineEdit::Normal);
    }
}
