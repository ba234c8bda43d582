/*
 * Serves the recording dialog from three places: recording runs through the pages host, the
 * recorded scene is kept in the show, and playback runs on the show's current page. When the host,
 * scene or page a call needs is absent, the call does nothing or returns false or 0.
 * MakeRecordedScene therefore has to come before playing or finishing the scene.
 */
#include "editors/DravikRecordHost.h"

#include "pages/PagesHost.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/Show.h"

// Keeps a reference to the show and a plain pointer to the host, so both must outlive this object.
CDravikRecordHost::CDravikRecordHost(CShow& show, IPagesHost* host) : m_show(show), m_host(host)
{
}

int CDravikRecordHost::GetNbUniverses() const
{
    return m_show.GetNbUniverses();
}

bool CDravikRecordHost::HasRecordedScene() const
{
    return m_show.recordedScene != nullptr;
}

void CDravikRecordHost::MakeRecordedScene()
{
    // An existing scene is kept, so a repeated call neither drops its steps nor leaks it.
    if (m_show.recordedScene)
        return;
    const QString name = m_show.curPage ? m_show.curPage->GetSceneName(QStringLiteral("DMX Record"), false)
                                        : QStringLiteral("DMX Record");
    m_show.recordedScene = new CScene(name);
}

void CDravikRecordHost::StartRecording()
{
    if (m_host)
        m_host->StartRecording();
}

void CDravikRecordHost::StopRecording()
{
    if (m_host)
        m_host->StopRecording();
}

bool CDravikRecordHost::IsRecording() const
{
    return m_host && m_host->IsRecording();
}

int CDravikRecordHost::GetRecordingTime() const
{
    return m_host ? m_host->GetRecordingTime() : 0;
}

void CDravikRecordHost::PlayRecordedScene()
{
    if (m_show.curPage && m_show.recordedScene)
        m_show.curPage->StartPlaying(m_show.recordedScene, -1, -1, false, false, true);
}

void CDravikRecordHost::StopRecordedScene()
{
    if (m_show.curPage && m_show.recordedScene)
        m_show.curPage->StopPlaying(m_show.recordedScene, false, false, true, true, true);
}

bool CDravikRecordHost::IsRecordedScenePlaying() const
{
    return m_show.recordedScene && m_show.IsPlaying(m_show.recordedScene);
}

int CDravikRecordHost::GetRecordedSceneTime() const
{
    return m_show.recordedScene ? m_show.recordedScene->sceneTime : 0;
}

void CDravikRecordHost::FinishRecordedScene()
{
    if (m_show.recordedScene)
        m_show.recordedScene->UpdateLen();
}

std::unique_ptr<IRecordDmxHost> MakeRecordDmxHost(CShow& show, IPagesHost* host)
{
    return std::make_unique<CDravikRecordHost>(show, host);
}
