#ifndef TASMO_CHANNELSLIDER_H
#define TASMO_CHANNELSLIDER_H

#include <QWidget>

namespace tasmo {

class CSliderCtrl;

// The fader the channels page opens over its grid for one channel: a raw-level slider,
// "OK" to keep the level on, "Off" to release the channel.
class CChannelSlider : public QWidget
{
    Q_OBJECT
public:
    explicit CChannelSlider(QWidget* parent = nullptr);

    int channel = 1;   // from 1
    CSliderCtrl* Level() const { return m_pLevel; }

signals:
    void ok(int value);
    void off();

public slots:
    void OnSliderOk();
    void OnSliderOff();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CSliderCtrl* m_pLevel = nullptr;
};

} // namespace tasmo

#endif
