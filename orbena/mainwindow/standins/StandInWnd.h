#ifndef ORBENA_STANDINWND_H
#define ORBENA_STANDINWND_H

#include <QPainter>
#include <QStringList>
#include <QWidget>

namespace orbena {

// The base of the windows whose own issues have not landed yet: a framed widget named
// after the window it stands for, so the main window can build, place and find it, and
// the calls it received, in order ("EnablePlaying 1"), so the main window's behaviour can
// be checked before the window exists. Each stand-in is deleted by the issue that brings
// its window.
class CStandInWnd : public QWidget
{
public:
    CStandInWnd(const char* name, QWidget* parent) : QWidget(parent) { setObjectName(QLatin1String(name)); }

    // How often `call` was received.
    int Count(const QString& call) const { return calls.count(call); }

    QStringList calls;

protected:
    void Record(const QString& call) { calls << call; }
    static QString Flag(const char* call, bool on) { return QLatin1String(call) + (on ? " 1" : " 0"); }

    void paintEvent(QPaintEvent*) override
    {
        // Where the window will be, and which one: the layout reads at a glance.
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.drawText(rect(), Qt::AlignCenter, objectName());
    }
};

} // namespace orbena

#endif
