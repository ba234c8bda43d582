#ifndef GIFVIEWERCTRL_H
#define GIFVIEWERCTRL_H

#include <QWidget>

class QLabel;
class QMovie;

// One animated thumbnail of the GIF effect pane: paused on its first frame, playing while
// the pointer is over it, and playing on in a red frame once chosen.
class CGifViewerCtrl : public QWidget
{
    Q_OBJECT

public:
    CGifViewerCtrl(int index, const QString& file, QWidget* parent);

    void ResetSelection();

    int index;
    bool selected = false;
    QLabel* label;
    QMovie* movie;

signals:
    void selChanged(int iSel);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

#endif
