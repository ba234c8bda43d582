#ifndef FAKEMIDI_H
#define FAKEMIDI_H

#include "frame/IniFile.h"
#include "links/MidiBackend.h"

#include <QString>
#include <QStringList>

#include <set>
#include <utility>
#include <vector>

class CFakeMidiPort;

// A MIDI system without hardware for the managers' tests: the ports it offers, the
// failures it stages, and what the managers did to it. The test thread sets it up;
// FakeMidiInput::Feed may then run on any thread, as the library's input thread does.
class CFakeMidiSystem : public IMidiBackend
{
public:
    QStringList inputs;   // ports the system offers, in the library's order
    QStringList outputs;
    // Library errors: creating a port object, counting, naming or opening a port (by the
    // system port's name) fails with this text.
    QString failCreate;
    QString failCount;
    std::set<QString> failOpen;
    QString failClose;
    // Ports the library opens without error but does not report open.
    std::set<QString> refuse;

    // Messages sent, with the name of the port they went to.
    std::vector<std::pair<QString, std::vector<unsigned char>>> sent;
    int live = 0;         // port objects (listers included) not yet deleted

    std::unique_ptr<IMidiInPort> CreateInput(const QString& client, unsigned queueSize,
                                             QString& error) override;
    std::unique_ptr<IMidiOutPort> CreateOutput(const QString& client, QString& error) override;

    // The open input port connected to `name` (a system port or a virtual port), null when
    // there is none.
    CFakeMidiPort* OpenInput(const QString& name) const;
    // Data bytes of the messages sent to `name`, one vector per message.
    std::vector<std::vector<unsigned char>> SentTo(const QString& name) const;

private:
    friend class CFakeMidiPort;
    std::vector<CFakeMidiPort*> m_ports;
};

// One port object of the fake system, either direction.
class CFakeMidiPort : public IMidiInPort, public IMidiOutPort
{
public:
    CFakeMidiPort(CFakeMidiSystem& system, bool input);
    ~CFakeMidiPort() override;

    bool GetPortCount(unsigned& count) override;
    bool GetPortName(unsigned index, QString& name) override;
    bool OpenPort(unsigned index, const QString& portName) override;
    bool OpenVirtualPort(const QString& portName) override;
    bool IsPortOpen() const override { return m_open; }
    bool ClosePort() override;
    QString Error() const override { return m_error; }
    void IgnoreTypes(bool sysEx, bool time, bool sensing) override;
    bool SetCallback(Callback callback, void* user) override;
    bool CancelCallback() override;
    bool SendMessage(const std::vector<unsigned char>& message) override;

    // Delivers a message as the library's input thread would.
    void Feed(std::vector<unsigned char> message);

    bool input;
    QString connectedTo;   // the system port's or the virtual port's name
    QString localName;     // this program's side
    bool isVirtual = false;
    bool ignoresSysEx = false, ignoresTime = false, ignoresSensing = false;
    bool hasCallback() const { return m_callback != nullptr; }

private:
    const QStringList& List() const { return input ? m_system.inputs : m_system.outputs; }

    CFakeMidiSystem& m_system;
    bool m_open = false;
    QString m_error;
    Callback m_callback = nullptr;
    void* m_user = nullptr;
};

// A settings object installed as `pIniFile` while the managers run (never written).
struct CMidiTestSettings
{
    CMidiTestSettings() : old(pIniFile), ini(QStringLiteral("midi-test.ini")) { pIniFile = &ini; }
    ~CMidiTestSettings() { pIniFile = old; }
    CMidiTestSettings(const CMidiTestSettings&) = delete;
    CMidiTestSettings& operator=(const CMidiTestSettings&) = delete;
    CIniFile* old;
    CIniFile ini;
};

#endif
