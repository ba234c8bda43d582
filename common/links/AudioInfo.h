#ifndef AUDIOINFO_H
#define AUDIOINFO_H

#include <QAudioFormat>
#include <QIODevice>

// The sink the audio input pushes its blocks into: measures the peak and mean level of
// the first channel of every block and signals update().
class CAudioInfo : public QIODevice
{
    Q_OBJECT
public:
    CAudioInfo(const QAudioFormat& format, QObject* parent = nullptr);

    void start();  // opens for writing
    void stop();   // closes

    // Full scale of a format; 0 for a format that cannot be measured.
    static quint32 MaxAmplitude(const QAudioFormat& format);

    void SetGain(double gain) { m_gain = gain; }
    double GetGain() const { return m_gain; }
    double GetPeakLevel() const { return m_peakLevel; }
    double GetMeanLevel() const { return m_meanLevel; }
    quint32 GetMaxAmplitude() const { return m_maxAmplitude; }
    const QAudioFormat& GetFormat() const { return m_format; }

signals:
    void update();

protected:
    qint64 readData(char* data, qint64 maxlen) override;
    qint64 writeData(const char* data, qint64 len) override;

private:
    // The magnitude of the sample at `p`, on the scale 0..max amplitude (before the gain).
    double Magnitude(const unsigned char* p) const;

    QAudioFormat m_format;
    quint32 m_maxAmplitude = 0;
    double m_peakLevel = 0.0;
    double m_meanLevel = 0.0;
    double m_gain = 1.0;
};

#endif
