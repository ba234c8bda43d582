#ifndef ORBENA_LIVETOOLSAREA_H
#define ORBENA_LIVETOOLSAREA_H

#include <QScrollArea>

namespace orbena {

// The live board's right column of tools in a scroll area of its own: as wide as the
// column (and its scroll bar while that shows), it scrolls the column only when the board
// is shorter than the column needs, so every tool stays reachable and the faders keep a
// usable travel on a small screen; on a board tall enough it is the plain column.
class CLiveToolsArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit CLiveToolsArea(QWidget* column, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A width of the column with the scroll bar's while the column is taller than the view.
    int WithBar(int width) const;
    bool m_bScrolls = false;
};

} // namespace orbena

#endif
