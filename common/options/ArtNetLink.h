#ifndef ARTNETLINK_H
#define ARTNETLINK_H

#include <QString>

#include <functional>

class CArtNetManager;
class CDmxThread;
class CErrorIndicators;
class CIniFile;

// The main windows' Art-Net link: what a main window does with its Art-Net manager, its
// settings and its DMX output thread. Orbena sends Art-Net only; Dravik also takes it in
// when its settings say so. The state (the manager, the just-connected flag) stays the
// window's.

// Gives the manager the settings' poll-reply ports and fallback broadcast, then hands it
// to the output thread (when there is one) for `universes` universes: output allowed while
// "DmxMode" is not 0, input as the settings ask where the program takes Art-Net input.
void HandArtNetToThread(CArtNetManager* manager, CDmxThread* thread, const CIniFile& iniFile, int universes);

// Binds the manager through the bind-or-ask pattern on the settings' Art-Net address
// (indicator 2 for a failure; a second failure gives the output back to the interfaces).
// Once bound: `connecting` set, the manager handed over, Art-Net on in the thread, and with
// `detect` the configured nodes taken or the network polled.
void ConnectArtNet(CArtNetManager& manager, CDmxThread* thread, CIniFile& iniFile, int universes, bool detect,
                   bool& connecting, const std::function<QString()>& choose, CErrorIndicators& indicators);

// A node detection ended: with a node known, the first detection after a connection moves
// interface-only output to Art-Net (a mode the user chose later stays), and in Orbena both
// outputs without Art-Net allowed become Art-Net alone; Art-Net on in the thread.
// `connecting` is cleared.
void ArtNetNodesDetected(CArtNetManager* manager, CDmxThread* thread, CIniFile& iniFile, int universes,
                         bool& connecting);

#endif
