/*
 * Builds the pan/tilt pane: it copies the effect, binds the copy to the generator, creates the
 * canvas and the controls, connects them and then lays them out. One table describes the shape
 * buttons, and its row number is the button's index throughout. The canvas creates the offset
 * faders and presets, but this pane places them in its own offset group. An effect passed in
 * starts playing at the end of construction, whereas a new one waits for Play.
 */
#include "effecteditors/PanTiltEffectWnd.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "effecteditors/EffectWndPattern.h"
#include "effecteditors/PTOffsetPreset.h"
#include "effecteditors/PanTiltWnd.h"
#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "effects/PanTiltShapes.h"
#include "frame/OBTranslate.h"
#include "show/Show.h"
#include "widgets/CustomGroupBox.h"
#include "widgets/DrvSlider.h"
#include "widgets/DrvSliderCtrl.h"
#include "widgets/SMsTimeEdit.h"
#include "widgets/SkinManager.h"

namespace {

// One row for each shape button: the shape it selects, its title and its icon.
struct SShapeButton {
    int shape;
    int word;   // 0: the title is not translated
    const char* title;
    int icon;
};

// The row order is the order of the buttons on screen and in shapeButtons. ShapeOfButton, the
// tooltips and UpdateLanguage index by it, so a row may move only as a whole.
const SShapeButton shapeTable[] = {
    {PT_SHAPE_LINES, 123, "Lines", 12},   {PT_SHAPE_CIRCLE, 389, "Circle", 10},
    {PT_SHAPE_VERT_EIGHT, 0, "V8", 13},   {PT_SHAPE_HORZ_EIGHT, 0, "H8", 14},
    {PT_SHAPE_RANDOM, 122, "Random", 16}, {PT_SHAPE_STAR, 387, "Star", 17},
    {PT_SHAPE_CROSS, 388, "Cross", 11},   {PT_SHAPE_FLOWER, 390, "Flower", 15},
    {PT_SHAPE_VORTEX, 391, "Vortex", 18},
};
const int nbShapes = int(sizeof(shapeTable) / sizeof(shapeTable[0]));

// For example, the Circle row asks for word 389, while V8 has word 0 and shows its Latin-1 title
// in any language.
QString ButtonTitle(const SShapeButton& b)
{
    return b.word ? GetOBWord(b.word) : QString::fromLatin1(b.title);
}

// The fader is made without a parent and gets one when BuildLayout places it. Range comes before
// value, so the value is set against the right limits.
CDrvSliderCtrl* ParamFader(int word, int min, int max, int value)
{
    auto* fader = new CDrvSliderCtrl(GetOBWord(word).toUpper(), -1);
    fader->m_pSlider->SetRange(min, max);
    fader->m_pSlider->SetValue(value, false);
    return fader;
}

// A null result from the copy, or one of another type, makes the cast null, and a default effect
// takes its place. The pane can therefore count on a non-null effect.
CPanTiltEffect* WorkingCopy(CPanTiltEffect* given)
{
    auto* copy = dynamic_cast<CPanTiltEffect*>(CopyEditedEffect(EFFECT_PANTILT, given));
    return copy ? copy : new CPanTiltEffect;
}

// Without a show the canvas starts in 8-bit mode; UpdateSelection sets the mode again later.
bool SelectionIs16Bit()
{
    return pShow && pShow->selection.panTilt16Bit;
}

} // namespace

// Button 5 gives PT_SHAPE_STAR, the sixth row. An index outside the table, such as -1 or 9, gives
// PT_SHAPE_RANDOM.
int CPanTiltEffectWnd::ShapeOfButton(int button)
{
    return button >= 0 && button < nbShapes ? shapeTable[button].shape : PT_SHAPE_RANDOM;
}

QString CPanTiltEffectWnd::ShapeTitle(int shapeType)
{
    // The leading :: picks the free function; without it the member would call itself without end.
    // The two methods below need it for the same reason.
    return ::ShapeTitle(shapeType);
}

int CPanTiltEffectWnd::ProposedPoints(int shapeType)
{
    return ::ProposedPoints(shapeType);
}

int CPanTiltEffectWnd::AcceptedPoints(int shapeType, int chosen)
{
    return ::AcceptedPoints(shapeType, chosen);
}

CPanTiltEffectWnd::CPanTiltEffectWnd(CPanTiltEffect* given, CEffectGenerator* generator, QWidget* parent)
    : CEffectWnd(generator, parent), effect(WorkingCopy(given))
{
    generator->SetEffect(effect);
    panTiltWnd = new CPanTiltWnd(generator, effect, SelectionIs16Bit(), effect->offsetX, effect->offsetY, this);
    // Connected once the canvas is complete, so signals it sends while being built do not reach
    // the slots and change the effect.
    connect(panTiltWnd, &CPanTiltWnd::posChanged, this, &CPanTiltEffectWnd::OnPanTiltChanged);
    connect(panTiltWnd, &CPanTiltWnd::offsetChanged, this, &CPanTiltEffectWnd::OnOffsetChanged);

    for (const SShapeButton& b : shapeTable) {
        auto* button = new QPushButton(this);
        button->setFlat(true);
        button->setFixedSize(24, 24);
        button->setIconSize(QSize(24, 24));
        button->setFocusPolicy(Qt::NoFocus);
        // Without a skin manager the buttons still work and have tooltips, but no icons.
        if (pSkinManager)
            button->setIcon(QIcon(pSkinManager->m_listIcons24.value(b.icon)));
        button->setToolTip(ButtonTitle(b));
        // All the shape buttons share one slot, which finds its button through sender() and the
        // position in shapeButtons.
        connect(button, &QPushButton::pressed, this, &CPanTiltEffectWnd::OnPanTiltShape);
        shapeButtons.append(button);
    }

    timeEdit = new CSMsTimeEdit(this);
    timeEdit->setTime(effect->fade);
    connect(timeEdit, &CSMsTimeEdit::timeChanged, this, &CPanTiltEffectWnd::OnTimeChanged);

    phiSlider = ParamFader(128, 0, 100, effect->phase);
    stepsSlider = ParamFader(29, 1, 10, effect->nbPtsPerCtrl);
    precSlider = ParamFader(189, 1, 10, panTiltWnd->GetPrecision());
    // The faders already hold their starting values here, so filling them in cannot reach slots
    // that mark the effect as modified.
    connect(phiSlider, &CDrvSliderCtrl::valueChanged, this, &CPanTiltEffectWnd::OnPhiSliderMoved);
    connect(stepsSlider, &CDrvSliderCtrl::valueChanged, this, &CPanTiltEffectWnd::OnStepsValueChanged);
    connect(precSlider, &CDrvSliderCtrl::valueChanged, this, &CPanTiltEffectWnd::OnPrecValueChanged);

    // Needs the buttons, the time edit, the faders and the canvas to exist, since it places them
    // all.
    BuildLayout();
    UpdateTimeTotal();
    EndEffectConstruction(effect);
    // Play does nothing if the generator has no pan/tilt fixtures. Otherwise recomputeNeeded is
    // still true from its initial value, so the steps are computed before the first one plays.
    if (given)
        Play();
}

void CPanTiltEffectWnd::BuildLayout()
{
    auto* shapes = new QHBoxLayout;
    shapes->setContentsMargins(10, 10, 10, 10);
    for (QPushButton* button : shapeButtons)
        shapes->addWidget(button);
    shapes->addStretch();

    timeBox = new CCustomGroupBox(GetOBWord(386), this);
    timeBox->setFixedHeight(80);
    auto* timeLayout = new QHBoxLayout;
    timeLayout->setContentsMargins(10, 10, 10, 10);
    timeLayout->addStretch();
    timeLayout->addWidget(timeEdit);
    timeLayout->addStretch();
    timeBox->SetLayout(timeLayout, true);

    // Puts a stretch before, between and after the widgets, so they spread evenly whatever their
    // number: three parameter faders in one group, three faders and the presets in the other.
    const auto row = [](std::initializer_list<QWidget*> widgets) {
        auto* layout = new QHBoxLayout;
        layout->setContentsMargins(10, 10, 10, 10);
        layout->setSpacing(10);
        layout->addStretch();
        for (QWidget* w : widgets) {
            layout->addWidget(w);
            layout->addStretch();
        }
        return layout;
    };
    paramsBox = new CCustomGroupBox(GetOBWord(112), this);
    paramsBox->SetLayout(row({phiSlider, stepsSlider, precSlider}), false);
    offsetBox = new CCustomGroupBox(GetOBWord(282), this);
    // The canvas made the three faders without a parent. Placing them here gives them one, and the
    // canvas destructor then leaves them alone.
    offsetBox->SetLayout(row({panTiltWnd->dX, panTiltWnd->dY, panTiltWnd->Ref, panTiltWnd->offsetPreset}), false);

    panTiltBox = new CCustomGroupBox(GetOBWord(239), this);
    auto* hostLayout = new QHBoxLayout;
    hostLayout->setContentsMargins(10, 10, 10, 10);
    hostLayout->addWidget(panTiltWnd);
    panTiltBox->SetLayout(hostLayout, false);

    auto* boxes = new QHBoxLayout;
    boxes->setSpacing(0);
    boxes->addWidget(paramsBox);
    boxes->addWidget(offsetBox);
    auto* left = new QVBoxLayout;
    left->addWidget(timeBox);
    left->addLayout(boxes);
    auto* body = new QHBoxLayout;
    body->addLayout(left);
    // The stretch factor gives spare width to the canvas box rather than to the controls on the
    // left.
    body->addWidget(panTiltBox, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(shapes);
    layout->addLayout(body);
    layout->addStretch();
}

void CPanTiltEffectWnd::UpdateLanguage()
{
    timeBox->SetTitle(GetOBWord(386));
    paramsBox->SetTitle(GetOBWord(112));
    offsetBox->SetTitle(GetOBWord(282));
    panTiltBox->SetTitle(GetOBWord(239));
    // Bounded by both the table and the list, so neither is read past its end.
    for (int i = 0; i < nbShapes && i < shapeButtons.size(); i++)
        shapeButtons.at(i)->setToolTip(ButtonTitle(shapeTable[i]));
    phiSlider->m_pSlider->SetTitle(GetOBWord(128).toUpper());
    stepsSlider->m_pSlider->SetTitle(GetOBWord(29).toUpper());
    precSlider->m_pSlider->SetTitle(GetOBWord(189).toUpper());
}
