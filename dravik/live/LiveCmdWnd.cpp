/*
 * Gives a live command panel its title bar, background and frame. The bar holds an icon, the drag
 * handle with the title, and a minimise button that signals the panel's type and hides it. A new
 * title or a resize of the handle leads to FitTitle, which decides whether the icon keeps its
 * place beside the text.
 */
#include "live/LiveCmdWnd.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QToolBar>

#include "frame/MainWndHost.h"
#include "frame/OBTrigger.h"
#include "pages/PageSkin.h"
#include "widgets/PaintedFace.h"
#include "widgets/SliderTriggerCtrl.h"
#include "widgets/ToolBarDragDrop.h"

namespace {

constexpr int kMinimizeIcon = 41;  // of the 16-pixel sheet
constexpr int kToolBarStyle = 3;

} // namespace

CLiveCmdWnd::CLiveCmdWnd(int nType, const QString& title, const QPixmap& icon, QWidget* parent)
    : QWidget(parent), m_nType(nType), m_icon(icon)
{
    // Done in the body, not the initialiser list: CreateToolBar also fills m_pIconAction and
    // m_pDragHandle, whose null defaults would be applied after m_pTitleBar's initialiser and wipe
    // them.
    m_pTitleBar = CreateToolBar(title, icon);
}

QToolBar* CLiveCmdWnd::CreateToolBar(const QString& title, const QPixmap& icon)
{
    auto* bar = new QToolBar(this);
    bar->setIconSize(QSize(16, 16));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The masters are 100 pixels wide: every pixel goes to the title.
    bar->setMovable(false);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->layout()->setSpacing(0);
    if (pSkinManager)
        bar->setStyleSheet(pSkinManager->m_listStyles.value(kToolBarStyle));
    m_pIconAction = bar->addAction(QIcon(icon), QString());
    m_pDragHandle = new CToolBarDragDrop(m_nType, title, bar);
    QFont font = m_pDragHandle->font();
    font.setPixelSize(11);
    m_pDragHandle->setFont(font);
    bar->addWidget(m_pDragHandle);
    m_pDragHandle->installEventFilter(this);
    QAction* minimize = bar->addAction(QIcon(PageSkin::Icon16(kMinimizeIcon)), QString());
    connect(minimize, &QAction::triggered, this, &CLiveCmdWnd::OnMinimize);
    return bar;
}

// The type is held by the panel and by its drag handle, and both must change together, or a drag
// would name another panel than the minimise signal does.
void CLiveCmdWnd::SetType(int nType)
{
    m_nType = nType;
    m_pDragHandle->m_nType = nType;
}

QString CLiveCmdWnd::GetTitle() const
{
    return m_pDragHandle->m_strTitle;
}

void CLiveCmdWnd::SetTitle(const QString& title)
{
    m_pDragHandle->SetTitle(title);
    FitTitle();
}

void CLiveCmdWnd::FitTitle()
{
    const QWidget* iconButton = m_pTitleBar->widgetForAction(m_pIconAction);
    // Before the bar is laid out there is no width to judge by; the handle's first resize brings
    // the check back.
    if (!iconButton || m_pDragHandle->width() <= 0)
        return;
    QFont smallest = m_pDragHandle->font();
    smallest.setPixelSize(8);
    const int needed = QFontMetrics(smallest).horizontalAdvance(m_pDragHandle->m_strTitle);
    // The handle's width with the icon shown.
    const int beside = m_pDragHandle->width() - (m_pIconAction->isVisible() ? 0 : iconButton->sizeHint().width());
    const bool iconShown = needed <= beside;
    if (iconShown != m_pIconAction->isVisible())
        m_pIconAction->setVisible(iconShown);
}

bool CLiveCmdWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pDragHandle && event->type() == QEvent::Resize)
        FitTitle();
    // The event is only watched, so the handle still gets its own resize.
    return QWidget::eventFilter(watched, event);
}

void CLiveCmdWnd::SetIcon(const QPixmap& icon)
{
    m_icon = icon;
    m_pIconAction->setIcon(QIcon(icon));
}

void CLiveCmdWnd::SetHighlighted(bool bHighlighted)
{
    if (m_bHighlighted == bHighlighted)
        return;
    m_bHighlighted = bHighlighted;
    update();
}

void CLiveCmdWnd::OnMinimize()
{
    // Without the right to change the arrangement the panel stays where it is and no signal goes
    // out.
    if (!MainWndHost().EnableAction(EA_CHANNELS_CONFIG))
        return;
    emit minimize(m_nType);
    hide();
}

void CLiveCmdWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_bHighlighted) {
        painter.fillRect(rect(), KitColor(4));
    } else {
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, KitColor(4));
        gradient.setColorAt(1, KitColor(3));
        painter.fillRect(rect(), gradient);
    }
    DrawKitFrame(painter, QPoint(0, 0), QPoint(width() - 1, height() - 1), KitColor(12));
}

void CLiveCmdWnd::ShowBindingMarks(CSliderTriggerCtrl* button, const COBTrigger& binding)
{
    const bool midi = binding.midiTrigger.eType >= MIDI_CMD_NOTE || binding.midiOutTrigger.eType > MIDI_CMD_NONE;
    const bool dmx = binding.dmxTrigger.nMode >= 1;
    button->SetMarks(midi, dmx);
}
