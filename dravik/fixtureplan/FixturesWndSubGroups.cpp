// Where the fixtures window shows the sub-group panel: hidden, docked or floating.

#include "fixtureplan/FixturesWnd.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QSplitter>

#include "fixtureplan/SubGroupDlg.h"
#include "fixtureplan/SubGroupView.h"
#include "fixtureplan/SubGroupWnd.h"
#include "options/DravikIniFile.h"
#include "widgets/OBHelpers.h"

namespace {
// Needs a loaded pIniFile, as the pointer is dereferenced unchecked; SaveSubGroupsParams tests it
// before calling here.
CDravikIniFile& Settings()
{
    return *static_cast<CDravikIniFile*>(pIniFile);
}
}

void CFixturesWnd::ShowSubGroupWnd()
{
    CDravikIniFile& ini = Settings();
    m_pSubGroupWnd->show();
    // setChecked does not emit triggered, the signal the release button is connected to in Build,
    // so showing the stored mode does not switch it.
    m_pSubGroupWnd->m_Tools.releaseMode->setChecked(ini.m_bSubGroupsRelease);
    ini.m_iSubGroupsMode = 1;
    ini.m_iSubGroupsLastMode = 1;
    m_pSubGroupWnd->UpdateGroup();
    m_pSubGroupWnd->UpdateSelection();
    const QList<int>& stored = ini.m_aSubGroupsSizes;
    // Stored sizes count only if the second pane was wider than 161: {900, 162} is restored, while
    // {900, 161} or an empty list falls back to 164 for the panel. QSplitter fits sizes to its
    // real width, so the screen width only serves as a large share for the plan.
    if (stored.size() > 1 && stored.at(1) > 161) {
        m_pSplitter->setSizes(stored);
    } else {
        QScreen* screen = window()->screen() ? window()->screen() : QApplication::primaryScreen();
        m_pSplitter->setSizes({screen ? screen->availableGeometry().width() : 1024, 164});
    }
}

// The dialog is built and connected at first use, then merely hidden and shown again, so the
// connections are made once.
void CFixturesWnd::ShowSubGroupDlg()
{
    CDravikIniFile& ini = Settings();
    if (m_pSubGroupDlg) {
        m_pSubGroupDlg->m_Tools.releaseMode->setChecked(ini.m_bSubGroupsRelease);
    } else {
        m_pSubGroupDlg = new CSubGroupDlg(m_show, this);
        connect(m_pSubGroupDlg, &CSubGroupDlg::lock, this, &CFixturesWnd::OnSubGroupsLock);
        connect(m_pSubGroupDlg->m_pView, &CSubGroupView::selectSubGroup, this, &CFixturesWnd::SelectSubGroup);
        // Closing the dialog by its own button or the window frame ends in rejected, which sets
        // the mode to 0. A plain hide() emits neither signal, so the code that hides it sets the
        // mode itself.
        connect(m_pSubGroupDlg, &QDialog::accepted, this, &CFixturesWnd::OnCloseSubGroupsDlg);
        connect(m_pSubGroupDlg, &QDialog::rejected, this, &CFixturesWnd::OnCloseSubGroupsDlg);
        m_pSubGroupDlg->UpdateLanguage();
    }
    if (IsValidRect(ini.m_rcSubGroupsDlg))
        m_pSubGroupDlg->setGeometry(ini.m_rcSubGroupsDlg);
    m_pSubGroupDlg->show();
    m_pSubGroupDlg->activateWindow();
    ini.m_iSubGroupsMode = 2;
    ini.m_iSubGroupsLastMode = 2;
    m_pSubGroupDlg->UpdateGroup();
    m_pSubGroupDlg->UpdateSelection();
}

// Hides the panel if it is shown, otherwise brings it back in the form last used, which
// m_iSubGroupsLastMode keeps while the mode is 0.
void CFixturesWnd::OnSubGroups()
{
    CDravikIniFile& ini = Settings();
    switch (ini.m_iSubGroupsMode) {
    case 1:
        // Saved before the mode becomes 0, because SaveSubGroupsParams uses the mode to choose
        // what to store.
        SaveSubGroupsParams();
        ini.m_iSubGroupsMode = 0;
        m_pSubGroupWnd->hide();
        break;
    case 2:
        SaveSubGroupsParams();
        ini.m_iSubGroupsMode = 0;
        if (m_pSubGroupDlg)
            m_pSubGroupDlg->hide();
        break;
    default:
        if (ini.m_iSubGroupsLastMode == 2)
            ShowSubGroupDlg();
        else
            ShowSubGroupWnd();
        break;
    }
}

// Swaps docked for floating and back. The layout being left is saved first, since the show call
// that follows changes the mode; with the panel hidden nothing happens.
void CFixturesWnd::OnSubGroupsLock()
{
    CDravikIniFile& ini = Settings();
    if (ini.m_iSubGroupsMode == 1) {
        SaveSubGroupsParams();
        m_pSubGroupWnd->hide();
        ShowSubGroupDlg();
    } else if (ini.m_iSubGroupsMode == 2) {
        SaveSubGroupsParams();
        if (m_pSubGroupDlg)
            m_pSubGroupDlg->hide();
        ShowSubGroupWnd();
    }
}

void CFixturesWnd::OnCloseSubGroupsDlg()
{
    Settings().m_iSubGroupsMode = 0;
}

// Stores only the layout of the panel in use: splitter sizes in mode 1, the dialog's rectangle in
// mode 2. In mode 0 the earlier values stay.
void CFixturesWnd::SaveSubGroupsParams()
{
    if (!pIniFile)
        return;
    CDravikIniFile& ini = Settings();
    if (ini.m_iSubGroupsMode == 1)
        ini.m_aSubGroupsSizes = m_pSplitter->sizes();
    else if (ini.m_iSubGroupsMode == 2 && m_pSubGroupDlg)
        ini.m_rcSubGroupsDlg = m_pSubGroupDlg->geometry();
}
