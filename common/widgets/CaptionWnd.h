#ifndef CAPTIONWND_H
#define CAPTIONWND_H

#include <QWidget>

// The legend of the DMX levels monitor: what each caption colour and the cross mean;
// Orbena's lists only the trigger marks and the cross.
class CCaptionWnd : public QWidget
{
    Q_OBJECT

public:
    explicit CCaptionWnd(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

#endif
