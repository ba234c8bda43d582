// The matrix dialog: its addressing lists, size limits, orders by universe, the add/remove
// state, the preview's direct-output flag, beam editing and keys, and how it looks.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <memory>
#include <vector>

#include "patch/BeamItem.h"
#include "patch/BeamsView.h"
#include "patch/MatrixDlg.h"
#include "patch/MatrixWnd.h"
#include "support/ProfileKit.h"
#include "support/ShowKit.h"
#include "support/ShowPatchKit.h"
#include "support/windows/EverySkinKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/SkinKit.h"

namespace {

class MatrixDlgTest : public ::testing::Test
{
protected:
    MatrixDlgTest() : show(2), published(show.show)
    {
        UseTestSkin(1);
        COBTranslate::SetLanguage(0);
    }

    CFixtureProfile* Profile(int channels)
    {
        auto* profile = new CFixtureProfile();
        for (int i = 0; i < channels; ++i)
            AddTestChannel(profile->modes[0], CHANNEL_DIMMER);
        profile->Update();
        profiles.emplace_back(profile);
        return profile;
    }
    CMatrixDlg& Make(int channels, int columns, int rows, int maximum, int limit = 2 * 512 - 1)
    {
        dlg = std::make_unique<CMatrixDlg>(Profile(channels), 0, 0, columns, rows, limit, maximum, true);
        dlg->SetDirectOutput(&directOutput);
        return *dlg;
    }
    QList<int> Positions() const
    {
        QList<int> positions;
        const CMatrixWnd& m = dlg->Matrix();
        for (int i = 0; i < m.GetCount(); ++i)
            positions << (m.IsPresent(i) ? m.GetUniverse(i) * 512 + m.GetAddress(i) : -1);
        return positions;
    }

    CTestShow show;
    CPublishedPatchShow published;
    std::vector<std::unique_ptr<CFixtureProfile>> profiles;
    std::unique_ptr<CMatrixDlg> dlg;
    bool directOutput = false;
};

}  // namespace

TEST_F(MatrixDlgTest, AddressingLists)
{
    CMatrixDlg& d = Make(3, 4, 4, 300);
    EXPECT_EQ(d.windowTitle(), "Matrix");
    EXPECT_EQ(d.FirstAddrCombo()->count(), 510);   // 513 - C
    EXPECT_EQ(d.FirstAddrCombo()->currentIndex(), 0);
    EXPECT_EQ(d.PerUniverseCombo()->count(), 170);
    EXPECT_EQ(d.PerUniverseCombo()->currentText(), "170");
    EXPECT_EQ(d.StartUniverseCombo()->count(), 2);
    EXPECT_FALSE(d.StartUniverseCombo()->isEnabled());

    d.FirstAddrCombo()->setCurrentIndex(10);
    EXPECT_EQ(d.PerUniverseCombo()->count(), 167);
    EXPECT_EQ(d.PerUniverseCombo()->currentText(), "167");
    EXPECT_EQ(d.Matrix().GetLastUnivAddress(), 510);
    EXPECT_EQ(d.LastAddrLabel()->text(), "511");
    // The second universe starts at the first address per universe.
    EXPECT_EQ(d.Matrix().GetNextAddr(10 + 166 * 3), 512 + 10);
}

TEST_F(MatrixDlgTest, SizesFitTheMaximum)
{
    // A change of fixtures per universe shrinks 4 x 4 to 3 x 3 for a maximum of 10.
    CMatrixDlg& d = Make(3, 4, 4, 10);
    d.PerUniverseCombo()->setCurrentIndex(100);
    EXPECT_EQ(d.Matrix().GetColumns(), 3);
    EXPECT_EQ(d.Matrix().GetRows(), 3);
    EXPECT_EQ(d.ColumnsSpin()->value(), 3);
    EXPECT_EQ(d.RowsSpin()->maximum(), 10);

    // Apply 5 x 5 with a maximum of 20 and no absent cell: 5 x 4.
    CMatrixDlg& e = Make(3, 2, 2, 20);
    e.ColumnsSpin()->setValue(5);
    e.RowsSpin()->setValue(5);
    QTest::mouseClick(e.ApplyButton(), Qt::LeftButton);
    EXPECT_EQ(e.Matrix().GetColumns(), 5);
    EXPECT_EQ(e.Matrix().GetRows(), 4);
    EXPECT_EQ(e.RowsSpin()->value(), 4);

    // Widened by a column with "Keep current addresses": the old cells keep their places.
    CMatrixDlg& f = Make(3, 2, 2, 50);
    f.Matrix().SwitchItems(0, 3);
    const QList<int> before = Positions();
    f.KeepAddressesCheck()->setChecked(true);
    f.ColumnsSpin()->setValue(3);
    f.ApplyMatrixSize();
    const QList<int> after = Positions();
    ASSERT_EQ(after.size(), 6);
    EXPECT_EQ(QList<int>({after[0], after[1], after[3], after[4]}), before);
    EXPECT_EQ(QList<int>({after[2], after[5]}), QList<int>({12, 15}));
}

TEST_F(MatrixDlgTest, OrdersByStartUniverse)
{
    // Two rows of three; each row ordered as a block into the next universe.
    CMatrixDlg& d = Make(3, 3, 2, 50);
    CMatrixWnd& m = d.Matrix();
    m.SetSelection({0, 1, 2});
    d.OnMatrixSelChanged();
    ASSERT_TRUE(d.StartUniverseCheck()->isEnabled());
    d.StartUniverseCheck()->setChecked(true);
    EXPECT_EQ(d.StartUniverseCombo()->currentText(), "1");
    d.PatternAction(MATRIX_H1)->trigger();
    EXPECT_EQ(d.StartUniverseCombo()->currentText(), "2");
    m.SetSelection({3, 4, 5});
    d.PatternAction(MATRIX_H1)->trigger();
    QList<int> universes;
    for (int i = 0; i < 6; ++i)
        universes << m.GetUniverse(i);
    EXPECT_EQ(universes, QList<int>({0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(m.GetAddress(3), 0);
    // Past the last entry the list is empty; the next block keeps its own lowest position.
    EXPECT_EQ(d.StartUniverseCombo()->currentIndex(), -1);
    m.SetSelection({3, 4, 5});
    d.PatternAction(MATRIX_H3)->trigger();
    EXPECT_EQ(QList<int>({m.GetAddress(3), m.GetAddress(4), m.GetAddress(5)}), QList<int>({6, 3, 0}));
    EXPECT_EQ(m.GetUniverse(5), 1);
    EXPECT_EQ(d.StartUniverseCombo()->currentIndex(), 0);
}

TEST_F(MatrixDlgTest, AddRemoveState)
{
    CMatrixDlg& d = Make(3, 3, 2, 50);
    CMatrixWnd& m = d.Matrix();
    const QImage add = pSkinManager->m_listIcons32.at(10).toImage();
    const QImage remove = pSkinManager->m_listIcons32.at(11).toImage();
    struct Row {
        const char* state;
        std::function<void()> set;
        bool adds, enabled, box;
    };
    const std::vector<Row> rows = {
        {"nothing", [&] { m.SetSelection({}); m.SetBand(QRect()); }, false, false, false},
        {"a selection", [&] { m.SetSelection({1}); }, false, true, true},
        {"a band", [&] { m.SetSelection({}); m.SetBand(QRect(21, 21, 30, 30)); }, true, true, false},
        {"add/remove mode", [&] { d.AddRemoveMode(); }, false, false, false},
    };
    for (const Row& r : rows) {
        r.set();
        d.OnMatrixSelChanged();
        QAction* a = d.Action(CMatrixDlg::ACT_ADD_REMOVE);
        EXPECT_EQ(a->icon().pixmap(32, 32).toImage() == (r.adds ? add : remove), true) << r.state;
        EXPECT_EQ(a->isEnabled(), r.enabled) << r.state;
        EXPECT_EQ(d.StartUniverseCheck()->isEnabled(), r.box) << r.state;
        EXPECT_FALSE(d.StartUniverseCombo()->isEnabled()) << r.state;
        EXPECT_EQ(d.StartUniverseCombo()->currentIndex(), -1) << r.state;
    }
    // Leaving the mode by choosing it again keeps it on.
    d.AddRemoveMode();
    EXPECT_TRUE(d.Action(CMatrixDlg::ACT_ADD_REMOVE_MODE)->isChecked());
    EXPECT_FALSE(d.Action(CMatrixDlg::ACT_SELECT_MODE)->isChecked());
}

TEST_F(MatrixDlgTest, PreviewDrivesTheDirectOutputFlag)
{
    CMatrixDlg& d = Make(3, 3, 1, 50);
    QAction* play = d.Action(CMatrixDlg::ACT_PLAY);
    play->trigger();
    EXPECT_TRUE(directOutput);
    EXPECT_TRUE(d.Matrix().IsPlaying());
    EXPECT_TRUE(d.Action(CMatrixDlg::ACT_NEXT)->isEnabled());
    EXPECT_FALSE(d.Action(CMatrixDlg::ACT_NEW)->isEnabled());
    EXPECT_FALSE(d.ColumnsSpin()->isEnabled());
    EXPECT_EQ(d.PlaySlider()->maximum(), 2);
    d.OnTimer();
    EXPECT_EQ(d.PlaySlider()->value(), 1);
    d.PlaySlider()->setValue(2);
    EXPECT_EQ(d.Matrix().GetCurrentItem(), d.Matrix().GetPlayOrder().at(2));
    play->trigger();
    EXPECT_FALSE(directOutput);
    EXPECT_FALSE(d.PlaySlider()->isEnabled());
    EXPECT_TRUE(d.ColumnsSpin()->isEnabled());

    // OK during the preview, and the destructor, clear it too.
    play->trigger();
    ASSERT_TRUE(directOutput);
    d.OnOk();
    EXPECT_FALSE(directOutput);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    CMatrixDlg& e = Make(3, 3, 1, 50);
    e.Action(CMatrixDlg::ACT_PLAY)->trigger();
    ASSERT_TRUE(directOutput);
    dlg.reset();
    EXPECT_FALSE(directOutput);
}

TEST_F(MatrixDlgTest, KeysAndBeamEditing)
{
    CMatrixDlg& d = Make(3, 3, 1, 50);
    d.show();
    // Delete without a selection leaves every cell.
    QTest::keyClick(&d, Qt::Key_Delete);
    EXPECT_EQ(Positions(), QList<int>({0, 3, 6}));
    d.Matrix().SetSelection({1});
    QTest::keyClick(&d, Qt::Key_Delete);
    EXPECT_EQ(Positions(), QList<int>({0, -1, 6}));
    d.setResult(-1);
    QTest::keyClick(&d, Qt::Key_Left);
    EXPECT_EQ(d.result(), -1);

    // Return while the beams are edited writes the layout into the profile first.
    CFixtureProfile* profile = profiles.back().get();
    d.Action(CMatrixDlg::ACT_EDIT_BEAMS)->trigger();
    ASSERT_TRUE(d.IsEditingBeams());
    EXPECT_FALSE(d.Action(CMatrixDlg::ACT_PLAY)->isEnabled());
    d.BeamsView()->UpdateBeamNumber(1, obShapeType(0));
    QTest::keyClick(&d, Qt::Key_Return);
    EXPECT_FALSE(d.IsEditingBeams());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    ASSERT_EQ(profile->beamPos.size(), 2);
    EXPECT_EQ(profile->beamPos.at(1).x, 1.0f);

    CMatrixDlg& e = Make(3, 3, 1, 50);
    e.show();
    QTest::keyClick(&e, Qt::Key_Escape);
    EXPECT_EQ(e.result(), QDialog::Rejected);
}

// The dialog as the user sees it: a 6 x 4 matrix at zoom levels 2 and 4 with path and ids
// and a selection, and during the preview, in every skin of both programs (Orbena shows the
// shared dialog with its own sheets). OB_PICTURES_DIR keeps the grabs.
TEST_F(MatrixDlgTest, LooksAsDrawn)
{
    CPlaceholderScan scan;
    ForEverySkin([&](const QString& skin) {
        CMatrixDlg& d = Make(3, 6, 4, 100);
        d.Action(CMatrixDlg::ACT_PATH)->trigger();
        d.Action(CMatrixDlg::ACT_IDS)->trigger();
        d.Matrix().SetSelection({7, 8});
        d.resize(900, 640);
        d.show();
        for (int level : {2, 4}) {
            d.ZoomSlider()->setValue(level);
            scan.Widget(&d, QStringLiteral("%1-matrix-dialog-zoom-%2").arg(skin).arg(level));
        }
        d.Action(CMatrixDlg::ACT_PLAY)->trigger();
        d.OnTimer();
        d.OnTimer();
        scan.Widget(&d, skin + QStringLiteral("-matrix-dialog-preview"));
        dlg.reset();
    });
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}
