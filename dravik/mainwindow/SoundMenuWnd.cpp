/*
 * Runs a small frameless volume pop-up that behaves like a menu by grabbing the mouse. Show()
 * takes the grab, entering the window gives it back so that the controls work, and leaving takes
 * it again. A press outside while grabbed releases the mouse and hides the window, which can then
 * be shown again.
 */
#include "mainwindow/SoundMenuWnd.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "show/Show.h"
#include "widgets/OBHelpers.h"
#include "widgets/OBSlider.h"
#include "widgets/SkinManager.h"

CSoundMenuWnd::CSoundMenuWnd(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint)
{
    setAutoFillBackground(true);
    if (pSkinManager)
        setPalette(QPalette(pSkinManager->m_listColors.value(6)));

    pButton = new QPushButton(this);
    pButton->setFlat(true);
    pButton->setFixedSize(16, 16);
    pButton->setIconSize(QSize(16, 16));
    if (pSkinManager)
        pButton->setIcon(QIcon(pSkinManager->m_listIcons16.value(52)));

    pSlider = new COBSlider(Qt::Vertical, this);
    pSlider->setRange(0, 100);
    // The volume is read here only, so opening the pop-up again doesn't refresh the slider.
    // Without a show it starts at 100.
    pSlider->setValue(pShow ? pShow->volume : 100);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 4, 2, 4);
    layout->setSpacing(4);
    layout->addLayout(CentredRow(pButton));
    layout->addLayout(CentredRow(pSlider));
}

// The window must be visible before the grab, since Qt lets only visible widgets grab the mouse.
void CSoundMenuWnd::Show(const QPoint& point)
{
    show();
    activateWindow();
    setGeometry(QRect(point, QSize(POPUP_WIDTH, POPUP_HEIGHT)));
    grabMouse();
}

void CSoundMenuWnd::mousePressEvent(QMouseEvent* event)
{
    // While grabbed, presses anywhere reach us: one outside closes the pop-up.
    if (!rect().contains(event->pos())) {
        releaseMouse();
        hide();
        return;
    }
    QDialog::mousePressEvent(event);
}

void CSoundMenuWnd::enterEvent(QEvent* event)
{
    // Inside, the button and the slider take the mouse themselves.
    releaseMouse();
    QDialog::enterEvent(event);
}

void CSoundMenuWnd::leaveEvent(QEvent* event)
{
    // Hiding the window can also bring a leave event. Without this check the hidden pop-up would
    // grab the mouse again.
    if (isVisible())
        grabMouse();
    QDialog::leaveEvent(event);
}
