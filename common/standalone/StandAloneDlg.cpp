#include "standalone/StandAloneDlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

#include "devices/SaModel.h"
#include "standalone/ScrollSaWnd.h"
#include "standalone/StandAloneWnd.h"

namespace {

std::function<QSize()>& ScreenAreaQuery()
{
    static std::function<QSize()> query;
    return query;
}

QSize AvailableScreenArea()
{
    if (ScreenAreaQuery())
        return ScreenAreaQuery()();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableSize() : QSize();
}

} // namespace

CStandAloneDlg::CStandAloneDlg(CDeviceManager* manager, QWidget* parent)
    : QDialog(parent, Qt::Tool)
{
    m_scroll = new CScrollSaWnd(manager, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_scroll);

    FitContents();
}

void CStandAloneDlg::FitContents()
{
    const QSize area = AvailableScreenArea();
    // Taller where a larger font needs it: every part shows without scrolling (word-wrapped
    // labels make the height depend on the width).
    QSize size(926, 570);
    if (g_bFullSaDisplay) {
        size = QSize(1250 + Wnd()->ExtraWidth(), 910).expandedTo(Wnd()->minimumSizeHint());
        if (Wnd()->hasHeightForWidth())
            size.setHeight(qMax(size.height(), Wnd()->heightForWidth(size.width())));
    }
    if (area.width() > size.width() && area.height() > size.height())
        resize(size);
}

void CStandAloneDlg::showEvent(QShowEvent* event)
{
    // The first opening's interfaces and tables can need more room than the empty window
    // was made for; later openings keep the size the user gave it.
    if (!m_fitted) {
        m_fitted = true;
        FitContents();
    }
    QDialog::showEvent(event);
}

CStandAloneWnd* CStandAloneDlg::Wnd() const { return m_scroll->Wnd(); }

bool CStandAloneDlg::SaMode() const { return CScrollSaWnd::SaMode(); }

void CStandAloneDlg::SwitchSaMode() { Wnd()->SwitchSaMode(); }

void CStandAloneDlg::SetScreenAreaQuery(std::function<QSize()> query) { ScreenAreaQuery() = std::move(query); }

void CStandAloneDlg::keyPressEvent(QKeyEvent* event)
{
    // The window holds no shortcuts of its own, and a key reaching the main window behind it
    // would start scenes.
    if (event->key() == Qt::Key_Escape)
        close();
    event->accept();
}

void CStandAloneDlg::closeEvent(QCloseEvent* event)
{
    emit closed();
    event->accept();
}
