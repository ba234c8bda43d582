// The scene editor's step operations.

#include "editors/EditSceneWnd.h"

void CEditSceneWnd::AddStep() {}
void CEditSceneWnd::DelSteps() {}
void CEditSceneWnd::TimeSteps() {}
void CEditSceneWnd::CutSteps() {}
void CEditSceneWnd::CopySteps() {}
void CEditSceneWnd::PasteSteps() {}
void CEditSceneWnd::Record() {}
void CEditSceneWnd::CopyLive() {}
void CEditSceneWnd::EffectToSteps() {}
void CEditSceneWnd::RemoveSteps(bool) {}
bool CEditSceneWnd::RefuseVideo() { return false; }
