#ifndef MIDIBACKEND_H
#define MIDIBACKEND_H

#include <QString>

#include <memory>
#include <vector>

// The MIDI managers reach the machine's ports only through these interfaces, so that the
// managers run (and are tested) with a fake in place of the MIDI library. Nothing here
// throws: an operation that fails returns false and leaves its text in Error().
class IMidiPort
{
public:
    virtual ~IMidiPort() = default;
    // Ports of this direction the system offers now.
    virtual bool GetPortCount(unsigned& count) = 0;
    virtual bool GetPortName(unsigned index, QString& name) = 0;
    // Connects to the system's port `index`; `portName` names this program's side.
    virtual bool OpenPort(unsigned index, const QString& portName) = 0;
    // Creates a port of this program that other programs connect to.
    virtual bool OpenVirtualPort(const QString& portName) = 0;
    virtual bool IsPortOpen() const = 0;
    virtual bool ClosePort() = 0;
    // The text of the last failure.
    virtual QString Error() const = 0;
};

class IMidiInPort : public IMidiPort
{
public:
    // The library's input callback: time stamp, the message bytes, the user data. It runs on
    // the library's own input thread.
    using Callback = void (*)(double stamp, std::vector<unsigned char>* message, void* user);

    // Which message kinds the library drops before the callback.
    virtual void IgnoreTypes(bool sysEx, bool time, bool sensing) = 0;
    virtual bool SetCallback(Callback callback, void* user) = 0;
    virtual bool CancelCallback() = 0;
};

class IMidiOutPort : public IMidiPort
{
public:
    virtual bool SendMessage(const std::vector<unsigned char>& message) = 0;
};

// Creates port objects. `client` is the program's client name on the MIDI system.
class IMidiBackend
{
public:
    virtual ~IMidiBackend() = default;
    // Null with `error` set when the MIDI system cannot be reached.
    virtual std::unique_ptr<IMidiInPort> CreateInput(const QString& client, unsigned queueSize,
                                                     QString& error) = 0;
    virtual std::unique_ptr<IMidiOutPort> CreateOutput(const QString& client, QString& error) = 0;
};

#endif
