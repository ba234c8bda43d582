#ifndef PAINTEVENTSKIT_H
#define PAINTEVENTSKIT_H

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QWidget>

// Which widgets of a window tree paint, and where, once the event loop has run: a window
// that repaints only what changed shows it here. Watches `root` and every widget below it.
class CPaintEvents : public QObject
{
public:
    void Watch(QWidget* root)
    {
        root->installEventFilter(this);
        for (QWidget* child : root->findChildren<QWidget*>())
            child->installEventFilter(this);
    }
    // Runs the pending repaints and answers what they painted, widget by widget.
    const QHash<const QObject*, QRegion>& Run()
    {
        painted.clear();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return painted;
    }
    QRegion Of(const QObject* widget) const { return painted.value(widget); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted[watched] += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

    QHash<const QObject*, QRegion> painted;
};

// What the screen shows of a top-level widget: the pixels its repaints left in the window,
// not a fresh rendering as grab() makes.
inline QImage OnScreen(QWidget* window)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const QPixmap shown = window->screen()->grabWindow(window->winId());
    return shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The widget as a whole rendering draws it, children included, on an opaque canvas.
inline QImage RenderedWhole(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    widget->render(&image);
    return image;
}

#endif
