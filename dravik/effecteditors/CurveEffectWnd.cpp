/*
 * Builds the curve pane around its own working copy of the effect and ties that copy to the
 * selected fixtures. The constructor hands the copy to the generator and creates the controls,
 * leaving the per-curve values empty. UpdateSelection then sets curveCount, rebuilds the table and
 * calls OnSelChanged to fill them. Outside the constructor, generator, table and drawing must be
 * brought up to date together, since all three work on the same effect.
 */
#include "effecteditors/CurveEffectWnd.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "widgets/DrawCurveCtrl.h"
#include "effects/CurveEffect.h"
#include "effects/EffectFixture.h"
#include "effects/EffectGenerator.h"
#include "frame/OBTranslate.h"
#include "programmer/Selection.h"
#include "show/Show.h"
#include "widgets/CurveTableRows.h"
#include "widgets/CustomGroupBox.h"
#include "widgets/EffectSlider.h"
#include "widgets/FullDirectionCtrl.h"
#include "widgets/SMsTimeEdit.h"

namespace {

// Below this a step of the 200-frame period would last no time at all: the tick divides
// by it.
const int minLength = 40;

CCurveEffect* WorkingCopy(CCurveEffect* given)
{
    auto* copy = given ? new CCurveEffect(given) : new CCurveEffect(10000);
    if (!given) {
        copy->precision = 4;
        copy->intensity = 100;
    }
    // A length of 25 becomes 40 and 3000 stays. The raise comes before UpdateNbSteps so that the
    // step count matches the final length.
    copy->length = qMax(copy->length, minLength);
    copy->UpdateNbSteps();
    return copy;
}

} // namespace

CCurveEffectWnd::CCurveEffectWnd(CCurveEffect* given, CEffectGenerator* generator, QWidget* parent)
    : CEffectWnd(generator, parent), effect(WorkingCopy(given))
{
    effect->recomputeAll = false;
    // With its first record emptied, a curve is recomputed the first time OnSelChanged shows it,
    // instead of being drawn from copied values.
    for (QList<CEffectFixture*>& records : effect->effectFixtures)
        if (!records.isEmpty() && records.first())
            records.first()->coarse.clear();
    // Copies 512 levels per universe before the effect reaches the generator. Without a show the
    // snapshot stays empty.
    if (pShow)
        for (int u = 0; u < pShow->editLevels.Count(); u++)
            editSnapshot.append(QVector<unsigned char>(pShow->editLevels[u], pShow->editLevels[u] + 512));
    generator->SetEffect(effect);

    curveCombo = new QComboBox(this);
    // Filled before the connection below, so adding the items does not reach OnCurveChanged.
    FillCombo();
    connect(curveCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CCurveEffectWnd::OnCurveChanged);
    timeEdit = new CSMsTimeEdit(this);
    timeEdit->setTime(effect->length);
    connect(timeEdit, &CSMsTimeEdit::timeChanged, this, &CCurveEffectWnd::OnTimeChanged);
    drawCurve = new CDrawCurveCtrl(this);
    drawCurve->nbSteps = effect->nbSteps;

    // The range is set before the slot is connected, so a value moved by it does not count as an
    // edit. Presses also go to the base pane.
    const auto slider = [this](const QString& caption, int icon, int min, int max, void (CCurveEffectWnd::*slot)(int)) {
        auto* s = new CEffectSlider(caption, icon, this);
        s->SetRange(min, max);
        connect(s, &CEffectSlider::valueChanged, this, slot);
        connect(s, &CEffectSlider::sliderPressed, this, &CEffectWnd::OnEffectSliderChanged);
        return s;
    };
    ampliSlider = slider(QStringLiteral("Ampli"), 126, 0, 510, &CCurveEffectWnd::OnAmpliChanged);
    phaseSlider = slider(QStringLiteral("Phase"), 127, 0, 100, &CCurveEffectWnd::OnPhaseChanged);
    ratioSlider = slider(QStringLiteral("Ratio"), 128, 1, 100, &CCurveEffectWnd::OnRatioChanged);
    offsetSlider = slider(QStringLiteral("Offset"), 129, 0, 255, &CCurveEffectWnd::OnOffsetChanged);
    phiSlider = slider(GetOBWord(128), 123, 0, 100, &CCurveEffectWnd::OnPhiChanged);
    lagSlider = slider(GetOBWord(659), 124, 0, 255, &CCurveEffectWnd::OnOffset2Changed);
    precSlider = slider(GetOBWord(189), 125, 1, 4, &CCurveEffectWnd::OnPrecChanged);
    intensitySlider = slider(GetOBWord(285), 46, 1, 100, &CCurveEffectWnd::OnIntensityChanged);
    // Precision and intensity belong to the whole effect and are shown at once. The other sliders
    // hold values of a single curve and wait for OnSelChanged.
    precSlider->SetValue(effect->precision, false);
    intensitySlider->SetValue(effect->intensity, false);
    directionCtrl = new CFullDirectionCtrl(FDIR_CENTER, this);
    connect(directionCtrl, &CFullDirectionCtrl::dirChanged, this, &CCurveEffectWnd::OnDirectionChanged);

    table = new QTableWidget(0, 3, this);
    table->setAlternatingRowColors(true);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(20);
    table->verticalHeader()->setMinimumSectionSize(20);
    // Lets the first column shrink to width 0 while there are no groups; RebuildTable widens it to
    // 22 when there are.
    table->horizontalHeader()->setMinimumSectionSize(0);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setColumnWidth(0, 0);
    table->setColumnWidth(1, 21);
    connect(table, &QTableWidget::itemSelectionChanged, this, &CCurveEffectWnd::OnSelChanged);
    connect(table, &QTableWidget::cellClicked, this, &CCurveEffectWnd::OnCelClicked);

    // Has to come before BuildLayout, which places the base's cursorBox.
    CreateEffectSlider(true);
    BuildLayout();
    // Cleared last, so that setting up the pane does not count as a change to the effect.
    effect->modified = false;
}

void CCurveEffectWnd::FillCombo()
{
    FillCurveTypes(curveCombo);
}

void CCurveEffectWnd::BuildLayout()
{
    curveBox = new CCustomGroupBox(GetOBWord(211), this);
    auto* curveLayout = new QVBoxLayout;
    curveLayout->setContentsMargins(10, 10, 10, 10);
    curveLayout->setSpacing(10);
    curveLayout->addWidget(curveCombo);
    curveLayout->addWidget(timeEdit);
    curveLayout->addStretch();
    auto* drawRow = new QHBoxLayout;
    drawRow->addWidget(drawCurve);
    curveLayout->addLayout(drawRow);
    curveLayout->addStretch();
    curveBox->SetLayout(curveLayout, false);

    channelsBox = new CCustomGroupBox(GetOBWord(34), this);
    auto* tableLayout = new QVBoxLayout;
    tableLayout->addWidget(table);
    channelsBox->SetLayout(tableLayout, false);

    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    left->addWidget(curveBox);
    left->addWidget(channelsBox, 1);

    paramsBox = new CCustomGroupBox(GetOBWord(112), this);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setSpacing(10);
    const QList<CEffectSlider*> sliders = {ampliSlider, phaseSlider, ratioSlider, offsetSlider,
                                           phiSlider,   lagSlider,   precSlider,  intensitySlider};
    // Four to a row: slider 5, the lag, lands in row 1, column 1.
    for (int i = 0; i < sliders.size(); i++)
        grid->addWidget(sliders.at(i), i / 4, i % 4);
    auto* params = new QVBoxLayout;
    params->addLayout(grid);
    params->addStretch();
    auto* dirRow = new QHBoxLayout;
    dirRow->addWidget(directionCtrl);
    params->addLayout(dirRow);
    params->addStretch();
    paramsBox->SetLayout(params, false);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(left);
    layout->addWidget(paramsBox);
    layout->addWidget(cursorBox, 1);
}

void CCurveEffectWnd::UpdateLanguage()
{
    curveBox->SetTitle(GetOBWord(211));
    channelsBox->SetTitle(GetOBWord(34));
    paramsBox->SetTitle(GetOBWord(112));
    // The captions are plain fields, so the sliders are repainted by hand below. Ampli, Phase,
    // Ratio and Offset are fixed words and stay.
    phiSlider->m_strCaption = GetOBWord(128);
    lagSlider->m_strCaption = GetOBWord(659);
    precSlider->m_strCaption = GetOBWord(189);
    intensitySlider->m_strCaption = GetOBWord(285);
    for (CEffectSlider* s : {phiSlider, lagSlider, precSlider, intensitySlider})
        s->update();
    FillCombo();
}

CFixtureProfile* CCurveEffectWnd::FirstProfile() const
{
    // Null without a show or a selection, which callers must test. With several profiles selected,
    // the first one decides the table's channels.
    return pShow && !pShow->selection.profiles.isEmpty() ? pShow->selection.profiles.first() : nullptr;
}

void CCurveEffectWnd::UpdateSelection(CMatrix* matrix)
{
    filling = true;
    // Dropped first, because Update may rebuild the samples this points into.
    drawCurve->samples = nullptr;
    CFixtureProfile* profile = FirstProfile();
    if (!profile) {
        curveCount = 0;
    } else {
        // An effect with at least one active curve keeps its channels and settings; one with none
        // is set up afresh for the new profile.
        if (!effect->activeChannels.contains(true))
            effect->Update(profile);
        curveCount = effect->params.size();
    }
    RebuildTable();
    // The old matrix is released while the effect still points to it, before the new one takes its
    // place.
    effect->ReleaseMatrix();
    effect->matrix = matrix;
    // The effect gets its fixtures before it goes to the generator.
    if (pShow)
        pShow->UpdateSelectedEffectFixtures(effect);
    generator->SetEffect(effect);
    effect->selectedEntries = {0};
    if (curveCount > 0)
        table->setCurrentCell(0, 0);
    // filling kept setCurrentCell from running OnSelChanged early, so it is called once here, also
    // when there are no curves and the controls must be reset.
    filling = false;
    OnSelChanged();
    // Direction applies to a matrix and lag to loose fixtures, so one of the two is offered at a
    // time.
    directionCtrl->setVisible(matrix != nullptr);
    lagSlider->setEnabled(matrix == nullptr);
    // Curves that were already on are activated again for the newly selected fixtures.
    for (int c = 0; c < curveCount; c++)
        if (effect->activeChannels.value(c))
            ActivateFixtures(c, true);
    UpdatePresetsChanMode();
}
