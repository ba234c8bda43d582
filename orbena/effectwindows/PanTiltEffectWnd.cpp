// The pan/tilt editor's construction, layout and words.

#include "effectwindows/PanTiltEffectWnd.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "effectwindows/EffectEditorArgs.h"
#include "engine/Show.h"
#include "liveboard/PanTiltWnd.h"
#include "mainwindow/OrbenaIniFile.h"
#include "frame/OBTranslate.h"
#include "widgets/CustomGroupBox.h"
#include "widgets/MSMsTimeEdit.h"
#include "widgets/OBSlider.h"
#include "widgets/SkinManager.h"
#include "widgets/SliderCtrl.h"

namespace orbena {

namespace {

// Orbena's figure buttons, two to a row: the shape, its tool tip (a word, or a fixed text
// where the word is 0) and its piece of the 24-pixel sheet.
struct SShapeButton {
    int shape;
    // A number for GetOBWord; 0 means the tip is the fixed text, which is null in the other rows.
    int word;
    const char* fixed;
    int icon;
};
// The position in this table is also the index into buttonShapes and shapeButtons and decides the
// place in the grid. A row added here needs SHAPE_BUTTONS raised with it.
const SShapeButton shapeButtonTable[CPanTiltEffectWnd::SHAPE_BUTTONS] = {
    {PT_SHAPE_LINES, 123, nullptr, 14},     {PT_SHAPE_CIRCLE, 389, nullptr, 12},
    {PT_SHAPE_VERT_EIGHT, 0, "V8", 15},     {PT_SHAPE_HORZ_EIGHT, 0, "H8", 16},
    {PT_SHAPE_RANDOM, 122, nullptr, 18},    {PT_SHAPE_STAR, 387, nullptr, 19},
    {PT_SHAPE_CROSS, 388, nullptr, 13},     {PT_SHAPE_FLOWER, 390, nullptr, 17},
};

QString ButtonTip(const SShapeButton& b)
{
    return b.word ? GetOBWord(b.word) : QString::fromLatin1(b.fixed);
}

// The caller picks the 24 or 32 pixel list through a pointer to member. Without a skin manager, or
// with a piece outside the list, the icon is empty.
QIcon SheetIcon(const QList<QPixmap> CSkinManager::*sheet, int piece)
{
    return pSkinManager ? QIcon((pSkinManager->*sheet).value(piece)) : QIcon();
}

QString Colon(int word)
{
    return GetOBWord(word) + QStringLiteral(" :");
}

QString ShapeBoxTitle()
{
    return GetOBWord(125) + QStringLiteral(" / ") + GetOBWord(128) + QStringLiteral(" / ") + GetOBWord(189);
}

// The settings' default pan/tilt record copied for the targets, else a new one.
CPanTiltEffect* NewRecord(const CEffectGenerator& generator)
{
    // Taken from the current show, and false when there is none.
    const bool fine = pShow && pShow->selPanTilt16;
    const COrbenaIniFile* ini = OrbenaSettings();
    const CEffect* stored = ini ? ini->GetDefaultEffect(EFFECT_PANTILT) : nullptr;
    // The cast gives null both for a missing default and for one of another effect type, so either
    // case falls through to a new record.
    if (const auto* defaults = dynamic_cast<const CPanTiltEffect*>(stored)) {
        auto* copy = new CPanTiltEffect(defaults);
        // The stored default carries the target count and resolution it was saved with, so both
        // are replaced by the current ones. Only the copy is changed; the settings keep their own
        // record.
        copy->targetCount = generator.targetCount;
        copy->finePanTilt = fine;
        return copy;
    }
    return new CPanTiltEffect(generator.targetCount, fine);
}

CSliderCtrl* ParamSlider(const QString& label, int min, int max, int value, QWidget* parent)
{
    auto* slider = new CSliderCtrl(label, false, parent);
    // The range comes before the value, because a spin box clamps a value to the range it has at
    // that moment: a phase of 100 under Qt's usual 0 to 99 would turn into 99.
    slider->SetRange(min, max);
    slider->m_pSpin->setValue(value);
    return slider;
}

} // namespace

CEffectWnd* CPanTiltEffectWnd::Create(const CEffectEditorArgs& args)
{
    // The constructor dereferences the generator, so without one no editor is made and the caller
    // gets null. The matrix and the picker in the arguments are not used.
    return args.generator ? new CPanTiltEffectWnd(args.generator, args.parent) : nullptr;
}

CPanTiltEffectWnd::CPanTiltEffectWnd(CEffectGenerator* generator, QWidget* parent) : CEffectWnd(generator, parent)
{
    // Made before any control, since the canvas, the time edit, the sliders and the direction icon
    // all take their first values from it.
    record = NewRecord(*generator);
    // Made for the targets' count, the record is always taken.
    generator->SetEffect(record, 2, false);
    // Nothing is computed until the first Play (binding clears the mark).
    generator->computePending = true;

    // Has to exist before CreateToolBar, which reads the canvas's precision for its slider.
    // Percent display is off when there are no settings.
    panTiltWnd = new CPanTiltWnd(record->finePanTilt, false,
                                 OrbenaSettings() && OrbenaSettings()->m_bDisplayPercent,
                                 nullptr, generator, this);
    panTiltWnd->SetStepTime(record->fade);
    connect(panTiltWnd, &CPanTiltWnd::posChanged, this, &CPanTiltEffectWnd::OnPanTiltChanged);

    // The actions come first because the tool bar adds them by pointer.
    CreateActions();
    CreateToolBar();

    stepLabel = new QLabel(Colon(30), this);
    totalLabel = new QLabel(Colon(129), this);
    stepLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    totalLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    stepTimeEdit = new CMSMsTimeEdit(this);
    // Set before the signal is connected, so showing the record's own step time does not count as
    // a user's change in OnTimeChanged.
    stepTimeEdit->setTime(record->fade);
    connect(stepTimeEdit, &CMSMsTimeEdit::timeChanged, this, &CPanTiltEffectWnd::OnTimeChanged);
    totalTimeEdit = new CMSMsTimeEdit(this);
    // The total is shown but cannot be typed in; only the step time is editable.
    totalTimeEdit->setEnabled(false);

    for (int i = 0; i < SHAPE_BUTTONS; ++i) {
        const SShapeButton& b = shapeButtonTable[i];
        // All buttons share one slot and pressed carries no argument, so the slot has to find out
        // which button sent it; the shape is kept under the button's index.
        buttonShapes[i] = b.shape;
        auto* button = new QPushButton(this);
        button->setFlat(true);
        button->setFixedSize(24, 24);
        button->setIconSize(QSize(24, 24));
        button->setIcon(SheetIcon(&CSkinManager::m_listIcons24, b.icon));
        button->setToolTip(ButtonTip(b));
        // Reacts when the mouse button goes down, not when it is released as clicked would.
        connect(button, &QPushButton::pressed, this, &CPanTiltEffectWnd::OnPanTiltShape);
        shapeButtons[i] = button;
    }

    // Both sliders get their values before they are connected, so filling them from the record
    // does not call the handlers.
    phiSlider = ParamSlider(QStringLiteral("Phi"), 0, 100, record->phase, this);
    precSlider = ParamSlider(QStringLiteral("Prec."), 1, 10, record->nbPtsPerCtrl, this);
    connect(phiSlider, &CSliderCtrl::valueChanged, this, &CPanTiltEffectWnd::OnPhiSliderMoved);
    connect(precSlider, &CSliderCtrl::valueChanged, this, &CPanTiltEffectWnd::OnPrecValueChanged);

    BuildLayout();
    UpdateTimeTotal();
}

QAction* CPanTiltEffectWnd::MakeAction(int word, int icon, void (CPanTiltEffectWnd::*slot)(), bool checkable)
{
    auto* action = new QAction(SheetIcon(&CSkinManager::m_listIcons32, icon), GetOBWord(word), this);
    action->setCheckable(checkable);
    // triggered carries the checked state, but these slots take no argument and Qt drops it: a
    // mode's slot is not told whether its action went on or off.
    connect(action, &QAction::triggered, this, slot);
    return action;
}

void CPanTiltEffectWnd::CreateActions()
{
    playAction = MakeAction(51, 15, &CPanTiltEffectWnd::Play, false);
    // The icon follows the record, so a default stored with sens set shows piece 21 from the start
    // instead of 20.
    directionAction = MakeAction(131, record->sens ? 21 : 20, &CPanTiltEffectWnd::SwitchDirection, false);
    // The five modes are checkable but not put in a QActionGroup here, so Qt does not uncheck the
    // others by itself when one is chosen.
    defaultModeAction = MakeAction(58, 32, &CPanTiltEffectWnd::DefaultMode, true);
    startModeAction = MakeAction(132, 35, &CPanTiltEffectWnd::StartMode, true);
    moveModeAction = MakeAction(130, 36, &CPanTiltEffectWnd::MoveMode, true);
    addModeAction = MakeAction(39, 33, &CPanTiltEffectWnd::AddMode, true);
    removeModeAction = MakeAction(43, 34, &CPanTiltEffectWnd::RemoveMode, true);
    // Only marks the button: setChecked does not emit triggered, so DefaultMode is not called
    // during construction.
    defaultModeAction->setChecked(true);
}

void CPanTiltEffectWnd::CreateToolBar()
{
    toolBar = new QToolBar(this);
    toolBar->setIconSize(QSize(24, 24));
    toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolBar->addAction(playAction);
    toolBar->addAction(directionAction);
    toolBar->addSeparator();
    for (QAction* mode : {defaultModeAction, startModeAction, moveModeAction, addModeAction, removeModeAction})
        toolBar->addAction(mode);
    toolBar->addSeparator();
    canvasPrecision = new COBSlider(Qt::Horizontal, toolBar);
    canvasPrecision->setRange(1, 10);
    // Starts from the canvas's own precision and is connected only afterwards, so the canvas is
    // not told its own value back. This is separate from precSlider, which has the same 1 to 10
    // range but starts from the record's nbPtsPerCtrl.
    canvasPrecision->setValue(panTiltWnd->GetPrecision());
    canvasPrecision->setToolTip(GetOBWord(189));
    connect(canvasPrecision, &QSlider::valueChanged, this, &CPanTiltEffectWnd::OnPanTiltPrecValueChanged);
    toolBar->addWidget(canvasPrecision);
}

void CPanTiltEffectWnd::BuildLayout()
{
    durationBox = new CCustomGroupBox(GetOBWord(38), this);
    durationBox->setFixedHeight(140);
    auto* duration = new QVBoxLayout;
    duration->setContentsMargins(4, 6, 4, 4);
    duration->setSpacing(2);
    duration->addWidget(stepLabel);
    duration->addWidget(stepTimeEdit);
    duration->addSpacing(4);
    duration->addWidget(totalLabel);
    duration->addWidget(totalTimeEdit);
    durationBox->SetLayout(duration, false);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 4, 0, 4);
    grid->setSpacing(20);
    // Two columns, filled row by row: index 5, the star, lands in row 2, column 1, counted from 0.
    for (int i = 0; i < SHAPE_BUTTONS; ++i)
        grid->addWidget(shapeButtons[i], i / 2, i % 2);
    auto* centred = new QHBoxLayout;
    // Equal stretches on both sides keep the grid in the middle of its column.
    centred->addStretch();
    centred->addLayout(grid);
    centred->addStretch();
    auto* buttons = new QVBoxLayout;
    buttons->addLayout(centred);
    // Takes up the spare height so that the buttons stay at the top beside the taller sliders.
    buttons->addStretch();
    auto* shapes = new QHBoxLayout;
    shapes->setContentsMargins(4, 6, 4, 4);
    shapes->setSpacing(2);
    shapes->addLayout(buttons);
    shapes->addWidget(phiSlider);
    shapes->addWidget(precSlider);
    shapeBox = new CCustomGroupBox(ShapeBoxTitle(), this);
    shapeBox->SetLayout(shapes, false);

    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    left->addWidget(durationBox);
    left->addWidget(shapeBox);
    auto* right = new QVBoxLayout;
    right->setSpacing(0);
    right->addWidget(toolBar);
    right->addWidget(panTiltWnd);
    // Only this layout is given the window. The others become its children through addLayout or
    // are handed to a group box, and Qt then lays out their widgets with it.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(6);
    layout->addLayout(left);
    layout->addLayout(right);
}

void CPanTiltEffectWnd::UpdateLanguage()
{
    durationBox->SetTitle(GetOBWord(38));
    shapeBox->SetTitle(ShapeBoxTitle());
    stepLabel->setText(Colon(30));
    totalLabel->setText(Colon(129));
    // The figures with a fixed tip, V8 and H8, have no word to look up and keep the text set in
    // the constructor.
    for (int i = 0; i < SHAPE_BUTTONS; ++i)
        if (shapeButtonTable[i].word)
            shapeButtons[i]->setToolTip(ButtonTip(shapeButtonTable[i]));
}

} // namespace orbena
