#ifndef SHOWLEVELSSOURCE_H
#define SHOWLEVELSSOURCE_H

#include "widgets/DmxLevelsSource.h"

class CScene;
class CShow;

// The DMX levels monitor over Dravik's show: its composed output, live enable flags and
// channel triggers, the masks and the active and live channels of the scenes that play,
// and the merged input the output thread sent.
class CShowLevelsSource : public IDmxLevelsSource
{
public:
    explicit CShowLevelsSource(CShow& show) : m_show(show) {}

    int UniverseCount() const override;
    const unsigned char* OutputLevels(int universe) const override;
    const unsigned char* EnableFlags(int universe) const override;
    void ToggleEnabled(int universe, int channel) override;
    const QList<CChannelTrigger*>& ChannelTriggers() const override;
    void ForEachMark(int universe, int cells, const std::function<void(int, eMark)>& mark) const override;
    bool CopyMergedInput(int universe, unsigned char* levels, int count) override;

private:
    // A playing scene's active channels and masks; without a scene, the live channels.
    void SceneMarks(const CScene* scene, int universe, int cells, const std::function<void(int, eMark)>& mark) const;

    CShow& m_show;
};

#endif
