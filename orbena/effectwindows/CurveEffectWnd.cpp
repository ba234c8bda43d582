/*
 * Builds the curve effect editor: it creates the effect record, hands it to the generator and lays
 * out the controls that show the parameters of the selected curve. The constructor sets the order:
 * scene levels are saved, curves and table made, the record bound, controls filled and laid out,
 * and signals connected last. From then on the table's selection drives the editor, and ShowParams
 * copies the chosen curve's parameters into the controls. Whether there is a matrix decides
 * between two layouts and whether a direction control exists.
 */
#include "effectwindows/CurveEffectWnd.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "effects/CurveEffect.h"
#include "effects/EffectGenerator.h"
#include "effectwindows/EffectEditorArgs.h"
#include "engine/Show.h"
#include "fixtures/Matrix.h"
#include "frame/OBTranslate.h"
#include "widgets/CurveTableRows.h"
#include "widgets/CustomGroupBox.h"
#include "widgets/DrawCurveCtrl.h"
#include "widgets/FullDirectionCtrl.h"
#include "widgets/MSMsTimeEdit.h"
#include "widgets/SliderCtrl.h"

namespace orbena {

namespace {

// The shortest length the preview can play: below it a point would last no time at all.
const int minLength = 40;

CSliderCtrl* MakeSlider(const QString& label, int min, int max, QWidget* parent)
{
    auto* slider = new CSliderCtrl(label, false, parent);
    slider->SetRange(min, max);
    return slider;
}

// A spacing of -1 leaves the style's own spacing in place, whereas 0 really sets the widgets edge
// to edge.
QVBoxLayout* GroupLayout(int left, int top, int right, int bottom, int spacing = -1)
{
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(left, top, right, bottom);
    if (spacing >= 0)
        layout->setSpacing(spacing);
    return layout;
}

// Builds one title from several dictionary words, for a box that covers several settings: three
// words give "a / b / c".
QString Joined(std::initializer_list<int> words)
{
    QStringList texts;
    for (int w : words)
        texts << GetOBWord(w);
    return texts.join(QStringLiteral(" / "));
}

} // namespace

CEffectWnd* CCurveEffectWnd::Create(const CEffectEditorArgs& args)
{
    return new CCurveEffectWnd(args.generator, args.matrix, args.parent);
}

// The steps depend on each other: the table needs the curve count from InitEffect, BuildLayout
// needs the table and the controls, and connecting last keeps the initial values from being taken
// for edits.
CCurveEffectWnd::CCurveEffectWnd(CEffectGenerator* gen, CMatrix* m, QWidget* parent)
    : CEffectWnd(gen, parent), matrix(m)
{
    // All 512 slots of every universe are copied before the effect is bound; ActivateFixture takes
    // from this copy the levels to put back when a curve is switched off.
    if (pShow)
        for (int u = 0; u < pShow->sceneDmxLevels.Count(); u++)
            savedLevels.append(QVector<unsigned char>(pShow->sceneDmxLevels[u], pShow->sceneDmxLevels[u] + 512));

    effect = new CCurveEffect(generator->targetCount, false, 10000);
    InitEffect();
    CreateTable();
    // Once accepted, the record belongs to the generator, and the destructor must not delete it.
    // For a matrix, rows come from its height and columns from its width.
    if (generator->SetEffect(effect, 0, false)) {
        if (matrix) {
            effect->matrixMode = true;
            generator->rows = matrix->height;
            generator->cols = matrix->width;
        }
    } else {
        // Made for the targets' count, so never declined; kept controls-only if it were.
        ownsEffect = true;
        // A count of 0 makes the table handlers return early and leaves the refilled table empty,
        // so nothing reads the released data.
        effect->ReleaseData();
        curveCount = 0;
        FillTable();
    }

    CreateControls();
    BuildLayout();
    ConnectControls();

    // This comes after ConnectControls on purpose: the selection change runs OnSelChanged, which
    // computes the curve if it has no values yet and starts the preview if it is on.
    if (curveCount > 0)
        table->setCurrentCell(effect->selectedEntries.value(0), 0);
    if (pShow)
        pShow->StartEffectPlaying();
}

CCurveEffectWnd::~CCurveEffectWnd()
{
    // The generator owns a bound record; levels stay as the preview left them.
    if (ownsEffect)
        delete effect;
}

// Controls take their values from the record while still unconnected, so filling them does not
// call the change handlers.
void CCurveEffectWnd::CreateControls()
{
    curveCombo = new QComboBox(this);
    FillCombo();
    timeEdit = new CMSMsTimeEdit(this);
    timeEdit->setRange(minLength, timeEdit->m_iMaxTime);
    timeEdit->setTime(effect->length);
    drawCurve = new CDrawCurveCtrl(this);
    drawCurve->nbSteps = effect->nbSteps;

    phiSlider = MakeSlider(QStringLiteral("Phi"), 0, 100, this);
    precSlider = MakeSlider(QStringLiteral("Prec."), 1, 4, this);
    intensitySlider = MakeSlider(QStringLiteral("Int."), 1, 100, this);
    ampliSlider = MakeSlider(QStringLiteral("Ampli"), 0, 510, this);
    phaseSlider = MakeSlider(QStringLiteral("Phase"), 0, 100, this);
    ratioSlider = MakeSlider(QStringLiteral("Ratio"), 1, 100, this);
    offsetSlider = MakeSlider(QStringLiteral("Offset"), 0, 255, this);
    precSlider->m_pSpin->setValue(effect->precision);
    intensitySlider->m_pSpin->setValue(effect->intensity);

    // An empty selection yields 0 here, so the test against the curve count is what matters: with
    // no curves, 0 < 0 fails and no parameters or samples are read.
    const int first = effect->selectedEntries.value(0);
    const bool shown = first >= 0 && first < curveCount;
    const eFullDirection direction = shown ? eFullDirection(effect->params.at(first).direction) : FDIR_CENTER;
    // Without a matrix this control is not made, so its other users test for it or for the matrix
    // first.
    if (matrix)
        directionCtrl = new CFullDirectionCtrl(direction, this);
    if (shown) {
        ShowParams(first);
        drawCurve->samples = &effect->samples.at(first);
    }
}

// Used both while building, before the signals are connected, and by OnSelChanged, with the
// `updating` flag set. The channel must be below the curve count.
void CCurveEffectWnd::ShowParams(int channel)
{
    const curveEffectParam& param = effect->params.at(channel);
    curveCombo->setCurrentIndex(param.curveType);
    phiSlider->m_pSpin->setValue(param.phi);
    ampliSlider->m_pSpin->setValue(param.amplitude);
    phaseSlider->m_pSpin->setValue(param.phase);
    // The spin box takes whole numbers, so a ratio of 12.7 would show as 12.
    ratioSlider->m_pSpin->setValue(int(param.ratio));
    offsetSlider->m_pSpin->setValue(param.offset);
    // The direction is assigned straight to the field and then only repainted, so dirChanged is
    // not emitted as it would be for a choice by the user.
    if (directionCtrl && directionCtrl->m_eDir != eFullDirection(param.direction)) {
        directionCtrl->m_eDir = eFullDirection(param.direction);
        directionCtrl->update();
    }
}

void CCurveEffectWnd::FillCombo()
{
    FillCurveTypes(curveCombo);
}

void CCurveEffectWnd::BuildLayout()
{
    curveBox = new CCustomGroupBox(GetOBWord(211), this);
    QVBoxLayout* curve = GroupLayout(4, 6, 4, 4);
    curve->addWidget(curveCombo);
    curve->addWidget(drawCurve);
    curve->addSpacing(2);
    auto* shape = new QHBoxLayout;
    shape->setSpacing(0);
    for (CSliderCtrl* s : {ampliSlider, phaseSlider, ratioSlider, offsetSlider})
        shape->addWidget(s);
    curve->addLayout(shape);
    curveBox->SetLayout(curve, false);

    auto* left = new QHBoxLayout;
    left->setSpacing(6);
    // The stretch of 1, here and on the left half below, gives extra width to the table while the
    // curve box keeps its own.
    left->addWidget(table, 1);
    left->addWidget(curveBox);

    durationBox = new CCustomGroupBox(GetOBWord(38), this);
    QVBoxLayout* duration = GroupLayout(4, 6, 4, 4);
    duration->addWidget(timeEdit);
    durationBox->SetLayout(duration, false);

    auto* phasingRow = new QHBoxLayout;
    phasingRow->setSpacing(6);
    // With a matrix, phi shares a box with the direction control, and precision and intensity move
    // to a second one. Otherwise the three sliders sit in a single box with a joined title, and
    // `levelBox` is not created.
    if (matrix) {
        phasingBox = new CCustomGroupBox(GetOBWord(128), this);
        QVBoxLayout* phasing = GroupLayout(0, 4, 0, 0, 0);
        phasing->addWidget(phiSlider, 0, Qt::AlignHCenter);
        phasing->addWidget(directionCtrl, 0, Qt::AlignHCenter);
        phasingBox->SetLayout(phasing, false);
        levelBox = new CCustomGroupBox(Joined({189, 285}), this);
        QVBoxLayout* levels = GroupLayout(4, 6, 4, 4);
        auto* row = new QHBoxLayout;
        row->addWidget(precSlider);
        row->addWidget(intensitySlider);
        levels->addLayout(row);
        levelBox->SetLayout(levels, false);
        phasingRow->addWidget(phasingBox);
        phasingRow->addWidget(levelBox);
    } else {
        phasingBox = new CCustomGroupBox(Joined({128, 189, 285}), this);
        QVBoxLayout* phasing = GroupLayout(4, 6, 4, 4);
        auto* row = new QHBoxLayout;
        for (CSliderCtrl* s : {phiSlider, precSlider, intensitySlider})
            row->addWidget(s);
        phasing->addLayout(row);
        phasingBox->SetLayout(phasing, false);
        phasingRow->addWidget(phasingBox);
    }

    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    right->addWidget(durationBox);
    right->addLayout(phasingRow);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(6);
    layout->addLayout(left, 1);
    layout->addLayout(right);
}

void CCurveEffectWnd::ConnectControls()
{
    connect(table, &QTableWidget::itemSelectionChanged, this, &CCurveEffectWnd::OnSelChanged);
    connect(table, &QTableWidget::cellClicked, this, &CCurveEffectWnd::OnCelClicked);
    // The signal has overloads in Qt 5, so the int version has to be named explicitly.
    connect(curveCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CCurveEffectWnd::OnCurveChanged);
    connect(timeEdit, &CMSMsTimeEdit::timeChanged, this, &CCurveEffectWnd::OnTimeChanged);
    connect(phiSlider, &CSliderCtrl::valueChanged, this, &CCurveEffectWnd::OnPhiChanged);
    connect(precSlider, &CSliderCtrl::valueChanged, this, &CCurveEffectWnd::OnPrecChanged);
    connect(intensitySlider, &CSliderCtrl::valueChanged, this, &CCurveEffectWnd::OnIntensityChanged);
    connect(ampliSlider, &CSliderCtrl::valueChanged, this, &CCurveEffectWnd::OnAmpliChanged);
    connect(phaseSlider, &CSliderCtrl::valueChanged, this, &CCurveEffectWnd::OnPhaseChanged);
    connect(ratioSlider, &CSliderCtrl::valueChanged, this, &CCurveEffectWnd::OnRatioChanged);
    connect(offsetSlider, &CSliderCtrl::valueChanged, this, &CCurveEffectWnd::OnOffsetChanged);
    if (directionCtrl)
        connect(directionCtrl, &CFullDirectionCtrl::dirChanged, this, &CCurveEffectWnd::OnDirectionChanged);
}

// The word numbers must match those in BuildLayout, including the matrix case, where alone
// `levelBox` exists. The slider captions are fixed text and need no update.
void CCurveEffectWnd::UpdateLanguage()
{
    curveBox->SetTitle(GetOBWord(211));
    durationBox->SetTitle(GetOBWord(38));
    if (matrix) {
        phasingBox->SetTitle(GetOBWord(128));
        levelBox->SetTitle(Joined({189, 285}));
    } else {
        phasingBox->SetTitle(Joined({128, 189, 285}));
    }
    const bool was = updating;
    updating = true;   // renaming the entries may report the current one again
    FillCombo();
    updating = was;
}

} // namespace orbena
