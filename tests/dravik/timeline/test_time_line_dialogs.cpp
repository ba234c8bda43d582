/*
 * Opens the filter and time dialogs on their own and checks what they show and which values they
 * give back. The filter is stored as two numbers, fc and f0, but shown as a shape with one or two
 * frequencies, so most checks follow the conversion both ways. Shown packs the visible state into
 * one string that a table row can state.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include "support/windows/CutTextKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/SkinKit.h"
#include "timeline/FilterDlg.h"
#include "timeline/TimeDlg.h"
#include "widgets/HMSMsTimeEdit.h"

namespace {

class TimeLineDialogs : public ::testing::Test
{
protected:
    void SetUp() override { UseTestSkin(); }
    // What the filter dialog shows: the shape, the first label and value, the second value
    // ("-" while its row is hidden).
    static QString Shown(const CFilterDlg& dlg)
    {
        const QString shape = dlg.m_pHighPass->isChecked()   ? "HP"
                              : dlg.m_pBandPass->isChecked() ? "BP"
                              : dlg.m_pLowPass->isChecked()  ? "LP"
                                                             : "?";
        // The dialog is not shown in the tests that call this, so isVisible would be false for
        // both rows. isVisibleTo tells whether the field would appear if the dialog did.
        const QString second = dlg.m_pSecond->isVisibleTo(&dlg) ? QString::number(dlg.m_pSecond->value()) : "-";
        return QStringLiteral("%1 %2 %3 %4").arg(shape, dlg.m_pFirstLabel->text()).arg(dlg.m_pFirst->value()).arg(second);
    }
};

TEST_F(TimeLineDialogs, FilterOpensOnTheStoredShapeAndAnswersInTheStoredForm)
{
    struct Row {
        int fc, f0;
        const char* shown;
        int fcBack, f0Back;
    };
    // An f0 of 0 is a low pass cutting at fc. An f0 of 20000 is a high pass cutting at 20000 - fc,
    // here 15000. Other values are the middle of a band that reaches fc to both sides: 9000 and
    // 3000 give 12000 and 6000.
    const Row rows[] = {
        {4000, 0, "LP Cut Off frequency : 4000 -", 4000, 0},
        {5000, 20000, "HP Cut Off frequency : 15000 -", 5000, 20000},
        {3000, 9000, "BP Max frequency : 12000 6000", 3000, 9000},
        // Outside the shape's usual range: shown and kept as stored.
        {12000, 0, "LP Cut Off frequency : 12000 -", 12000, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shown);
        CFilterDlg dlg(row.fc, row.f0, true, nullptr);
        EXPECT_EQ(Shown(dlg), row.shown);
        EXPECT_TRUE(dlg.GetFilter());
        EXPECT_EQ(dlg.GetFc(), row.fcBack);
        EXPECT_EQ(dlg.GetF0(), row.f0Back);
    }
}

TEST_F(TimeLineDialogs, FilterShapesResetTheRowsAndApplyEnablesThem)
{
    CFilterDlg dlg(5000, 20000, true, nullptr);
    EXPECT_EQ(dlg.windowTitle(), "Filter");
    EXPECT_EQ(dlg.size(), QSize(320, 200));
    dlg.m_pBandPass->click();
    EXPECT_EQ(Shown(dlg), "BP Max frequency : 16000 4000");
    // Half the width of the band, (16000 - 4000) / 2. The f0 below is its middle, (16000 + 4000) /
    // 2.
    EXPECT_EQ(dlg.GetFc(), 6000);
    EXPECT_EQ(dlg.GetF0(), 10000);
    dlg.m_pHighPass->click();
    EXPECT_EQ(Shown(dlg), "HP Cut Off frequency : 16000 -");
    EXPECT_EQ(dlg.m_pFirst->minimum(), 10000);
    dlg.m_pLowPass->click();
    EXPECT_EQ(Shown(dlg), "LP Cut Off frequency : 4000 -");
    EXPECT_EQ(dlg.m_pFirst->maximum(), 10000);

    dlg.m_pApply->click();
    // The dialog was opened with the filter on, so the first click on Apply turns it off.
    EXPECT_FALSE(dlg.GetFilter());
    for (QWidget* widget : {static_cast<QWidget*>(dlg.m_pHighPass), static_cast<QWidget*>(dlg.m_pBandPass),
                            static_cast<QWidget*>(dlg.m_pLowPass), static_cast<QWidget*>(dlg.m_pFirst),
                            static_cast<QWidget*>(dlg.m_pSecond)})
        EXPECT_FALSE(widget->isEnabled());
    EXPECT_TRUE(dlg.m_pFirstLabel->isEnabled());
    EXPECT_TRUE(dlg.m_pSecondLabel->isEnabled());
    // Off, the values shown are still the ones stored.
    EXPECT_EQ(dlg.GetFc(), 4000);
    EXPECT_EQ(dlg.GetF0(), 0);
    dlg.m_pApply->click();
    EXPECT_TRUE(dlg.m_pFirst->isEnabled());
}

TEST_F(TimeLineDialogs, TimeDialog)
{
    CTimeDlg dlg(12000, 4000, 60000, nullptr);
    EXPECT_EQ(dlg.windowTitle(), "Time");
    EXPECT_EQ(dlg.size(), QSize(260, 70));
    EXPECT_EQ(dlg.GetTime(), 12000);
    EXPECT_EQ(dlg.m_pTimeEdit->m_iMinTime, 4000);
    EXPECT_EQ(dlg.m_pTimeEdit->m_iMaxTime, 60000);
}

TEST_F(TimeLineDialogs, Look)
{
    for (int skin : {1, 2, 3, 4}) {
        UseTestSkin(skin);
        CPlaceholderScan scan;
        // The three values open the dialog as low pass, high pass and band pass. The low pass one
        // also starts with the filter off, so disabled fields are looked at too.
        for (int f0 : {0, 20000, 10000}) {
            CFilterDlg dlg(4000, f0, f0 != 0, nullptr);
            dlg.show();
            scan.Widget(&dlg, QStringLiteral("timeline-filter-%1").arg(f0));
            EXPECT_EQ(CutTexts(&dlg), QStringList()) << f0;
            dlg.m_pLowPass->click();
            EXPECT_EQ(CutTexts(&dlg), QStringList()) << f0;
        }
        CTimeDlg time(12000, 0, 60000, nullptr);
        time.show();
        scan.Widget(&time, "timeline-time");
        EXPECT_EQ(CutTexts(&time), QStringList());
        EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join("\n").toStdString();
    }
    // The loop ends on skin 4, so the first one is put back.
    UseTestSkin(1);
}

} // namespace
