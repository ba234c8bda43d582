/*
 * Lays out a preset's target and range editors and moves values between them and the preset.
 * UpdateParams fills the controls by the preset's type: speed types get two time editors, the
 * others two combo boxes in the same cells. The On3D functions go the other way and write an entry
 * or a time into the preset passed in, since the widget keeps no pointer to one. m_lstIndexes
 * pairs the target entries with channel indexes and is filled once, in the constructor.
 */
#include "patch/ThreeDParamsWnd.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "fixtures/OBMode.h"
#include "fixtures/OBPreset.h"
#include "patch/PatchTab.h"
#include "patch/PresetValueLists.h"
#include "patch/TargetDlg.h"
#include "patch/TimeEdit.h"

namespace {

// Types whose target the visualiser does not use.
bool WithoutTarget(int type)
{
    switch (type) {
    case PRESET_DIMMER: case PRESET_DIMMER_PULSE: case PRESET_IRIS: case PRESET_IRIS_PULSE: case PRESET_ZOOM:
    case PRESET_STROBE: case PRESET_FLASH: case PRESET_FOCUS: case PRESET_FROST: case PRESET_FILTER:
    case PRESET_SMOKE: case PRESET_FROST_PULSE: case PRESET_ZOOM_PULSE:
        return true;
    default:
        // A range test on the enum: a type placed between these two loses its target as well.
        return (type >= PRESET_X_ROLLING && type <= PRESET_COLOR_ROLLING) ||
               type == PRESET_PAN_ROT || type == PRESET_TILT_ROT;
    }
}

bool IsSpeed(int type)
{
    return type == PRESET_SPEED || type == PRESET_SPEED_TRACKING;
}

QLabel* RightLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

}  // namespace

C3DParamsWnd::C3DParamsWnd(COBPreset* preset, QWidget* parent)
    : QWidget(parent)
    , m_pTargetLabel(RightLabel(QStringLiteral("Target :")))
    , m_pMinLabel(RightLabel(QStringLiteral("Min :")))
    , m_pMaxLabel(RightLabel(QStringLiteral("Max :")))
    , m_pSpacer(new QWidget)
    , m_pGrid(new QGridLayout(this))
    , m_pTargetCombo(new QComboBox)
    , m_pMinCombo(new QComboBox)
    , m_pMaxCombo(new QComboBox)
    , m_pMinTime(new CTimeEdit)
    , m_pMaxTime(new CTimeEdit)
{
    m_pSpacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pMinTime->setFixedHeight(16);
    m_pMaxTime->setFixedHeight(16);
    // Has to run before UpdateParams, which looks up the target's channel index in m_lstIndexes.
    FillTargetEntries(m_pTargetCombo, m_lstIndexes, false);
    m_pGrid->setContentsMargins(0, 0, 0, 0);
    m_pGrid->setSpacing(2);
    auto cell = [](QWidget* a, QWidget* b) {
        auto* box = new QHBoxLayout;
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(a);
        box->addWidget(b);
        return box;
    };
    // The grid makes this widget the parent of the controls. That must happen before UpdateParams
    // shows them, as a widget without a parent would open as its own window.
    m_pGrid->addWidget(m_pMaxLabel, 0, 0);
    m_pGrid->addLayout(cell(m_pMaxCombo, m_pMaxTime), 0, 1);
    m_pGrid->addWidget(m_pTargetLabel, 1, 0);
    m_pGrid->addLayout(cell(m_pTargetCombo, m_pSpacer), 1, 1);
    m_pGrid->addWidget(m_pMinLabel, 2, 0);
    m_pGrid->addLayout(cell(m_pMinCombo, m_pMinTime), 2, 1);
    if (preset)
        UpdateParams(preset);
    // 180 pixels, wider only where the words of a language or font would be cut.
    setFixedWidth(std::max(180, layout()->sizeHint().width()));
}

bool C3DParamsWnd::TargetShown() const
{
    return !m_pTargetCombo->isHidden();
}

void C3DParamsWnd::UpdateParams(COBPreset* p)
{
    const QSignalBlocker block(m_pTargetCombo);
    const bool target = !WithoutTarget(p->type);
    m_pTargetLabel->setVisible(target);
    m_pTargetCombo->setVisible(target);
    m_pSpacer->setVisible(!target);
    if (target) {
        // Without a target, or with one that is not listed, entry is -1 and the empty first line
        // is selected.
        const int entry = p->target ? m_lstIndexes.indexOf(p->target->index) : -1;
        m_pTargetCombo->setCurrentIndex(std::max(entry, 0));
    }
    if (IsSpeed(p->type))
        UpdateSpeedMinMax(p);
    else
        UpdateCombosMinMax(p);
}

void C3DParamsWnd::UpdateCombosMinMax(COBPreset* p)
{
    // clear() and addItems() change the current index; unblocked, the connected row would write
    // those passing entries into the preset.
    const QSignalBlocker blockMin(m_pMinCombo), blockMax(m_pMaxCombo);
    m_pMinTime->hide();
    m_pMaxTime->hide();
    m_pMinCombo->show();
    m_pMaxCombo->show();
    m_pMinCombo->clear();
    m_pMaxCombo->clear();
    const SPresetValueList list = GetPresetValueList(p->type);
    if (list.IsEmpty())
        return;
    m_pMinLabel->setText(list.label);
    m_pMaxLabel->setText(list.label);
    m_pMinCombo->addItems(list.entries);
    m_pMaxCombo->addItems(list.entries);
    // Entry() turns a stored value into a line of the list; Stored() in the change functions below
    // goes the other way.
    m_pMinCombo->setCurrentIndex(list.Entry(p->paramMin));
    m_pMaxCombo->setCurrentIndex(list.Entry(p->paramMax));
}

void C3DParamsWnd::UpdateSpeedMinMax(COBPreset* p)
{
    const QSignalBlocker blockMin(m_pMinTime), blockMax(m_pMaxTime);
    m_pMinCombo->hide();
    m_pMaxCombo->hide();
    m_pMinTime->show();
    m_pMaxTime->show();
    m_pMinLabel->setText(QStringLiteral("Time :"));
    m_pMaxLabel->setText(QStringLiteral("Time :"));
    m_pMinTime->setTime(TimeOfMs(p->paramMin));
    m_pMaxTime->setTime(TimeOfMs(p->paramMax));
}

// Entry 0 carries index -1, so choosing it clears the target. An index past the current mode's
// channels, or no edited profile, also gives a null target.
void C3DParamsWnd::On3DTargetChanged(COBPreset* p, int entry) const
{
    const int index = entry >= 0 ? m_lstIndexes.value(entry, -1) : -1;
    p->targetIndex = index;
    const COBMode* mode = pEditProfile ? pEditProfile->GetCurrentMode() : nullptr;
    p->target = mode && index >= 0 && index < mode->channels.size() ? mode->channels.at(index) : nullptr;
}

// A combo without a selection reports entry -1; neither that nor a type without a value list may
// overwrite the stored value.
void C3DParamsWnd::On3DParamMinChanged(COBPreset* p, int entry)
{
    const SPresetValueList list = GetPresetValueList(p->type);
    if (!list.IsEmpty() && entry >= 0)
        p->paramMin = list.Stored(entry);
}

void C3DParamsWnd::On3DParamMaxChanged(COBPreset* p, int entry)
{
    const SPresetValueList list = GetPresetValueList(p->type);
    if (!list.IsEmpty() && entry >= 0)
        p->paramMax = list.Stored(entry);
}

void C3DParamsWnd::On3DSpeedMinChanged(COBPreset* p, const QTime& time)
{
    p->paramMin = GetTime(time);
}

void C3DParamsWnd::On3DSpeedMaxChanged(COBPreset* p, const QTime& time)
{
    p->paramMax = GetTime(time);
}
