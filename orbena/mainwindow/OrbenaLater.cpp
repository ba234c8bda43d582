// Operations that later issues build: empty until then. Where a caller waits for an
// answer the empty body allows what was asked.

#include "devices/DmxThread.h"
#include "frame/OBClock.h"
#include "mainwindow/Orbena.h"

namespace orbena {

void Orbena::CreateActions() {}
void Orbena::CreateMenus() {}
void Orbena::CreateToolBar() {}
void Orbena::UpdateTheme() {}
void Orbena::UpdateLanguage() {}
void Orbena::InitErrors() {}
void Orbena::Error(int, bool) {}
void Orbena::InitBPM() {}
void Orbena::InitMidi() {}
void Orbena::UpdateRecordingState() {}
void Orbena::StartSmartPhoneServer() {}
void Orbena::Stop3DServer() {}
void Orbena::StopSmartPhoneServer() {}
void Orbena::Send3DPatch() {}
void Orbena::Live() {}
void Orbena::CheckDmxTriggers(int) {}
void Orbena::CheckSaTriggers(bool, const unsigned char*) {}
void Orbena::CreateArtNetManager() {}
void Orbena::StartPlaying(bool, int) {}
void Orbena::StopPlaying() {}
void Orbena::UpdateCurStep() {}
void Orbena::UpdateDmxLevels() {}
void Orbena::UpdateSelection() {}
void Orbena::UpdateActivChannels() {}
void Orbena::ShowRecordingTime(int) {}
void Orbena::RecordingStopped() {}

void Orbena::OnTimer()
{
    // The least of the tick: the show plays and its output reaches the DMX thread. The
    // windows' share of the tick comes with them.
    const qint64 now = OBClock().NowUs();
    const int elapsed = tickClock < 0 ? TIMER_MS : int((now - tickClock) / 1000);
    tickClock = now;
    show.OnTimer(elapsed);
    show.WriteDmxLevels();
}

} // namespace orbena
