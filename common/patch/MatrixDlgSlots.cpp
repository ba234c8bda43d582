// The matrix dialog's behaviour: its lists, sizes, orders, modes, beam editing, the
// preview on the real output, geometry and keys.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>

#include "patch/BeamsView.h"
#include "patch/MatrixDlg.h"
#include "patch/MatrixWnd.h"
#include "patch/PatchSkin.h"

namespace {

enum { ICON_ADD = 10, ICON_REMOVE = 11, ICON_PLAY = 13, ICON_STOP = 14 };

// Fills a list with the numbers first .. last.
void FillNumbers(QComboBox* combo, int first, int last)
{
    // Clearing and refilling moves the current index to -1 and then to 0, and the second step
    // would look like a user's choice. That is why callers guard the refill. A last number below
    // the first leaves the list empty.
    combo->clear();
    QStringList items;
    for (int n = first; n <= last; ++n)
        items << QStringLiteral("%1").arg(n);
    combo->addItems(items);
}

}  // namespace

// Offers one entry per channel left between the start position and the limit. With more than 510
// left, the universe itself is the bound: a fixture of 20 channels can start at 513 - 20 = 493 at
// the latest, filling 493 to 512.
void CMatrixDlg::UpdateFirstAddrList()
{
    const CMatrixWnd& v = *m_pView;
    int n = v.GetAddressLimit() - (v.GetStartUniverse() * CMatrixWnd::CHANNELS + v.GetFirstAddress());
    if (n > 510)
        n = 513 - v.GetNbChannels();
    FillNumbers(m_p1stAddrCombo, 1, n);
}

void CMatrixDlg::UpdateNbFixtPerUnivList()
{
    FillNumbers(m_pNbFixtCombo, 1, m_pView->GetFixtPerUniverse());
}

// The entries count universes from 1; SetOrder takes the 1 off again when it reads the text.
void CMatrixDlg::UpdateStartUnivList()
{
    FillNumbers(m_pUniverseCombo, m_pView->GetStartUniverse() + 1, m_pView->GetAddressLimit() / CMatrixWnd::CHANNELS + 1);
}

// Absent cells use up no fixture, so size checks subtract them from the cell count or add them to
// the maximum.
int CMatrixDlg::AbsentCells() const
{
    int absent = 0;
    for (int i = 0; i < m_pView->GetCount(); ++i)
        absent += m_pView->IsPresent(i) ? 0 : 1;
    return absent;
}

// A new first address changes how many fixtures fit in a universe, so that list is refilled and
// its largest entry chosen.
void CMatrixDlg::On1stAddrChanged(int index)
{
    if (m_bUpdatingLists || index < 0)
        return;
    // The index serves as the address counted from 0, and has to reach the view before the list
    // below is read from it.
    m_pView->SetFirstUnivAddress(index);
    m_bUpdatingLists = true;
    UpdateNbFixtPerUnivList();
    const int last = m_pNbFixtCombo->count() - 1;
    m_pNbFixtCombo->setCurrentIndex(last);
    m_bUpdatingLists = false;
    // Called by hand, because the guard made the handler ignore the index change above. An empty
    // list gives -1, on which it returns at once.
    OnNbFixtPerUnivChanged(last);
}

void CMatrixDlg::OnNbFixtPerUnivChanged(int index)
{
    if (m_bUpdatingLists || index < 0)
        return;
    m_pView->SetFixtPerUniverse(index + 1);
    m_pLastAddrLabel->setText(QString::number(m_pView->GetLastUnivAddress() + 1));
    m_bUpdatingLists = true;
    // At least 1, which keeps the spin ranges valid and lets the shrinking loop below end, as a
    // grid of 1 x 1 then fits.
    m_nCurMax = std::max(std::min(m_pView->GetNbFixtMax(), m_nMaxFixtures), 1);
    m_pColumnsSpin->setRange(1, m_nCurMax);
    m_pRowsSpin->setRange(1, m_nCurMax);
    int columns = m_pView->GetColumns(), rows = m_pView->GetRows();
    if (columns * rows <= m_nCurMax) {
        m_pView->Init(true, false, columns, rows, true);
    } else {
        // Alternately a column and a row off, a column first, until the grid fits.
        for (bool column = true; columns * rows > m_nCurMax; column = !column) {
            // With 4 x 3 cells and a maximum of 7, a column goes first (3 x 3 = 9), then a row (3
            // x 2 = 6), and the loop stops. Once one side is down to 1, the other gives way on
            // every turn.
            if (column && columns > 1)
                --columns;
            else if (rows > 1)
                --rows;
            else if (columns > 1)
                --columns;
        }
        // The spin boxes follow the reduced grid, so a later Apply starts from the size on
        // display.
        m_pColumnsSpin->setValue(columns);
        m_pRowsSpin->setValue(rows);
        m_pView->Resize(columns, rows, false);
    }
    UpdateAddRemove(true);
    m_bUpdatingLists = false;
}

// Keeps the requested width and, if there are too many fixtures, reduces only the height.
void CMatrixDlg::ApplyMatrixSize()
{
    if (m_bUpdatingLists)
        return;
    const int w = m_pColumnsSpin->value();
    int h = m_pRowsSpin->value();
    const int absent = AbsentCells();
    // With 10 x 8 cells, 5 absent and a maximum of 60, 75 fixtures are too many. The height
    // becomes (60 + 5) / 10 = 6, rounded down. The absent cells are those of the grid before the
    // resize. A width beyond the maximum still leaves one row.
    if (w * h - absent > m_nCurMax) {
        h = std::max(1, (m_nCurMax + absent) / w);
        m_pRowsSpin->setValue(h);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_pView->Resize(w, h, m_pKeepCheck->isChecked());
    UpdateAddRemove(true);
    // Follows Resize, because it reads the size of the new view.
    UpdateSize();
    QApplication::restoreOverrideCursor();
}

// With the box ticked, each call uses the universe shown and moves the list on by one, so
// successive blocks get successive universes. With entries 1 to 3, the calls pass 0, 1 and 2, then
// -1 once, after which the list is back at its first entry.
void CMatrixDlg::SetOrder(int order)
{
    // -1 tells the view that no universe was chosen.
    int universe = -1;
    if (m_pStartUnivCheck->isChecked()) {
        const int index = m_pUniverseCombo->currentIndex();
        if (index < 0) {
            // Past the last entry: this block starts from its own lowest position.
            m_pUniverseCombo->setCurrentIndex(0);
        } else {
            universe = m_pUniverseCombo->currentText().toInt() - 1;
            m_pUniverseCombo->setCurrentIndex(index + 1 < m_pUniverseCombo->count() ? index + 1 : -1);
        }
    }
    m_pView->SetSelectedOrder(order, universe);
}

void CMatrixDlg::OnCheckStartUniverse(int state)
{
    if (state == Qt::Checked) {
        m_pUniverseCombo->setEnabled(true);
        m_pUniverseCombo->setCurrentIndex(m_pUniverseCombo->count() > 0 ? 0 : -1);
    } else {
        m_pUniverseCombo->setCurrentIndex(-1);
        m_pUniverseCombo->setEnabled(false);
    }
}

void CMatrixDlg::OnMatrixSelChanged()
{
    UpdateAddRemove(true);
}

// Derives the button's icon and state from the view, so it has to be called after anything that
// changes the selection, band or mode. The order of the tests matters: a selection wins over a
// band, so the button removes when both exist.
void CMatrixDlg::UpdateAddRemove(bool enable)
{
    QAction* action = m_pActions[ACT_ADD_REMOVE];
    auto boxOff = [this]() {
        m_pStartUnivCheck->setEnabled(false);
        m_pUniverseCombo->setCurrentIndex(-1);
        m_pUniverseCombo->setEnabled(false);
    };
    if (!enable || m_pView->GetMode() == MATRIX_MODE_ADD_REMOVE) {
        action->setIcon(QIcon(PatchSkinIcon32(ICON_REMOVE)));
        action->setEnabled(false);
        boxOff();
    } else if (!m_pView->GetSelection().isEmpty()) {
        action->setIcon(QIcon(PatchSkinIcon32(ICON_REMOVE)));
        action->setEnabled(true);
        m_pStartUnivCheck->setEnabled(true);
        if (!m_pStartUnivCheck->isChecked()) {
            m_pUniverseCombo->setCurrentIndex(-1);
            m_pUniverseCombo->setEnabled(false);
        }
    } else if (m_pView->GetBand().isValid()) {
        // A band without selected cells is the one case in which the button adds.
        action->setIcon(QIcon(PatchSkinIcon32(ICON_ADD)));
        action->setEnabled(true);
        boxOff();
    } else {
        action->setIcon(QIcon(PatchSkinIcon32(ICON_REMOVE)));
        action->setEnabled(false);
        boxOff();
    }
}

void CMatrixDlg::New()
{
    m_pView->New();
    UpdateAddRemove(true);
}

void CMatrixDlg::AddRemove()
{
    m_pView->AddRemove();
    // Each absent cell leaves room for one more in the grid: a maximum of 20 with 4 absent cells
    // allows a side of up to 24.
    const int top = std::max(m_nCurMax + AbsentCells(), 1);
    m_pColumnsSpin->setRange(1, top);
    m_pRowsSpin->setRange(1, top);
    UpdateAddRemove(true);
}

void CMatrixDlg::SelectMode()
{
    // The two mode actions are not in an exclusive group, so each slot sets both ticks. Ticking
    // its own action again undoes the toggle from a click on the mode already active.
    m_pActions[ACT_SELECT_MODE]->setChecked(true);
    m_pActions[ACT_ADD_REMOVE_MODE]->setChecked(false);
    m_pView->SetMode(MATRIX_MODE_SELECT);
    UpdateAddRemove(true);
}

void CMatrixDlg::AddRemoveMode()
{
    m_pActions[ACT_ADD_REMOVE_MODE]->setChecked(true);
    m_pActions[ACT_SELECT_MODE]->setChecked(false);
    m_pView->SetMode(MATRIX_MODE_ADD_REMOVE);
    UpdateAddRemove(true);
}

void CMatrixDlg::DrawIds()
{
    m_pView->SwitchDrawIds();
    // The view holds the state, and the tick is copied from it so that the two cannot drift apart.
    m_pActions[ACT_IDS]->setChecked(m_pView->IsDrawingIds());
}

void CMatrixDlg::DrawPath()
{
    m_pView->SwitchDrawPath();
    m_pActions[ACT_PATH]->setChecked(m_pView->IsDrawingPath());
}

void CMatrixDlg::Zoom()
{
    // Steps 0 to 4 and then back to 0. The view is reached through the slider's valueChanged
    // signal.
    m_pZoomSlider->setValue((m_pZoomSlider->value() + 1) % 5);
}

void CMatrixDlg::OnZoomSliderMoved(int value)
{
    m_pView->SetZoom(value);
}

// Shared by the preview and beam editing. The edit, play and next actions are left to the callers,
// because they differ between the two.
void CMatrixDlg::EnableButtons(bool enable)
{
    for (eAction a : {ACT_NEW, ACT_SELECT_MODE, ACT_ADD_REMOVE_MODE, ACT_IDS, ACT_PATH, ACT_ZOOM})
        m_pActions[a]->setEnabled(enable);
    UpdateAddRemove(enable);
    m_pZoomSlider->setEnabled(enable);
    for (QToolBar* bar : m_lstPatternBars)
        bar->setEnabled(enable);
    for (QWidget* w : std::initializer_list<QWidget*>{m_pColumnsSpin, m_pRowsSpin, m_p1stAddrCombo, m_pNbFixtCombo})
        w->setEnabled(enable);
}

void CMatrixDlg::EditBeams()
{
    // Works as a toggle. The profile goes to the beams view on the way in through UpdateProfile
    // and on the way out through GetBeamPositions.
    m_bEditBeams = !m_bEditBeams;
    m_pActions[ACT_EDIT_BEAMS]->setChecked(m_bEditBeams);
    if (m_bEditBeams) {
        m_pViewArea->hide();
        m_pBeamsView->UpdateProfile(m_pProfile);
        m_pBeamsArea->show();
    } else {
        m_pBeamsView->GetBeamPositions(m_pProfile);
        m_pBeamsArea->hide();
        m_pViewArea->show();
    }
    EnableButtons(!m_bEditBeams);
    m_pActions[ACT_PLAY]->setEnabled(!m_bEditBeams);
    m_pPlaySlider->setEnabled(!m_bEditBeams && m_pView->IsPlaying());
}

void CMatrixDlg::SetDirectOutputFlag(bool on)
{
    // Without a flag from the caller, the preview runs without touching any.
    if (m_pDirectOutput)
        *m_pDirectOutput = on;
}

// Starts the preview, or ends it if it is running, even when Next has paused it.
void CMatrixDlg::Play()
{
    if (m_pView->IsPlaying()) {
        if (m_pTimer)
            m_pTimer->stop();
        // Done while the view still counts as playing, so a slider that moves back to 0 also sends
        // the view to its first item before playback ends.
        m_pPlaySlider->setValue(0);
        m_pPlaySlider->setEnabled(false);
        m_pView->StopPlaying();
        EnableButtons(true);
        m_pActions[ACT_EDIT_BEAMS]->setEnabled(true);
        m_pActions[ACT_PLAY]->setIcon(QIcon(PatchSkinIcon32(ICON_PLAY)));
        m_pActions[ACT_NEXT]->setEnabled(false);
        SetDirectOutputFlag(false);
        return;
    }
    EnableButtons(false);
    m_pActions[ACT_EDIT_BEAMS]->setEnabled(false);
    m_pActions[ACT_PLAY]->setIcon(QIcon(PatchSkinIcon32(ICON_STOP)));
    m_pActions[ACT_NEXT]->setEnabled(true);
    // Comes before the slider's range is set, since the play count is read from the started
    // preview.
    m_pView->StartPlaying();
    // Blocked so that setting up the slider does not come back as a jump through
    // OnPlaySliderMoved.
    m_pPlaySlider->blockSignals(true);
    // Twelve steps give 0 to 11; none gives 0 to 0 and not a negative end.
    m_pPlaySlider->setRange(0, std::max(m_pView->GetPlayCount() - 1, 0));
    m_pPlaySlider->setValue(0);
    m_pPlaySlider->blockSignals(false);
    m_pPlaySlider->setEnabled(true);
    // Created once and kept, so the timeout is connected a single time however often the preview
    // starts.
    if (!m_pTimer) {
        m_pTimer = new QTimer(this);
        connect(m_pTimer, &QTimer::timeout, this, &CMatrixDlg::OnTimer);
    }
    m_pTimer->start(PLAY_PERIOD_MS);
    SetDirectOutputFlag(true);
}

void CMatrixDlg::OnTimer()
{
    // While the user holds the slider, the ticks are skipped so that they do not pull it away.
    if (m_pPlaySlider->isSliderDown())
        return;
    m_pView->OnTimer();
    // The slider only mirrors the view here; unblocked, it would send the same position back to
    // SetCurrentItem.
    m_pPlaySlider->blockSignals(true);
    m_pPlaySlider->setValue(m_pView->GetPlayIndex());
    m_pPlaySlider->blockSignals(false);
}

void CMatrixDlg::Next()
{
    // The first press pauses the automatic run and moves nothing; each later press makes one step.
    // Only Play restarts the timer, so resuming means stopping and starting again.
    if (m_pTimer && m_pTimer->isActive())
        m_pTimer->stop();
    else if (m_pView->IsPlaying())
        OnTimer();
}

void CMatrixDlg::OnPlaySliderMoved(int value)
{
    if (m_pView->IsPlaying())
        m_pView->SetCurrentItem(value);
}

void CMatrixDlg::OnOk()
{
    // Leaves beam editing first, so that GetBeamPositions is called with the profile before the
    // dialog closes.
    if (m_bEditBeams)
        EditBeams();
    accept();
}

// QDialog's accept and reject both end here, so OK, Cancel and Escape share this cleanup.
void CMatrixDlg::done(int r)
{
    // However the dialog closes, the tick goes back to the show.
    if (m_pTimer)
        m_pTimer->stop();
    SetDirectOutputFlag(false);
    QDialog::done(r);
}

void CMatrixDlg::keyPressEvent(QKeyEvent* event)
{
    // Keys are not passed on to QDialog, so its own handling of Return and Escape does not apply.
    switch (event->key()) {
    case Qt::Key_Delete:
        // Requires a selection, so the key can only remove; with just a band marked, AddRemove
        // would add cells.
        if (!m_pView->GetSelection().isEmpty() && !m_pView->IsPlaying() && !m_bEditBeams)
            AddRemove();
        break;
    case Qt::Key_Return:
        OnOk();
        break;
    case Qt::Key_Escape:
        reject();
        break;
    default:
        break;
    }
}

void CMatrixDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize view = m_pView->GetViewSize();
    // The first part is what surrounds the view area. With a dialog of 900, an area of 600, a view
    // of 1000 and a screen of 1920, the width is 300 + min(1520, 1002) = 1302. A large matrix
    // stops 400 pixels short of the screen and scrolls.
    const int w = (width() - m_pViewArea->width()) + std::min(area.width() - 400, view.width() + 2);
    const int h = (height() - m_pViewArea->height()) + std::min(area.height() - 400, view.height() + 2);
    resize(std::max(w, minimumWidth()), std::max(h, minimumHeight()));
    move(area.center() - rect().center());
}

// Grows the window to suit a larger matrix without moving it.
void CMatrixDlg::UpdateSize()
{
    const QScreen* screen = this->screen();
    const QSize view = m_pView->GetViewSize();
    int w = (width() - m_pViewArea->width()) + view.width() + 2;
    int h = (height() - m_pViewArea->height()) + view.height() + 2;
    if (screen) {
        const QRect area = screen->availableGeometry();
        // The room from the dialog's left edge to 100 pixels before the screen's right edge: with
        // x at 400 and the edge at 1919, 1419. If the dialog sits so far out that nothing is left,
        // this limit is ignored.
        const int maxW = area.right() - 100 - x();
        const int maxH = area.bottom() - 100 - y();
        if (maxW > 0 && maxW < w)
            w = maxW;
        if (maxH > 0 && maxH < h)
            h = maxH;
    }
    // Never shrinks: the max keeps the side that needs no more room, and a smaller matrix leaves
    // the window as it is.
    if (w > width() || h > height())
        resize(std::max(w, width()), std::max(h, height()));
}
