/*
 * Shows a transfer's status text and percentage in a small dialog and passes on a press of Cancel.
 * Factory returns a function that makes a new window per call and ties its `cancel` to the given
 * manager. SetStatus stores the figures and Update puts them on screen, then lets pending events
 * run. Dispose ends the window's life.
 */
#include "widgets/TextProgressBarWnd.h"

#include "links/DownloadManager.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

CTextProgressBarWnd::CTextProgressBarWnd(QWidget* parent)
    : QDialog(parent, Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint),
      m_label(new QLabel(QStringLiteral("..."), this)),
      m_bar(new QProgressBar(this)),
      m_cancel(new QPushButton(tr("Cancel"), this))
{
    setFixedSize(300, 130);
    m_label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_bar->setRange(0, 100);
    m_bar->setValue(0);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(m_label);
    layout->addStretch();
    layout->addWidget(m_bar);
    layout->addStretch();
    layout->addLayout(buttons);

    // `pressed` fires as the mouse button goes down, so a single round of event handling can catch
    // it; `clicked` would need the release too.
    connect(m_cancel, &QPushButton::pressed, this, &CTextProgressBarWnd::Cancel);
}

std::function<IDownloadProgress*(CDownloadManager*)> CTextProgressBarWnd::Factory(QWidget* parent)
{
    // The function keeps the plain pointer, so it must not be called after `parent` is gone.
    return [parent](CDownloadManager* manager) -> IDownloadProgress* {
        auto* window = new CTextProgressBarWnd(parent);
        connect(window, &CTextProgressBarWnd::cancel, manager, &CDownloadManager::downloadCanceled);
        return window;
    };
}

void CTextProgressBarWnd::SetStatus(qint64 received, qint64 total, const QString& status)
{
    m_received = received;
    m_total = total;
    m_strStatus = status;
    Update();
}

void CTextProgressBarWnd::Update()
{
    m_label->setText(m_strStatus);
    // With a total of 0 or less the bar keeps its value, which also avoids dividing by zero; 300
    // of 1200 gives 25.
    if (m_total > 0)
        m_bar->setValue(int(m_received * 100 / m_total));
    // The transfer runs on this thread: let the window repaint and Cancel be pressed.
    QCoreApplication::processEvents();
}

void CTextProgressBarWnd::Clear()
{
    // Resets only the figures: the label and the bar keep what they show.
    m_received = 0;
    m_total = -1;
}

void CTextProgressBarWnd::Dispose()
{
    if (isVisible())
        close();
    // The object lives on until control is back in the event loop, so a call made from its own
    // `cancel` signal does not destroy it under the running code.
    deleteLater();
}

void CTextProgressBarWnd::Cancel()
{
    emit cancel();
}
