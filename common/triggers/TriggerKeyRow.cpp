/*
 * Builds the key combo and the value box of one trigger, fills them from it, and writes them back
 * on Apply. In between, a typed key only replaces the combo's text; its code is looked up in
 * keyMap when Apply runs. The object holds plain pointers to widgets that belong to the parent it
 * was given, so it is of use only while that parent lives.
 */
#include "triggers/TriggerKeyRow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include "frame/OBKeyMap.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "frame/OBTrigger.h"
#include "triggers/TriggerMidiGroup.h"

CTriggerKeyRow::CTriggerKeyRow(const COBTrigger& trigger, QGridLayout* grid, QWidget* parent)
{
    auto* keyLabel = new QLabel(TriggerLabel(314), parent);
    pComboKey = new QComboBox(parent);
    pComboKey->setEditable(true);
    pComboKey->addItem(QString());
    pComboKey->addItems(keyList);
    pLabelValue = new QLabel(TriggerLabel(323), parent);
    pSpinValue = new QSpinBox(parent);
    // The range comes before the value set below: a spin box starts with 0 to 99 and would cut a
    // larger value to 99.
    pSpinValue->setRange(trigger.nSliderMin, trigger.nSliderMax);
    if (IsOrbena()) {
        grid->addWidget(keyLabel, 0, 0);
        grid->addWidget(pLabelValue, 0, 1);
        grid->addWidget(pComboKey, 1, 0);
        grid->addWidget(pSpinValue, 1, 1);
    } else {
        grid->addWidget(keyLabel, 0, 0);
        grid->addWidget(pComboKey, 0, 1);
        grid->addWidget(pLabelValue, 1, 0);
        grid->addWidget(pSpinValue, 1, 1);
    }
    pLabelValue->setVisible(trigger.bSlider);
    pSpinValue->setVisible(trigger.bSlider);
    pComboKey->setEditText(trigger.strShortCut);
    pSpinValue->setValue(trigger.nSliderValue);
}

QGroupBox* CTriggerKeyRow::NewOrbenaGroup(const COBTrigger& trigger, std::unique_ptr<CTriggerKeyRow>& row,
                                          QWidget* parent)
{
    auto* group = new QGroupBox(GetOBWord(313), parent);
    auto* line = new QHBoxLayout(group);
    line->setContentsMargins(4, 2, 4, 2);
    line->addSpacing(10);
    line->addWidget(TriggerPicture(6, group));
    line->addSpacing(10);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    row = std::make_unique<CTriggerKeyRow>(trigger, grid, group);
    line->addLayout(grid, 1);
    return group;
}

void CTriggerKeyRow::KeyPressEvent(const QString& text)
{
    pComboKey->setEditText(text);
}

void CTriggerKeyRow::Apply(COBTrigger& trigger) const
{
    trigger.strShortCut = pComboKey->currentText();
    // A text that is not in keyMap is still kept as the shortcut, with code -1. The value is
    // written even while its box is hidden.
    trigger.nKey = keyMap.value(trigger.strShortCut, -1);
    trigger.nSliderValue = pSpinValue->value();
}
