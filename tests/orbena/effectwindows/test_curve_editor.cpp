// Orbena's curve editor on a real generator over a real Orbena show, driven as a user
// drives it: the channel table by selection, folding, switching curves on and off with the
// levels restored, the preview's blend into the scene layer, the parameters, the drawing,
// and the words and pictures.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

#include "effects/CurveEffect.h"
#include "effects/EffectFixture.h"
#include "effectwindows/EffectEditorArgs.h"
#include "fixtures/OBChannel.h"
#include "frame/OBTranslate.h"
#include "support/windows/CurveEditorKit.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/GlyphKit.h"
#include "support/windows/LookKit.h"
#include "support/windows/MarkedLanguageKit.h"
#include "support/windows/OrbenaLanguages.h"
#include "support/windows/PlaceholderScan.h"
#include "widgets/CompactTimeEdit.h"
#include "widgets/CustomGroupBox.h"
#include "widgets/DrawCurveCtrl.h"
#include "widgets/FocusSpinBox.h"
#include "widgets/FullDirectionCtrl.h"
#include "widgets/MSMsTimeEdit.h"
#include "widgets/SliderCtrl.h"
#include "widgets/TableCheckBox.h"

namespace orbena {

namespace {

class OrbenaCurveEditorTest : public ::testing::Test
{
protected:
    // The editor as the effects window opens it, shown so that clicks land.
    CCurveEffectWnd& Open(CMatrix* matrix = nullptr)
    {
        CEffectEditorArgs args;
        args.generator = &kit.generator;
        args.matrix = matrix;
        args.kind = EFFECT_CURVE;
        editor.reset();   // the generator deletes the record of an editor before
        editor.reset(static_cast<CCurveEffectWnd*>(CCurveEffectWnd::Create(args)));
        editor->show();
        return *editor;
    }
    CCurveEffect& Effect() { return *editor->effect; }
    QTableWidget& Table() { return *editor->table; }

    // The rows as "G<id>:<channel> name" for a group, "C<channel> name" for a channel; a tick
    // follows a checked box; the first `count` rows, or all.
    std::string Rows(int count = -1)
    {
        QStringList rows;
        for (int r = 0; r < Table().rowCount(); ++r) {
            const QTableWidgetItem* item = Table().item(r, 0);
            const int kind = item->data(Qt::UserRole).toInt();
            const int channel = item->data(Qt::UserRole + 1).toInt();
            QString row = kind == 1 ? QStringLiteral("G%1:%2").arg(item->data(Qt::UserRole + 2).toInt()).arg(channel)
                                    : QStringLiteral("C%1").arg(channel);
            row += " " + Table().item(r, 2)->text();
            if (Box(r)->isChecked())
                row += " +";
            if (count < 0 || r < count)
                rows << row;
            EXPECT_EQ(item->data(Qt::UserRole + 3).toInt(), r);
            EXPECT_EQ(Box(r)->property("curvetype").toInt(), kind);
            EXPECT_EQ(Box(r)->property("curvechan").toInt(), channel);
            EXPECT_EQ(Box(r)->property("curverow").toInt(), r);
        }
        return rows.join(" | ").toStdString();
    }
    QCheckBox* Box(int row)
    {
        auto* cell = qobject_cast<CTableCheckBox*>(Table().cellWidget(row, 1));
        return cell ? cell->m_pCheckBox : nullptr;
    }
    void ClickCell(int row, int column)
    {
        QTest::mouseClick(Table().viewport(), Qt::LeftButton, {},
                          Table().visualRect(Table().model()->index(row, column)).center());
    }
    // A click on the box's indicator; the boxes the table released go.
    void ClickBox(int row)
    {
        QCheckBox* box = Box(row);
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A spin box or a fader's value box, as the operator types into it.
    template <class Box>
    static void Type(Box* spin, int value)
    {
        spin->selectAll();
        QTest::keyClicks(spin, QString::number(value));
        QTest::keyClick(spin, Qt::Key_Enter);
    }
    // The first fixture's frames of curve channel c.
    const CEffectFixture& Record(int c, int fixture = 0) { return *Effect().effectFixtures.at(c).at(fixture); }

    CCurveEditorKit kit;
    std::unique_ptr<CCurveEffectWnd> editor;
};

} // namespace

// The table by selection: beam colour groups folded, one beam as plain rows, pan and tilt
// groups for two beams, free channels without their fine halves.
TEST_F(OrbenaCurveEditorTest, TableFollowsTheSelection)
{
    const struct {
        const char* name;
        std::function<CFixtureProfile*(CCurveEditorKit&)> profile;
        const char* rows;
        int column0;
    } cases[] = {
        {"rgbw4", [](CCurveEditorKit& k) { return k.Rgbw4(); },
         "G0:0 Red | G1:4 Green | G2:8 Blue | G3:12 White / Amber", 22},
        {"rgb", [](CCurveEditorKit& k) { return k.Rgb(); }, "C0 Red | C1 Green | C2 Blue", 0},
        {"heads", [](CCurveEditorKit& k) { return k.MovingHead2(); }, "G4:0 Pan | G5:2 Tilt", 22},
        {"free", [](CCurveEditorKit& k) { return k.FreeChannels(); }, "C0 Dimmer | C1 Zoom | C2 Gobo wheel", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kit.Select(kit.Patch(c.profile(kit), 2, 0));
        Open();
        EXPECT_EQ(Rows(), std::string(c.rows));
        EXPECT_EQ(Table().columnWidth(0), c.column0);
        EXPECT_EQ(Table().columnWidth(1), 21);
        EXPECT_EQ(Table().currentRow(), 0);
        EXPECT_FALSE(editor->updating) << "the first row clears the guard";
        EXPECT_TRUE(kit.t.show.effectPlaying);
        EXPECT_EQ(Effect().precision, 4);
        EXPECT_EQ(Effect().intensity, 100);
        EXPECT_EQ(Effect().length, 10000);
        editor.reset();
        kit.generator.Release();
        kit.t.show.effectPlaying = false;
    }
    // The group rows: the folded icon, the name on skin colour 9; the numbers per type.
    kit.Select(kit.Patch(kit.Rgbw4(), 2, 100));
    Open();
    EXPECT_EQ(Table().item(0, 0)->icon().pixmap(16).toImage(), pSkinManager->m_listIcons16.at(22).toImage());
    EXPECT_EQ(Table().item(0, 2)->background().color(), pSkinManager->m_listColors.at(9));
    EXPECT_EQ(Effect().channelTypes.mid(0, 5), QList<int>({CHANNEL_RED, CHANNEL_RED, CHANNEL_RED, CHANNEL_RED,
                                                          CHANNEL_GREEN}));
    EXPECT_EQ(Effect().channelNumbers.mid(0, 5), QList<unsigned char>({0, 1, 2, 3, 0}));
    EXPECT_EQ(Effect().selectedEntries, QList<int>({0, 1, 2, 3})) << "the group row selects its members";
}

// A click in column 0 of a group unfolds it (icon 23) and folds it again; the group row
// stays selected.
TEST_F(OrbenaCurveEditorTest, ClickingColumnZeroFoldsAGroup)
{
    kit.Select(kit.Patch(kit.Rgbw4(), 2));
    Open();
    ClickCell(1, 0);
    EXPECT_EQ(Rows(), "G0:0 Red | G1:4 Green | C4 Green | C5 Green | C6 Green | C7 Green | G2:8 Blue | "
                      "G3:12 White / Amber");
    EXPECT_EQ(Table().item(1, 0)->icon().pixmap(16).toImage(), pSkinManager->m_listIcons16.at(23).toImage());
    EXPECT_EQ(Table().currentRow(), 1);
    EXPECT_EQ(Effect().selectedEntries, QList<int>({4, 5, 6, 7}));
    ClickCell(3, 2);   // a member alone
    EXPECT_EQ(Effect().selectedEntries, QList<int>({5}));
    ClickCell(1, 0);
    EXPECT_EQ(Table().rowCount(), 4);
    ClickCell(1, 2);   // the name column only selects
    EXPECT_EQ(Table().rowCount(), 4);
}

// A group switched on gives its first member's curve to all; one member off clears the
// group's box; the others play on.
TEST_F(OrbenaCurveEditorTest, GroupsSwitchTheirMembers)
{
    const QList<CFixture*> fixtures = kit.Patch(kit.Rgbw4(), 2);
    kit.Select(fixtures);
    Open();
    ClickCell(0, 0);   // red unfolded: G0, C0..C3, G1..G3
    ClickCell(3, 2);
    Type(editor->ampliSlider->m_pSpin, 100);
    ClickCell(1, 2);
    Type(editor->phaseSlider->m_pSpin, 30);
    ASSERT_EQ(Effect().params.at(2).amplitude, 100);
    ClickBox(0);
    EXPECT_TRUE(Effect().groupChecked[0]);
    EXPECT_EQ(Effect().selectedEntries, QList<int>({0, 1, 2, 3}));
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(Effect().params.at(c).amplitude, 255) << c;
        EXPECT_EQ(Effect().params.at(c).phase, 30) << c;
        EXPECT_TRUE(Effect().activeChannels.at(c)) << c;
        EXPECT_FALSE(Record(c).coarse.isEmpty()) << "every member computed " << c;
    }
    EXPECT_EQ(Rows(5), "G0:0 Red + | C0 Red + | C1 Red + | C2 Red + | C3 Red +");
    EXPECT_TRUE(editor->drawCurve->playing);

    ClickBox(3);
    EXPECT_FALSE(Effect().groupChecked[0]);
    EXPECT_EQ(Rows(5), "G0:0 Red | C0 Red + | C1 Red + | C2 Red | C3 Red +");
    editor->OnTimer(400);
    const int beam3Red = fixtures.at(1)->profile->HasChannel(CHANNEL_RED, 3)->index;
    EXPECT_EQ(kit.Level(fixtures.at(1), beam3Red), (unsigned char)Record(3, 1).coarse.at(editor->preview.curFrame));
    const int beam2Red = fixtures.at(1)->profile->HasChannel(CHANNEL_RED, 2)->index;
    EXPECT_EQ(kit.Level(fixtures.at(1), beam2Red), 0);
}

// Off gives back the level the editor found, of the coarse and of the fine channel; a
// box naming a channel outside the list changes nothing.
TEST_F(OrbenaCurveEditorTest, SwitchingOffRestoresTheOpeningLevels)
{
    const QList<CFixture*> heads = kit.Patch(kit.MovingHead2(), 2);
    kit.Select(heads);
    for (int offset = 0; offset < 8; ++offset)
        kit.Level(heads.at(1), offset) = static_cast<unsigned char>(10 + offset);
    Open();
    ClickBox(0);   // pan of both beams
    for (int i = 0; i < 5; ++i)
        editor->OnTimer(130);
    const COBChannel* pan1 = heads.at(1)->profile->HasChannel(CHANNEL_PAN, 1);
    ASSERT_TRUE(pan1->GetFineChannel());
    ASSERT_NE(kit.Level(heads.at(1), pan1->index), 10 + pan1->index) << "the preview wrote the pan";
    ClickBox(0);
    for (int offset = 0; offset < 8; ++offset)
        EXPECT_EQ(kit.Level(heads.at(1), offset), 10 + offset) << offset;

    for (int channel : {-1, Effect().params.size()}) {
        QCheckBox stray;
        stray.setProperty("curvetype", 0);
        stray.setProperty("curvechan", channel);
        stray.setProperty("curveid", -1);
        stray.setProperty("curverow", 0);
        QObject::connect(&stray, &QCheckBox::stateChanged, editor.get(), &CCurveEffectWnd::OnCheckCurve);
        stray.setChecked(true);
        EXPECT_FALSE(Effect().activeChannels.contains(true)) << channel;
        EXPECT_EQ(Effect().selectedEntries, QList<int>({0, 1})) << channel;
    }
}

// Precision 1 on 10 s: 25 points of 400 ms, eight frames a point, the levels and the
// cursor blended inside a point.
TEST_F(OrbenaCurveEditorTest, PreviewBlendsInsideAPoint)
{
    const QList<CFixture*> fixtures = kit.Patch(kit.Rgb(), 2);
    kit.Select(fixtures);
    Open();
    Type(editor->precSlider->m_pSpin, 1);
    EXPECT_EQ(Effect().nbSteps, 25);
    EXPECT_FLOAT_EQ(Effect().stepTime, 400.0f);
    EXPECT_EQ(editor->drawCurve->nbSteps, 25);
    ClickBox(0);
    editor->OnTimer(400);
    EXPECT_EQ(editor->preview.curFrame, 8);
    EXPECT_EQ(editor->preview.nextFrame, 16);
    editor->OnTimer(100);
    const QByteArray& red = Record(0, 1).coarse;
    const int a = (unsigned char)red.at(8), b = (unsigned char)red.at(16);
    ASSERT_NE(a, b);
    EXPECT_EQ(kit.Level(fixtures.at(1), 0), int(b * 0.25f + 0.75f * a));
    EXPECT_EQ(editor->drawCurve->curPos, 10);
    EXPECT_EQ(kit.Level(fixtures.at(1), 1), 0) << "green is off";
    for (int i = 0; i < 24 * 4 + 1; ++i)
        editor->OnTimer(100);
    EXPECT_EQ(editor->preview.curFrame, 0) << "after 25 points from the start";
}

// A new duration while playing changes the pace only; below 40 ms it is 40.
TEST_F(OrbenaCurveEditorTest, DurationChangesThePaceOnly)
{
    kit.Select(kit.Patch(kit.Rgb(), 2));
    Open();
    ClickBox(0);
    editor->OnTimer(130);
    const CCurvePreview before = editor->preview;
    Effect().effectFixtures[0][0]->coarse[0] = 7;   // a recompute would overwrite it
    CCompactTimeEdit& edit = *editor->timeEdit;
    Type(edit.Box(1), 5);
    EXPECT_EQ(Effect().length, 5000);
    EXPECT_FLOAT_EQ(Effect().stepTime, 25.0f);
    EXPECT_EQ(Record(0).coarse.at(0), 7);
    EXPECT_EQ(editor->preview.curFrame, before.curFrame);
    EXPECT_FLOAT_EQ(editor->preview.playPos, before.playPos);
    Type(edit.Box(1), 0);
    EXPECT_EQ(Effect().length, 40);
    emit edit.timeChanged(10);
    EXPECT_EQ(Effect().length, 40);
    EXPECT_EQ(edit.time(), 40);
}

// A 16-bit pan plays on its combined value: the fine byte moves between frames; equal
// frames write the next bytes as they stand.
TEST_F(OrbenaCurveEditorTest, SixteenBitChannelsBlendCoarseAndFine)
{
    const QList<CFixture*> heads = kit.Patch(kit.MovingHead2(), 1);
    kit.Select(heads);
    Open();
    ClickBox(0);
    editor->OnTimer(50);   // frame 1 -> 2
    editor->OnTimer(20);
    const CEffectFixture& r = Record(0);
    ASSERT_EQ(r.fine.size(), 200);
    const int a = (unsigned char)r.coarse.at(1) * 256 + (unsigned char)r.fine.at(1);
    const int b = (unsigned char)r.coarse.at(2) * 256 + (unsigned char)r.fine.at(2);
    ASSERT_NE(a, b);
    const int v = int(b * 0.4f + 0.6f * a);
    const COBChannel* pan = heads.at(0)->profile->HasChannel(CHANNEL_PAN, 0);
    EXPECT_EQ(kit.Level(heads.at(0), pan->index), v >> 8);
    EXPECT_EQ(kit.Level(heads.at(0), pan->GetFineChannel()->index), v & 255);

    CEffectFixture& record = *Effect().effectFixtures[0][0];
    record.coarse[3] = record.coarse.at(2);
    record.fine[3] = record.fine.at(2);
    editor->OnTimer(30);   // frame 2 -> 3, equal
    editor->OnTimer(25);
    EXPECT_EQ(kit.Level(heads.at(0), pan->index), (unsigned char)record.coarse.at(3));
    EXPECT_EQ(kit.Level(heads.at(0), pan->GetFineChannel()->index), (unsigned char)record.fine.at(3));
}

// Intensity rescales the frames where the preview stands; it does not start again.
TEST_F(OrbenaCurveEditorTest, IntensityRescalesInPlace)
{
    kit.Select(kit.Patch(kit.Rgb(), 1));
    Open();
    ClickBox(0);
    for (int i = 0; i < 3; ++i)
        editor->OnTimer(130);
    const int frame = editor->preview.curFrame;
    const QByteArray full = Record(0).coarse;
    Type(editor->intensitySlider->m_pSpin, 50);
    EXPECT_EQ(Effect().intensity, 50);
    EXPECT_EQ(editor->preview.curFrame, frame);
    int highest = 0, fullHighest = 0;
    for (int s = 0; s < 200; ++s) {
        EXPECT_LE((unsigned char)Record(0).coarse.at(s), (unsigned char)full.at(s)) << s;
        highest = qMax(highest, int((unsigned char)Record(0).coarse.at(s)));
        fullHighest = qMax(fullHighest, int((unsigned char)full.at(s)));
    }
    ASSERT_GT(fullHighest, 200);
    EXPECT_NEAR(highest, fullHighest / 2, 1);
}

// On the matrix a direction raises a phasing below 20 to 20, shown on the slider; the
// generator takes the matrix's grid in fixtures.
TEST_F(OrbenaCurveEditorTest, DirectionOnTheMatrixRaisesPhasing)
{
    CMatrix* matrix = AddPlanMatrix(kit.t.show, kit.Rgb(), 2, 2, 0);
    kit.SelectMatrix(matrix);
    Open(matrix);
    EXPECT_TRUE(Effect().matrixMode);
    EXPECT_EQ(kit.generator.rows, 2);
    EXPECT_EQ(kit.generator.cols, 2);
    ASSERT_TRUE(editor->directionCtrl);
    QPoint left;
    for (int y = 0; y < editor->directionCtrl->height() && left.isNull(); ++y)
        for (int x = 0; x < editor->directionCtrl->width() && left.isNull(); ++x)
            if (CFullDirectionCtrl::HitDirection(QPoint(x, y)) == FDIR_LEFT)
                left = QPoint(x, y);
    ASSERT_FALSE(left.isNull());
    Type(editor->phiSlider->m_pSpin, 5);
    QTest::mouseClick(editor->directionCtrl, Qt::LeftButton, {}, left);
    EXPECT_EQ(Effect().params.at(0).direction, FDIR_LEFT);
    EXPECT_EQ(Effect().params.at(0).phi, 20);
    EXPECT_EQ(editor->phiSlider->m_pSpin->value(), 20);
    Type(editor->phiSlider->m_pSpin, 60);
    QTest::mouseClick(editor->directionCtrl, Qt::LeftButton, {}, left);
    EXPECT_EQ(Effect().params.at(0).phi, 60);
}

// Without a first profile: no channel, no row, the guard kept, nothing played.
TEST_F(OrbenaCurveEditorTest, NoProfileNoCurve)
{
    const QList<CFixture*> fixtures = kit.Patch(kit.Rgb(), 1);
    kit.Select({});
    Open();
    EXPECT_EQ(Table().rowCount(), 0);
    EXPECT_TRUE(Effect().params.isEmpty());
    EXPECT_TRUE(editor->updating);
    editor->OnTimer(500);
    Type(editor->ampliSlider->m_pSpin, 10);
    EXPECT_EQ(kit.Level(fixtures.at(0), 0), 0);
    EXPECT_FALSE(editor->drawCurve->playing);
}

// A damaged project's fixture whose channels run past 511, or that sits in a universe the
// show lacks, is never written: not by the preview, not by the restore.
TEST_F(OrbenaCurveEditorTest, SlotsOutsideTheShowAreNeverWritten)
{
    CFixtureProfile* rgb = kit.Rgb();
    CFixture* edge = kit.t.AddFixture(rgb, 0, 510);
    CFixture* away = kit.t.AddFixture(rgb, 9, 0);
    kit.Select({edge, away});
    kit.t.show.sceneDmxLevels[1][0] = 33;
    Open();
    for (int row = 0; row < 3; ++row)
        ClickBox(row);
    for (int i = 0; i < 4; ++i)
        editor->OnTimer(130);
    EXPECT_NE(kit.t.show.sceneDmxLevels[0][510], 0) << "red plays";
    EXPECT_EQ(kit.t.show.sceneDmxLevels[1][0], 33) << "blue lies past the universe";
    for (int row = 0; row < 3; ++row)
        ClickBox(row);
    EXPECT_EQ(kit.t.show.sceneDmxLevels[0][510], 0);
    EXPECT_EQ(kit.t.show.sceneDmxLevels[1][0], 33);
}

// The drawing: sample 0 at y 78, 65535 at y 4, n segments for n points, the cursor only
// while playing.
TEST(OrbenaCurveDrawing, SamplesSegmentsAndCursor)
{
    CCurveEditorKit kit;
    const QColor green(0, 255, 0), cursor(160, 160, 160);
    QVector<unsigned int> samples(200, 0);
    CDrawCurveCtrl draw;
    draw.samples = &samples;
    draw.UpdateBackground();
    QImage image = draw.grab().toImage();
    EXPECT_EQ(image.pixelColor(60, 78), green);
    samples.fill(65535);
    draw.UpdateBackground();
    image = draw.grab().toImage();
    EXPECT_EQ(image.pixelColor(60, 4), green);
    EXPECT_NE(image.pixelColor(60, 78), green);

    // Two points: up from sample 0 to sample 100, down again to x 199.
    samples.fill(32767);
    samples[0] = 0;
    samples[100] = 65535;
    draw.nbSteps = 2;
    draw.UpdateBackground();
    image = draw.grab().toImage();
    EXPECT_EQ(image.pixelColor(50, 41), green);
    EXPECT_EQ(image.pixelColor(150, 41), green);
    EXPECT_NE(image.pixelColor(25, draw.LevelY(32767)), green) << "samples between points are not drawn";
    draw.nbSteps = 200;
    draw.UpdateBackground();
    image = draw.grab().toImage();
    EXPECT_EQ(image.pixelColor(25, draw.LevelY(32767)), green);

    draw.SetCurPos(120);
    EXPECT_NE(draw.grab().toImage().pixelColor(120, 20), cursor) << "no cursor while stopped";
    draw.StartPlaying();
    draw.SetCurPos(120);
    EXPECT_EQ(draw.grab().toImage().pixelColor(120, 20), cursor);
    draw.StopPlaying();
    EXPECT_NE(draw.grab().toImage().pixelColor(120, 20), cursor);
}

// Every text whole and drawable in each language, the seven curve types included.
class OrbenaCurveEditorWordsTest : public OrbenaCurveEditorTest, public ::testing::WithParamInterface<SOrbenaLanguage>
{
};

TEST_P(OrbenaCurveEditorWordsTest, WholeAndDrawable)
{
    COBTranslate::SetLanguage(GetParam().index);
    kit.Select(kit.Patch(kit.Rgbw4(), 1));
    CMatrix* matrix = AddPlanMatrix(kit.t.show, kit.Rgb(), 2, 2, 100);
    for (CMatrix* m : {static_cast<CMatrix*>(nullptr), matrix}) {
        if (m)
            kit.SelectMatrix(m);
        Open(m);
        editor->UpdateLanguage();
        QComboBox* combo = editor->curveCombo;
        for (int i = 0; i < 7; ++i) {
            const QSignalBlocker blocker(combo);
            combo->setCurrentIndex(i);
            EXPECT_TRUE(CutTexts(editor.get()).isEmpty()) << CutTexts(editor.get()).join("\n").toStdString();
            EXPECT_TRUE(MissingGlyphs(editor.get()).isEmpty()) << MissingGlyphs(editor.get()).join("\n").toStdString();
        }
        for (const CCustomGroupBox* box : editor->findChildren<CCustomGroupBox*>())
            EXPECT_FALSE(box->m_pTitle->text().isEmpty());
        const QFontMetrics metrics(Table().font());
        for (int row = 0; row < Table().rowCount(); ++row) {
            const QString name = Table().item(row, 2)->text();
            EXPECT_LE(metrics.horizontalAdvance(name) + 6, Table().visualItemRect(Table().item(row, 2)).width())
                << name.toStdString();
        }
        editor.reset();
        kit.generator.Release();
    }
    COBTranslate::SetLanguage(0);
}

INSTANTIATE_TEST_SUITE_P(Languages, OrbenaCurveEditorWordsTest, OrbenaLanguages(), OrbenaLanguageName);

// The titles and curve types come from the word table in the current language.
TEST_F(OrbenaCurveEditorTest, WordsFollowTheLanguage)
{
    CMarkedLanguage marked;
    ASSERT_TRUE(marked.ok);
    kit.Select(kit.Patch(kit.Rgb(), 1));
    Open();
    COBTranslate::SetLanguage(1);
    editor->UpdateLanguage();
    for (const CCustomGroupBox* box : editor->findChildren<CCustomGroupBox*>())
        EXPECT_TRUE(box->m_pTitle->text().startsWith("fr ")) << box->m_pTitle->text().toStdString();
    EXPECT_EQ(editor->phasingBox->m_pTitle->text().count("fr "), 3);
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(editor->curveCombo->itemText(i).contains("fr ")) << i;
    EXPECT_EQ(editor->curveCombo->itemText(4), "Double fr Square");
    EXPECT_EQ(Effect().params.at(0).curveType, 0) << "renaming chose nothing";
}

// No placeholder picture in either Orbena skin; the four-beam editor with a group unfolded
// and the matrix editor are kept, playing, to be looked at.
TEST_F(OrbenaCurveEditorTest, Look)
{
    const QList<CFixture*> fixtures = kit.Patch(kit.Rgbw4(), 2);
    CMatrix* matrix = AddPlanMatrix(kit.t.show, kit.Rgb(), 2, 2, 200);
    for (int skin : {1, 2}) {
        UseTestSkin(skin);
        kit.Select(fixtures);
        Open();
        ClickCell(0, 0);
        ClickBox(0);
        ClickCell(2, 2);
        for (int i = 0; i < 20; ++i)
            editor->OnTimer(130);
        EXPECT_TRUE(editor->drawCurve->playing);
        CPlaceholderScan scan;
        scan.Widget(editor.get(), "orbena-curve-editor");
        EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join("\n").toStdString();
        const QTableWidgetItem* group = Table().item(5, 2);
        EXPECT_GT(qAbs(group->foreground().color().lightness() - group->background().color().lightness()), 100)
            << "the group names read on their colour";
        SaveLook(editor->grab().toImage(), QStringLiteral("orbena-curve-editor-skin%1").arg(skin));
        editor.reset();
        kit.generator.Release();

        kit.SelectMatrix(matrix);
        Open(matrix);
        ClickBox(0);
        for (int i = 0; i < 20; ++i)
            editor->OnTimer(130);
        CPlaceholderScan matrixScan;
        matrixScan.Widget(editor.get(), "orbena-curve-editor-matrix");
        EXPECT_TRUE(matrixScan.found.isEmpty()) << matrixScan.found.join("\n").toStdString();
        SaveLook(editor->grab().toImage(), QStringLiteral("orbena-curve-editor-matrix-skin%1").arg(skin));
        editor.reset();
        kit.generator.Release();
    }
    UseTestSkin(1);
}

} // namespace orbena
