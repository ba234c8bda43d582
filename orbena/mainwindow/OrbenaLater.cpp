// Operations that later issues build: empty until then. Where a caller waits for an
// answer the empty body allows what was asked.

#include "mainwindow/Orbena.h"

namespace orbena {

void Orbena::CreateActions() {}
void Orbena::CreateMenus() {}
void Orbena::CreateToolBar() {}
void Orbena::UpdateTheme() {}
void Orbena::UpdateLanguage() {}
void Orbena::InitAudio() {}
void Orbena::InitMidi() {}
void Orbena::StartSmartPhoneServer() {}
void Orbena::Stop3DServer() {}
void Orbena::StopSmartPhoneServer() {}
void Orbena::Send3DPatch() {}
void Orbena::CheckDmxTriggers(int) {}
void Orbena::CheckSaTriggers(bool, const unsigned char*) {}
bool Orbena::MaybeSave() { return true; }
// The trigger dialog's issue builds these: until then a trigger edit is cancelled.
bool Orbena::EditChannelTrigger(COBTrigger&, QWidget*, SChannelTriggerLists&) { return false; }
void Orbena::OnOptions() {}

} // namespace orbena
