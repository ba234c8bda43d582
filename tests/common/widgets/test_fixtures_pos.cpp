/*
 * Drives the dialog that arranges the selected fixtures in a line, circle or matrix, against a
 * plan view that only takes notes. The dialog reads the selection and its bounds from the view and
 * answers with SetPos calls, which are logged as strings, so a wrong argument, a missing call or
 * an extra one shows up in a comparison. Items are selected before a dialog is built, or
 * UpdateSelection() is called afterwards. Tests clear the log where earlier steps have already
 * sent calls.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>

#include "support/windows/SkinKit.h"
#include "widgets/FixturesPlanView.h"
#include "widgets/FixturesPosDlg.h"
#include "widgets/OBSlider.h"

namespace {

// A plan view that records the placing calls as text.
class CRecordingPlanView : public IFixturesPlanView
{
public:
    QRect GetSceneRect() const override { return scene; }
    QList<QRect> GetSelectedItemRects() const override { return items; }
    QRect GetSelectedBoundingRect() const override
    {
        // Starts from a null rectangle, which united() ignores, so the bounds are those of the
        // items alone, and stay null when nothing is selected.
        QRect bounds;
        for (const QRect& r : items)
            bounds = bounds.united(r);
        return bounds;
    }
    void SetPosHLine(int spacing, int order, bool reverse, const QPoint& origin) override
    {
        // The letter names the shape and the arguments follow in call order. The bool is written
        // as 1 or 0, so "H 7 2 1 100,50" is spacing 7, order 2, reversed, from (100, 50).
        calls << QString("H %1 %2 %3 %4,%5").arg(spacing).arg(order).arg(reverse).arg(origin.x()).arg(origin.y());
    }
    void SetPosVLine(int spacing, int order, bool reverse, const QPoint& origin) override
    {
        calls << QString("V %1 %2 %3 %4,%5").arg(spacing).arg(order).arg(reverse).arg(origin.x()).arg(origin.y());
    }
    void SetPosCircle(int radius, int order, bool reverse, int count, const QPoint& centre) override
    {
        calls << QString("C %1 %2 %3 %4 %5,%6")
                     .arg(radius).arg(order).arg(reverse).arg(count).arg(centre.x()).arg(centre.y());
    }
    void SetPosMatrix(int spacing, int order, bool reverse, int perLine, const QPoint& origin) override
    {
        calls << QString("M %1 %2 %3 %4 %5,%6")
                     .arg(spacing).arg(order).arg(reverse).arg(perLine).arg(origin.x()).arg(origin.y());
    }
    // `n` items of 40 x 20 in a row from (100, 50).
    void Select(int n)
    {
        items.clear();
        // The step of 50 leaves gaps of 10 between items. The first item does not depend on n, so
        // the line and matrix calls expected below all start from (100, 50).
        for (int i = 0; i < n; ++i)
            items << QRect(100 + 50 * i, 50, 40, 20);
    }

    QRect scene{0, 0, 600, 400};
    QList<QRect> items;
    QStringList calls;
};

QStringList Texts(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

class FixturesPos : public ::testing::Test
{
protected:
    void SetUp() override { UseTestSkin(1); }
    // GoogleTest builds a new fixture for each test, so the log starts empty.
    CRecordingPlanView view;
};

} // namespace

TEST_F(FixturesPos, MatrixListsHoldTheDivisorsOfTheCount)
{
    struct Case {
        int count;
        QStringList divisors;
        int rows, columns;
    };
    // The preselected pair is the most nearly square one, with the larger number as rows: 12 gives
    // 4 x 3, 16 gives 4 x 4 and the prime 7 gives 7 x 1. A single item has empty lists and 0 for
    // both.
    const Case cases[] = {{12, {"1", "2", "3", "4", "6", "12"}, 4, 3},
                          {16, {"1", "2", "4", "8", "16"}, 4, 4},
                          {7, {"1", "7"}, 7, 1},
                          {1, {}, 0, 0}};
    for (const Case& c : cases) {
        view.Select(c.count);
        CFixturesPosDlg dlg(&view);
        EXPECT_EQ(Texts(dlg.m_pRows), c.divisors) << c.count;
        EXPECT_EQ(Texts(dlg.m_pColumns), c.divisors) << c.count;
        EXPECT_EQ(dlg.m_nRows, c.rows) << c.count;
        EXPECT_EQ(dlg.m_nColumns, c.columns) << c.count;
        if (c.rows) {
            EXPECT_EQ(dlg.m_pRows->currentText(), QString::number(c.rows));
            EXPECT_EQ(dlg.m_pColumns->currentText(), QString::number(c.columns));
        }
    }
    EXPECT_TRUE(view.calls.isEmpty());  // opening moves nothing
}

TEST_F(FixturesPos, ChoosingColumnsCompletesTheRowsAndPlacesTheMatrix)
{
    view.Select(12);
    CFixturesPosDlg dlg(&view);
    dlg.show();
    QTest::mousePress(dlg.m_pRadios[CFixturesPosDlg::SHAPE_MATRIX], Qt::LeftButton);
    EXPECT_TRUE(dlg.m_pRows->isEnabled());
    // Choosing the shape sends a call of its own; dropping it leaves just what the column change
    // sends.
    view.calls.clear();
    dlg.m_pColumns->setCurrentIndex(dlg.m_pColumns->findText("6"));
    // 12 items in 6 columns need 2 rows. The row list changes as a result, yet the log must hold
    // one call, not one for each list.
    EXPECT_EQ(dlg.m_pRows->currentText(), "2");
    EXPECT_EQ(view.calls, QStringList({"M 0 0 0 6 100,50"}));
}

TEST_F(FixturesPos, EachShapeSendsItsCall)
{
    view.Select(4);  // bounds (100, 50) to (289, 69): centre (194, 59); base radius (20 / 4) x 4
    CFixturesPosDlg dlg(&view);
    dlg.show();
    struct Case {
        int shape;
        int spacingMax;
        QString call;   // with spacing 7, order 2, reversed
    };
    // The spacing limits for the lines equal the scene's 600 and 400 divided by the 4 items. The
    // circle's 27 is the base radius 20 plus spacing 7, and the matrix puts 2 items on a line.
    const Case cases[] = {{CFixturesPosDlg::SHAPE_HLINE, 150, "H 7 2 1 100,50"},
                          {CFixturesPosDlg::SHAPE_VLINE, 100, "V 7 2 1 100,50"},
                          {CFixturesPosDlg::SHAPE_CIRCLE, 133, "C 27 2 1 4 194,59"},
                          {CFixturesPosDlg::SHAPE_MATRIX, 200, "M 7 2 1 2 100,50"}};
    for (const Case& c : cases) {
        view.calls.clear();
        QTest::mousePress(dlg.m_pRadios[c.shape], Qt::LeftButton);
        // From the second shape on, the press also resets controls left at 7, 2 and reversed, and
        // those resets must not send calls of their own.
        EXPECT_EQ(view.calls.size(), 1) << c.shape;
        EXPECT_EQ(dlg.m_pSpacing->maximum(), c.spacingMax) << c.shape;
        dlg.m_pSpacing->setValue(7);
        dlg.m_pOrder->setValue(2);
        dlg.m_pReverse->setChecked(true);
        EXPECT_EQ(view.calls.last(), c.call) << c.shape;
        // One call for the press and one for each of the three controls. Without the reset,
        // setting a control to the value it already had would change nothing and the count would
        // fall short.
        EXPECT_EQ(view.calls.size(), 4) << c.shape;
        EXPECT_EQ(dlg.m_pRows->isEnabled(), c.shape == CFixturesPosDlg::SHAPE_MATRIX);
    }
    // A shape resets spacing, order and reverse.
    view.calls.clear();
    QTest::mousePress(dlg.m_pRadios[CFixturesPosDlg::SHAPE_HLINE], Qt::LeftButton);
    EXPECT_EQ(view.calls, QStringList({"H 0 0 0 100,50"}));
    EXPECT_EQ(dlg.m_pSpacing->value(), 0);
    EXPECT_EQ(dlg.m_pOrder->value(), 0);
    EXPECT_FALSE(dlg.m_pReverse->isChecked());
}

TEST_F(FixturesPos, SelectionChangesMoveNothingAndOneItemIsNeverPlaced)
{
    view.Select(5);
    CFixturesPosDlg dlg(&view);
    dlg.m_pOrder->setValue(4);
    view.calls.clear();
    view.Select(3);
    // The order was set to 4 for five items, but three items allow 2 at most. Shrinking the range
    // must not pass for a user's move and send a call.
    dlg.UpdateSelection();
    EXPECT_TRUE(view.calls.isEmpty());
    EXPECT_EQ(dlg.m_pOrder->maximum(), 2);
    EXPECT_EQ(dlg.m_nCount, 3);

    view.Select(1);
    dlg.UpdateSelection();
    // Tries each shape, then the spacing and an explicit Update(), since a lone item must stay put
    // whichever way a placement is asked for.
    for (int shape = 0; shape < 4; ++shape)
        QTest::mousePress(dlg.m_pRadios[shape], Qt::LeftButton);
    dlg.m_pSpacing->setValue(3);
    dlg.Update();
    EXPECT_TRUE(view.calls.isEmpty());
    EXPECT_EQ(dlg.m_pRows->count(), 0);
}

TEST_F(FixturesPos, ReturnAcceptsEscapeRejectsOtherKeysAreSwallowed)
{
    view.Select(3);
    struct Case {
        Qt::Key key;
        int result;
    };
    for (const Case& c : {Case{Qt::Key_Return, QDialog::Accepted}, Case{Qt::Key_Escape, QDialog::Rejected},
                          Case{Qt::Key_Enter, -1}, Case{Qt::Key_Up, -1}}) {
        CFixturesPosDlg dlg(&view);
        dlg.show();
        // Rejected is 0, which is also a new dialog's result, so -1 is set to tell a real
        // rejection from a key that did nothing.
        dlg.setResult(-1);
        QTest::keyClick(&dlg, c.key);
        EXPECT_EQ(dlg.result(), c.result) << c.key;
    }
    EXPECT_TRUE(view.calls.isEmpty());
    CFixturesPosDlg dlg(&view);
    EXPECT_EQ(dlg.size(), QSize(420, 280));
    EXPECT_EQ(dlg.windowTitle(), "Positions");
}
