/*
 * Detects beats in captured audio. Start connects a capture made by the factory to a CAudioInfo
 * sink, whose update() runs Process for each measured block; Process applies the threshold or the
 * automatic rule, then emits refresh with the peak. The sink exists exactly while m_bCapturing is
 * set, whereas the capture may be null even then, hence the separate tests.
 */
#include "links/BeatDetector.h"

#include "frame/OBClock.h"
#include "links/AudioInfo.h"

CBeatDetector::CBeatDetector(QObject* parent) : QObject(parent), m_factory(CreateSystemAudioCapture) {}

CBeatDetector::~CBeatDetector()
{
    Release();
}

// Levels below 1 move the gain in tenths: -5 gives 0.5 and 0 gives 1.0. From 1 up the level is the
// gain itself.
double CBeatDetector::Gain(int soundLevel)
{
    return soundLevel < 1 ? soundLevel / 10.0 + 1.0 : double(soundLevel);
}

void CBeatDetector::Start()
{
    if (m_bCapturing)
        return;
    // The system's default input, asked for only now: asking starts the sound system's
    // client, which a detector that never captures does not need.
    if (!m_bDeviceChosen) {
        m_device = QAudioDeviceInfo::defaultInputDevice();
        m_bDeviceChosen = true;
    }
    QAudioFormat format;
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setSampleType(QAudioFormat::SignedInt);
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setChannelCount(1);
    format.setSampleRate(44100);
    format.setSampleSize(16);
    // A missing device supports nothing and has no nearest format: keep the wanted one,
    // the capture then simply delivers nothing.
    if (!m_device.isNull() && !m_device.isFormatSupported(format))
        format = m_device.nearestFormat(format);
    m_format = format;

    m_info = new CAudioInfo(m_format, this);
    m_info->SetGain(Gain(m_iSoundLevel));
    connect(m_info, &CAudioInfo::update, this, &CBeatDetector::Process);

    m_capture = m_factory(m_device, m_format);
    // The sink is opened before the capture starts, because a closed QIODevice refuses writes.
    m_info->start();
    if (m_capture)
        m_capture->Start(m_info);
    m_beatClockMs = OBClock().NowMs();
    m_bCapturing = true;
}

void CBeatDetector::Release()
{
    if (!m_bCapturing)
        return;
    m_info->stop();
    if (m_capture)
        m_capture->Stop();
    // The capture goes before the sink, which it holds a pointer to.
    m_capture.reset();
    delete m_info;
    m_info = nullptr;
    m_bCapturing = false;
}

void CBeatDetector::Suspend()
{
    if (m_bCapturing && m_capture)
        m_capture->Suspend();
}

void CBeatDetector::Resume()
{
    if (!m_bCapturing) {
        Start();
        return;
    }
    if (m_capture)
        m_capture->Resume();
}

bool CBeatDetector::IsActive() const
{
    return m_bCapturing && m_capture && m_capture->IsActive();
}

void CBeatDetector::SetAudioDevice(const QAudioDeviceInfo& device)
{
    m_bDeviceChosen = true;
    if (!m_bCapturing) {
        m_device = device;
        return;
    }
    // Only the capture is replaced; the sink keeps its gain and its connection to Process.
    m_info->stop();
    if (m_capture)
        m_capture->Stop();
    m_capture.reset();
    m_device = device;
    m_capture = m_factory(m_device, m_format);
    m_info->start();
    if (m_capture)
        m_capture->Start(m_info);
}

void CBeatDetector::SetThresholdMode(bool threshold)
{
    m_bThresholdMode = threshold;
    m_bArmed = true;
}

void CBeatDetector::SetSoundLevel(int level)
{
    m_iSoundLevel = level;
    if (m_bCapturing)
        m_info->SetGain(Gain(level));
}

void CBeatDetector::Process()
{
    if (!m_info)
        return;
    const double peak = m_info->GetPeakLevel();
    if (m_bThresholdMode)
        ThresholdRule(peak);
    else
        AutomaticRule(peak);
    emit refresh(peak);
}

// One beat per crossing: with a threshold of 0.5, peaks of 0.6, 0.7, 0.4 and 0.6 give beats at the
// first and the last.
void CBeatDetector::ThresholdRule(double peak)
{
    if (m_bArmed && peak >= m_threshold) {
        m_bArmed = false;
        emit newBeat();
    } else if (!m_bArmed && peak < m_threshold) {
        m_bArmed = true;
    }
}

void CBeatDetector::AutomaticRule(double peak)
{
    if (peak <= 0.0)
        return;
    // The first non-silent block only seeds the average.
    if (m_averageLevel <= 0.0) {
        m_averageLevel = peak;
        return;
    }
    const qint64 t = OBClock().NowMs() - m_beatClockMs;
    // The average already includes this peak and is updated even inside the guard time. With an
    // old average of 0.4, an off-tempo peak must therefore exceed 0.6, as 1.2 x (0.4 + 0.6) / 2 =
    // 0.6.
    m_averageLevel = (m_averageLevel + peak) / 2.0;
    if (t <= BEAT_GUARD_MS)
        return;

    // A block arriving about one beat interval after the last beat needs less evidence, so a
    // steady rhythm is followed more easily than a stray peak.
    const bool inTempo = t >= m_iLastInterval - TEMPO_WINDOW_MS && t <= m_iLastInterval + TEMPO_WINDOW_MS;
    const double levelFactor = inTempo ? 1.0 : 1.2;
    const double meanFactor = inTempo ? 2.0 : 3.0;
    if (peak > meanFactor * m_info->GetMeanLevel() && peak > levelFactor * m_averageLevel) {
        m_iLastInterval = int(t);
        m_beatClockMs = OBClock().NowMs();
        emit newBeat();
    }
}
