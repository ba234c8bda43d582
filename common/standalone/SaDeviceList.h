#ifndef SADEVICELIST_H
#define SADEVICELIST_H

#include <QListWidget>

// The interfaces of the stand-alone window, one row each in the device manager's order.
// Nothing may be dragged into it or dropped on it.
class CSaDeviceList : public QListWidget
{
    Q_OBJECT

public:
    explicit CSaDeviceList(QWidget* parent = nullptr);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

#endif
