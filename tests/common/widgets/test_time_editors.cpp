/*
 * Drives two families of time editors: compact ones that spread a millisecond count over a row of
 * spin boxes, and plain ones that report a QTime. The compact cases build an editor, give it a
 * range or a time, then step or type, and compare the emitted value, the boxes and time(). Setting
 * a compact editor's time must stay silent, while a plain editor reports once per changed box, so
 * the expected signal counts differ between the two. The compact tests choose a skin before they
 * build an editor.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "support/windows/SkinKit.h"
#include "widgets/FocusSpinBox.h"
#include "widgets/HMSMsTimeEdit.h"
#include "widgets/HMTimeEdit.h"
#include "widgets/MSMsTimeEdit.h"
#include "widgets/SMsTimeEdit.h"
#include "widgets/SpinBoxTimeEdit.h"

namespace {

enum eKind { SMS, MSMS, HMSMS };

// The default label stands for HMSMS, so each path returns an editor. A kind added to the enum
// would get the hours editor until it has a case of its own.
std::unique_ptr<CCompactTimeEdit> Make(eKind kind)
{
    switch (kind) {
    case SMS: return std::make_unique<CSMsTimeEdit>();
    case MSMS: return std::make_unique<CMSMsTimeEdit>();
    default: return std::make_unique<CHMSMsTimeEdit>();
    }
}

// Reads the boxes in index order, largest unit first and milliseconds last: 61500 ms gives {61,
// 500} from the SMS editor and {1, 1, 500} from the MSMS one.
QList<int> Boxes(const CCompactTimeEdit& edit)
{
    QList<int> values;
    for (int i = 0; i < edit.BoxCount(); i++)
        values.append(edit.Box(i)->value());
    return values;
}

} // namespace

TEST(TimeEditors, StepButtonsCarryBorrowAndKeepTheRange)
{
    UseTestSkin(1);
    const struct {
        // field goes to UpdateFocus: 0 is the leading box, and -1 means the milliseconds however
        // many boxes there are. A millisecond step is 40, so 59960 + 40 = 60000 reads {1, 0, 0}; a
        // seconds step from 4960 would reach 5960 and is cut to the maximum of 5000.
        const char* what; eKind kind; int shown; int min; int max; int field; bool up; int emitted; QList<int> boxes;
    } rows[] = {
        {"ms up carries into minutes", MSMS, 59960, 0, 3600000, -1, true, 60000, {1, 0, 0}},
        {"carry through every box", HMSMS, 3599960, 0, 86400000, -1, true, 3600000, {1, 0, 0, 0}},
        {"hours wrap: the old time stays", HMSMS, 86400000, 0, 86400000, 0, true, 86400000, {24, 0, 0, 0}},
        {"ms down borrows", MSMS, 60000, 0, 3600000, -1, false, 59960, {0, 59, 960}},
        {"seconds down borrows from hours", HMSMS, 3600000, 0, 86400000, 2, false, 3599000, {0, 59, 59, 0}},
        {"seconds wrap down: the old time stays", SMS, 0, 0, 3600000, 0, false, 0, {0, 0}},
        {"past the maximum gives the maximum", SMS, 4960, 0, 5000, 0, true, 5000, {5, 0}},
        {"below the minimum gives the minimum", MSMS, 1000, 1000, 3600000, -1, false, 1000, {0, 1, 0}},
        {"minutes step", MSMS, 125040, 0, 3600000, 0, true, 185040, {3, 5, 40}},
    };
    for (const auto& r : rows) {
        auto edit = Make(r.kind);
        edit->setRange(r.min, r.max);
        edit->setTime(r.shown);
        edit->UpdateFocus(r.field);
        // Attached after setRange and setTime, so that the count covers the button press alone.
        QSignalSpy changed(edit.get(), &CCompactTimeEdit::timeChanged);
        QTest::mousePress(r.up ? edit->UpButton() : edit->DownButton(), Qt::LeftButton);
        // One signal is due even when the time stays as it was, as with 0 stepped down. The
        // assertion also keeps changed[0] from being read out of an empty spy.
        ASSERT_EQ(changed.count(), 1) << r.what;
        EXPECT_EQ(changed[0].at(0).toInt(), r.emitted) << r.what;
        EXPECT_EQ(Boxes(*edit), r.boxes) << r.what;
        EXPECT_EQ(edit->time(), r.emitted) << r.what;
    }
}

TEST(TimeEditors, SetTimeFillsTheBoxesSilently)
{
    UseTestSkin(1);
    // The leading box takes all that has no larger box: 61500 is 61 seconds without a minutes box,
    // but 1 minute and 1 second with one. 3725040 is 3600000 + 120000 + 5000 + 40, hence {1, 2, 5,
    // 40}.
    const struct { eKind kind; int ms; QList<int> boxes; } rows[] = {
        {SMS, 61500, {61, 500}},
        {MSMS, 61500, {1, 1, 500}},
        {HMSMS, 3725040, {1, 2, 5, 40}},
        {HMSMS, 86400000, {24, 0, 0, 0}},
    };
    for (const auto& r : rows) {
        auto edit = Make(r.kind);
        QSignalSpy changed(edit.get(), &CCompactTimeEdit::timeChanged);
        edit->setTime(r.ms);
        EXPECT_EQ(Boxes(*edit), r.boxes) << r.ms;
        EXPECT_EQ(edit->time(), r.ms);
        EXPECT_EQ(changed.count(), 0);
    }
    CSMsTimeEdit s;
    s.setTime(QTime(1, 2, 3, 400));  // no hours box: the hours are left out
    // The minutes fold into the seconds: 2 * 60 + 3 = 123.
    EXPECT_EQ(Boxes(s), (QList<int>{123, 400}));
    CHMSMsTimeEdit h;
    h.setTime(QTime(1, 2, 3, 400));
    EXPECT_EQ(h.qtime(), QTime(1, 2, 3, 400));
}

TEST(TimeEditors, FinishedEntriesRoundAndClamp)
{
    UseTestSkin(1);
    CMSMsTimeEdit edit;
    edit.setTime(2000);
    QSignalSpy changed(&edit, &CCompactTimeEdit::timeChanged);
    CFocusSpinBox* ms = edit.Box(2);
    // Selecting the old text first makes the typed digits replace it instead of being added to it.
    ms->selectAll();
    QTest::keyClicks(ms, "123");
    QTest::keyClick(ms, Qt::Key_Return);
    EXPECT_EQ(ms->value(), 120);
    // Typing may report values in between, so the count is a lower bound and the last report is
    // the one compared: 2000 + 120 = 2120.
    ASSERT_GE(changed.count(), 1);
    EXPECT_EQ(changed.last().at(0).toInt(), 2120);

    CHMSMsTimeEdit day;
    // With one hour as the maximum, the 2 typed below would mean 7200000. Finishing the entry
    // brings the time down to 3600000, and the boxes must show that too.
    day.setRange(0, 3600000);
    QSignalSpy dayChanged(&day, &CCompactTimeEdit::timeChanged);
    day.Box(0)->selectAll();
    QTest::keyClicks(day.Box(0), "2");
    QTest::keyClick(day.Box(0), Qt::Key_Return);
    ASSERT_GE(dayChanged.count(), 1);
    EXPECT_EQ(dayChanged.last().at(0).toInt(), 3600000);
    EXPECT_EQ(Boxes(day), (QList<int>{1, 0, 0, 0}));
}

TEST(TimeEditors, OnlyAClickChoosesTheSteppedField)
{
    UseTestSkin(1);
    CHMSMsTimeEdit edit;
    edit.show();
    edit.activateWindow();
    // A widget has the keyboard focus only while its window is active, so the hasFocus() checks
    // below depend on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
    EXPECT_EQ(edit.GetFocus(), 2) << "seconds at first";
    EXPECT_TRUE(edit.Box(2)->HasFocusColor());

    edit.Box(1)->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(edit.Box(1)->hasFocus());
    EXPECT_EQ(edit.GetFocus(), 2) << "tabbing leaves the stepped field";

    // The click goes to the line edit inside the spin box, the widget a real click on the digits
    // would hit.
    QWidget* ms = edit.Box(3)->findChild<QLineEdit*>();
    QTest::mouseMove(ms, QPoint(5, 5));
    QTest::mouseClick(ms, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_TRUE(edit.Box(3)->hasFocus());
    EXPECT_EQ(edit.GetFocus(), -1) << "a click makes the milliseconds the stepped field";
    EXPECT_TRUE(edit.Box(3)->HasFocusColor());
    EXPECT_FALSE(edit.Box(2)->HasFocusColor());
    // The editor is destroyed with a box holding the focus: the box finishes its entry as
    // it is hidden, which must not reach the half-destroyed editor.
}

TEST(TimeEditors, PlainEditorsReportEveryChangedBox)
{
    CSpinBoxTimeEdit edit(nullptr, true);
    QList<QTime> reported;
    QObject::connect(&edit, &CSpinBoxTimeEdit::timeChanged, [&](const QTime& t) { reported.append(t); });
    edit.setTime(QTime(0, 1, 2, 40));
    // Minutes, seconds and milliseconds each move away from zero, which makes three reports for
    // one call.
    EXPECT_EQ(reported.size(), 3);
    EXPECT_EQ(edit.time(), QTime(0, 1, 2, 40));
    edit.setTime(QTime(0, 1, 2, 40));
    EXPECT_EQ(reported.size(), 3) << "the same time reports nothing";
    edit.setTime(QTime(0, 1, 9, 40));
    // Only the seconds differ, 2 against 9, so a single report is added.
    EXPECT_EQ(reported.size(), 4);
    EXPECT_EQ(reported.last(), QTime(0, 1, 9, 40));
    EXPECT_EQ(edit.m_pMin->maximum(), 43);
    // A typed millisecond value is reported rounded down, and rounded in the box once done.
    edit.m_pMs->setValue(123);
    EXPECT_EQ(reported.last(), QTime(0, 1, 9, 120));
    edit.OnEditMsFinished();
    EXPECT_EQ(edit.m_pMs->value(), 120);

    CHMTimeEdit hm;
    QList<QTime> hmReported;
    QObject::connect(&hm, &CHMTimeEdit::timeChanged, [&](const QTime& t) { hmReported.append(t); });
    hm.setTime(QTime(13, 45));
    // The hours and the minutes change one after the other, so the first report carries a half-set
    // time and only the second is complete.
    EXPECT_EQ(hmReported.size(), 2);
    EXPECT_EQ(hm.time(), QTime(13, 45));
}
