#ifndef SIMSAMEMORY_H
#define SIMSAMEMORY_H

#include <QByteArray>
#include <QMap>

#include <functional>

struct SimFrame;

// The stand-alone memory of a simulated interface: every record command 0x50 writes is kept
// as its payload, and a read answers with what the matching write stored, so that whatever
// the device manager's encoders wrote its decoders read back. A record never written (or
// erased) reads 0xFF throughout, as an erased flash does. Attach it to an interface's codec
// (CSimInterfaceCodec::saMemory); the codec's canned answers then serve every other command.
class CSimSaMemory
{
public:
    CSimSaMemory();
    ~CSimSaMemory();

    // What the memory-size request (sub 0xB0) answers, in bytes.
    quint32 size = 1u << 24;
    // Sub-command -> how many requests of it are answered; the following ones get no reply
    // (the transfer fails), e.g. failAfter[0x51] = 2 fails the third scene read.
    QMap<int, int> failAfter;
    // Runs on every stand-alone request before it is answered (on the thread that makes the
    // interface answer: the manager's wait for the reply).
    std::function<void(const SimFrame&)> onRequest;

    // The answer to a command 0x50 request: false when the interface gives none; `payload`
    // is what a read answers (empty for a write's acknowledgement).
    bool Answer(const SimFrame& request, QByteArray& payload);

    // Everything written, as an erase (sub 0xC0) leaves it.
    void Erase();
    bool IsErased() const { return m_records.isEmpty(); }
    // Records of a sub-command kept now (scenes: 0x50, triggers: 0x60, steps: 0x70).
    int Count(int sub) const;
    // Requests of a sub-command answered or refused so far.
    int Requests(int sub) const { return m_requests.value(sub); }
    bool IsOpen() const { return m_open; }

private:
    // Where a record is kept: its sub-command (the write's), output, scene and step.
    static quint64 Key(const SimFrame& frame, int writeSub);

    QMap<quint64, QByteArray> m_records;
    QMap<int, int> m_requests;
    bool m_open = false;
};

#endif
