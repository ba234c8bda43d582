/*
 * Wraps the shared BPM panel in a tool dialog without margins, passes language changes on to it
 * and signals when the window closes.
 */
#include "live/BPMWnd.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "frame/OBTranslate.h"

namespace {

constexpr int WORD_BPM = 642;

} // namespace

CBPMWnd::CBPMWnd(CIniFile& settings, CBeatDetector& detector, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_pPanel(new CBPMPanel(settings, detector, this)),
      updateManualFrequency(m_pPanel->updateManualFrequency), newBeat(m_pPanel->newBeat)
{
    setMinimumWidth(340);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_pPanel);
    UpdateLanguage();
}

void CBPMWnd::UpdateLanguage()
{
    setWindowTitle(GetOBWord(WORD_BPM));
    m_pPanel->UpdateLanguage();
}

void CBPMWnd::Show(const QRect& geometry)
{
    // An invalid rectangle, such as a default QRect, leaves the geometry as it is.
    if (geometry.isValid())
        setGeometry(geometry);
    show();
    raise();
    activateWindow();
}

void CBPMWnd::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    emit closed();
}

void CBPMWnd::keyPressEvent(QKeyEvent* event)
{
    // QDialog's own Escape handling hides the dialog without a close event, so closed would not be
    // emitted.
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QDialog::keyPressEvent(event);
}
