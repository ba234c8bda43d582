// The effect-scene editor on a real show: the effect kinds the selection allows, the
// scene's form and its size codes, the buttons, and closing with or without applying.

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "editors/EditEffectWnd.h"
#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "playback/EffectScene.h"
#include "show/Group.h"
#include "support/windows/EditSceneKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/PlanKit.h"

namespace {

// Drives the effect-scene editor against a show that holds one scene named "Chase". Tests pick
// fixtures and matrices through SelectOnly, write form values straight into the window's widgets
// and call its handlers, then read the outcome from the scene, the enabled states, the window's
// signals and the recorded message boxes. SetScene comes before any use of the form, and again
// after a close or after the scene's effects change.
class EditEffectWndTest : public EditSceneTest
{
protected:
    void SetUp() override
    {
        EditSceneTest::SetUp();
        scene = new CEffectScene(QStringLiteral("Chase"));
        show().effectScenes.append(scene);
        wnd = std::make_unique<CEditEffectWnd>(show(), nullptr);
        wnd->SetPagesHost([this]() { return &host; });
        wnd->resize(420, 600);
    }
    void TearDown() override
    {
        // The window was built on show(), so it goes first, in the reverse order of SetUp.
        wnd.reset();
        EditSceneTest::TearDown();
    }
    // The kinds whose items are enabled, in list order.
    QList<int> Enabled() const
    {
        QList<int> types;
        // The kind is read from the item's Qt::UserRole data, not taken from its row.
        for (int i = 0; i < wnd->pEffectList->count(); ++i)
            if (wnd->pEffectList->item(i)->flags() & Qt::ItemIsEnabled)
                types << wnd->pEffectList->item(i)->data(Qt::UserRole).toInt();
        return types;
    }
    // Replaces both lists of the current group, so an empty list deselects. The show updates
    // before the window, which then works from the new selection.
    void SelectOnly(const QList<CFixture*>& fixtures, const QList<CMatrix*>& matrices)
    {
        CGroup* group = show().curGroup;
        group->selectedFixtures = fixtures;
        group->selectedMatrices = matrices;
        show().UpdateSelection();
        wnd->UpdateSelection();
    }

    CEffectScene* scene = nullptr;
    std::unique_ptr<CEditEffectWnd> wnd;
};

}  // namespace

TEST_F(EditEffectWndTest, TheSelectionChoosesTheEffectKinds)
{
    CFixtureProfile* rgb = AddRgbBeamProfile(show(), 1, "Rgb");
    CFixture* par = AddTestFixture(show(), rgb, 0, 0);
    CMatrix* one = AddTestMatrix(show(), rgb, 2, 2, 100, 1);
    CMatrix* two = AddTestMatrix(show(), rgb, 2, 2, 200, 2);
    wnd->SetScene(scene, true);
    EXPECT_TRUE(Enabled().isEmpty());
    SelectOnly({par}, {});
    // The comparison is exact: an extra kind or another order fails too.
    EXPECT_EQ(Enabled(), (QList<int>{EFFECT_GRADIENT, EFFECT_TRICHRO, EFFECT_CURVE, EFFECT_PRESET}));
    const QList<int> matrixKinds{EFFECT_MATRIX_ANIM, EFFECT_MATRIX_GIF, EFFECT_MATRIX_MEDIA, EFFECT_MATRIX_TEXT,
                                 EFFECT_MATRIX_VIDEO};
    SelectOnly(one->fixtures, {one});
    for (int kind : matrixKinds)
        EXPECT_TRUE(Enabled().contains(kind)) << kind;
    QList<CFixture*> both = one->fixtures;
    // One fixture from outside the matrix is enough to rule out the matrix animation.
    both << par;
    SelectOnly(both, {one});
    EXPECT_FALSE(Enabled().contains(EFFECT_MATRIX_ANIM));
    SelectOnly(one->fixtures + two->fixtures, {one, two});
    EXPECT_FALSE(Enabled().contains(EFFECT_MATRIX_TEXT));
    EXPECT_FALSE(Enabled().contains(EFFECT_PANTILT));

    // A disabled kind explains itself; an enabled one stores the form and asks for its editor.
    QSignalSpy asked(wnd.get(), &CEditEffectWnd::editEffect);
    boxes.clear();
    wnd->OnSelEffectChanged(wnd->pEffectList->item(3));  // pan/tilt
    EXPECT_EQ(boxes, QStringList{"Effects|The selection doesn't have the corresponding channels."});
    EXPECT_EQ(asked.count(), 0);
    // Selecting the lone fixture again enables the gradient kind, which row 0 holds.
    SelectOnly({par}, {});
    wnd->pNameEdit->setText(QStringLiteral("Waves"));
    wnd->OnSelEffectChanged(wnd->pEffectList->item(0));
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.at(0).at(0).toInt(), int(EFFECT_GRADIENT));
    EXPECT_FALSE(asked.at(0).at(1).toBool());
    // The typed name reaches the scene although Apply was never called.
    EXPECT_EQ(scene->name, "Waves");
}

TEST_F(EditEffectWndTest, TheFormAndItsCodes)
{
    // The size is a code, not a width or an area: 12 shows as 3x1, while choosing 3x2 stores 5.
    scene->buttonSize = 12;
    wnd->SetScene(scene, true);
    EXPECT_EQ(wnd->pSizeCombo->currentText(), "3x1");
    EXPECT_FALSE(wnd->pCursorBtn->isEnabled());
    wnd->pSizeCombo->setCurrentIndex(wnd->pSizeCombo->findText("3x2"));
    wnd->pLoopCombo->setCurrentIndex(0);
    wnd->pHtpRadio->setChecked(true);
    wnd->Apply();
    EXPECT_EQ(scene->buttonSize, 5);
    EXPECT_EQ(scene->loops, 0);
    EXPECT_EQ(scene->priority, 0);
    // The last entry stands for 255 and the first for 0, however many lie between.
    wnd->pLoopCombo->setCurrentIndex(wnd->pLoopCombo->count() - 1);
    wnd->Apply();
    EXPECT_EQ(scene->loops, 255);

    // The cursor button was disabled while the scene had no effects; loading the scene again with
    // one enables it.
    scene->effects.append(CreateEffect(EFFECT_PRESET));
    wnd->SetScene(scene, true);
    EXPECT_TRUE(wnd->pCursorBtn->isEnabled());
    EXPECT_FALSE(wnd->pApplySelBtn->isEnabled());
    EXPECT_FALSE(wnd->pApplyAllBtn->isEnabled());
}

TEST_F(EditEffectWndTest, ClosingAsksOnlyForARealChange)
{
    wnd->SetScene(scene, true);
    // One spy serves all three rounds, so its count runs on: 1, 2, 3.
    QSignalSpy closed(wnd.get(), &CEditEffectWnd::closeWnd);
    // Nothing changed: Escape closes without a question.
    boxes.clear();
    wnd->KeyPressEvent(Qt::Key_Escape);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(closed.count(), 1);

    // A new name and Escape: the question; No keeps the old name.
    wnd->SetScene(scene, true);
    wnd->pNameEdit->setText(QStringLiteral("Other"));
    answer = QMessageBox::No;
    wnd->KeyPressEvent(Qt::Key_Escape);
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_EQ(scene->name, "Chase");
    // Answering No drops the edit but still closes the window.
    EXPECT_EQ(closed.count(), 2);

    // Return is OK.
    wnd->SetScene(scene, true);
    wnd->pNameEdit->setText(QStringLiteral("Kept"));
    wnd->KeyPressEvent(Qt::Key_Return);
    EXPECT_EQ(scene->name, "Kept");
    EXPECT_EQ(closed.count(), 3);
}

TEST_F(EditEffectWndTest, AnEffectLeftPendingIsReleasedWhenNotApplied)
{
    wnd->SetScene(scene, true);
    CEffectGenerator& generator = show().effectGenerator;
    generator.SetEffect(CreateEffect(EFFECT_TRICHRO));
    ASSERT_NE(generator.effect, nullptr);
    // The form itself is untouched here, so the question comes from the pending effect's modified
    // flag.
    generator.effect->modified = true;
    answer = QMessageBox::No;
    boxes.clear();
    wnd->OnCancel();
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_EQ(generator.effect, nullptr);
}

TEST_F(EditEffectWndTest, Look)
{
    CPlaceholderScan scan;
    for (int skin : {1, 2}) {
        UseTestSkin(skin);
        // Built anew after the skin switch, so that the window is constructed under the skin being
        // scanned.
        wnd = std::make_unique<CEditEffectWnd>(show(), nullptr);
        wnd->resize(420, 600);
        wnd->SetScene(scene, true);
        scan.Widget(wnd.get(), QStringLiteral("effect scene editor"));
    }
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
    // The loop ends on skin 2. The check above is an EXPECT, so skin 1 is put back even when it
    // fails.
    UseTestSkin(1);
}
