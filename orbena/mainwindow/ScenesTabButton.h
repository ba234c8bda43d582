#ifndef ORBENA_SCENESTABBUTTON_H
#define ORBENA_SCENESTABBUTTON_H

#include <QWidget>

namespace orbena {

// The close button on the left of an area tab: the skin's 16-pixel tile 31; any press
// asks to remove the area.
class CScenesTabButton : public QWidget
{
    Q_OBJECT

public:
    explicit CScenesTabButton(QWidget* parent = nullptr);

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orbena

#endif
