#ifndef SADIMMERCHANNELSWND_H
#define SADIMMERCHANNELSWND_H

#include <QRect>
#include <QWidget>

// The 512 channels of one universe as cells; a click toggles the channel's dimmer mark.
class CSaDimmerChannelsWnd : public QWidget
{
    Q_OBJECT
public:
    CSaDimmerChannelsWnd(int columns, int rows, QWidget* parent = nullptr);

    QRect GetItemRect(int channel) const;
    void SetUniverse(int universe);
    int Universe() const { return m_universe; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_columns;
    int m_rows;
    int m_universe = 0;
};

#endif
