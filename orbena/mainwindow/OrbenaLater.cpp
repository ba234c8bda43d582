// Operations that later issues build: empty until then. Where a caller waits for an
// answer the empty body allows what was asked.

#include "mainwindow/Orbena.h"

namespace orbena {

void Orbena::InitAudio() {}
void Orbena::InitMidi() {}
void Orbena::CheckDmxTriggers(int) {}
void Orbena::CheckSaTriggers(bool, const unsigned char*) {}
bool Orbena::MaybeSave() { return true; }
// The live board input dispatch takes the phones' scene, program, colour and command messages.
void Orbena::LiveBoardPhoneEvent(int) {}
void Orbena::New() {}
void Orbena::Open() {}
void Orbena::OpenLastShow() {}
void Orbena::ImportPatch() {}
void Orbena::ImportScenes() {}
void Orbena::OpenTriggers() {}
void Orbena::SaveTriggers() {}
void Orbena::ResetTriggers() {}
void Orbena::Save() {}
void Orbena::SaveAs() {}
void Orbena::Export() {}
void Orbena::Print() {}
void Orbena::PrintPreview() {}
void Orbena::SavePatch() {}
void Orbena::OnOptions() {}
void Orbena::DmxLevels() {}
void Orbena::StandAlone() {}
void Orbena::About() {}
void Orbena::OnShortCuts() {}
void Orbena::StartManual(int) {}
void Orbena::OnBrontelManual() {}
void Orbena::OnQuessaManual() {}

} // namespace orbena
