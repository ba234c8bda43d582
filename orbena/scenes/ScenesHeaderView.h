#ifndef ORBENA_SCENESHEADERVIEW_H
#define ORBENA_SCENESHEADERVIEW_H

#include <QHeaderView>

namespace orbena {

// The scenes and programs tables' header: a right click asks the owner for the column menu.
class CScenesHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    explicit CScenesHeaderView(QWidget* parent = nullptr);

signals:
    // The section under the pointer (-1: none) and the global position.
    void menuHeader(int section, const QPoint& globalPos);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};

} // namespace orbena

#endif
