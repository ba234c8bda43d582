#ifndef BEATDETECTOR_H
#define BEATDETECTOR_H

#include "links/AudioCapture.h"

#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QObject>

#include <memory>

class CAudioInfo;

// Captures the audio input and recognises beats in the level of its blocks, either when
// the peak reaches a fixed threshold or by an automatic rule that follows the music's
// level and tempo. Times come from OBClock(). Everything runs on the GUI thread.
class CBeatDetector : public QObject
{
    Q_OBJECT
public:
    enum { BEAT_GUARD_MS = 300, TEMPO_WINDOW_MS = 49 };

    explicit CBeatDetector(QObject* parent = nullptr);
    ~CBeatDetector() override;

    // How captures are made (the system's audio input by default).
    void SetCaptureFactory(AudioCaptureFactory factory) { m_factory = std::move(factory); }

    void Start();
    void Release();
    void Suspend();
    void Resume();
    bool IsActive() const;
    bool IsCapturing() const { return m_bCapturing; }

    void SetAudioDevice(const QAudioDeviceInfo& device);
    // Whether a real input is set: none before one is chosen or capture first starts.
    bool HasAudioDevice() const { return m_bDeviceChosen && !m_device.isNull(); }
    void SetThresholdMode(bool threshold);
    bool IsThresholdMode() const { return m_bThresholdMode; }
    void SetThresholdLevel(double level) { m_threshold = level; }
    double GetThresholdLevel() const { return m_threshold; }
    // -9..9; applied as the gain while capturing.
    void SetSoundLevel(int level);
    int GetSoundLevel() const { return m_iSoundLevel; }
    // Level -9 gives 0.1, 0 and 1 give 1.0, 9 gives 9.0.
    static double Gain(int soundLevel);

    // The measuring sink while capturing, else null.
    CAudioInfo* GetAudioInfo() const { return m_info; }
    const QAudioFormat& GetFormat() const { return m_format; }
    int GetLastInterval() const { return m_iLastInterval; }
    double GetAverageLevel() const { return m_averageLevel; }

public slots:
    void Process();

signals:
    void refresh(double value);
    void newBeat();

private:
    void ThresholdRule(double peak);
    void AutomaticRule(double peak);

    AudioCaptureFactory m_factory;
    int m_iSoundLevel = 0;
    int m_iLastInterval = 0;
    double m_averageLevel = 0.0;
    double m_threshold = 0.5;
    bool m_bThresholdMode = false;
    bool m_bArmed = true;
    qint64 m_beatClockMs = 0;  // when the beat clock was (re)started
    CAudioInfo* m_info = nullptr;
    std::unique_ptr<IAudioCapture> m_capture;
    bool m_bCapturing = false;
    QAudioFormat m_format;
    QAudioDeviceInfo m_device;
    bool m_bDeviceChosen = false;  // else the default input is taken when capture starts
};

#endif
