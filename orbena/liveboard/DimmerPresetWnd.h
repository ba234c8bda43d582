#ifndef ORBENA_DIMMERPRESETWND_H
#define ORBENA_DIMMERPRESETWND_H

#include <QList>

#include "liveboard/SelPresetWnd.h"

namespace orbena {

// One panel for a group of dimmer channels of a profile (its beam dimmers or its master
// dimmers): its fader sets them all through the show's common dimmer, each scaled into its
// own dimmer range. It binds no trigger.
class CDimmerPresetWnd : public CSelPresetWnd
{
    Q_OBJECT
public:
    CDimmerPresetWnd(COBChannel* channel, const QList<COBChannel*>& channels, bool master, bool percent,
                     QWidget* parent);

    void UpdateDmxLevels(CFixture* fixture) override;
    const COBChannel* ActivChannel() const override;
    bool IsMaster() const { return m_bMaster; }
    const QList<COBChannel*>& GetChannels() const { return m_channels; }
    // The profile's channel and dimmer range the levels are read in and scaled to, where a
    // synthetic channel only names the panel and lists its preset.
    void SetLevelChannel(COBChannel* channel, COBPreset* dimmerPreset);

public slots:
    void OnPresetChanged(QListWidgetItem* item) override;
    void OnPresetValueChanged(int value) override;
    void OnPresetMValueChanged(int) override {}

protected:
    // The panel may stand on the row's own "Dimmer", which is no channel of the fixtures:
    // the mode control acts on the dimmers it merges.
    void WriteFaderLevels() override;
    void ResetActivChannels() override;

private:
    COBPreset* m_pDimmerPreset;
    bool m_bMaster;
    QList<COBChannel*> m_channels;
};

} // namespace orbena

#endif
