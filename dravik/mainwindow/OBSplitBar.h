#ifndef OBSPLITBAR_H
#define OBSPLITBAR_H

#include <QRect>
#include <QWidget>

// The thin bar beside the tools host: a press on its grip switches the main window between
// its two arrangements.
class COBSplitBar : public QWidget
{
    Q_OBJECT

public:
    enum { GRIP = 9, PRESS_MARGIN = 10 };

    explicit COBSplitBar(QWidget* parent);

    // A vertical strip: the window is in the vertical configuration.
    bool bVertical = true;
    QRect rcHandle = QRect(0, 0, -1, -1);

signals:
    void obSplitPressed(bool bVertical);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

#endif
