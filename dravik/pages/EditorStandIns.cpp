#include "pages/EditorStandIns.h"

#include "editors/EditSceneWnd.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "playback/EffectScene.h"
#include "playback/Scene.h"
#include "show/TriggerButton.h"

namespace {

// The pane: the editor's title over its buttons.
QPushButton* BuildPane(QWidget* wnd, const QString& title, QLabel** name)
{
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

QString NameOf(const CScene* scene)
{
    return scene ? scene->name : QStringLiteral("-");
}

}

SPageEditorFactories SPageEditorFactories::StandIns()
{
    SPageEditorFactories f;
    f.sceneEditor = [](CShow& show, QWidget* parent) { return new CEditSceneWnd(show, parent); };
    f.effectSceneEditor = [](CShow&, QWidget* parent) { return new CEditEffectStandIn(parent); };
    f.effectsWnd = [](CEffectGenerator* generator, QWidget* parent) { return new CEffectsStandIn(generator, parent); };
    f.triggerEditor = [](QWidget* parent) { return new CEditTriggerStandIn(parent); };
    return f;
}

// ---- Effect-scene editor ----

CEditEffectStandIn::CEditEffectStandIn(QWidget* parent) : CEditEffectWndBase(parent)
{
    pCloseBtn = BuildPane(this, QStringLiteral("Effect editor"), &pName);
    connect(pCloseBtn, &QPushButton::clicked, this, &CEditEffectStandIn::closeWnd);
}

void CEditEffectStandIn::SetScene(CEffectScene* scene, bool bFlag)
{
    calls << QStringLiteral("SetScene %1 %2").arg(NameOf(scene)).arg(bFlag);
    pName->setText(NameOf(scene));
}

void CEditEffectStandIn::EditEffect(eEffect eType)
{
    calls << QStringLiteral("EditEffect %1").arg(int(eType));
    emit editEffect(int(eType), true);
}

// ---- Effects window ----

CEffectsStandIn::CEffectsStandIn(CEffectGenerator* gen, QWidget* parent) : CEffectsWndBase(parent), generator(gen)
{
    pCloseBtn = BuildPane(this, QStringLiteral("Effect"), &pName);
    pCancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    layout()->addWidget(pCancelBtn);
    connect(pCloseBtn, &QPushButton::clicked, this, [this]() { emit closeWnd(true, false); });
    connect(pCancelBtn, &QPushButton::clicked, this, [this]() { emit closeWnd(true, true); });
}

void CEffectsStandIn::SetEffect(CScene* scene, eEffect eType, bool edit)
{
    bEdit = edit;
    calls << QStringLiteral("SetEffect %1 %2 %3").arg(NameOf(scene)).arg(int(eType)).arg(edit);
    pName->setText(NameOf(scene));
}

void CEffectsStandIn::OnParams()
{
    calls << QStringLiteral("OnParams");
    emit closeWnd(false, false);
}

// ---- Trigger-button editor ----

CEditTriggerStandIn::CEditTriggerStandIn(QWidget* parent) : CEditTriggerWndBase(parent)
{
    pCloseBtn = BuildPane(this, QStringLiteral("Trigger button editor"), &pName);
    connect(pCloseBtn, &QPushButton::clicked, this, &CEditTriggerStandIn::closeWnd);
}

void CEditTriggerStandIn::SetTrigger(CTriggerButton* button)
{
    calls << QStringLiteral("SetTrigger %1").arg(button ? button->name : QStringLiteral("-"));
    pName->setText(button ? button->name : QString());
}
