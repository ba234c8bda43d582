/*
 * Takes apart the request frames a program sends to an interface and builds the answers, with
 * faults on demand. A frame is 8 sync bytes, a little-endian payload length, 16 enciphered header
 * bytes, the payload and a 3-byte big-endian sum. Respond parses and records a request, then picks
 * its payload from the attached memory or the answers stored by SetAnswer. BuildReply derives the
 * reply header from the request, and BuildFrame enciphers and sums it.
 */
#include "support/SimInterfaceCodec.h"

#include "devices/Aes128.h"
#include "devices/DeviceKeys.h"
#include "support/SimSaMemory.h"

namespace
{
const unsigned char kSync[8] = {0x55, 0xAA, 0x55, 0x11, 0x00, 0x55, 0xAA, 0xFF};

bool Cipher(int key, unsigned char* block, bool encrypt)
{
    unsigned char k[CDeviceKeys::Size];
    CAes128 aes;
    if (!CDeviceKeys::GetKey(key, k) || !aes.SetKey(k))
        return false;
    return encrypt ? aes.EncryptBlock(block, block) : aes.DecryptBlock(block, block);
}

// Enciphers or deciphers bytes 10-25 and, with `payload`, the whole payload blocks.
void CipherFrame(int key, QByteArray& frame, int n, bool payload, bool encrypt)
{
    auto* bytes = reinterpret_cast<unsigned char*>(frame.data());
    Cipher(key, bytes + 10, encrypt);
    // Only whole blocks are ciphered: of a 20-byte payload the first 16 bytes are, and the last 4
    // travel as they are.
    if (payload)
        for (int k = 0; k < n / 16; ++k)
            Cipher(key, bytes + 26 + 16 * k, encrypt);
}
} // namespace

unsigned int SimFrameSum(const QByteArray& bytes, int count)
{
    unsigned int sum = 0;
    for (int i = 0; i < count; ++i)
        sum += static_cast<unsigned char>(bytes.at(i));
    return sum & 0xFFFFFF;
}

unsigned char SimFrame::Sub() const
{
    const int index = CSimInterfaceCodec::SubIndex(Command());
    return index ? At(index) : 0;
}

// Gives the header position of a command's sub byte. 0 means that it has none, which is
// unambiguous because position 0 belongs to the sync bytes.
int CSimInterfaceCodec::SubIndex(unsigned char command)
{
    switch (command) {
    case 0x30: return 15;
    case 0x40: return 19;
    case 0x50:
    case 0x60: return 20;
    default: return 0;
    }
}

bool CSimInterfaceCodec::ParseRequest(const QByteArray& wire, bool payloadCiphered, SimFrame& out,
                                      QString* why) const
{
    auto fail = [why](const char* reason) {
        if (why)
            *why = QString::fromLatin1(reason);
        return false;
    };
    if (wire.size() < 29)
        return fail("short");
    if (wire.left(8) != QByteArray(reinterpret_cast<const char*>(kSync), 8))
        return fail("sync");
    const int n = static_cast<unsigned char>(wire.at(8)) | (static_cast<unsigned char>(wire.at(9)) << 8);
    // The 29 extra bytes are the 26-byte header and the 3-byte sum, so a 20-byte payload needs
    // exactly 49 bytes.
    if (wire.size() != n + 29)
        return fail("length");
    const unsigned int sum = (static_cast<unsigned char>(wire.at(n + 26)) << 16)
        | (static_cast<unsigned char>(wire.at(n + 27)) << 8) | static_cast<unsigned char>(wire.at(n + 28));
    // The sum is taken over the enciphered bytes, so it is checked before deciphering. On failure
    // out is left unchanged.
    if (SimFrameSum(wire, n + 26) != sum)
        return fail("sum");
    QByteArray plain = wire;
    CipherFrame(m_key, plain, n, payloadCiphered, false);
    out.header = plain.left(26);
    out.payload = plain.mid(26, n);
    return true;
}

QByteArray CSimInterfaceCodec::BuildFrame(QByteArray header, const QByteArray& payload,
                                          SimFault fault) const
{
    header.resize(26);
    const int n = payload.size();
    // Sync and length are overwritten here, so callers may pass a header copied from a request.
    header.replace(0, 8, QByteArray(reinterpret_cast<const char*>(kSync), 8));
    header[8] = static_cast<char>(n & 0xFF);
    header[9] = static_cast<char>(n >> 8);
    QByteArray frame = header + payload;
    CipherFrame(m_key, frame, n, true, true);
    const unsigned int sum = SimFrameSum(frame, frame.size());
    frame.append(static_cast<char>(sum >> 16));
    frame.append(static_cast<char>(sum >> 8));
    frame.append(static_cast<char>(sum));
    // Both of these faults are applied after summing, so the sum isn't adjusted to hide them.
    if (fault == SimFault::BadSum)
        frame[frame.size() - 1] = static_cast<char>(frame.at(frame.size() - 1) ^ 0x01);
    if (fault == SimFault::BadSync)
        frame[3] = static_cast<char>(0x12);
    return frame;
}

QByteArray CSimInterfaceCodec::BuildUnasked(unsigned char command, unsigned char port,
                                            const QByteArray& payload) const
{
    QByteArray header(26, '\0');
    header[12] = static_cast<char>(port);
    header[13] = 0x11;
    header[14] = static_cast<char>(command);
    return BuildFrame(header, payload);
}

QByteArray CSimInterfaceCodec::BuildReply(const SimFrame& request, const QByteArray& payload,
                                          const QByteArray& params, SimFault fault) const
{
    QByteArray header = request.header;
    // A reply carries the request's direction and command plus one: 0x20 and 0x30 become 0x21 and
    // 0x31. Leaving out the step makes the fault.
    header[13] = static_cast<char>(request.Direction() + (fault == SimFault::WrongDirection ? 0 : 1));
    header[14] = static_cast<char>(request.Command() + (fault == SimFault::WrongCommand ? 0 : 1));
    // Parameters fill bytes 16 to 25 at most. Shorter ones leave the rest as echoed from the
    // request, and they can replace a sub byte at 19 or 20.
    if (!params.isEmpty())
        header.replace(16, qMin(params.size(), 10), params.left(10));
    if (fault == SimFault::WrongSequence)
        header[10] = static_cast<char>(request.Sequence() - 1);
    // This comes after the parameters so that they can't undo it. A command without a sub byte is
    // answered unchanged.
    if (fault == SimFault::WrongSub) {
        if (const int index = SubIndex(request.Command()))
            header[index] = static_cast<char>(request.At(index) ^ 0x01);
    }
    return BuildFrame(header, payload, fault);
}

void CSimInterfaceCodec::SetAnswer(unsigned char command, unsigned char sub, const QByteArray& payload,
                                   const QByteArray& params)
{
    m_answers[qMakePair(int(command), int(sub))] = qMakePair(payload, params);
}

QByteArray CSimInterfaceCodec::Respond(const QByteArray& wire, bool payloadCiphered, SimFault fault)
{
    SimFrame request;
    if (!ParseRequest(wire, payloadCiphered, request))
        return QByteArray();
    // Requests are recorded before the reply is chosen, so those left unanswered are listed too.
    requests.append(request);
    if (request.Direction() == 0x20 && request.Command() == 0x10)
        return QByteArray();
    if (saMemory && request.Command() == 0x50) {
        QByteArray payload;
        if (!saMemory->Answer(request, payload))
            return QByteArray();
        return BuildReply(request, payload, QByteArray(), fault);
    }
    // Without a stored answer the lookup gives empty data, and the request still gets a reply with
    // no payload. Commands without a sub byte are looked up under sub 0.
    const auto answer = m_answers.value(qMakePair(int(request.Command()), int(request.Sub())));
    return BuildReply(request, answer.first, answer.second, fault);
}
