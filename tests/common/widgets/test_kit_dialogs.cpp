/*
 * Checks the paged help dialogs, the calendar dialog and the import dialog by pressing their
 * buttons, sending keys and reading their widgets. Paging works on a dialog that is not shown,
 * while the accept and reject answers need a modal run. For those, a press or key is queued first
 * and fires inside the event loop that `exec` starts. The import tests also follow the list of row
 * flags, which has to stay in step with the check boxes in the table.
 */
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "frame/OBTranslate.h"
#include "support/windows/SkinKit.h"
#include "widgets/CalendarDlg.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/ImportDlg.h"
#include "widgets/MidiHelpDlg.h"
#include "widgets/ScrollHelpDlg.h"
#include "widgets/SoundHelpDlg.h"
#include "widgets/TableCheckBox.h"

namespace {

// Which page buttons a help dialog shows: "PN", "P-", "-N" or "--".
QString Buttons(const CHelpDlg& dlg)
{
    // Uses `isVisibleTo` because the dialog is not shown while paging: `isVisible` would be false
    // for both buttons, whatever the page.
    return QString(dlg.m_pPrevious->isVisibleTo(&dlg) ? "P" : "-") + (dlg.m_pNext->isVisibleTo(&dlg) ? "N" : "-");
}

// Returns null when the cell holds no check box widget, for example for a row that does not exist.
QCheckBox* RowBox(CImportDlg& dlg, int row)
{
    auto* cell = qobject_cast<CTableCheckBox*>(dlg.m_pTable->cellWidget(row, 0));
    return cell ? cell->m_pCheckBox : nullptr;
}

// Runs `dlg` modally and presses the button `pick` chooses once it shows.
int RunAndPress(QDialog& dlg, std::function<QPushButton*()> pick)
{
    // Queued before `exec`, which blocks until the dialog closes. `pick` is called only when the
    // timer fires, and the captured references stay valid because this function is still waiting
    // in `exec` then.
    QTimer::singleShot(0, &dlg, [&]() { QTest::mousePress(pick(), Qt::LeftButton); });
    return dlg.exec();
}

} // namespace

TEST(HelpDlg, MidiHelpPagesThroughFourSteps)
{
    UseTestSkin(1);
    CMidiHelpDlg dlg;
    EXPECT_EQ(dlg.sizeHint(), QSize(640, 790));
    EXPECT_EQ(dlg.m_pText->height(), 100);
    const QStringList expected = {"-N", "PN", "PN", "P-"};
    for (int k = 0; k < 4; k++) {
        // The first page is checked as the dialog opens, and later rounds press Next first. Page
        // `k` shows help text 1 + k, so the last page, 3, shows text 4.
        if (k > 0) {
            QTest::mousePress(dlg.m_pNext, Qt::LeftButton);
        }
        EXPECT_EQ(dlg.m_iPage, k);
        EXPECT_EQ(Buttons(dlg), expected[k]) << k;
        EXPECT_EQ(dlg.m_pText->text(), COBTranslate::GetOBHelp(1 + k));
        EXPECT_FALSE(dlg.m_pText->text().isEmpty());
        EXPECT_FALSE(dlg.m_pText->text().contains(';'));
        EXPECT_FALSE(dlg.m_pPicture->pixmap(Qt::ReturnByValue).isNull()) << k;
    }
    // Called directly because the Next button is hidden here. The page must stay at 3 and not run
    // past the end.
    dlg.OnNext();  // on the last page
    EXPECT_EQ(dlg.m_iPage, 3);
    for (int k = 2; k >= 0; k--) {
        QTest::mousePress(dlg.m_pPrevious, Qt::LeftButton);
        EXPECT_EQ(dlg.m_iPage, k);
        EXPECT_EQ(Buttons(dlg), expected[k]) << k;
    }
    // The same limit at the other end: page 0 stays 0.
    dlg.OnPrevious();
    EXPECT_EQ(dlg.m_iPage, 0);
}

TEST(HelpDlg, SoundAndScrollHelp)
{
    UseTestSkin(1);
    CSoundHelpDlg sound;
    EXPECT_EQ(sound.sizeHint(), QSize(650, 630));
    EXPECT_EQ(Buttons(sound), "-N");
    sound.OnNext();
    EXPECT_EQ(Buttons(sound), "PN");
    EXPECT_EQ(sound.m_pText->text(), COBTranslate::GetOBHelp(11));
    // The first of these two calls reaches page 2, the last one, and the second must change
    // nothing.
    sound.OnNext();
    sound.OnNext();
    EXPECT_EQ(sound.m_iPage, 2);
    EXPECT_EQ(Buttons(sound), "P-");
    EXPECT_FALSE(sound.m_pPicture->pixmap(Qt::ReturnByValue).isNull());

    CScrollHelpDlg scroll;
    EXPECT_EQ(scroll.sizeHint(), QSize(720, 620));
    EXPECT_EQ(Buttons(scroll), "--");
    EXPECT_EQ(scroll.m_pText->text(), COBTranslate::GetOBHelp(22));
    EXPECT_TRUE(scroll.m_pText->text().contains('\n'));
    EXPECT_FALSE(scroll.m_pPicture->pixmap(Qt::ReturnByValue).isNull());
    // With a single page, going on leaves the index at 0.
    scroll.OnNext();
    EXPECT_EQ(scroll.m_iPage, 0);
}

TEST(HelpDlg, PageAreaScrollsInASmallDialog)
{
    UseTestSkin(1);
    CMidiHelpDlg dlg;
    dlg.resize(400, 400);
    dlg.show();
    // The scroll bar ranges are set by the layout, so pending events have to run after showing and
    // after each resize before they are read.
    QApplication::processEvents();
    // The page keeps its size of 618 by 726 and does not shrink with the dialog, so at 400 by 400
    // it overflows both ways. At the hinted size nothing is left to scroll vertically.
    EXPECT_EQ(dlg.m_pScrollArea->widget()->size(), QSize(618, 726));
    EXPECT_GT(dlg.m_pScrollArea->verticalScrollBar()->maximum(), 0);
    EXPECT_GT(dlg.m_pScrollArea->horizontalScrollBar()->maximum(), 0);
    dlg.resize(dlg.sizeHint());
    QApplication::processEvents();
    EXPECT_EQ(dlg.m_pScrollArea->verticalScrollBar()->maximum(), 0);
}

TEST(CalendarDlg, ReturnsTheGivenDateWithoutAClick)
{
    UseTestSkin(1);
    const QDate date(2027, 3, 14);
    CCalendarDlg dlg(date);
    EXPECT_EQ(dlg.size(), QSize(285, 246));
    EXPECT_EQ(dlg.m_pCalendar->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
    auto* box = dlg.findChild<CCustomButtonBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_pApply, nullptr);
    EXPECT_EQ(RunAndPress(dlg, [box]() { return box->m_pOk; }), QDialog::Accepted);
    // No day was clicked, so the date given to the constructor must come back as the answer.
    EXPECT_EQ(dlg.m_pCalendar->selectedDate(), date);
    EXPECT_EQ(dlg.ChosenDate(), date);

    CCalendarDlg cancel(date);
    auto* box2 = cancel.findChild<CCustomButtonBox*>();
    EXPECT_EQ(RunAndPress(cancel, [box2]() { return box2->m_pCancel; }), QDialog::Rejected);
    // The day as selected, in the month the calendar shows.
    cancel.m_pCalendar->setCurrentPage(2027, 2);
    // Turning the page does not move the selection, which is still 14 March. The result joins day
    // 14 from the selection with February 2027 from the page.
    EXPECT_EQ(cancel.ChosenDate(), QDate(2027, 2, 14));
}

TEST(ImportDlg, SelectAllAndSingleRows)
{
    UseTestSkin(1);
    CImportDlg dlg("Scenes", true);
    EXPECT_EQ(dlg.windowTitle(), "Import");
    dlg.InitTable({"Red", "Green", "Blue"});
    EXPECT_EQ(dlg.m_pTable->rowCount(), 3);
    EXPECT_EQ(dlg.m_listChecked, (QList<bool>{true, true, true}));
    EXPECT_EQ(dlg.m_pTable->item(1, 1)->text(), "Green");
    // Exactly this flag: the name cell can be neither selected nor edited.
    EXPECT_EQ(dlg.m_pTable->item(1, 1)->flags(), Qt::ItemIsEnabled);
    // Each box carries its row number in this property, which links it to its entry in
    // `m_listChecked`.
    EXPECT_EQ(RowBox(dlg, 2)->property("checkitem").toInt(), 2);
    ASSERT_NE(dlg.m_pDisplayAll, nullptr);
    EXPECT_TRUE(dlg.m_pDisplayAll->isChecked());

    RowBox(dlg, 1)->setChecked(false);
    EXPECT_EQ(dlg.m_listChecked, (QList<bool>{true, false, true}));
    // Clearing one row leaves Select All checked. The `setChecked(false)` that follows is
    // therefore a real change of state, without which Qt would emit no signal.
    EXPECT_TRUE(dlg.m_pSelectAll->isChecked());

    dlg.m_pSelectAll->setChecked(false);
    EXPECT_EQ(dlg.m_listChecked, (QList<bool>{false, false, false}));
    for (int i = 0; i < 3; i++)
        EXPECT_FALSE(RowBox(dlg, i)->isChecked()) << i;
    dlg.m_pSelectAll->setChecked(true);
    EXPECT_EQ(dlg.m_listChecked, (QList<bool>{true, true, true}));
    for (int i = 0; i < 3; i++)
        EXPECT_TRUE(RowBox(dlg, i)->isChecked()) << i;

    // A box whose row is outside the flags changes nothing.
    QCheckBox stray;
    // Valid rows are 0 to 2, so 7 has no flag. Both checking and unchecking are tried, as either
    // one could write out of range.
    stray.setProperty("checkitem", 7);
    QObject::connect(&stray, &QCheckBox::stateChanged, &dlg, &CImportDlg::OnCheckItem);
    stray.setChecked(true);
    stray.setChecked(false);
    EXPECT_EQ(dlg.m_listChecked, (QList<bool>{true, true, true}));
}

TEST(ImportDlg, EmptyListWithoutDisplayAllAndItsAnswers)
{
    UseTestSkin(1);
    CImportDlg dlg("Channels", false);
    dlg.InitTable({});
    // The second constructor argument was false, so this box is not created at all and its pointer
    // has to be tested before use.
    EXPECT_EQ(dlg.m_pDisplayAll, nullptr);
    auto* box = dlg.findChild<CCustomButtonBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(RunAndPress(dlg, [box]() { return box->m_pOk; }), QDialog::Accepted);
    EXPECT_TRUE(dlg.m_listChecked.isEmpty());
    EXPECT_EQ(RunAndPress(dlg, [box]() { return box->m_pCancel; }), QDialog::Rejected);

    // The keys must answer like the buttons: Escape rejects and Return accepts. The same dialog
    // can be run again after each answer.
    QTimer::singleShot(0, &dlg, [&dlg]() { QTest::keyClick(&dlg, Qt::Key_Escape); });
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
    QTimer::singleShot(0, &dlg, [&dlg]() { QTest::keyClick(&dlg, Qt::Key_Return); });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
}
