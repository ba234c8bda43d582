/*
 * Passes the live board's requests on to the main window, which owns the settings and the levels
 * monitor. The host registers itself in pLiveBoardHost when made. It holds the window by
 * reference, so the window must outlive it.
 */
#include "mainwindow/OrbenaLiveHost.h"

#include "mainwindow/Orbena.h"
#include "widgets/DMXLevelsDlg.h"
#include "scenes/SceneKeyDlg.h"

namespace orbena {

COrbenaLiveHost::COrbenaLiveHost(Orbena& window) : m_window(window)
{
    pLiveBoardHost = this;
}

COrbenaLiveHost::~COrbenaLiveHost()
{
    // Another host may have registered since; its pointer must stay.
    if (pLiveBoardHost == this)
        pLiveBoardHost = nullptr;
}

// Null ends the learning: the cast then gives null and clears pSceneKeyDlg, as it does for a
// dialog that is no ITriggerLearn.
void COrbenaLiveHost::SetLearnDialog(QDialog* dialog)
{
    learnDialog = dialog;
    // While it is open the dialog takes the input the main window routes.
    m_window.pSceneKeyDlg = dynamic_cast<ITriggerLearn*>(dialog);
}

std::unique_ptr<QDialog> COrbenaLiveHost::CreateSceneKeyDlg(CScene* scene, QWidget* parent)
{
    return std::make_unique<CSceneKeyDlg>(scene, parent);
}

COrbenaIniFile* COrbenaLiveHost::Settings()
{
    return &m_window.iniFile;
}

bool COrbenaLiveHost::MaybeSave(QWidget*)
{
    return m_window.MaybeSave();
}

void COrbenaLiveHost::CloseLiveWnd()
{
    m_window.CloseLiveWnd();
}

void COrbenaLiveHost::QuitProgram()
{
    // close() runs the close event before it returns, so the flag has to be set first.
    m_window.bQuitAllowed = true;
    m_window.close();
}

CBeatDetector* COrbenaLiveHost::BeatDetector()
{
    return &m_window.beatDetector;
}

void COrbenaLiveHost::UpdateManualBPMFrequency(bool slider)
{
    m_window.UpdateManualBPMFrequency(slider);
}

void COrbenaLiveHost::NewBeat()
{
    m_window.OnNewBeat();
}

bool COrbenaLiveHost::DmxLevelsShown() const
{
    return m_window.bDmxLevelsShown;
}

void COrbenaLiveHost::SetDmxLevelsShown(bool shown)
{
    m_window.bDmxLevelsShown = shown;
}

void COrbenaLiveHost::MoveDmxLevels(QWidget* parent)
{
    QWidget* over = parent ? parent : &m_window;
    // Read before the delete, so the rebuilt monitor can take the same place. Without an old
    // monitor the rectangle is invalid and the new one keeps its default geometry.
    const QRect geometry = m_window.pDMXLevelsDlg ? m_window.pDMXLevelsDlg->geometry() : QRect();
    delete m_window.pDMXLevelsDlg;
    m_window.pDMXLevelsDlg = m_window.MakeDmxLevelsDlg(over);
    m_window.pDMXLevelsDlg->setWindowFlags(Qt::Tool);
    if (geometry.isValid())
        m_window.pDMXLevelsDlg->setGeometry(geometry);
    m_window.pDMXLevelsDlg->show();
}

// A monitor that exists is only shown again and keeps its parent; MoveDmxLevels is what changes
// it.
void COrbenaLiveHost::ShowDmxLevels(QWidget* parent)
{
    if (!m_window.pDMXLevelsDlg) {
        m_window.pDMXLevelsDlg = m_window.MakeDmxLevelsDlg(parent ? parent : &m_window);
        m_window.pDMXLevelsDlg->setWindowFlags(Qt::Tool);
    }
    m_window.pDMXLevelsDlg->show();
}

void COrbenaLiveHost::CloseDmxLevels()
{
    delete m_window.pDMXLevelsDlg;
    // Cleared so that the next ShowDmxLevels makes a new monitor.
    m_window.pDMXLevelsDlg = nullptr;
}

} // namespace orbena
