#ifndef ORBENA_LEVELSSOURCE_H
#define ORBENA_LEVELSSOURCE_H

#include "widgets/DmxLevelsSource.h"

namespace orbena {

class CShow;

// The DMX levels monitor over Orbena's show: its composed output, the live layer's enable
// flags, the channel triggers and the live-channels switch. Orbena has no masks, no
// 'active' or live scene marks and no merged input: those answer none.
class COrbenaLevelsSource : public IDmxLevelsSource
{
public:
    explicit COrbenaLevelsSource(CShow& show) : m_show(show) {}

    int UniverseCount() const override;
    const unsigned char* OutputLevels(int universe) const override;
    const unsigned char* EnableFlags(int universe) const override;
    // The output is composed again at once: the monitor shows the channel's new state.
    void ToggleEnabled(int universe, int channel) override;
    const QList<CChannelTrigger*>& ChannelTriggers() const override;
    bool LiveChannels() const override;
    // The next composed output takes or leaves the live layer.
    void SetLiveChannels(bool on) override;

private:
    CShow& m_show;
};

} // namespace orbena

#endif
