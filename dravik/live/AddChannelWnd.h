#ifndef ADDCHANNELWND_H
#define ADDCHANNELWND_H

#include <QWidget>

// The tile after the live command panels that fills the rest of the row; a press on its
// picture adds a custom channel.
class CAddChannelWnd : public QWidget
{
    Q_OBJECT
public:
    enum { BUTTON_SIZE = 60 };

    explicit CAddChannelWnd(QWidget* parent = nullptr);

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

#endif
