/*
 * Keeps the table of MIDI ports in m_names, m_virtual and m_ports, where one index means the same
 * port and a null in m_ports means closed. InitMidi() fills the table from the system and the
 * settings, OpenEntry() and CloseEntry() change one entry, and Release() empties it. The derived
 * class supplies the port objects and settings through virtual hooks, so its destructor must call
 * Release() itself.
 */
#include "links/MidiManagerBase.h"

#include "frame/IniFile.h"

#include <QDebug>

const char* const MIDI_ERROR_TITLE = "Error. Aborting";

CMidiManagerBase::CMidiManagerBase(IMidiBackend* backend, QObject* parent)
    : QObject(parent), m_backend(backend)
{
}

CMidiManagerBase::~CMidiManagerBase()
{
    // The derived destructor has released the ports through its own hooks.
    m_lister.reset();
    m_ports.clear();
}

void CMidiManagerBase::InitMidi()
{
    // Listing again on top of the old lists would shift every index.
    if (!m_names.isEmpty())
        Release();
    const auto report = [this](const QString& text) {
        Fail(text);
        emit error(QString::fromLatin1(MIDI_ERROR_TITLE), text);
    };
    // The lister only answers questions about the system's ports. It survives Release(), so
    // Refresh() uses it again.
    if (!m_lister) {
        QString text;
        m_lister = CreatePort(text);
        if (!m_lister) {
            report(text);
            return;
        }
    }
    unsigned count = 0;
    if (!m_lister->GetPortCount(count)) {
        report(m_lister->Error());
        return;
    }
    if (count < 1)
        return;
    for (unsigned i = 0; i < count; ++i) {
        QString name;
        if (!m_lister->GetPortName(i, name)) {
            report(m_lister->Error());
            return;
        }
        const int listed = FindInSettings(name);
        // A port unknown to the settings is opened, and so is a known one whose flag is absent.
        const bool enabled = listed < 0 || SettingsFlags()->value(listed, true);
        // The table was empty before the loop, so this index equals `i`; OpenEntry() relies on
        // that when it passes the index to the system.
        const int index = AddEntry(name);
        if (enabled && !OpenEntry(index, false)) {
            report(m_lastError);
            return;
        }
        if (listed < 0 && SettingsNames()) {
            SettingsNames()->append(name);
            SettingsFlags()->append(GetPortState(index));
        }
    }
    // Reached only when the whole listing succeeded; until then SetPortState() does nothing.
    m_bInitialised = true;
}

void CMidiManagerBase::Release()
{
    // A port that fails to close is still deleted (which closes it too) and the others are
    // closed all the same: stopping halfway would leave stale entries that a new listing
    // would then add to.
    for (int i = 0; i < int(m_ports.size()); ++i) {
        if (!CloseEntry(i))
            qWarning("MIDI: %s", qUtf8Printable(m_lastError));
    }
    m_ports.clear();
    m_virtual.clear();
    m_names.clear();
    m_bInitialised = false;
}

void CMidiManagerBase::Refresh()
{
    Release();
    InitMidi();
}

int CMidiManagerBase::GetPortCount()
{
    // This counts what the system offers now, which can differ from the entries in the table.
    unsigned count = 0;
    if (!m_lister || !m_lister->GetPortCount(count))
        return 0;
    return int(count);
}

QString CMidiManagerBase::GetPortName(int index) const
{
    return m_names.value(index);
}

bool CMidiManagerBase::GetPortState(int index) const
{
    return index >= 0 && index < int(m_ports.size()) && m_ports[size_t(index)] != nullptr;
}

void CMidiManagerBase::SetPortState(int index, bool on)
{
    if (!m_bInitialised || index < 0 || index >= m_names.size())
        return;
    // An entry that was virtual when last opened is opened as virtual again.
    if (on)
        OpenEntry(index, m_virtual.value(index));
    else
        CloseEntry(index);
    const int listed = FindInSettings(m_names[index]);
    if (listed >= 0 && listed < SettingsFlags()->size())
        (*SettingsFlags())[listed] = on;
}

bool CMidiManagerBase::OpenEntry(int index, bool isVirtual)
{
    // An unknown index or a port already open counts as success and changes nothing.
    if (index < 0 || index >= int(m_ports.size()) || m_ports[size_t(index)])
        return true;
    QString text;
    std::unique_ptr<IMidiPort> port = CreatePort(text);
    if (!port) {
        Fail(text);
        return false;
    }
    // Preparation comes before opening and connecting after it. The table takes the port over only
    // at the end, so a failure on the way destroys it and leaves the entry closed.
    PreparePort(*port);
    const bool opened = isVirtual ? port->OpenVirtualPort(m_names[index])
                                  : port->OpenPort(unsigned(index), LocalPortName());
    if (!opened) {
        Fail(port->Error());
        return false;
    }
    m_virtual[index] = isVirtual;
    if (!port->IsPortOpen())
        return true;
    if (!ConnectPort(*port)) {
        Fail(port->Error());
        port->ClosePort();
        return false;
    }
    m_ports[size_t(index)] = std::move(port);
    return true;
}

int CMidiManagerBase::AddEntry(const QString& name)
{
    // The three lists must grow together, or the indexes would no longer match.
    m_names.append(name);
    m_virtual.append(false);
    m_ports.emplace_back();
    return m_names.size() - 1;
}

bool CMidiManagerBase::CloseEntry(int index)
{
    if (index < 0 || index >= int(m_ports.size()) || !m_ports[size_t(index)])
        return true;
    // Taking the port out first marks the entry closed even if a step below fails; the object is
    // destroyed on return.
    std::unique_ptr<IMidiPort> port = std::move(m_ports[size_t(index)]);
    const bool ok = DisconnectPort(*port) && port->ClosePort();
    if (!ok)
        Fail(port->Error());
    return ok;
}

int CMidiManagerBase::FindInSettings(const QString& name) const
{
    // The match is by exact name and finds the first, so ports of equal name share one setting.
    // Without settings the result is -1.
    const QStringList* names = SettingsNames();
    return names ? names->indexOf(name) : -1;
}
