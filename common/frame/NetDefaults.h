#ifndef NETDEFAULTS_H
#define NETDEFAULTS_H

// Where Art-Net, the phone/tablet server and the interface search broadcast when the
// address they are bound to is on no interface of this machine: the default of the
// "FallbackBroadcast" setting, which the main window hands to each of them.
constexpr char DEFAULT_FALLBACK_BROADCAST[] = "192.168.0.255";

#endif
