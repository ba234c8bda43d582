#include "pages/EditorStandIns.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "editors/EffectsWnd.h"
#include "pages/PagesWnd.h"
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
    f.sceneEditor = [](QWidget* parent) { return new CEditSceneStandIn(parent); };
    f.effectSceneEditor = [](QWidget* parent) { return new CEditEffectStandIn(parent); };
    f.effectsWnd = [](CEffectGenerator* generator, QWidget* parent) {
        auto* wnd = new CEffectsWnd(generator, parent);
        if (auto* pages = qobject_cast<CPagesWnd*>(parent))
            wnd->SetPagesHost(&pages->Host());
        return wnd;
    };
    f.triggerEditor = [](QWidget* parent) { return new CEditTriggerStandIn(parent); };
    return f;
}

// ---- Scene editor ----

CEditSceneStandIn::CEditSceneStandIn(QWidget* parent) : CEditSceneWndBase(parent)
{
    pCloseBtn = BuildPane(this, QStringLiteral("Scene editor"), &pName);
    connect(pCloseBtn, &QPushButton::clicked, this, &CEditSceneStandIn::closeWnd);
}

void CEditSceneStandIn::SetScene(CPage*, CScene* scene, bool bPlaying)
{
    calls << QStringLiteral("SetScene %1 %2").arg(NameOf(scene)).arg(bPlaying);
    pName->setText(NameOf(scene));
}

void CEditSceneStandIn::SetDisplayMode(bool bSteps)
{
    calls << (bSteps ? QStringLiteral("Steps") : QStringLiteral("Masks"));
}

void CEditSceneStandIn::AddUndoPoint(int nType, const QString& strText)
{
    calls << QStringLiteral("Undo %1 %2").arg(nType).arg(strText);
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
