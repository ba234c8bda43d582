// The step-time dialog opens on the times it is given and answers the edited ones; its
// labels are each program's.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "frame/OBResources.h"
#include "frame/OBTranslate.h"
#include "support/ProfileKit.h"
#include "widgets/MSMsTimeEdit.h"
#include "widgets/TimeStepDlg.h"

TEST(TimeStepDlg, OpensOnTheGivenTimesAndAnswersTheEditedOnes)
{
    // The resources and the language come first, because the dialog takes its title from the word
    // table when it is built.
    InitOBResources();
    ASSERT_TRUE(COBTranslate::Init(QStringLiteral(":/Dravik/Resources/")));
    COBTranslate::SetLanguage(0);
    CTimeStepDlg dlg(1500, 62040, nullptr);
    EXPECT_EQ(dlg.windowTitle(), GetOBWord(138));
    EXPECT_GE(dlg.width(), 260);
    EXPECT_GE(dlg.height(), 100);
    EXPECT_EQ(dlg.FadeTime(), 1500);
    // 62040 is 1 minute, 2 seconds and 40 milliseconds, so each unit of the hold time has to
    // survive the way through the editor.
    EXPECT_EQ(dlg.HoldTime(), 62040);
    // The edits are made before OK is clicked; the getters must still answer them once the dialog
    // has closed.
    dlg.pFadeEdit->setTime(0);
    dlg.pHoldEdit->setTime(40);
    dlg.show();
    QTest::mouseClick(dlg.pOkBtn, Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.FadeTime(), 0);
    EXPECT_EQ(dlg.HoldTime(), 40);

    // Each program's labels.
    for (eSoftwareType type : {SOFT_DRAVIK, SOFT_ORBENA}) {
        // Set before the dialog is built, since the labels depend on it: the colon follows the
        // word directly for SOFT_ORBENA and after a space for the other program.
        ScopedSoftwareType kind(type);
        CTimeStepDlg labelled(0, 0, nullptr);
        QStringList texts;
        for (const QLabel* label : labelled.findChildren<QLabel*>())
            texts << label->text();
        const QString colon = type == SOFT_ORBENA ? ":" : " :";
        EXPECT_TRUE(texts.contains(GetOBWord(5) + colon)) << texts.join('|').toStdString();
        EXPECT_TRUE(texts.contains(GetOBWord(4) + colon)) << texts.join('|').toStdString();
    }

    CTimeStepDlg cancelled(0, 0, nullptr);
    cancelled.show();
    QTest::mouseClick(cancelled.pCancelBtn, Qt::LeftButton);
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
}
