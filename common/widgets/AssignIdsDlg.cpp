/*
 * Runs a dialog around a grid of fixture squares, with a tool bar that plays, records or reorders
 * them and a slider for the current square. The grid view holds the order and the modes; each
 * command changes the view and then brings icons, slider and timer into line. While playing, a
 * timer steps the view and the slider follows, and moving the slider sends its index back to the
 * view. OK and Cancel only close the dialog: new IDs reach the fixtures through ApplyIds, a
 * separate call.
 */
#include "widgets/AssignIdsDlg.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

#include "fixtures/Fixture.h"
#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "widgets/AssignIdsWnd.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/DialogKeys.h"
#include "widgets/OBHelpers.h"
#include "widgets/OBSlider.h"
#include "widgets/SkinManager.h"

namespace {

enum { WORD_TITLE = 287, WORD_HELP = 288, WORD_PLAY = 51, WORD_RECORD = 134 };
enum { ICON_PLAY = 13, ICON_STOP = 14, ICON_RECORD = 16, ICON_LEFT_TO_RIGHT = 8, ICON_RIGHT_TO_LEFT = 9 };

QIcon Icon32(int n)
{
    // Without a skin, or with too short a list, the action gets an empty icon. n must be zero or
    // more.
    if (pSkinManager && n < pSkinManager->m_listIcons32.size())
        return QIcon(pSkinManager->m_listIcons32.at(n));
    return QIcon();
}

} // namespace

CAssignIdsDlg::CAssignIdsDlg(QWidget* parent, const QRect& storedRect)
    : QDialog(parent, Qt::Tool), m_rcStored(storedRect)
{
    setWindowTitle(GetOBWord(WORD_TITLE));

    m_pToolBar = new QToolBar(this);
    m_pToolBar->setIconSize(QSize(32, 32));
    m_pToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_pActions[ACTION_PLAY] = m_pToolBar->addAction(Icon32(ICON_PLAY), GetOBWord(WORD_PLAY), this, &CAssignIdsDlg::Play);
    m_pActions[ACTION_RECORD] =
        m_pToolBar->addAction(Icon32(ICON_RECORD), GetOBWord(WORD_RECORD), this, &CAssignIdsDlg::Record);
    m_pActions[ACTION_LEFT_TO_RIGHT] =
        m_pToolBar->addAction(Icon32(ICON_LEFT_TO_RIGHT), QStringLiteral("->"), this, &CAssignIdsDlg::LeftToRight);
    m_pActions[ACTION_RIGHT_TO_LEFT] =
        m_pToolBar->addAction(Icon32(ICON_RIGHT_TO_LEFT), QStringLiteral("<-"), this, &CAssignIdsDlg::RightToLeft);
    m_pSlider = new COBSlider(Qt::Horizontal, m_pToolBar);
    m_pSlider->setEnabled(false);
    m_pSlider->setRange(0, 0);
    m_pToolBar->addWidget(m_pSlider);
    // OnSliderMoved reads m_pView, which is created further down, so the slider's value must not
    // change between this connection and that point.
    connect(m_pSlider, &QSlider::valueChanged, this, &CAssignIdsDlg::OnSliderMoved);

    auto* label = new QLabel(QStringLiteral("    %1    ").arg(GetOBWord(WORD_HELP)), this);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    label->setMinimumHeight(40);

    m_pView = new CAssignIdsWnd;
    m_pScroll = new QScrollArea(this);
    m_pScroll->setWidgetResizable(true);
    m_pScroll->setWidget(m_pView);

    auto* middle = new QVBoxLayout;
    middle->setContentsMargins(4, 4, 4, 4);
    middle->addWidget(label);
    middle->addWidget(m_pScroll, 1);

    CCustomButtonBox* buttons = CreateDialogButtonBox(true, true, false);
    // Bound to pressed, so the dialog closes as the mouse button goes down, not on release.
    connect(buttons->m_pOk, &QPushButton::pressed, this, &QDialog::accept);
    connect(buttons->m_pCancel, &QPushButton::pressed, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(4, 0, 0, 4);
    bottom->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(m_pToolBar);
    layout->addLayout(middle, 1);
    layout->addLayout(bottom);
}

CAssignIdsDlg::~CAssignIdsDlg()
{
    // The view is a descendant widget, deleted only after this body, so it can still be asked
    // here. Destroying the dialog in mid-play must not leave a fixture lit in the layer or the
    // owner's flag raised.
    if (m_pView->IsPlaying())
        m_pView->ResetSceneLayer();
    SetDirectOutput(false);
}

void CAssignIdsDlg::SetDirectOutput(bool on)
{
    if (m_pDirectOutput)
        *m_pDirectOutput = on;
}

void CAssignIdsDlg::SetPlayIcon(int picture)
{
    m_pActions[ACTION_PLAY]->setIcon(Icon32(picture));
}

void CAssignIdsDlg::EnableOrderActions(bool enable)
{
    m_pActions[ACTION_RECORD]->setEnabled(enable);
    m_pActions[ACTION_LEFT_TO_RIGHT]->setEnabled(enable);
    m_pActions[ACTION_RIGHT_TO_LEFT]->setEnabled(enable);
}

void CAssignIdsDlg::ApplyIds()
{
    const int count = m_pView->GetCount();
    // Only the IDs are sorted; the fixtures keep the order shown. Squares with IDs 7, 3, 5 become
    // 3, 5, 7: the first fixture goes from 7 to 3, the second from 3 to 5 and the third from 5 to
    // 7. A second call finds nothing to change.
    m_pView->SortIds();
    for (int i = 0; i < count; ++i) {
        CFixture* fixture = m_pView->GetFixture(i);
        const int id = m_pView->GetFixtId(i);
        if (!fixture || fixture->id == id)
            continue;
        const QString base = fixture->GetDisplayName();
        fixture->id = id;
        fixture->SetName(base);
    }
}

void CAssignIdsDlg::UpdateSelection(const QList<CFixture*>& fixtures)
{
    // The view comes first, because the slider's range follows the new count. A shorter range can
    // move the slider: from 9 with four fixtures left it drops to 3, and while playing
    // OnSliderMoved then makes square 3 current.
    m_pView->UpdateSelection(fixtures);
    m_pSlider->setRange(0, std::max(m_pView->GetCount() - 1, 0));
    UpdateSize();
}

int CAssignIdsDlg::GetFixtId(int i) const { return m_pView->GetFixtId(i); }
int CAssignIdsDlg::GetFixtAddr(int i) const { return m_pView->GetFixtAddr(i); }
int CAssignIdsDlg::GetFixtUniv(int i) const { return m_pView->GetFixtUniv(i); }
CFixture* CAssignIdsDlg::GetFixture(int i) const { return m_pView->GetFixture(i); }

void CAssignIdsDlg::Play()
{
    if (m_pView->IsPlaying()) {
        if (m_pTimer)
            m_pTimer->stop();
        m_pView->StopPlaying();
        // The view has left play mode by now, so this jump to 0 reaches OnSliderMoved without
        // lighting the first fixture.
        m_pSlider->setValue(0);
        m_pSlider->setEnabled(false);
        SetPlayIcon(ICON_PLAY);
        EnableOrderActions(true);
        m_pView->ResetSceneLayer();
        SetDirectOutput(false);
    } else if (m_pView->IsRecording()) {
        m_pView->StopRecording();
        SetPlayIcon(ICON_PLAY);
        EnableOrderActions(true);
    } else {
        m_pSlider->setEnabled(true);
        SetPlayIcon(ICON_STOP);
        EnableOrderActions(false);
        m_pView->StartPlaying();
        if (!m_pTimer) {
            m_pTimer = new QTimer(this);
            connect(m_pTimer, &QTimer::timeout, this, &CAssignIdsDlg::OnTimer);
        }
        m_pTimer->start(PLAY_PERIOD_MS);
        SetDirectOutput(true);
    }
}

void CAssignIdsDlg::Record()
{
    if (m_pView->IsRecording())
        return;
    // Sent before recording starts, so a selection change made in direct answer is handled as a
    // normal one; StartRecording then empties the grid.
    emit resetSelection();
    SetPlayIcon(ICON_STOP);
    EnableOrderActions(false);
    m_pView->StartRecording();
}

void CAssignIdsDlg::LeftToRight() { m_pView->SetOrder(true); }
void CAssignIdsDlg::RightToLeft() { m_pView->SetOrder(false); }

void CAssignIdsDlg::OnTimer()
{
    // The user holds the slider on a square: stay there.
    if (m_pSlider->isSliderDown())
        return;
    m_pView->OnTimer();
    m_pSlider->setValue(m_pView->GetCurrentItem());
}

void CAssignIdsDlg::OnSliderMoved(int value)
{
    // The slider is set back to 0 when play stops; nothing is lit then.
    if (m_pView->IsPlaying())
        m_pView->SetCurrentItem(value);
}

void CAssignIdsDlg::UpdateSize()
{
    if (layout())
        layout()->activate();
    QWidget* anchor = pMainWnd ? pMainWnd : this;
    QScreen* screen = anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize content = m_pView->GetContentSize();
    // Grid size plus whatever surrounds the scroll area. Twenty columns need 600 pixels: a
    // 1920-pixel screen gives 602 plus the 8 pixels of side margins, 610 in all; on a 900-pixel
    // one the grid is cut to 500 and scrolls.
    const int w = std::min(content.width() + 2, avail.width() - 400) + (width() - m_pScroll->width());
    const int h = (height() - m_pScroll->height()) + std::min(content.height() + 2, avail.height() - 400);
    // Only the corner of the stored rectangle is used, and only until showEvent has set m_bShown;
    // without a valid one the dialog is centred.
    QPoint topLeft;
    if (m_bShown)
        topLeft = pos();
    else if (IsValidRect(m_rcStored))
        topLeft = m_rcStored.topLeft();
    else
        topLeft = QPoint(avail.left() + (avail.width() - w) / 2, avail.top() + (avail.height() - h) / 2);
    setGeometry(topLeft.x(), topLeft.y(), w, h);
}

void CAssignIdsDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    UpdateSize();
    m_bShown = true;
}

void CAssignIdsDlg::keyPressEvent(QKeyEvent* event)
{
    HandleOkCancelKeys(event, [this] { accept(); }, [this] { reject(); });
}
