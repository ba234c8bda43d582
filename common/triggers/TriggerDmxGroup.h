#ifndef TRIGGERDMXGROUP_H
#define TRIGGERDMXGROUP_H

#include <QByteArray>
#include <QGroupBox>
#include <QVector>

#include "frame/OBTrigger.h"

class IShowQuery;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The "DMX" group of the trigger dialogs: the DMX-input kind (none, level, scale), universe,
// channel, level and range of one binding, loaded from the stored binding whenever a kind is
// chosen, and learnt from the input frames while the learning box is checked. The program
// kind chooses the picture and the layout.
class CTriggerDmxGroup : public QGroupBox
{
    Q_OBJECT

public:
    // `stored`: the binding the boxes load from (read at each choice of kind). `show`: the
    // universe count and the input levels (null: one universe, nothing to learn from).
    // `firstLearnt`: the kind (1 level, 2 scale) that a frame learnt while no kind is chosen
    // selects. With `channelTrigger` the group has the channel-list rows, starting as
    // `nChannel` + 1.
    CTriggerDmxGroup(const CDmxTrigger& stored, const IShowQuery* show, int firstLearnt, bool channelTrigger,
                     int nChannel, QWidget* parent);

    // Checks the radio button of `mode` (1 level, 2 scale, else none) and loads its boxes.
    void PressMode(int mode);
    // An input frame of `universe`: true when it gave a channel (its levels differed from
    // the last frame seen). Nothing while the learning box is unchecked.
    bool DmxInEvent(int universe);
    // Writes the kind and the boxes into `dmx`: a kind 0 or an upside-down range stores
    // no binding (universe 0, channel 0, level 127, range 127 to 255).
    void Apply(CDmxTrigger& dmx) const;
    // Fills `list` from the channel-list text (0-based channels).
    void GetChannels(QList<int>& list) const;

    int iDmxMode = 0;
    QRadioButton* pRadioDmx[3] = {};
    QComboBox* pComboUniverse = nullptr;
    QSpinBox* pSpinDmxChannel = nullptr;
    QSpinBox* pSpinDmxValue = nullptr;
    QSpinBox* pSpinDmxMin = nullptr;
    QSpinBox* pSpinDmxMax = nullptr;
    QCheckBox* pCheckDmxInTriggers = nullptr;
    // Channel triggers only (null otherwise).
    QLineEdit* pEditDmxChannels = nullptr;
    QPushButton* pDmxHelp = nullptr;
    QCheckBox* pCheckDmxFollowingChannels = nullptr;
    // The input levels of the last frame seen, per universe of the show.
    QVector<QByteArray> pDmxInMemory;

public slots:
    void OnRadioDmxNone();
    void OnRadioDmxLevel();
    void OnRadioDmxScale();
    void OnCheckDmxInTriggers(int state);

private:
    void LoadDmx(int mode);
    // Dravik: picture 3 and the radios over the learn box and the universe, the numbers
    // beside them. Orbena: picture 1, then radios (the universe under them), labels and
    // editors in columns.
    void LayOutDravik();
    void LayOutOrbena();
    QHBoxLayout* ChannelListRow() const;

    const CDmxTrigger& m_stored;
    const IShowQuery* m_show;
    int m_firstLearnt;
};

#endif
