#ifndef ORBENA_SCENEPRESETSOURCE_H
#define ORBENA_SCENEPRESETSOURCE_H

#include "engine/Show.h"
#include "fixtures/FixtureProfile.h"
#include "widgets/DmxPresetCtrl.h"

namespace orbena {

// A fader's preset strip over Orbena's show: the levels of the scene layer (what the faders
// and panels have set, the 'activ' levels) and the pictures of the fader's fixture profile.
class CScenePresetSource : public IDmxPresetSource
{
public:
    explicit CScenePresetSource(CShow& show) : m_show(show) {}

    unsigned char OutputLevel(int universe, int address) const override
    {
        if (universe < 0 || universe >= m_show.sceneDmxLevels.Count() || address < 0 || address >= 512)
            return 0;
        return m_show.sceneDmxLevels[universe][address];
    }
    QPixmap PresetPicture(const COBChannel* channel, COBPreset* preset, int) const override
    {
        if (!profile)
            return QPixmap();
        return profile->GetPixmap(const_cast<COBChannel*>(channel), preset);
    }

    // The profile of the channel shown; null for a bare channel.
    const CFixtureProfile* profile = nullptr;

private:
    CShow& m_show;
};

} // namespace orbena

#endif
