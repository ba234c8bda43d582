/*
 * Start and Resume set one flag, Stop and Suspend clear it, and IsActive reports it; the device
 * given to Start is ignored.
 */
#ifndef SILENTCAPTURE_H
#define SILENTCAPTURE_H

#include "links/AudioCapture.h"

// An audio input that never delivers.
class CSilentCapture : public IAudioCapture
{
public:
    void Start(QIODevice*) override { m_active = true; }
    void Stop() override { m_active = false; }
    void Suspend() override { m_active = false; }
    void Resume() override { m_active = true; }
    bool IsActive() const override { return m_active; }

private:
    bool m_active = false;
};

#endif
