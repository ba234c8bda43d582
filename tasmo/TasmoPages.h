#ifndef TASMOPAGES_H
#define TASMOPAGES_H

#include <QString>

#include <functional>

#include "TasmoRecords.h"

// What the protocol client needs of each page. The pages never send: the client reaches
// them only through these, and tests put recording pages behind them.
namespace tasmo {

enum { TASMO_UNIVERSES = 32, TASMO_CHANNELS = 512 };

// The button list of the scenes page or of the programs page.
class ISceneListPage
{
public:
    virtual ~ISceneListPage() = default;
    // Sets the button of the record's id (the others of its area go off when it goes on);
    // repaints when `bRefresh`.
    virtual void Update(const Scene& scene, bool bRefresh) = 0;
    // Every button off, without a repaint.
    virtual void ResetState() = 0;
    virtual void Repaint() = 0;
};

class IColorPage
{
public:
    virtual ~IColorPage() = default;
    // Sets the controls without a signal.
    virtual void Update(const Color& color, const Command& command) = 0;
    // The colour off (reported back as a colour change) and the white, blackout and pause
    // buttons released.
    virtual void ReleaseCommands() = 0;
};

// The channels page: its levels and states of 32 universes of 512 channels.
class IChannelsPage
{
public:
    virtual ~IChannelsPage() = default;
    virtual void Update(const DmxChan& chan) = 0;
    // Repaints when `universe` is the one shown.
    virtual void Update(int universe) = 0;
    virtual void SetLevel(int universe, int channel, unsigned char level) = 0;
    virtual void SetState(int universe, int channel, bool on) = 0;
    virtual void ClearStates(int universe) = 0;
    virtual int Universe() const = 0;       // shown, from 0
    virtual int FaderChannel() const = 0;   // the fader's channel, from 1
};

class IParamsPage
{
public:
    virtual ~IParamsPage() = default;
    virtual bool IsServerListEmpty() const = 0;
    // Shows an address in the four fields.
    virtual void SetIp(const QString& ip) = 0;
    // The fields follow the chosen server.
    virtual void UpdateIp() = 0;
    virtual QString GetIp() const = 0;
    virtual void AddSerial(const QString& serial, const QString& ip) = 0;
};

struct CTasmoPages {
    ISceneListPage* scenes = nullptr;
    ISceneListPage* programs = nullptr;
    IColorPage* color = nullptr;
    IChannelsPage* channels = nullptr;
    IParamsPage* params = nullptr;
    // The window's refresh of every page after a full state.
    std::function<void()> update;
};

} // namespace tasmo

#endif
