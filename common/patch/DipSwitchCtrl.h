#ifndef DIPSWITCHCTRL_H
#define DIPSWITCHCTRL_H

#include <QWidget>

// A fixture's DMX start address as the ten DIP switches on its back panel, with a selector
// for fixtures whose switches count from 0 (9-bit reading: address - 1).
class CDipSwitchCtrl : public QWidget
{
    Q_OBJECT
public:
    enum { WIDTH = 118, HEIGHT = 32, SELECTOR_X = 88 };

    explicit CDipSwitchCtrl(QWidget* parent = nullptr);

    // 1..512, or 0 for none; anything above 512 is ignored.
    void SetAddress(unsigned short address);
    unsigned short GetAddress() const { return m_nAddress; }
    void Set9BitMode(bool on);
    bool Is9BitMode() const { return m_b9Bit; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void DrawBackGround(QPainter* painter, const QRect& rect);
    void DrawAddress(QPainter* painter, const QRect& rect);

private:
    unsigned short m_nAddress = 0;
    bool m_b9Bit = false;
};

#endif
