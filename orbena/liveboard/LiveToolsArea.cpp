#include "liveboard/LiveToolsArea.h"

#include <QEvent>
#include <QScrollBar>

namespace orbena {

CLiveToolsArea::CLiveToolsArea(QWidget* column, QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("LiveToolsArea"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setWidget(column);
    // A tool shown or hidden changes what the column needs.
    column->installEventFilter(this);
}

int CLiveToolsArea::WithBar(int width) const
{
    return m_bScrolls ? width + verticalScrollBar()->sizeHint().width() : width;
}

QSize CLiveToolsArea::sizeHint() const
{
    const QWidget* column = widget();
    return column ? QSize(WithBar(column->sizeHint().width()), column->sizeHint().height()) : QSize();
}

QSize CLiveToolsArea::minimumSizeHint() const
{
    // Any height: the column scrolls.
    const QWidget* column = widget();
    return QSize(column ? WithBar(column->minimumSizeHint().width()) : 0, 0);
}

bool CLiveToolsArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

void CLiveToolsArea::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // The bar depends on the height alone, so the width it adds never changes it back.
    const QWidget* column = widget();
    const bool scrolls = column && column->minimumSizeHint().height() > height();
    if (scrolls != m_bScrolls) {
        m_bScrolls = scrolls;
        updateGeometry();
    }
}

} // namespace orbena
