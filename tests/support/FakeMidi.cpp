/*
 * Plays the MIDI system in memory for tests. Ports enter themselves in the system's list when
 * built and leave it when destroyed, so the system must outlive them. They share its failure
 * settings and its log of sent messages. A test finds an open input with OpenInput, pushes
 * messages into its callback with Feed, and looks up with SentTo what the outputs sent.
 */
#include "support/FakeMidi.h"

#include <algorithm>

std::unique_ptr<IMidiInPort> CFakeMidiSystem::CreateInput(const QString&, unsigned, QString& error)
{
    // A non-empty failCreate both switches the failure on and is the error text.
    if (!failCreate.isEmpty()) {
        error = failCreate;
        return nullptr;
    }
    return std::make_unique<CFakeMidiPort>(*this, true);
}

std::unique_ptr<IMidiOutPort> CFakeMidiSystem::CreateOutput(const QString&, QString& error)
{
    if (!failCreate.isEmpty()) {
        error = failCreate;
        return nullptr;
    }
    return std::make_unique<CFakeMidiPort>(*this, false);
}

CFakeMidiPort* CFakeMidiSystem::OpenInput(const QString& name) const
{
    for (CFakeMidiPort* port : m_ports) {
        // connectedTo keeps its value after ClosePort, so the open check is needed to pass over
        // closed ports.
        if (port->input && port->IsPortOpen() && port->connectedTo == name)
            return port;
    }
    return nullptr;
}

std::vector<std::vector<unsigned char>> CFakeMidiSystem::SentTo(const QString& name) const
{
    std::vector<std::vector<unsigned char>> result;
    for (const auto& s : sent) {
        if (s.first == name)
            result.push_back(s.second);
    }
    return result;
}

CFakeMidiPort::CFakeMidiPort(CFakeMidiSystem& system, bool isInput)
    : input(isInput), m_system(system)
{
    ++m_system.live;
    m_system.m_ports.push_back(this);
}

CFakeMidiPort::~CFakeMidiPort()
{
    --m_system.live;
    auto& ports = m_system.m_ports;
    // Without this OpenInput would follow a pointer to a destroyed port.
    ports.erase(std::remove(ports.begin(), ports.end(), this), ports.end());
}

bool CFakeMidiPort::GetPortCount(unsigned& count)
{
    if (!m_system.failCount.isEmpty()) {
        m_error = m_system.failCount;
        return false;
    }
    count = unsigned(List().size());
    return true;
}

bool CFakeMidiPort::GetPortName(unsigned index, QString& name)
{
    if (int(index) >= List().size()) {
        m_error = QStringLiteral("invalid port number");
        return false;
    }
    name = List().at(int(index));
    return true;
}

bool CFakeMidiPort::OpenPort(unsigned index, const QString& portName)
{
    QString name;
    // GetPortName has already set m_error here.
    if (!GetPortName(index, name))
        return false;
    if (m_system.failOpen.count(name)) {
        m_error = QStringLiteral("cannot open ") + name;
        return false;
    }
    // Reports success but leaves the port's state as it was, so a caller notices only by checking
    // whether the port is open. A name that is also in failOpen fails before this.
    if (m_system.refuse.count(name))
        return true;
    connectedTo = name;
    localName = portName;
    m_open = true;
    return true;
}

bool CFakeMidiPort::OpenVirtualPort(const QString& portName)
{
    // No lookup by index takes place; the port goes by its own name, which is what OpenInput and
    // SentTo then match.
    connectedTo = portName;
    localName = portName;
    isVirtual = true;
    m_open = true;
    return true;
}

bool CFakeMidiPort::ClosePort()
{
    // Marked closed before the failure check, so the port is closed even when false is returned.
    m_open = false;
    if (!m_system.failClose.isEmpty()) {
        m_error = m_system.failClose;
        return false;
    }
    return true;
}

void CFakeMidiPort::IgnoreTypes(bool sysEx, bool time, bool sensing)
{
    ignoresSysEx = sysEx;
    ignoresTime = time;
    ignoresSensing = sensing;
}

bool CFakeMidiPort::SetCallback(Callback callback, void* user)
{
    m_callback = callback;
    m_user = user;
    return true;
}

bool CFakeMidiPort::CancelCallback()
{
    m_callback = nullptr;
    m_user = nullptr;
    return true;
}

bool CFakeMidiPort::SendMessage(const std::vector<unsigned char>& message)
{
    // Logged under the connected name, which is the key SentTo filters by.
    m_system.sent.emplace_back(connectedTo, message);
    return true;
}

void CFakeMidiPort::Feed(std::vector<unsigned char> message)
{
    if (!m_callback)
        return;
    // An empty message counts as status 0 and so passes the filter.
    const unsigned char status = message.empty() ? 0 : message[0];
    // With ignoresTime set, 0xF1 (time code) and 0xF8 (clock) are dropped, while 0xFA (start)
    // still gets through.
    if ((status == 0xF0 && ignoresSysEx) || (status == 0xFE && ignoresSensing)
        || ((status == 0xF1 || status == 0xF8) && ignoresTime))
        return;
    // Runs on the calling thread, and the pointer is to a local vector, valid only during the
    // call.
    m_callback(0.0, &message, m_user);
}
