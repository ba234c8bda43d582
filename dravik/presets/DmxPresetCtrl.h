#ifndef DMXPRESETCTRL_H
#define DMXPRESETCTRL_H

#include <QWidget>

class COBChannel;
class CShow;
class QMenu;

// The strip under a fader's value: the mixed colour of the channel's colour group, the
// blended colour of a colour dimmer, or the picture of the preset the value lies in. A
// press lists the channel's presets; the one chosen sends its default value to the fader.
class CDmxPresetCtrl : public QWidget
{
    Q_OBJECT

public:
    CDmxPresetCtrl(CShow& show, int universe, QWidget* parent);

    // The channel shown (null: none); no repaint.
    void Update(COBChannel* channel);
    // The colour the strip fills with for the current levels; invalid when it draws no
    // colour (no channel, or a channel shown by its preset picture).
    QColor FillColor() const;
    COBChannel* Channel() const { return m_pChannel; }
    QMenu* Menu() const { return m_pMenu; }

    unsigned char m_ucValue = 0;
    int m_iUniverse;
    // The coarse addresses of the channel's colour group (a colour dimmer: its own in the
    // first); white -1 for none. Only colour and colour-dimmer channels read them.
    int m_iRed = 0;
    int m_iGreen = 0;
    int m_iBlue = 0;
    int m_iWhite = -1;
    int m_iColorType = 0;   // obColorType

signals:
    void presetChanged(int value);

public slots:
    void OnContextMenu();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    unsigned char OutputLevel(int address) const;

    CShow& m_show;
    COBChannel* m_pChannel = nullptr;
    QMenu* m_pMenu = nullptr;
};

#endif
