// The text pane on a real show and generator with a matrix selected: offsets, direction,
// font dialog and colours.

#include <gtest/gtest.h>

#include <QFontDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "effecteditors/EffectWndFactory.h"
#include "widgets/MatrixPreviewWnd.h"
#include "effecteditors/TextEffectWnd.h"
#include "support/windows/EffectEditorKit.h"
#include "widgets/ColorChooser.h"
#include "widgets/DirectionCtrl.h"
#include "widgets/EffectSlider.h"
#include "widgets/OBBoxHook.h"

namespace {

class TextEffectWndTest : public ::testing::Test
{
protected:
    CTextEffectWnd& Open(CMatrix* matrix)
    {
        wnd.reset(dynamic_cast<CTextEffectWnd*>(CreateEffectWnd(EFFECT_MATRIX_TEXT, nullptr, k.generator(), nullptr)));
        wnd->UpdateSelection(matrix);
        wnd->resize(1000, 330);
        return *wnd;
    }
    ~TextEffectWndTest() override { SetOBBoxHook(nullptr); }

    CEffectEditorKit k;
    std::unique_ptr<CTextEffectWnd> wnd;
};

// A point on the direction picker's left arrow.
QPoint LeftArrow()
{
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 100; ++y)
            if (CDirectionCtrl::HitDirection(QPoint(x, y)) == DIR_LEFT)
                return QPoint(x, y);
    return QPoint();
}

} // namespace

// Before a matrix: the tiles' own offset range and no frames; the first matrix gives its
// ranges and computes.
TEST_F(TextEffectWndTest, OffsetsFollowTheMatrix)
{
    CTextEffectWnd& w = Open(nullptr);
    EXPECT_EQ(w.effect->text, "Enter your text here");
    EXPECT_FALSE(w.effect->modified);
    EXPECT_EQ(w.hOffsetSlider->GetMin(), 0);
    EXPECT_EQ(w.hOffsetSlider->GetMax(), 99);
    EXPECT_EQ(k.generator()->stepCount, 0);
    w.UpdateSelection(k.AddGrid(10, 6));
    EXPECT_EQ(w.hOffsetSlider->GetMin(), -10);
    EXPECT_EQ(w.hOffsetSlider->GetMax(), 10);
    EXPECT_EQ(w.vOffsetSlider->GetMin(), -6);
    EXPECT_EQ(w.vOffsetSlider->GetMax(), 6);
    EXPECT_GT(k.generator()->stepCount, 0);
    w.UpdateSelection(nullptr);
    EXPECT_GT(k.generator()->stepCount, 0) << "no matrix: the frames stay";

    // A test's maker stands in for the built-in editor while it lives.
    {
        CScopedEffectWndMaker none(EFFECT_MATRIX_TEXT, {});
        EXPECT_EQ(CreateEffectWnd(EFFECT_MATRIX_TEXT, nullptr, k.generator(), nullptr), nullptr);
    }
    std::unique_ptr<CEffectWnd> made(CreateEffectWnd(EFFECT_MATRIX_TEXT, nullptr, k.generator(), nullptr));
    EXPECT_TRUE(dynamic_cast<CTextEffectWnd*>(made.get()));
}

// Directions: a scroll zeroes and locks its offset, restarts the preview, and computes once.
TEST_F(TextEffectWndTest, DirectionLocksItsOffset)
{
    CTextEffectWnd& w = Open(k.AddGrid(10, 6));
    QTest::mouseClick(w.hOffsetSlider, Qt::LeftButton, Qt::NoModifier, QPoint(60, 50));
    QTest::mouseClick(w.vOffsetSlider, Qt::LeftButton, Qt::NoModifier, QPoint(60, 50));
    EXPECT_EQ(w.effect->hOffset, 1);
    EXPECT_EQ(w.effect->vOffset, 1);
    w.OnDirectionChanged(DIR_CENTER);
    w.OnTimer(500);
    ASSERT_GT(w.GetCurStep() + k.generator()->stepCount, 0);

    struct SCase {
        eDirection dir;
        int h, v;
        bool hEnabled, vEnabled;
    };
    for (const SCase& c : {SCase{DIR_LEFT, 0, 1, false, true}, SCase{DIR_UP, 0, 0, true, false},
                           SCase{DIR_CENTER, 0, 0, true, true}}) {
        SCOPED_TRACE(int(c.dir));
        w.OnTimer(300);
        QSignalSpy computed(&w, &CEffectWnd::effectLenChanged);
        w.OnDirectionChanged(c.dir);
        EXPECT_EQ(computed.size(), 1) << "one computation";
        EXPECT_EQ(w.effect->hOffset, c.h);
        EXPECT_EQ(w.effect->vOffset, c.v);
        EXPECT_EQ(w.hOffsetSlider->isEnabled(), c.hEnabled);
        EXPECT_EQ(w.vOffsetSlider->isEnabled(), c.vEnabled);
        EXPECT_EQ(w.GetCurStep(), 0);
    }
    // Still: both offsets stay as they are.
    QTest::mouseClick(w.hOffsetSlider, Qt::LeftButton, Qt::NoModifier, QPoint(60, 50));
    w.OnDirectionChanged(DIR_CENTER);
    EXPECT_EQ(w.effect->hOffset, 1);
}

// The font dialog: browsing shows each font; cancel puts the old one back, OK keeps the last.
TEST_F(TextEffectWndTest, FontDialogPreviewsAndRestores)
{
    CTextEffectWnd& w = Open(k.AddGrid(10, 6));
    const QFont before = w.effect->font;
    QList<QFont> seen;
    for (bool accept : {false, true}) {
        SCOPED_TRACE(accept);
        SetOBBoxHook([&](QDialog* box, const COBBoxInfo& info) {
            EXPECT_EQ(info.kind, OB_BOX_DIALOG);
            auto* dialog = qobject_cast<QFontDialog*>(box);
            ASSERT_TRUE(dialog);
            for (int size : {12, 14, 16}) {
                QFont font(QStringLiteral("Arial"), size);
                dialog->setCurrentFont(font);
                seen << w.effect->font;
            }
            accept ? dialog->accept() : dialog->reject();
        });
        QTest::mouseClick(w.fontBtn, Qt::LeftButton);
        ASSERT_EQ(seen.size(), 3);
        EXPECT_EQ(seen.last().pointSize(), 16) << "the preview follows the highlighted font";
        EXPECT_EQ(w.effect->font.pointSize(), accept ? 16 : before.pointSize());
        seen.clear();
    }
}

// Two swatches selected: one colour sets the text and the background.
TEST_F(TextEffectWndTest, ColoursOnBothSwatches)
{
    CTextEffectWnd& w = Open(k.AddGrid(10, 6));
    CColorChooser* chooser = w.colorChooser;
    QTest::mouseClick(chooser, Qt::LeftButton, Qt::ControlModifier, chooser->m_listSwatchRects.at(1).center());
    emit k.picker.colorChanged(9, 0, 8, 0, 7, 0, 6, 0);
    EXPECT_EQ(w.effect->textColor, COBColor(9, 8, 7, 6));
    EXPECT_EQ(w.effect->backColor, COBColor(9, 8, 7, 6));
    EXPECT_TRUE(w.effect->modified);

    // Speed 10 steps: (11 - speed) x 40 ms, the length at once.
    QSignalSpy lengths(&w, &CEffectWnd::effectLenChanged);
    QTest::mouseClick(w.speedSlider, Qt::LeftButton, Qt::NoModifier, QPoint(60, 50));
    EXPECT_EQ(w.effect->fade, (11 - w.speedSlider->GetValue()) * 40);
    ASSERT_EQ(lengths.size(), 1);
    EXPECT_EQ(lengths.at(0).at(0).toInt(), k.generator()->stepCount * w.effect->fade);
}

// The pane over a 10 x 6 matrix, playing. OB_PICTURES_DIR keeps the grab.
TEST_F(TextEffectWndTest, LooksAsDrawn)
{
    CTextEffectWnd& w = Open(k.AddGrid(10, 6));
    w.textEdit->setText(QStringLiteral("Hello"));
    w.OnTextEdited(QStringLiteral("Hello"));
    QTest::mouseClick(w.direction, Qt::LeftButton, Qt::NoModifier, LeftArrow());
    EXPECT_EQ(w.effect->textDirection, DIR_LEFT);
    w.show();
    for (int t = 0; t < 12; ++t)
        w.OnTimer(25);
    EXPECT_EQ(k.Look(&w, QStringLiteral("text")).join(QLatin1Char(10)).toStdString(), "");
}
