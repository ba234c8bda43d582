/*
 * Fills the factory set with the program's four editors; each call creates a new window under the
 * given parent, and the effects window takes the effect generator where the others take the show.
 */
#include "pages/PageEditors.h"

#include "editors/EditEffectWnd.h"
#include "editors/EditSceneWnd.h"
#include "editors/EditTriggerWnd.h"
#include "editors/EffectsWnd.h"

SPageEditorFactories SPageEditorFactories::Editors()
{
    SPageEditorFactories f;
    f.sceneEditor = [](CShow& show, QWidget* parent) { return new CEditSceneWnd(show, parent); };
    f.effectSceneEditor = [](CShow& show, QWidget* parent) { return new CEditEffectWnd(show, parent); };
    f.effectsWnd = [](CEffectGenerator* generator, QWidget* parent) { return new CEffectsWnd(generator, parent); };
    f.triggerEditor = [](CShow& show, QWidget* parent) { return new CEditTriggerWnd(show, parent); };
    return f;
}
