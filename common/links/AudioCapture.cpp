/*
 * Forwards the capture interface to one QAudioInput that the object owns. The sink handed to Start
 * is only borrowed, so it has to stay alive until the capture is stopped.
 */
#include "links/AudioCapture.h"

#include <QAudioInput>

namespace {

class CSystemAudioCapture : public IAudioCapture
{
public:
    CSystemAudioCapture(const QAudioDeviceInfo& device, const QAudioFormat& format) : m_input(device, format) {}
    void Start(QIODevice* sink) override { m_input.start(sink); }
    void Stop() override { m_input.stop(); }
    void Suspend() override { m_input.suspend(); }
    void Resume() override { m_input.resume(); }
    // Qt's idle state counts as inactive too, not just a stopped or suspended input.
    bool IsActive() const override { return m_input.state() == QAudio::ActiveState; }

private:
    QAudioInput m_input;
};

} // namespace

std::unique_ptr<IAudioCapture> CreateSystemAudioCapture(const QAudioDeviceInfo& device, const QAudioFormat& format)
{
    return std::make_unique<CSystemAudioCapture>(device, format);
}
