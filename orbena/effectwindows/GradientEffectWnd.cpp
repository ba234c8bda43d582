/*
 * Builds the gradient editor and plays its effect on the fixtures while it is open. The
 * constructor takes a copy of the default gradient or a new one, offers it to the generator
 * through Bind, and sets up the controls from a separate copy, so the window is complete even when
 * the record is declined. In that case `gradient` stays null, and UpdateEffect and OnTimer do
 * nothing. Otherwise UpdateEffect recomputes the frames, and OnTimer passes the elapsed time to
 * the player, which hands back a colour per record to be written to the show. A matrix adds the
 * grid size and a direction control.
 */
#include "effectwindows/GradientEffectWnd.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "effects/EffectColorPicker.h"
#include "effects/EffectGenerator.h"
#include "effectwindows/EffectEditorArgs.h"
#include "engine/Show.h"
#include "fixtures/Matrix.h"
#include "frame/OBTranslate.h"
#include "widgets/CustomGroupBox.h"
#include "widgets/FullDirectionCtrl.h"
#include "widgets/GradientCtrl.h"
#include "widgets/MSMsTimeEdit.h"
#include "widgets/SliderCtrl.h"

namespace orbena {

namespace {

// The length of a new gradient, ms.
constexpr int kDefaultLength = 10000;
// The delete button's picture in the 32-pixel sheet: Orbena's "remove" (its position 13
// is the play button's triangle, which would tell the user the opposite).
constexpr int kDeleteIcon = 153;
// The player starts a dynamic gradient with the time of the step it fades towards.
constexpr int kFirstFadeStep = 1;

// A group box around `layout`, with the editors' inner margins.
CCustomGroupBox* Group(int word, QLayout* layout, QWidget* parent)
{
    layout->setContentsMargins(4, 6, 4, 4);
    auto* box = new CCustomGroupBox(GetOBWord(word), parent);
    box->SetLayout(layout, false);
    return box;
}

} // namespace

CEffectWnd* CGradientEffectWnd::Create(const CEffectEditorArgs& args)
{
    return new CGradientEffectWnd(args.generator, args.matrix, args.picker, args.parent);
}

// The order counts: the record is bound first, the controls are created and given their values,
// BuildLayout places them, and only then is the effect computed and played.
CGradientEffectWnd::CGradientEffectWnd(CEffectGenerator* gen, CMatrix* m, IEffectColorPicker* picker,
                                       QWidget* parent)
    : CEffectFrameWnd(gen, m, picker, parent), CGradientEditing(gen, kFirstFadeStep, REPLAY_STEP_GONE)
{
    // A null copy means there is no default to start from; the new record then gets the current
    // target count and a length of 10000 ms.
    auto* made = static_cast<CGradientEffect*>(CopyDefaultEffect(EFFECT_GRADIENT));
    if (made)
        SizeForTargets(made);
    else
        made = new CGradientEffect(generator->targetCount, kDefaultLength);
    // Kept for building the controls: a declined record is freed by Bind.
    const CGradientEffect shown(made);
    // After a declined Bind, `made` must not be used again; the rest of the constructor reads
    // `shown` instead.
    if (Bind(made))
        gradient = made;
    if (matrix) {
        // The generator needs the grid size before the first UpdateEffect below. Without a matrix
        // there is no direction control, so a direction carried over from the default is reset to
        // 0.
        generator->rows = matrix->beamHeight;
        generator->cols = matrix->beamWidth;
    } else if (gradient) {
        gradient->direction = 0;
    }

    // value(0) falls back to a default colour when the record has no pegs.
    AttachColorPicker(shown.pegColors.value(0), true);

    timeEdit = new CMSMsTimeEdit(this);
    // The time is set before the signal is connected, so filling in the control does not count as
    // an edit. The intensity slider below follows the same order.
    timeEdit->setTime(shown.length);
    connect(timeEdit, &CMSMsTimeEdit::timeChanged, this, &CGradientEffectWnd::OnTimeChanged);

    staticRadio = new QRadioButton(GetOBWord(126), this);
    dynamicRadio = new QRadioButton(GetOBWord(127), this);
    (shown.gradType != 0 ? dynamicRadio : staticRadio)->setChecked(true);
    // clicked is emitted for the user's clicks and not for setChecked, so the initial choice does
    // not run these handlers.
    connect(staticRadio, &QRadioButton::clicked, this, &CGradientEffectWnd::OnClickedStatic);
    connect(dynamicRadio, &QRadioButton::clicked, this, &CGradientEffectWnd::OnClickedDynamic);

    // Creates deleteBtn, so it has to come before the connect.
    MakeDeleteButton(kDeleteIcon, this);
    connect(deleteBtn, &QPushButton::pressed, this, &CGradientEffectWnd::OnDelete);

    intensity = new CSliderCtrl(QStringLiteral("Int."), -1, this);
    intensity->SetRange(1, 100);
    intensity->OnSliderValueChanged(shown.intensity);
    connect(intensity, &CSliderCtrl::valueChanged, this, &CGradientEffectWnd::OnIntensityChanged);

    // Creates gradientCtrl, which the two connects below and BuildLayout use. White is offered
    // only when a colour picker exists and has it.
    MakeGradientBar(shown, colorPicker && colorPicker->HasWhite(), this);
    connect(gradientCtrl, &CGradientCtrl::pegChanged, this, &CGradientEffectWnd::OnSelPegChanged);
    connect(gradientCtrl, &CGradientCtrl::pegMoved, this, &CGradientEffectWnd::OnSelPegMoved);

    hint = new QLabel(GetOBWord(133), this);
    hint->setAlignment(Qt::AlignCenter);
    hint->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    hint->setFixedHeight(60);
    hint->setWordWrap(true);

    // `direction` is created only for a matrix, so other code has to test it for null before use,
    // as BuildLayout does.
    if (matrix) {
        direction = new CFullDirectionCtrl(static_cast<eFullDirection>(shown.direction), this);
        connect(direction, &CFullDirectionCtrl::dirChanged, this, &CGradientEffectWnd::OnDirectionChanged);
    }

    BuildLayout();

    // Starts with the first peg selected, also when the record was declined; only computing and
    // playing are skipped then.
    OnSelPegChanged(0);
    if (!gradient)
        return;
    // Frames are computed before playing starts, so the first tick has something to show.
    UpdateEffect(true);
    if (pShow)
        pShow->StartEffectPlaying();
}

// Runs once, after the controls exist. It also creates the three group boxes, whose pointers are
// kept so that UpdateLanguage can retitle them.
void CGradientEffectWnd::BuildLayout()
{
    auto* duration = new QHBoxLayout;
    duration->addWidget(timeEdit);
    durationBox = Group(38, duration, this);
    durationBox->setFixedWidth(200);

    auto* radios = new QVBoxLayout;
    radios->addWidget(staticRadio);
    radios->addWidget(dynamicRadio);
    auto* type = new QHBoxLayout;
    type->addLayout(radios);
    type->addStretch();
    type->addWidget(deleteBtn);
    typeBox = Group(125, type, this);

    auto* level = new QHBoxLayout;
    level->addWidget(intensity);
    intensityBox = Group(285, level, this);

    auto* top = new QHBoxLayout;
    top->addWidget(durationBox);
    top->addWidget(typeBox);

    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(6);
    left->addWidget(gradientCtrl, 1);
    left->addWidget(hint);
    if (direction)
        left->addWidget(direction, 0, Qt::AlignHCenter);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(intensityBox);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(left, 1);
    bottom->addLayout(right);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(6);
    layout->addLayout(top);
    layout->addLayout(bottom, 1);
}

void CGradientEffectWnd::UpdateEffect(bool restart)
{
    if (gradient)
        Recompute(gradient, restart);
}

// Writes the colours for the current moment straight to the show, without touching the scene.
// Ticks are ignored while `busy` is set or when there is no bound record or show.
void CGradientEffectWnd::OnTimer(int elapsed)
{
    if (busy || !gradient || !pShow)
        return;
    CShow* show = pShow;
    CGradientEffect* effect = gradient;
    // The flag selects dynamic play for gradient types other than 0. The lambda captures local
    // copies of the pointers, and the player calls it with a record and its colour.
    player.Play(gradient->gradType != 0, elapsed, [show, effect](const CColorEffectFixture* record, const COBColor& c) {
        show->WriteBeamColor(effect, record->fixture, record->beam, c.r, c.g, c.b, c.w);
    });
}

// The word numbers repeat those used when the controls were built, so a change in one place has to
// be made in the other.
void CGradientEffectWnd::UpdateLanguage()
{
    durationBox->SetTitle(GetOBWord(38));
    typeBox->SetTitle(GetOBWord(125));
    intensityBox->SetTitle(GetOBWord(285));
    hint->setText(GetOBWord(133));
    staticRadio->setText(GetOBWord(126));
    dynamicRadio->setText(GetOBWord(127));
}

} // namespace orbena
