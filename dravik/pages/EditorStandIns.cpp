/*
 * Builds a plain pane that takes the trigger-button editor's place: a greyed title, a line for the
 * button's name and a Close button, centred between two stretches. BuildPane lays it out, and the
 * constructor turns a click on Close into the closeWnd signal. SetTrigger logs its call before it
 * shows the name.
 */
#include "pages/EditorStandIns.h"

#include "editors/EditEffectWnd.h"
#include "editors/EditSceneWnd.h"
#include "editors/EffectsWnd.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "show/TriggerButton.h"

namespace {

// The pane: the editor's title over its buttons.
QPushButton* BuildPane(QWidget* wnd, const QString& title, QLabel** name)
{
    // The title also becomes the object name, by which findChild can look the pane up.
    wnd->setObjectName(title);
    auto* layout = new QVBoxLayout(wnd);
    auto* label = new QLabel(title, wnd);
    label->setAlignment(Qt::AlignCenter);
    label->setEnabled(false);
    *name = new QLabel(wnd);
    (*name)->setAlignment(Qt::AlignCenter);
    auto* close = new QPushButton(QStringLiteral("Close"), wnd);
    layout->addStretch(1);
    layout->addWidget(label);
    layout->addWidget(*name);
    layout->addWidget(close, 0, Qt::AlignCenter);
    layout->addStretch(1);
    return close;
}

}

SPageEditorFactories SPageEditorFactories::StandIns()
{
    SPageEditorFactories f;
    f.sceneEditor = [](CShow& show, QWidget* parent) { return new CEditSceneWnd(show, parent); };
    f.effectSceneEditor = [](CShow& show, QWidget* parent) { return new CEditEffectWnd(show, parent); };
    f.effectsWnd = [](CEffectGenerator* generator, QWidget* parent) { return new CEffectsWnd(generator, parent); };
    f.triggerEditor = [](QWidget* parent) { return new CEditTriggerStandIn(parent); };
    return f;
}

// ---- Trigger-button editor ----

CEditTriggerStandIn::CEditTriggerStandIn(QWidget* parent) : CEditTriggerWndBase(parent)
{
    pCloseBtn = BuildPane(this, QStringLiteral("Trigger button editor"), &pName);
    connect(pCloseBtn, &QPushButton::clicked, this, &CEditTriggerStandIn::closeWnd);
}

void CEditTriggerStandIn::SetTrigger(CTriggerButton* button)
{
    // A null button is logged as "SetTrigger -" and empties the name line.
    calls << QStringLiteral("SetTrigger %1").arg(button ? button->name : QStringLiteral("-"));
    pName->setText(button ? button->name : QString());
}
