// Operations that later issues build: empty until then. Where a caller waits for an
// answer the empty body allows what was asked.

#include "mainwindow/Orbena.h"

namespace orbena {

void Orbena::StartSmartPhoneServer() {}
void Orbena::Stop3DServer() {}
void Orbena::StopSmartPhoneServer() {}
void Orbena::Send3DPatch() {}
void Orbena::OnOptions() {}
void Orbena::DmxLevels() {}
void Orbena::StandAlone() {}
void Orbena::On3D() {}
void Orbena::ShowIP() {}
void Orbena::OnSmartPhoneServer() {}
void Orbena::StartTasmo() {}

} // namespace orbena
