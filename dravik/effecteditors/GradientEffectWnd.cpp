/*
 * Builds the gradient pane, ties its effect to a matrix or to the selected fixtures, and plays the
 * computed frames. UpdateSelection and the editing slots lead to UpdateEffect, which recomputes;
 * OnTimer then lets the player hand out colours that go to the show beam by beam. The `busy` flag
 * holds the ticks back while the selection changes. The gradient bar has to exist before the
 * constructor selects peg 0 and computes the first frames, since both steps read it.
 */
#include "effecteditors/GradientEffectWnd.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "effecteditors/EffectWndPattern.h"
#include "effects/EffectGenerator.h"
#include "frame/OBTranslate.h"
#include "show/Show.h"
#include "widgets/CustomGroupBox.h"
#include "widgets/DrvSlider.h"
#include "widgets/DrvSliderCtrl.h"
#include "widgets/FullDirectionCtrl.h"
#include "widgets/GradientCtrl.h"
#include "widgets/SMsTimeEdit.h"

namespace {

// The length of a new gradient, ms.
constexpr int kDefaultLength = 10000;
// The delete button's picture in the 32-pixel sheet.
constexpr int kDeleteIcon = 11;

// A group of a fixed height whose content sits centred.
CCustomGroupBox* FixedGroup(const QString& title, QWidget* content, QWidget* second, QWidget* parent)
{
    auto* box = new CCustomGroupBox(title, parent);
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addStretch();
    layout->addWidget(content);
    // The duration group passes null here; the type group passes the delete button.
    if (second)
        layout->addWidget(second);
    layout->addStretch();
    box->SetLayout(layout, true);
    box->setFixedHeight(80);
    return box;
}

} // namespace

CGradientEffectWnd::CGradientEffectWnd(CGradientEffect* given, CEffectGenerator* gen, QWidget* parent)
    : CEffectWnd(gen, parent), CGradientEditing(gen, 0, REPLAY_NEXT_GONE)
{
    // The cast relies on the copy being of the type asked for. Null means there was neither a
    // given effect nor a default in the settings.
    effect = static_cast<CGradientEffect*>(CopyEditedEffect(EFFECT_GRADIENT, given));
    if (!effect)
        effect = new CGradientEffect(kDefaultLength);
    generator->SetEffect(effect);
    AttachColorPicker();

    timeEdit = new CSMsTimeEdit(this);
    // Filled in before the connection, so that no signal from it can reach OnTimeChanged, which
    // would recompute while the bar does not exist yet.
    timeEdit->setTime(effect->length);
    connect(timeEdit, &CSMsTimeEdit::timeChanged, this, &CGradientEffectWnd::OnTimeChanged);

    typeCombo = new QComboBox(this);
    typeCombo->addItems({GetOBWord(126), GetOBWord(127)});
    // Any type other than 0 shows as the second entry. This too comes before the connection, so
    // opening the pane does not count as a type change.
    typeCombo->setCurrentIndex(effect->gradType == 0 ? 0 : 1);
    connect(typeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CGradientEffectWnd::OnGradientTypeChanged);

    MakeDeleteButton(kDeleteIcon, this);
    connect(deleteBtn, &QPushButton::pressed, this, &CGradientEffectWnd::OnDelete);

    // The picker may be missing, and the bar is then built without white.
    MakeGradientBar(*effect, colorPicker && colorPicker->HasWhite(), this);
    connect(gradientCtrl, &CGradientCtrl::pegChanged, this, &CGradientEffectWnd::OnSelPegChanged);
    connect(gradientCtrl, &CGradientCtrl::pegMoved, this, &CGradientEffectWnd::OnSelPegMoved);

    hint = new QLabel(GetOBWord(133), this);
    hint->setAlignment(Qt::AlignCenter);
    hint->setFrameStyle(QFrame::StyledPanel);
    hint->setFixedHeight(60);

    direction = new CFullDirectionCtrl(static_cast<eFullDirection>(effect->direction), this);
    // Stays hidden until UpdateSelection brings a matrix, because a direction has no use without
    // one.
    direction->hide();
    connect(direction, &CFullDirectionCtrl::dirChanged, this, &CGradientEffectWnd::OnDirectionChanged);

    intensity = new CDrvSliderCtrl(QString(), 46, this);
    intensity->m_pSlider->SetRange(1, 100);
    intensity->m_pSlider->SetValue(effect->intensity, false);
    connect(intensity, &CDrvSliderCtrl::valueChanged, this, &CGradientEffectWnd::OnIntensityChanged);

    BuildLayout();

    // Called directly to put the first peg's colour into the picker before the first frames are
    // computed.
    OnSelPegChanged(0);
    UpdateEffect(true);
    EndEffectConstruction(effect);
}

// Expects the controls to exist already, including the delete button and the bar that the gradient
// editing base holds.
void CGradientEffectWnd::BuildLayout()
{
    durationBox = FixedGroup(GetOBWord(38), timeEdit, nullptr, this);
    typeBox = FixedGroup(GetOBWord(125), typeCombo, deleteBtn, this);

    auto* gradient = new QVBoxLayout;
    gradient->setContentsMargins(10, 10, 10, 10);
    gradient->addWidget(gradientCtrl, 1);
    gradient->addWidget(hint);
    gradient->addWidget(direction, 0, Qt::AlignHCenter);
    gradient->addStretch();
    gradientBox = new CCustomGroupBox(GetOBWord(237), this);
    gradientBox->SetLayout(gradient, false);

    auto* level = new QHBoxLayout;
    level->setContentsMargins(10, 10, 10, 10);
    level->addWidget(intensity, 0, Qt::AlignHCenter);
    intensityBox = new CCustomGroupBox(GetOBWord(285), this);
    intensityBox->SetLayout(level, false);
    intensityBox->setFixedWidth(100);

    auto* top = new QHBoxLayout;
    top->addWidget(durationBox);
    top->addWidget(typeBox);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(intensityBox);
    bottom->addWidget(gradientBox, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bottom, 1);
}

// ---- Recomputation and selection ----

void CGradientEffectWnd::UpdateEffect(bool reset)
{
    Recompute(effect, reset);
    // The constructor comes through here as well, which is why it calls EndEffectConstruction
    // afterwards to let the copy open unchanged.
    effect->modified = true;
}

void CGradientEffectWnd::UpdateSelection(CMatrix* matrix)
{
    // Makes OnTimer return at once until the effect, its fixtures and its frames agree again.
    busy = true;
    if (matrix) {
        // The arrow takes over the effect's stored direction.
        direction->m_eDir = static_cast<eFullDirection>(effect->direction);
        direction->update();
        direction->show();
    } else {
        // Losing the matrix resets the direction to the centre, so a direction chosen earlier does
        // not come back with the next matrix.
        effect->direction = FDIR_CENTER;
        direction->hide();
    }
    if (matrix)
        effect->matrix = matrix;
    else if (effect->matrix)
        effect->ReleaseMatrix();
    // The fixture records must be renewed before the recomputation, or the frames would be
    // computed for the former selection.
    if (pShow)
        pShow->UpdateSelectedEffectFixtures(effect);
    generator->SetEffect(effect);
    // No reset: a new selection does not send the gradient back to step 0.
    UpdateEffect(false);
    busy = false;
}

void CGradientEffectWnd::SetCurStep(int step, int time)
{
    player.SetCurStep(step, time);
}

int CGradientEffectWnd::OnTimer(int elapsed)
{
    // A tick that is turned away here does not reach the player, so the playing position stands
    // still meanwhile.
    if (busy || !EditOutputEnabled() || !pShow)
        return -1;
    CShow* show = pShow;
    CGradientEffect* gradient = effect;
    // The player calls the lambda with a fixture record and its colour; the effect pointer goes
    // along to tell the show whose colour it is. The pointers are captured by value.
    player.Play(effect->gradType != 0, elapsed, [show, gradient](const CColorEffectFixture* record, const COBColor& c) {
        show->WriteBeamColor(gradient, record->fixture, record->beam, c.r, c.g, c.b, c.w);
    });
    return -1;
}

void CGradientEffectWnd::UpdateLanguage()
{
    durationBox->SetTitle(GetOBWord(38));
    typeBox->SetTitle(GetOBWord(125));
    gradientBox->SetTitle(GetOBWord(237));
    intensityBox->SetTitle(GetOBWord(285));
    hint->setText(GetOBWord(133));
}
