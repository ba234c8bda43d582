#ifndef ORBENA_PANTILTPRESETWND_H
#define ORBENA_PANTILTPRESETWND_H

#include <QWidget>

class CFixtureProfile;
class COBChannel;
class COBPreset;
class CSliderCtrl;
class QListWidgetItem;

namespace orbena {

class CSelPresetsList;

// The presets column of a pan or tilt channel in the pan/tilt window: the channel's presets
// beside its fader (and the fine fader of a 16-bit channel). Its "Pan" or "Tilt" range
// preset, when it has one, maps the grid onto that range.
class CPanTiltPresetWnd : public QWidget
{
    Q_OBJECT
public:
    CPanTiltPresetWnd(COBChannel* channel, CFixtureProfile* profile, bool b16, bool percent, QWidget* parent);

    // Shows level `v`: the preset holding it picked and its range on the fader (nothing
    // picked for 0 or a level outside every preset), the fader at `v`; `emitAlways` reports
    // the value even when the fader stood there.
    void SetValue(int v, bool emitAlways);
    bool IsPTPresetSelected() const;
    void SelectSlider();
    void SetDisplayMode(bool percent);
    const COBPreset* GetPositionPreset() const { return m_pPositionPreset; }
    COBChannel* GetChannel() const { return m_pChannel; }

    CSelPresetsList* m_pPresetsList;
    CSliderCtrl* m_pValueSlider;
    CSliderCtrl* m_pFineSlider;

public slots:
    void OnPresetChanged(QListWidgetItem* item);

private:
    QListWidgetItem* m_pSelectedItem = nullptr;
    QListWidgetItem* m_pPositionItem = nullptr;
    bool m_bPercent;
    COBChannel* m_pChannel;
    COBPreset* m_pPositionPreset = nullptr;
};

} // namespace orbena

#endif
