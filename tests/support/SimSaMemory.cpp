/*
 * Stores the records that stand-alone write requests carry and gives them back to the matching
 * reads. Answer() counts a request, runs the hook, applies failAfter and only then touches the
 * records. Key() makes a read and its write meet at the same map entry.
 */
#include "support/SimSaMemory.h"

#include "support/SimInterfaceCodec.h"

namespace
{
constexpr unsigned char ReadDirection = 0x10;
// An erased record: long enough for the longest record, a step of a whole universe.
constexpr int ErasedLength = 4 + 512;

QByteArray Big32(quint32 v)
{
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = char(v >> (24 - 8 * i));
    return out;
}
} // namespace

CSimSaMemory::CSimSaMemory() = default;
CSimSaMemory::~CSimSaMemory() = default;

quint64 CSimSaMemory::Key(const SimFrame& frame, int writeSub)
{
    // Packs sub-command, port, scene and step into separate bit ranges; fields a sub-command does
    // not use stay 0. A write 0x70 for port 1, scene 2, step 0x0103 gets the key 0x700100020103.
    quint64 port = 0, scene = 0, step = 0;
    switch (writeSub) {
    case 0x50:
    case 0x60:
        scene = frame.At(21);
        break;
    case 0x70:
        port = frame.Port();
        scene = frame.At(21);
        step = quint64(frame.At(22)) << 8 | frame.At(23);
        break;
    case 0x32:
    case 0x40:
    case 0x42:
    case 0x44:
        port = frame.Port();
        break;
    default:
        break;
    }
    return quint64(writeSub) << 40 | port << 32 | scene << 16 | step;
}

bool CSimSaMemory::Answer(const SimFrame& request, QByteArray& payload)
{
    const int sub = request.Sub();
    const int asked = ++m_requests[sub];
    // Runs before failAfter and the records are consulted, so the hook can still change how this
    // request is answered.
    if (onRequest)
        onRequest(request);
    payload.clear();
    // A refused write, open, close or erase returns here and changes nothing but the request
    // count.
    if (failAfter.contains(sub) && asked > failAfter.value(sub))
        return false;
    if (request.Direction() != ReadDirection) {
        switch (sub) {
        case 0x10: m_open = true; break;
        case 0x80: m_open = false; break;
        case 0xC0: Erase(); break;
        default: m_records.insert(Key(request, sub), request.payload); break;
        }
        return true;
    }
    switch (sub) {
    case 0xB0:
        payload = Big32(size);
        break;
    case 0x90: // memory statistics: nothing counted
        payload = QByteArray(8, '\0');
        break;
    default:
        // A read answers what the write one sub-command below stored.
        payload = m_records.value(Key(request, sub - 1), QByteArray(ErasedLength, '\xFF'));
        break;
    }
    return true;
}

void CSimSaMemory::Erase() { m_records.clear(); }

int CSimSaMemory::Count(int sub) const
{
    int n = 0;
    for (auto it = m_records.cbegin(); it != m_records.cend(); ++it)
        n += int(it.key() >> 40) == sub;
    return n;
}
