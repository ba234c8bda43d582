#ifndef SHOWPRESETSOURCE_H
#define SHOWPRESETSOURCE_H

#include "show/Show.h"
#include "widgets/DmxPresetCtrl.h"

// A fader's preset strip over Dravik's show: its composed output and its preset pictures.
class CShowPresetSource : public IDmxPresetSource
{
public:
    explicit CShowPresetSource(CShow& show) : m_show(show) {}

    unsigned char OutputLevel(int universe, int address) const override
    {
        if (universe < 0 || universe >= m_show.outputLevels.Count() || address < 0 || address >= 512)
            return 0;
        return m_show.outputLevels[universe][address];
    }
    QPixmap PresetPicture(const COBChannel*, COBPreset* preset, int size) const override
    {
        return m_show.GetPresetPixmap(preset, size);
    }

private:
    CShow& m_show;
};

#endif
