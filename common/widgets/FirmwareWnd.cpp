/*
 * Shows progress in a window without a modal loop of its own: the calls that change its text or
 * size end by running pending events, so that it is painted before the caller carries on. Show and
 * Close bracket the others, while DisplayGif and HideGif switch between a small text window and a
 * taller one with an animation.
 */
#include "widgets/FirmwareWnd.h"

#include "frame/OBOem.h"
#include "widgets/OBHelpers.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

namespace
{
constexpr int Width = 280;
constexpr int Height = 100;
constexpr int HeightWithAnimation = 200;
} // namespace

CFirmwareWnd::CFirmwareWnd(QWidget* parent)
    : QDialog(parent, Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint)
{
    setFixedSize(Width, Height);
    m_pMessage = new QLabel(QStringLiteral("..."), this);
    m_pMessage->setAlignment(Qt::AlignCenter);
    m_font = m_pMessage->font();
    m_pAnimation = new QLabel(this);
    m_pAnimation->setFixedSize(260, 155);
    m_pAnimation->setAlignment(Qt::AlignCenter);
    m_pAnimation->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addStretch();
    layout->addLayout(CentredRow(m_pMessage));
    layout->addLayout(CentredRow(m_pAnimation));
    layout->addStretch();
}

CFirmwareWnd::~CFirmwareWnd() = default;

void CFirmwareWnd::Show()
{
    show();
    // Override cursors stack, so each Show needs one Close to take its cursor off again.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::processEvents();
}

void CFirmwareWnd::Message(const QString& text)
{
    m_pMessage->setText(text);
    QApplication::processEvents();
}

void CFirmwareWnd::DisplayGif(const QString& file, const QString& text)
{
    m_font.setWeight(75);
    m_pMessage->setFont(m_font);
    m_pMessage->setText(text);
    if (!m_pMovie) {
        m_pMovie = new QMovie(this);
        m_pAnimation->setMovie(m_pMovie);
    }
    // One movie object serves each animation in turn: it is stopped before its file changes, and
    // the label keeps pointing to it.
    m_pMovie->stop();
    m_pMovie->setFileName(GetResourcePrefix() + QStringLiteral("Images/") + file);
    m_pMovie->start();
    m_pAnimation->show();
    setFixedSize(Width, HeightWithAnimation);
    QApplication::processEvents();
}

void CFirmwareWnd::HideGif()
{
    m_font.setWeight(50);
    m_pMessage->setFont(m_font);
    // There is no movie until the first DisplayGif.
    if (m_pMovie)
        m_pMovie->stop();
    m_pAnimation->hide();
    setFixedSize(Width, Height);
    QApplication::processEvents();
}

void CFirmwareWnd::Close()
{
    if (isVisible())
        close();
    // Outside the test above, so the wait cursor goes even when the window was already closed.
    QApplication::restoreOverrideCursor();
}

FirmwareWindowFactory CFirmwareWnd::Factory()
{
    return [](QWidget* parent) -> std::unique_ptr<IFirmwareWindow> {
        return std::make_unique<CFirmwareWnd>(parent);
    };
}
