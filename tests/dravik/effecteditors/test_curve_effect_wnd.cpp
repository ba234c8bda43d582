/*
 * Drives the curve effect editor against a small patched show and checks its table, sliders, curve
 * drawing and playback. Most tests select fixtures and open the editor, which lists the curves of
 * the selected profile. Ticked boxes and slider moves then change the effect, and the results are
 * read from its parameters, the pixels of the drawing or the show's edit layer. Playback advances
 * by direct OnTimer calls with a time in milliseconds, so positions and levels are exact. The
 * selection has to be made before the editor opens, or be followed by UpdateSelection, because the
 * table is built from it.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "effecteditors/CurveEffectWnd.h"
#include "widgets/DrawCurveCtrl.h"
#include "effecteditors/EffectWndFactory.h"
#include "effects/CurveEffect.h"
#include "effects/EffectFixture.h"
#include "effects/EffectGenerator.h"
#include "fixtures/Matrix.h"
#include "support/PanTiltKit.h"
#include "support/windows/PaintKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/SkinKit.h"
#include "support/windows/TimeLineKit.h"
#include "widgets/EffectSlider.h"
#include "widgets/FullDirectionCtrl.h"
#include "widgets/SMsTimeEdit.h"
#include "widgets/TableCheckBox.h"

namespace {

// The colour looked for in grabs of the drawing: a pixel of it means that a curve was drawn there.
const QRgb green = qRgb(0, 255, 0);

// The members are destroyed in reverse order, so the window goes before the kit whose show and
// generator it points to. No window exists until a test calls Open.
struct CurveEffectWndTest : ::testing::Test {
    CurveEffectWndTest() { UseTestSkin(1); }

    CShow& show() { return kit.show(); }
    CFixture* Rgb3()
    {
        // Nine channels, red, green and blue for beams 0 to 2. The three reds lie apart in the
        // profile but make one group in the table.
        return kit.Add("rgb3", 3, [](COBMode* m) {
            for (int b = 0; b < 3; b++)
                for (obChannelType t : {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE})
                    AddTestChannel(m, t, {b});
        });
    }
    // A dimmer with its fine byte, then a plain focus channel.
    CFixture* Fine16()
    {
        // The dimmer takes two addresses, so from the fixture's address the coarse byte is at 0,
        // the fine byte at 1 and the focus at 2. The effect has one entry for the dimmer, 0, and
        // one for the focus, 1.
        return kit.Add("fine16", 1, [](COBMode* m) {
            AddTestChannel(m, CHANNEL_DIMMER, {}, true);
            AddTestChannel(m, CHANNEL_FOCUS);
        });
    }
    void Select(std::initializer_list<CFixture*> fixtures)
    {
        // Playback writes only to fixtures with a selected beam, so selecting the fixture alone
        // would leave its levels untouched.
        for (CFixture* f : fixtures)
            f->selectedBeam.SelectAll();
        kit.Select(fixtures);
        show().UpdateSelection();
    }
    CCurveEffectWnd* Open(CCurveEffect* effect = nullptr, CMatrix* matrix = nullptr)
    {
        // Without a stored effect the window still has one to edit, reached as wnd->effect. On a
        // second call the new window is built before reset destroys the old one.
        wnd.reset(new CCurveEffectWnd(effect, &show().effectGenerator, nullptr));
        wnd->UpdateSelection(matrix);
        return wnd.get();
    }
    QString Name(int row) const { return wnd->table->item(row, 2)->text(); }
    // The row's kind, group or channel, is kept as user data on the item of column 0; column 1
    // holds the tick box and column 2 the name.
    int Kind(int row) const { return wnd->table->item(row, 0)->data(Qt::UserRole).toInt(); }
    QCheckBox* Box(int row) const
    {
        // The cast and the cell widget are not checked, so the row must exist and carry a tick
        // box.
        return static_cast<CTableCheckBox*>(wnd->table->cellWidget(row, 1))->m_pCheckBox;
    }
    void ClickCell(int row, int column)
    {
        QTableWidget* t = wnd->table;
        // visualRect answers in viewport coordinates, so the click goes to the viewport and not to
        // the table. The cell must be laid out: column 0 has no width when the table has no
        // groups.
        const QRect r = t->visualRect(t->model()->index(row, column));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }

    CScopedDravikIni settings;
    CPanTiltKit kit;
    std::unique_ptr<CCurveEffectWnd> wnd;
};

} // namespace

TEST_F(CurveEffectWndTest, WithoutFixturesTheTableIsEmptyAndSlidersDoNothing)
{
    Open();
    EXPECT_EQ(wnd->table->rowCount(), 0);
    EXPECT_EQ(wnd->table->columnWidth(0), 0);
    EXPECT_EQ(wnd->curveCombo->currentText(), QString("Sine Wave"));
    EXPECT_EQ(wnd->curveCombo->count(), 7);
    EXPECT_EQ(wnd->curveCombo->itemText(4), QString("Double Square"));
    EXPECT_EQ(wnd->curveCombo->itemText(6), QString("Saw -"));
    // With no curve to show, the sliders rest at 0, except the ratio, whose resting value is 1.
    for (CEffectSlider* s : {wnd->phiSlider, wnd->lagSlider, wnd->ampliSlider, wnd->phaseSlider, wnd->offsetSlider})
        EXPECT_EQ(s->GetValue(), 0);
    EXPECT_EQ(wnd->ratioSlider->GetValue(), 1);
    const QImage drawing = Grabbed(wnd->drawCurve);
    for (int x = 0; x < 200; x++)
        for (int y = 0; y < 82; y++)
            ASSERT_NE(drawing.pixel(x, y), green) << x << "," << y;
    EXPECT_FALSE(wnd->busy);
    // The second argument makes the slider report the change as a user's move would, yet with no
    // curve to receive it the effect stays unmodified.
    wnd->ampliSlider->SetValue(300, true);
    EXPECT_FALSE(wnd->effect->modified);
}

TEST_F(CurveEffectWndTest, TheTableListsTheProfileByCategoryWithFoldingGroups)
{
    Select({Rgb3()});
    Open();
    ASSERT_EQ(wnd->table->rowCount() >= 3, true);
    for (int row = 0; row < 3; row++)
        EXPECT_EQ(Kind(row), CCurveEffectWnd::ROW_GROUP) << row;
    EXPECT_EQ(Name(0), QString("Red"));
    EXPECT_EQ(Name(1), QString("Green"));
    EXPECT_EQ(Name(2), QString("Blue"));
    EXPECT_EQ(wnd->table->columnWidth(0), 22);
    // The count with all groups folded; unfolding Red must add its three members and a second
    // click must remove them again.
    const int rows = wnd->table->rowCount();
    ClickCell(0, 0);
    ASSERT_EQ(wnd->table->rowCount(), rows + 3);
    for (int row = 1; row <= 3; row++) {
        EXPECT_EQ(Kind(row), CCurveEffectWnd::ROW_CHANNEL);
        EXPECT_EQ(Name(row), QString("Red"));
    }
    EXPECT_EQ(Name(4), QString("Green"));
    ClickCell(0, 0);
    EXPECT_EQ(wnd->table->rowCount(), rows);

    // Master colour sets: component by component; 16-bit fine bytes never listed.
    CFixture* master = kit.Add("master", 2, [](COBMode* m) {
        for (obChannelType t : {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE, CHANNEL_WHITE})
            AddTestChannel(m, t, {0});
        // Two more colour sets without a beam become the profile's master colours.
        for (int set = 0; set < 2; set++)
            for (obChannelType t : {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE, CHANNEL_WHITE})
                AddTestChannel(m, t);
        AddTestChannel(m, CHANNEL_DIMMER, {}, true);
    });
    Select({master});
    wnd->UpdateSelection(nullptr);
    ASSERT_EQ(master->profile->masterColors.size(), 2);
    const QString w = "White / Amber";
    // The two master sets come first, paired by component, then the four colours of beam 0,
    // although the profile declares the beam's channels first.
    const QStringList expected = {"Red", "Red", "Green", "Green", "Blue", "Blue", w, w, "Red", "Green", "Blue", w};
    ASSERT_GE(wnd->table->rowCount(), expected.size());
    for (int row = 0; row < expected.size(); row++)
        EXPECT_EQ(Name(row), expected.at(row)) << row;
    QStringList all;
    for (int row = 0; row < wnd->table->rowCount(); row++)
        all << Name(row);
    EXPECT_EQ(all.count("Dimmer"), 1);
    EXPECT_FALSE(all.join(",").contains("u ")) << all.join(",").toStdString();
    // No category forms a group here, so the fold column closes to width 0; with groups it was 22.
    EXPECT_EQ(wnd->table->columnWidth(0), 0);
}

TEST_F(CurveEffectWndTest, AGroupCopiesItsFirstCurveAndMovesAsOne)
{
    Select({Rgb3()});
    Open();
    // Only the first red gets values of its own, so finding 77 and 2 in the other two shows that
    // ticking the group copied them.
    wnd->effect->params[0].amplitude = 77;
    wnd->effect->params[0].curveType = 2;
    Box(0)->setChecked(true);
    // The effect's entries follow the table's order by category, not the profile's channel order,
    // so 0 to 2 are the three reds.
    for (int c = 0; c < 3; c++) {
        EXPECT_TRUE(wnd->effect->activeChannels.at(c)) << c;
        EXPECT_EQ(wnd->effect->params.at(c).amplitude, 77) << c;
        EXPECT_EQ(wnd->effect->params.at(c).curveType, 2) << c;
    }
    EXPECT_TRUE(wnd->effect->groupChecked[0]);
    EXPECT_EQ(wnd->effect->selectedEntries, (QList<int>{0, 1, 2}));

    // Ampli on the group row: all three, the play position kept.
    wnd->playPos = 50.0f;
    wnd->timeInStep = 10.0f;
    wnd->nextFrame = 51;
    wnd->ampliSlider->SetValue(120, true);
    for (int c = 0; c < 3; c++)
        EXPECT_EQ(wnd->effect->params.at(c).amplitude, 120) << c;
    EXPECT_EQ(wnd->playPos, 50.0f);
    EXPECT_EQ(wnd->timeInStep, 10.0f);

    // Unchecking one member clears the group's box.
    ClickCell(0, 0);
    // Unfolded, row 0 is the group and rows 1 to 3 are entries 0 to 2, so the box of row 2 belongs
    // to entry 1.
    ASSERT_EQ(Kind(1), CCurveEffectWnd::ROW_CHANNEL);
    Box(2)->setChecked(false);
    EXPECT_FALSE(wnd->effect->activeChannels.at(1));
    EXPECT_TRUE(wnd->effect->activeChannels.at(0));
    EXPECT_FALSE(wnd->effect->groupChecked[0]);
    EXPECT_FALSE(Box(0)->isChecked());
}

TEST_F(CurveEffectWndTest, PrecisionOneDrawsTwentyFiveSegmentsAndRestarts)
{
    Select({Fine16()});
    Open();
    // A position away from the start, so that the zeros below can only come from the restart.
    // Unlike an amplitude change, a new step count does not keep the play position.
    wnd->playPos = 30.0f;
    wnd->timeInStep = 5.0f;
    wnd->precSlider->SetValue(1, true);
    EXPECT_EQ(wnd->effect->nbSteps, 25);
    EXPECT_FLOAT_EQ(wnd->effect->stepTime, wnd->effect->length / 25.0f);
    EXPECT_EQ(wnd->drawCurve->nbSteps, 25);
    EXPECT_EQ(wnd->playPos, 0.0f);
    EXPECT_EQ(wnd->timeInStep, 0.0f);
    const QImage drawing = Grabbed(wnd->drawCurve);
    const QVector<unsigned int>& samples = wnd->effect->samples.at(0);
    // The 200 samples are drawn one per pixel column and 25 steps leave a corner every 8 columns.
    // Only the corners are compared, since the straight lines between them need not meet the
    // samples there.
    for (int i = 1; i < 25; i++)  // column 0 holds the frame
        EXPECT_EQ(drawing.pixel(i * 8, wnd->drawCurve->LevelY(samples.at(i * 8))), green) << i;
}

TEST_F(CurveEffectWndTest, ADirectionOnAMatrixRaisesPhasingAndDisablesLag)
{
    CFixture* f = Fine16();
    Select({f});
    CMatrix matrix(f->profile, 1, 2, 2);
    Open(nullptr, &matrix);
    EXPECT_FALSE(wnd->directionCtrl->isHidden());
    EXPECT_FALSE(wnd->lagSlider->isEnabled());
    wnd->phiSlider->SetValue(10, true);
    ASSERT_EQ(wnd->effect->params.at(0).phi, 10);
    // The spy starts after the phasing was set to 10, so it counts only what the direction causes.
    // The slider must follow the effect to 20 without reporting a change of its own.
    QSignalSpy phasing(wnd->phiSlider, &CEffectSlider::valueChanged);
    emit wnd->directionCtrl->dirChanged(FDIR_RIGHT);
    EXPECT_EQ(wnd->effect->params.at(0).direction, FDIR_RIGHT);
    EXPECT_EQ(wnd->effect->params.at(0).phi, 20);
    EXPECT_EQ(wnd->phiSlider->GetValue(), 20);
    EXPECT_EQ(phasing.count(), 0);
    // Going back to the centre leaves a phasing set by hand, here 5, as it is.
    wnd->phiSlider->SetValue(5, true);
    emit wnd->directionCtrl->dirChanged(FDIR_CENTER);
    EXPECT_EQ(wnd->effect->params.at(0).phi, 5);

    wnd->UpdateSelection(nullptr);
    EXPECT_TRUE(wnd->directionCtrl->isHidden());
    EXPECT_TRUE(wnd->lagSlider->isEnabled());
}

TEST_F(CurveEffectWndTest, TheTickInterpolatesIntoTheEditLayer)
{
    CFixture* f = Fine16();
    CFixture* unselected = Fine16();
    Select({f, unselected});
    // Cleared after Select, so the fixture remains in the effect, which lists two fixtures per
    // curve below, and only its missing beam selection keeps the levels away.
    unselected->selectedBeam.ResetSelection();
    auto* stored = new CCurveEffect(8000);  // 40 ms a step
    std::unique_ptr<CCurveEffect> own(stored);
    Open(stored);
    ASSERT_GE(wnd->effect->params.size(), 2);
    ASSERT_EQ(wnd->effect->channelTypes.at(0), CHANNEL_DIMMER);
    Box(0)->setChecked(true);
    Box(1)->setChecked(true);
    ASSERT_EQ(wnd->effect->effectFixtures.at(0).size(), 2);
    for (int c : {0, 1})
        for (CEffectFixture* r : wnd->effect->effectFixtures.at(c)) {
            // Frames written by hand replace the computed ones. The dimmer goes from 0x1000 at
            // frame 1 to 0x1100 at frame 2, and the focus uses only the coarse bytes, 0x10 and
            // 0x11.
            r->coarse = QByteArray(200, 0);
            r->fine = QByteArray(200, 0);
            r->coarse[1] = 0x10;
            r->coarse[2] = 0x11;
            r->fine[1] = char(0x00);
        }
    show().editLevels.Fill(0);
    show().editFlags.Fill(0);
    // One full step of 40 ms lands exactly on frame 1; the next 10 ms are then a quarter of the
    // way to frame 2.
    EXPECT_EQ(wnd->OnTimer(40), -1);
    ASSERT_EQ(wnd->curFrame, 1);
    ASSERT_EQ(wnd->nextFrame, 2);
    wnd->OnTimer(10);
    const int a = f->address;
    EXPECT_EQ(show().editLevels[0][a], 0x10);
    // Coarse and fine are interpolated as one 16-bit value: 0x1000 plus a quarter of 0x100 is
    // 0x1040, so the fine byte reads 0x40 while the coarse one stays 0x10.
    EXPECT_EQ(show().editLevels[0][a + 1], 0x40);
    EXPECT_EQ(show().editLevels[0][a + 2], int(0x11 * 0.25f + 0.75f * 0x10)) << "8-bit, truncated";
    EXPECT_EQ(show().editFlags[0][a], 0);
    for (int k = 0; k < 3; k++)
        EXPECT_EQ(show().editLevels[0][unselected->address + k], 0) << "no selected beam";
    // The drawing's cursor takes whole frames: 1.25 is cut to 1.
    EXPECT_EQ(wnd->drawCurve->curPos, int(1 + (2 - 1) * 0.25f));

    // Edit output off: nothing moves.
    settings.ini.m_bEnableDmx = false;
    const float pos = wnd->playPos;
    show().editLevels.Fill(0);
    wnd->OnTimer(40);
    EXPECT_EQ(wnd->playPos, pos);
    EXPECT_EQ(show().editLevels[0][a], 0);
    settings.ini.m_bEnableDmx = true;
}

TEST_F(CurveEffectWndTest, SwitchingACurveOffPutsBackTheLevelFoundAtOpening)
{
    CFixture* f = Fine16();
    Select({f});
    // The level is set before the window opens, because that is when the one to be put back is
    // remembered. The 200 written afterwards stands for a level changed while the editor is open.
    show().editLevels[0][f->address + 2] = 33;
    show().editFlags[0][f->address + 2] = 0;
    Open();
    show().editLevels[0][f->address + 2] = 200;
    ASSERT_EQ(wnd->effect->channelTypes.at(1), CHANNEL_FOCUS);
    Box(1)->setChecked(true);
    EXPECT_EQ(show().editLevels[0][f->address + 2], 200) << "switching on writes nothing";
    Box(1)->setChecked(false);
    EXPECT_EQ(show().editLevels[0][f->address + 2], 33);
    // Putting the level back also sets the channel's edit flag, which was 0 at opening.
    EXPECT_EQ(show().editFlags[0][f->address + 2], 1);
}

TEST_F(CurveEffectWndTest, TheLengthHasAFloorOf40Ms)
{
    Select({Fine16()});
    Open();
    QSignalSpy lengths(wnd.get(), &CEffectWnd::effectLenChanged);
    // The signal carries the length after the floor was applied, 40 and not the 25 typed.
    emit wnd->timeEdit->timeChanged(25);
    EXPECT_EQ(wnd->effect->length, 40);
    ASSERT_EQ(lengths.count(), 1);
    EXPECT_EQ(lengths[0].at(0).toInt(), 40);
    // A length set from outside updates the field and the effect but is not announced again, so
    // the count stays at 1.
    wnd->SetEffectLen(5000);
    EXPECT_EQ(wnd->timeEdit->time(), 5000);
    EXPECT_EQ(wnd->effect->length, 5000);
    EXPECT_EQ(lengths.count(), 1);

    // A damaged file's length of 0 opens at 40 ms and ticks.
    auto* damaged = new CCurveEffect(0);
    std::unique_ptr<CCurveEffect> own(damaged);
    Open(damaged);
    EXPECT_EQ(wnd->effect->length, 40);
    EXPECT_GT(wnd->effect->stepTime, 0.0f);
    Box(0)->setChecked(true);
    // Twenty ticks of 25 ms run for 500 ms, many times the 40 ms length, so the position has to
    // wrap and stay within the 200 frames.
    for (int t = 0; t < 20; t++)
        wnd->OnTimer(25);
    EXPECT_GE(wnd->curFrame, 0);
    EXPECT_LT(wnd->curFrame, 200);
}

TEST_F(CurveEffectWndTest, TheDrawingSpansTheLinesAndClosesOnSampleZero)
{
    CDrawCurveCtrl ctrl;
    QVector<unsigned int> samples(200, 0);
    // One full sample among zeros gives a steep fall in the first step, a flat line at the bottom
    // and a steep rise in the last step, which has to close on sample 0.
    samples[0] = 65535;
    ctrl.samples = &samples;
    ctrl.nbSteps = 25;  // 8 pixels a step
    EXPECT_EQ(ctrl.LevelY(65535), 4);
    EXPECT_EQ(ctrl.LevelY(0), 78);
    ctrl.UpdateBackground();
    const QImage image = Grabbed(&ctrl);
    // Columns 0 and 199 hold the frame: the steep steps show beside them.
    const auto greenIn = [&](const QRect& r) {
        for (int x = r.left(); x <= r.right(); x++)
            for (int y = r.top(); y <= r.bottom(); y++)
                if (image.pixel(x, y) == green)
                    return true;
        return false;
    };
    EXPECT_TRUE(greenIn(QRect(1, 4, 1, 10))) << "from 65535 at the top line";
    EXPECT_EQ(image.pixel(100, 78), green);
    EXPECT_TRUE(greenIn(QRect(198, 4, 1, 10))) << "the last step rises back to sample 0";
    // Columns 8 to 191 between the two steep steps, down to row 73: the flat curve lies at 78,
    // below this area.
    EXPECT_FALSE(greenIn(QRect(8, 4, 184, 70)));
    ctrl.StartPlaying();
    ctrl.SetCurPos(50);
    // While playing, the position shows as a grey line in the column of its sample.
    EXPECT_EQ(Grabbed(&ctrl).pixel(50, 40), qRgb(160, 160, 160));
}

TEST_F(CurveEffectWndTest, TheFactoryMakesThePane)
{
    std::unique_ptr<CEffectWnd> made(CreateEffectWnd(EFFECT_CURVE, nullptr, &show().effectGenerator, nullptr));
    EXPECT_NE(dynamic_cast<CCurveEffectWnd*>(made.get()), nullptr);
    // The pane must also offer these two interfaces, since code holding only a CEffectWnd can
    // reach them by such a cast.
    EXPECT_NE(dynamic_cast<IEffectLenWnd*>(made.get()), nullptr);
    EXPECT_NE(dynamic_cast<IPresetsChanModeWnd*>(made.get()), nullptr);
}

// Every skin draws every picture the pane shows; OB_PICTURES_DIR keeps the grabs.
TEST_F(CurveEffectWndTest, Look)
{
    Select({Rgb3()});
    for (int skin = 1; skin <= 4; skin++) {
        UseTestSkin(skin);
        Open();
        // The first skin is shown with the Red group unfolded and two of its members ticked, so
        // member rows and a running curve are drawn too; the others show the folded table.
        if (skin == 1) {
            ClickCell(0, 0);
            Box(1)->setChecked(true);
            Box(2)->setChecked(true);
        }
        // The name cell of row 1 is a member of Red in the first skin and the Green group in the
        // others.
        ClickCell(1, 2);
        wnd->resize(900, 460);
        wnd->show();
        for (int t = 0; t < 30; t++)
            wnd->OnTimer(25);
        CPlaceholderScan scan;
        scan.Widget(wnd.get(), QStringLiteral("curve editor"));
        EXPECT_TRUE(scan.found.isEmpty()) << skin << scan.found.join('\n').toStdString();
    }
    UseTestSkin(1);
}
