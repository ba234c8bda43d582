/*
 * Plays a picture strip in a loop: SetPicture loads the strip and starts the timer, OnTimer steps
 * the frame and asks for a repaint, and paintEvent copies that frame's square out of the strip. A
 * failed load stops the timer.
 */
#include "patch/ThreeDViewer.h"

#include <QPainter>
#include <QTimer>

#include "frame/NamedFile.h"
#include "patch/PatchSkin.h"

namespace {

enum { COLOR_FRAME = 14 };

}  // namespace

C3DViewer::C3DViewer(QWidget* parent) : QWidget(parent), m_pTimer(new QTimer(this))
{
    setFixedSize(SIZE, SIZE);
    connect(m_pTimer, &QTimer::timeout, this, &C3DViewer::OnTimer);
}

void C3DViewer::SetPicture(const QString& path)
{
    m_sPath = path;
    m_nFrame = 0;
    QString why;
    if (NamedFile::LoadPicture(path, m_picture, why)) {
        m_pTimer->start(PERIOD_MS);
    } else {
        m_picture = QPixmap();
        m_pTimer->stop();
    }
    update();
}

bool C3DViewer::IsAnimating() const
{
    return m_pTimer->isActive();
}

void C3DViewer::OnTimer()
{
    // Runs 0 to 14 and back to 0; frame 3 is cut from the strip at x = 384.
    m_nFrame = (m_nFrame + 1) % FRAMES;
    update();
}

void C3DViewer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_picture.isNull())
        p.fillRect(rect(), Qt::black);
    else
        p.drawPixmap(0, 0, m_picture, m_nFrame * SIZE, 0, SIZE, SIZE);
    p.setPen(PatchSkinColor(COLOR_FRAME, QColor(60, 60, 60)));
    // The pen draws on the right and bottom edge too, so a full SIZE would fall outside the
    // widget.
    p.drawRect(0, 0, SIZE - 1, SIZE - 1);
}

void C3DViewer::mousePressEvent(QMouseEvent*)
{
    emit pressed();
}
