#ifndef SIMINTERFACECODEC_H
#define SIMINTERFACECODEC_H

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

class CSimSaMemory;
// One command frame, deciphered.
struct SimFrame
{
    QByteArray header;  // the 26 header bytes, bytes 10-25 deciphered
    QByteArray payload; // the payload, whole blocks deciphered when they were enciphered

    int Length() const { return payload.size(); }
    unsigned char At(int i) const { return static_cast<unsigned char>(header.at(i)); }
    unsigned char Sequence() const { return At(10); }
    unsigned char Port() const { return At(12); }
    unsigned char Direction() const { return At(13); }
    unsigned char Command() const { return At(14); }
    // The sub-command at the command's position, 0 for commands without one.
    unsigned char Sub() const;
};

// Ways a simulated interface can answer wrongly.
enum class SimFault
{
    None,
    BadSum,         // last sum byte changed
    BadSync,        // a sync byte changed
    WrongSequence,  // the sequence number of the previous request
    WrongDirection, // the request's direction byte echoed
    WrongCommand,   // the request's command echoed instead of command + 1
    WrongSub,       // another sub-command
};

// Speaks the interfaces' enciphered command frame from the interface's side: parses the
// requests the device manager sends and builds the replies an interface gives. Written
// on its own, not on the manager's frame code, so tests compare two implementations.
class CSimInterfaceCodec
{
public:
    explicit CSimInterfaceCodec(int key = 0) : m_key(key) {}

    int Key() const { return m_key; }
    void SetKey(int key) { m_key = key; }

    // Position of the sub-command byte of a command, 0 when it has none.
    static int SubIndex(unsigned char command);

    // Parses one complete request. `payloadCiphered`: whether the transport enciphered
    // the payload. False, with the reason in `why`, for a bad frame.
    bool ParseRequest(const QByteArray& wire, bool payloadCiphered, SimFrame& out,
                      QString* why = nullptr) const;

    // The frame an interface sends: `header` (26 bytes; bytes 0-9 are filled in) with
    // `payload`, enciphered with the codec's key (payload blocks too), sum appended.
    QByteArray BuildFrame(QByteArray header, const QByteArray& payload,
                          SimFault fault = SimFault::None) const;
    // A frame the interface sends unasked, such as DMX input (command 0x11).
    QByteArray BuildUnasked(unsigned char command, unsigned char port, const QByteArray& payload) const;
    // The reply to `request`: its header with direction + 1 and command + 1, `params`
    // (if any) at bytes 16 on, and `payload`.
    QByteArray BuildReply(const SimFrame& request, const QByteArray& payload,
                          const QByteArray& params = QByteArray(), SimFault fault = SimFault::None) const;

    // A canned interface: the answer to a command/sub-command (payload and header
    // parameter bytes). Requests without an answer get an empty one.
    void SetAnswer(unsigned char command, unsigned char sub, const QByteArray& payload,
                   const QByteArray& params = QByteArray());
    // What the interface sends back for the request in `wire`: nothing for a bad frame or
    // a DMX write without reply (command 0x10), else the reply with `fault`. Every good
    // request is kept in `requests`.
    QByteArray Respond(const QByteArray& wire, bool payloadCiphered, SimFault fault = SimFault::None);

    QList<SimFrame> requests;
    // The interface's stand-alone memory: when set, it answers every command 0x50 request
    // (not owned).
    CSimSaMemory* saMemory = nullptr;

private:
    int m_key;
    QMap<QPair<int, int>, QPair<QByteArray, QByteArray>> m_answers;
};

// Sum of the frame's bytes as the interfaces compute it (24 bits).
unsigned int SimFrameSum(const QByteArray& bytes, int count);

#endif
