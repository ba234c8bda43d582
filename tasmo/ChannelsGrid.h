#ifndef TASMO_CHANNELSGRID_H
#define TASMO_CHANNELSGRID_H

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

#include "TasmoPages.h"
#include "TasmoRecords.h"

namespace tasmo {

class CChannelSlider;

// The channels page: 32 channels of one universe as a grid of cells, paged by arrows,
// and a fader over the grid that sets one channel live. It mirrors the levels and states
// of 32 universes of the server.
class ChannelsGrid : public QWidget, public IChannelsPage
{
    Q_OBJECT
public:
    explicit ChannelsGrid(QWidget* parent = nullptr);

    void ReleaseChannels();
    void Update(int universe) override;
    void Update(const DmxChan& chan) override;
    void SetLevel(int universe, int channel, unsigned char level) override { levels[universe][channel] = level; }
    void SetState(int universe, int channel, bool on) override { states[universe][channel] = on ? 1 : 0; }
    void ClearStates(int universe) override;
    int Universe() const override { return universe; }
    int FaderChannel() const override;

    // What cell `i` shows: the level or "Off", and its bar's height in pixels.
    QString CellText(int i) const;
    int BarHeight(int i) const;
    int FirstChannel() const { return firstChannel; }
    const QList<QRect>& Cells() const { return cells; }
    QRect ButtonRect(int i) const { return buttons[i]; }   // universe back, forward, page back, forward, box
    CChannelSlider* Fader() const { return m_pFader; }

    unsigned char levels[TASMO_UNIVERSES][TASMO_CHANNELS];
    unsigned char states[TASMO_UNIVERSES][TASMO_CHANNELS];

signals:
    void mousePressed();

public slots:
    void OnSliderOk(int value);
    void OnSliderOff();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateRects();
    void StoreFader(bool on);

    int universe = 0;
    int firstChannel = 1;
    QRect buttons[5];
    QList<QRect> cells;
    CChannelSlider* m_pFader = nullptr;
};

} // namespace tasmo

#endif
