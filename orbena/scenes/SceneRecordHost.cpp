/*
 * Connects the recording dialog to the show, the scenes window and the DMX thread. The recording
 * lives in the show's recScene, outside the area lists, from MakeRecordedScene until
 * AcceptRecordedScene moves it into the window's area. Recording itself goes through pScenesHost,
 * and playing goes through the show.
 */
#include "scenes/SceneRecordHost.h"

#include "devices/DmxThread.h"
#include "engine/Scene.h"
#include "engine/Show.h"
#include "frame/MainWndHost.h"
#include "scenes/ScenesHost.h"
#include "scenes/ScenesWnd.h"

namespace orbena {

CSceneRecordHost::CSceneRecordHost(CShow& show, CScenesWnd& wnd) : m_show(show), m_wnd(wnd) {}

int CSceneRecordHost::GetNbUniverses() const
{
    return m_show.nbUniverses;
}

bool CSceneRecordHost::HasRecordedScene() const
{
    return m_show.recScene != nullptr;
}

void CSceneRecordHost::MakeRecordedScene()
{
    // An existing recorded scene is used again with the name and area it was first given.
    if (m_show.recScene)
        return;
    const int area = m_wnd.Area();
    m_show.recScene = new CScene(m_show.GetSceneName(area, QStringLiteral("DMX Record"), false), area, false);
}

void CSceneRecordHost::StartRecording()
{
    // Otherwise the previous recording's time would be returned until the recorder's first report.
    m_recordingTime = 0;
    if (pScenesHost)
        pScenesHost->StartRecording();
}

void CSceneRecordHost::StopRecording()
{
    if (pScenesHost)
        pScenesHost->StopRecording();
}

bool CSceneRecordHost::IsRecording() const
{
    const CDmxThread* thread = pMainWndHost ? pMainWndHost->GetDmxThread() : nullptr;
    return thread && thread->IsRecording();
}

void CSceneRecordHost::PlayRecordedScene()
{
    if (!m_show.recScene)
        return;
    m_show.SetCurScene(m_show.recScene);
    // The fixtures window is told only when the show reports that playing started.
    if (m_show.StartPlaying(false, true) && m_show.links.fixturesWnd)
        m_show.links.fixturesWnd->StartPlaying();
}

void CSceneRecordHost::StopRecordedScene()
{
    // Everything stops on the next tick.
    m_show.StopPlaying(nullptr, true);
    if (m_show.links.fixturesWnd)
        m_show.links.fixturesWnd->StopPlaying();
}

bool CSceneRecordHost::IsRecordedScenePlaying() const
{
    return m_show.recScene && m_show.IsPlaying(m_show.recScene);
}

int CSceneRecordHost::GetRecordedSceneTime() const
{
    return m_show.recScene ? m_show.recScene->GetCurTime() : 0;
}

void CSceneRecordHost::FinishRecordedScene()
{
    if (m_show.recScene)
        m_show.recScene->UpdateLen();
}

void CSceneRecordHost::AcceptRecordedScene()
{
    const int area = m_wnd.Area();
    CScene* scene = m_show.recScene;
    if (scene && area >= 0 && area < m_show.areas.size()) {
        const int row = m_show.areas.value(area).size();
        // The window may show another area than when the scene was made, so the area is set again
        // to match the list the scene joins.
        scene->area = area;
        m_show.AddScene(area, row, scene);
        // The scene now belongs to the area's list. Left set, the pointer would make
        // MakeRecordedScene keep this scene for the next recording.
        m_show.recScene = nullptr;
        m_wnd.AddScene(row, scene);
        m_wnd.UpdateSceneLen();
    }
    m_show.mainWndFlags.modified = true;
}

std::unique_ptr<IRecordDmxHost> MakeRecordDmxHost(CShow& show, CScenesWnd* wnd)
{
    return std::make_unique<CSceneRecordHost>(show, *wnd);
}

} // namespace orbena
