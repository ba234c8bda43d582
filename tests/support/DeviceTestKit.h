#ifndef DEVICETESTKIT_H
#define DEVICETESTKIT_H

#include <QByteArray>

#include <vector>

// Splits `bytes` into `pieces` parts of nearly equal size (fewer when it is shorter).
inline std::vector<QByteArray> SplitInto(const QByteArray& bytes, int pieces)
{
    std::vector<QByteArray> out;
    if (bytes.isEmpty())
        return out;
    const int size = (bytes.size() + pieces - 1) / pieces;
    for (int at = 0; at < bytes.size(); at += size)
        out.push_back(bytes.mid(at, size));
    return out;
}

// Gathers the pieces a transport writes into whole command frames (length at bytes 8-9).
class CFrameAssembler
{
public:
    std::vector<QByteArray> Add(const QByteArray& piece)
    {
        m_buffer += piece;
        std::vector<QByteArray> frames;
        while (m_buffer.size() >= 10) {
            const int n = uint8_t(m_buffer[8]) | uint8_t(m_buffer[9]) << 8;
            if (m_buffer.size() < n + 29)
                break;
            frames.push_back(m_buffer.left(n + 29));
            m_buffer.remove(0, n + 29);
        }
        return frames;
    }

private:
    QByteArray m_buffer;
};

#endif
