// Operations that later issues build: empty until then. Where a caller waits for an
// answer the empty body allows what was asked.

#include "mainwindow/Orbena.h"

namespace orbena {

void Orbena::OnOptions() {}
void Orbena::DmxLevels() {}
void Orbena::StandAlone() {}
// The live board input dispatch takes the phones' scene, program, colour and command messages.
void Orbena::LiveBoardPhoneEvent(int) {}

} // namespace orbena
