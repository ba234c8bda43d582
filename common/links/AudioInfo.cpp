/*
 * Turns blocks of PCM samples into a peak and a mean level, both as fractions of the format's full
 * scale. The constructor fixes that scale; after start(), each block written to the device passes
 * through writeData, which applies the gain, clips and stores both levels. update() is emitted
 * last, so a directly connected slot reads the levels of the block just written.
 */
#include "links/AudioInfo.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

CAudioInfo::CAudioInfo(const QAudioFormat& format, QObject* parent)
    : QIODevice(parent), m_format(format), m_maxAmplitude(MaxAmplitude(format))
{
}

quint32 CAudioInfo::MaxAmplitude(const QAudioFormat& format)
{
    const bool isSigned = format.sampleType() == QAudioFormat::SignedInt;
    const bool isUnsigned = format.sampleType() == QAudioFormat::UnSignedInt;
    switch (format.sampleSize()) {
    case 8:
        return isSigned ? 127u : isUnsigned ? 255u : 0u;
    case 16:
        return isSigned ? 32767u : isUnsigned ? 65535u : 0u;
    case 32:
        // Float shares the signed scale because Magnitude multiplies its samples by 2^31.
        if (isSigned || format.sampleType() == QAudioFormat::Float)
            return 2147483647u;
        return isUnsigned ? 4294967295u : 0u;
    default:
        return 0;
    }
}

void CAudioInfo::start()
{
    open(QIODevice::WriteOnly);
}

void CAudioInfo::stop()
{
    close();
}

qint64 CAudioInfo::readData(char*, qint64)
{
    return 0;
}

double CAudioInfo::Magnitude(const unsigned char* p) const
{
    const bool little = m_format.byteOrder() == QAudioFormat::LittleEndian;
    const QAudioFormat::SampleType type = m_format.sampleType();
    // Unsigned samples are offset binary: silence sits at mid-scale, so the distance
    // from it, doubled, is the magnitude on the format's full scale.
    switch (m_format.sampleSize()) {
    case 8:
        if (type == QAudioFormat::SignedInt)
            return std::abs(double(static_cast<qint8>(p[0])));
        return std::abs(double(p[0]) - 128.0) * 2.0;
    case 16: {
        const quint16 raw = little ? qFromLittleEndian<quint16>(p) : qFromBigEndian<quint16>(p);
        if (type == QAudioFormat::SignedInt)
            return std::abs(double(static_cast<qint16>(raw)));
        // For example, raw 49152 lies 16384 above silence and gives 32768, about half of 65535.
        return std::abs(double(raw) - 32768.0) * 2.0;
    }
    case 32: {
        const quint32 raw = little ? qFromLittleEndian<quint32>(p) : qFromBigEndian<quint32>(p);
        if (type == QAudioFormat::SignedInt)
            return std::abs(double(static_cast<qint32>(raw)));
        if (type == QAudioFormat::Float) {
            float f;
            std::memcpy(&f, &raw, sizeof f);
            // A NaN or infinite sample counts as silence, since it would otherwise spoil the sum
            // for the whole block.
            return std::isfinite(f) ? std::trunc(std::abs(double(f)) * 2147483648.0) : 0.0;
        }
        return std::abs(double(raw) - 2147483648.0) * 2.0;
    }
    default:
        return 0.0;
    }
}

qint64 CAudioInfo::writeData(const char* data, qint64 len)
{
    // The block is reported as consumed without an update(); going on would divide by a zero full
    // scale.
    if (m_maxAmplitude == 0)
        return len;
    const int bytesPerSample = m_format.sampleSize() / 8;
    const int frameBytes = std::max(1, m_format.channelCount()) * bytesPerSample;
    // A trailing partial frame is dropped: 10 bytes of 16-bit stereo make 2 frames of 4 bytes.
    const qint64 frames = len / frameBytes;
    const double maxAmplitude = m_maxAmplitude;

    double peak = 0.0;
    double sum = 0.0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(data);
    for (qint64 i = 0; i < frames; ++i, p += frameBytes) {
        // Clipping follows the gain: a 16-bit sample of -20000 at gain 2 gives 40000, held to
        // 32767.
        const double level = std::min(std::trunc(Magnitude(p) * m_gain), maxAmplitude);
        peak = std::max(peak, level);
        sum += level / maxAmplitude;
    }
    m_meanLevel = frames > 0 ? sum / double(frames) : 0.0;
    m_peakLevel = peak / maxAmplitude;
    emit update();
    return len;
}
