/*
 * Draws four picture buttons in one widget and turns mouse presses into command signals. A press
 * flips the flag of the button under it, emits the matching signal and repaints from the flags.
 * Update() and ReleaseCommands() set the flags from outside without emitting anything, so values
 * that arrive are not sent back as commands.
 */
#include "CommandWnd.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace tasmo {

namespace {

struct Pictures {
    QPixmap normal[4];
    QPixmap lit[4];
    Pictures()
    {
        // Same order as m_areas and the flags in paintEvent(), which are matched by index.
        const char* names[4] = {"White", "Black", "Next", "Pause"};
        for (int i = 0; i < 4; ++i) {
            normal[i] = QPixmap(QStringLiteral(":/Tasmo/Images/%1.png").arg(QLatin1String(names[i])));
            lit[i] = QPixmap(QStringLiteral(":/Tasmo/Images/%1Sel.png").arg(QLatin1String(names[i])));
        }
    }
};

} // namespace

CCommandWnd::CCommandWnd(QWidget* parent) : QWidget(parent)
{
    setFixedSize(110, 320);
}

void CCommandWnd::mousePressEvent(QMouseEvent* event)
{
    // Sent before the hit test, so a press between the buttons is reported too.
    emit mousePressed();
    const QPoint at = event->localPos().toPoint();
    if (m_areas[0].contains(at)) {
        white = !white;
        // Black goes out without a blackChanged(false): the receiver gets only whiteChanged(true)
        // and has to apply the exclusion itself.
        if (white)
            black = false;
        emit whiteChanged(white);
    } else if (m_areas[1].contains(at)) {
        black = !black;
        if (black)
            white = false;
        emit blackChanged(black);
    } else if (m_areas[2].contains(at)) {
        // A momentary button: it is set, not flipped, and the release clears the light without a
        // signal.
        next = true;
        emit nextChanged(true);
    } else if (m_areas[3].contains(at)) {
        pause = !pause;
        emit pauseChanged(pause);
    } else {
        return;
    }
    update();
}

void CCommandWnd::mouseReleaseEvent(QMouseEvent*)
{
    if (!next)
        return;
    next = false;
    update();
}

void CCommandWnd::Update(const Command& command)
{
    // next is left alone, since it follows the mouse button and not the received state.
    white = command.white;
    black = command.blackout;
    pause = command.hold;
    update();
}

void CCommandWnd::ReleaseCommands()
{
    white = black = pause = false;
    update();
}

void CCommandWnd::paintEvent(QPaintEvent*)
{
    // Loaded at the first paint and shared by all instances; pixmaps need the running GUI
    // application, so this cannot be a global.
    static const Pictures pictures;
    const bool on[4] = {white, black, next, pause};
    QPainter painter(this);
    painter.setBackgroundMode(Qt::TransparentMode);
    for (int i = 0; i < 4; ++i)
        painter.drawPixmap(m_areas[i].topLeft(), on[i] ? pictures.lit[i] : pictures.normal[i]);
}

} // namespace tasmo
