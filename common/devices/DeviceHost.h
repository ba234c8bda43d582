#ifndef DEVICEHOST_H
#define DEVICEHOST_H

#include <QString>

class QWidget;

// What the device subsystem asks of the program's main window. Every call has a harmless
// default, so the manager, the wizard and the output thread work (and are tested) without
// a main window: CDeviceManager::Host() hands out a do-nothing host while none is set.
class IDeviceHost
{
public:
    virtual ~IDeviceHost() = default;
    // Shows (true) or hides the blinking error indicator: 0 FTDI/USB, 1 network interfaces.
    virtual void Error(int nType, bool bError) {}
    virtual void ShowSplashScreen(const QString& text) {}
    // Takes back what ShowSplashScreen showed.
    virtual void RestoreSplashScreen() {}
    // The address of a network interface the user picks, or empty.
    virtual QString SelectNetworkInterface(QWidget* parent) { return QString(); }
    virtual void UpdateSoftware() {}
    virtual void StartManual(int number) {}
    // The start wizard gave an interface back its stored merge of port B's input into
    // port A's output: the show must know that DMX input is merged.
    virtual void SetDmxMerge() {}
    // DMX input and stand-alone trigger bytes from the output thread, handed over on the GUI
    // thread (CDmxThread::DeliverInput): queue the work for the main window's next tick. The
    // universe's levels are already in the show's input universe; `triggers` holds the
    // button, remote and contact bytes as they were received.
    virtual void CheckDmxTriggers(int universe) {}
    virtual void CheckSaTriggers(bool polledInput, const unsigned char* triggers) {}
};

#endif
