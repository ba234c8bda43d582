#ifndef AUDIOCAPTURE_H
#define AUDIOCAPTURE_H

#include <QAudioDeviceInfo>
#include <QAudioFormat>

#include <functional>
#include <memory>

class QIODevice;

// A running capture that pushes blocks of samples into a device. The beat detector
// makes one through a factory, so tests can feed it samples of their own.
class IAudioCapture
{
public:
    virtual ~IAudioCapture() = default;
    virtual void Start(QIODevice* sink) = 0;
    virtual void Stop() = 0;
    virtual void Suspend() = 0;
    virtual void Resume() = 0;
    virtual bool IsActive() const = 0;
};

using AudioCaptureFactory =
    std::function<std::unique_ptr<IAudioCapture>(const QAudioDeviceInfo& device, const QAudioFormat& format)>;

// The system's audio input (Qt Multimedia, push mode).
std::unique_ptr<IAudioCapture> CreateSystemAudioCapture(const QAudioDeviceInfo& device, const QAudioFormat& format);

#endif
