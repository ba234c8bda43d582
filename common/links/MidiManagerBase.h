#ifndef MIDIMANAGERBASE_H
#define MIDIMANAGERBASE_H

#include "links/MidiBackend.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// Title of the message that reports the MIDI library's errors while the ports are listed.
extern const char* const MIDI_ERROR_TITLE;  // "Error. Aborting"

// The port list of one direction, shared by the input and the output manager.
//
// Which ports are enabled is kept in the settings by port name (pIniFile's "MidiInConfig"
// or "MidiOutConfig" lists), so a port keeps its state across runs while its name stays.
// Without settings every port is enabled and nothing is recorded.
//
// Every operation runs on the GUI thread.
class CMidiManagerBase : public QObject
{
    Q_OBJECT
public:
    ~CMidiManagerBase() override;

    // Lists the ports and opens the enabled ones. A library error emits error() and stops
    // the listing there.
    void InitMidi();
    // Closes and deletes every open port and empties the lists; the lister stays.
    void Release();
    // Lists the ports again, so that indexes follow the system's current order.
    void Refresh();

    // Ports listed by the last InitMidi.
    int GetNbPorts() const { return m_names.size(); }
    // Ports the system offers now (0 before the first InitMidi); differs from GetNbPorts
    // when ports were plugged in or out.
    int GetPortCount();
    // Empty for an index out of range.
    QString GetPortName(int index) const;
    // False for a closed port or an index out of range.
    bool GetPortState(int index) const;
    // Opens or closes one listed port and records the choice for a name the settings list.
    void SetPortState(int index, bool on);

    // The library's text of the last failure.
    QString GetLastError() const { return m_lastError; }

signals:
    // A failure the user must see; the main window shows it as a critical message.
    void error(const QString& title, const QString& text);

protected:
    CMidiManagerBase(IMidiBackend* backend, QObject* parent);

    // Direction-specific parts.
    virtual std::unique_ptr<IMidiPort> CreatePort(QString& error) = 0;
    // This program's side of a numbered port ("RtMidi Input", "RtMidi Output").
    virtual QString LocalPortName() const = 0;
    // Before opening (input: the type filter) and once open (input: the callback).
    virtual void PreparePort(IMidiPort& port) { Q_UNUSED(port) }
    virtual bool ConnectPort(IMidiPort& port) { Q_UNUSED(port) return true; }
    // Before closing (input: cancels the callback).
    virtual bool DisconnectPort(IMidiPort& port) { Q_UNUSED(port) return true; }
    // The settings lists of this direction; null without settings.
    virtual QStringList* SettingsNames() const = 0;
    virtual QList<bool>* SettingsFlags() const = 0;

    // Opens the listed port `index`: a virtual port named after the entry with `isVirtual`.
    // Does nothing for an index out of range or an open port. False only for a library
    // error (its text in GetLastError()); a port the library does not report open stays
    // closed without an error.
    bool OpenEntry(int index, bool isVirtual);
    // Appends a closed entry.
    int AddEntry(const QString& name);
    // Closes and deletes the open port `index`; false with the library's text on an error.
    bool CloseEntry(int index);

    IMidiBackend& Backend() const { return *m_backend; }
    // The open ports, null where closed.
    const std::vector<std::unique_ptr<IMidiPort>>& Ports() const { return m_ports; }

private:
    void Fail(const QString& text) { m_lastError = text; }
    // Index of `name` in the settings list, -1 when not listed.
    int FindInSettings(const QString& name) const;

    IMidiBackend* m_backend;
    bool m_bInitialised = false;
    std::unique_ptr<IMidiPort> m_lister;
    std::vector<std::unique_ptr<IMidiPort>> m_ports;
    QStringList m_names;
    QList<bool> m_virtual;  // the entry is a port of this program, opened by name
    QString m_lastError;
};

#endif
