#ifndef LIVECOMMANDSKIT_H
#define LIVECOMMANDSKIT_H

// The live commands window on a real show without a main window: a recording main-window
// host (feedback, binding learn and dialog, the user lock, the modified flag) and a
// recording live-commands host (settings, edit and effects mode, phones, release commands).

#include <QApplication>
#include <QColor>
#include <QDragEnterEvent>
#include <QPair>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "frame/MainWndHost.h"
#include "frame/OBTrigger.h"
#include "frame/ShowSkin.h"
#include "live/LiveCommandsHost.h"
#include "live/LiveButtonsWnd.h"
#include "live/LiveCommandsWnd.h"
#include "options/DravikIniFile.h"
#include "pages/PageSkin.h"
#include "playback/PlayScene.h"
#include "show/CustomChannel.h"
#include "show/Page.h"
#include "support/ProgrammerKit.h"
#include "support/SceneKit.h"
#include "support/windows/RecordingTriggerHost.h"
#include "support/windows/SkinKit.h"

class CLiveRecordingHost : public CRecordingTriggerHost, public ILiveCommandsHost
{
public:
    CLiveRecordingHost()
    {
        const std::pair<COBTrigger*, const char*> names[] = {
            {&ini.m_trigCmdBlackout, "blackout"}, {&ini.m_trigCmdFullWhite, "white"}, {&ini.m_trigCmdNext, "next"},
            {&ini.m_trigCmdPause, "pause"}, {&ini.m_trigCmdDimmer, "dimmer"}, {&ini.m_trigCmdSpeed, "speed"},
            {&ini.m_trigReleaseScenes, "release scenes"}, {&ini.m_trigReleaseEffects, "release effects"},
            {&ini.m_trigReleaseLive, "release live"}, {&ini.m_trigReleaseCommands, "release commands"},
            {&ini.m_trigReleaseAll, "release all"}};
        for (const auto& n : names)
            NameTrigger(*n.first, n.second);
    }

    // ---- IMainWndHost ----
    bool EditTrigger(COBTrigger& trigger, QWidget*) override
    {
        log << "edit " + Name(trigger);
        if (acceptEdit)
            acceptEdit(trigger);
        return static_cast<bool>(acceptEdit);
    }
    bool EnableAction(eEnableAction eAction) override
    {
        log << QStringLiteral("lock %1").arg(eAction);
        return allow;
    }

    // ---- ILiveCommandsHost ----
    CDravikIniFile& Settings() override { return ini; }
    bool IsEditMode() const override { return editMode; }
    bool IsEffectMode() const override { return effectMode; }
    void TriggerOutLiveCommands() override { log << "phone commands"; }
    void TriggerOutLiveColor() override { log << "phone colour"; }
    void ReleaseScenes() override { log << "release scenes"; }
    void ReleaseEffects() override { log << "release effects"; }
    void ReleaseLive() override { log << "release live"; }
    void ReleaseCommands() override { log << "release commands"; }
    void ReleaseAll() override { log << "release all"; }
    const CSpServer* SmartPhoneServer() const override { return phone; }
    ILiveOptWnd* LiveOptWnd() const override { return liveOpt; }

    CDravikIniFile ini;
    bool allow = true;
    bool editMode = false;
    bool effectMode = false;
    // Set: the binding dialog is accepted after this edit; empty: it is cancelled.
    std::function<void(COBTrigger&)> acceptEdit;
    const CSpServer* phone = nullptr;
    ILiveOptWnd* liveOpt = nullptr;
};

// Hands the window a host that forwards to the test's recording one.
class CLiveHostForward : public ILiveCommandsHost
{
public:
    explicit CLiveHostForward(ILiveCommandsHost& to) : m_to(to) {}
    CDravikIniFile& Settings() override { return m_to.Settings(); }
    bool IsEditMode() const override { return m_to.IsEditMode(); }
    bool IsEffectMode() const override { return m_to.IsEffectMode(); }
    void TriggerOutLiveCommands() override { m_to.TriggerOutLiveCommands(); }
    void TriggerOutLiveColor() override { m_to.TriggerOutLiveColor(); }
    void ReleaseScenes() override { m_to.ReleaseScenes(); }
    void ReleaseEffects() override { m_to.ReleaseEffects(); }
    void ReleaseLive() override { m_to.ReleaseLive(); }
    void ReleaseCommands() override { m_to.ReleaseCommands(); }
    void ReleaseAll() override { m_to.ReleaseAll(); }
    const CSpServer* SmartPhoneServer() const override { return m_to.SmartPhoneServer(); }
    ILiveOptWnd* LiveOptWnd() const override { return m_to.LiveOptWnd(); }

private:
    ILiveCommandsHost& m_to;
};

// A custom channel of the show of `kind`, named, driving `addresses` of each universe
// listed (plain and master channels); the show owns it.
inline CCustomChannel* AddCustomChannel(CShow& show, eCCType kind, const QString& name,
                                        const QList<QPair<int, QList<int>>>& addresses = {})
{
    auto* channel = new CCustomChannel(kind);
    channel->name = name;
    channel->color = QColor(90, 110, 140);
    for (const auto& entry : addresses) {
        channel->universes.append(entry.first);
        channel->addresses.append(entry.second);
    }
    show.customChannels.append(channel);
    return channel;
}

// Whether a button shows the skin's 48-pixel picture `entry`.
inline bool Shows48(const QPushButton* button, int entry)
{
    const QPixmap expected = PageSkin::At(pSkinManager->m_listIcons48, entry);
    return button->icon().pixmap(expected.size()).toImage() == expected.toImage();
}

// The window shown on a show with one current page "P", its hosts recording.
class LiveCommandsWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSkin(1);
        // The custom channels' pictures, as the main window publishes them.
        SetShowSkinPixmaps(&pSkinManager->m_listIcons16);
        page = show.AddPage(QStringLiteral("P"));
        show.curPage = page;
        wnd = std::make_unique<CLiveCommandsWnd>(show, std::make_unique<CLiveHostForward>(host), nullptr);
        wnd->resize(1100, 420);
        wnd->show();
        host.Take();
    }
    void TearDown() override
    {
        wnd.reset();
        SetShowSkinPixmaps(nullptr);
    }

    QPushButton* LiveButton(int i) const { return wnd->GetLiveButtonsWnd()->GetButton(i); }
    // A panel drag of `data` entering the window and moving to `pos`.
    void DragOver(const QMimeData* data, const QPoint& pos)
    {
        QDragEnterEvent enter(pos, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(wnd.get(), &enter);
        QDragMoveEvent move(pos, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(wnd.get(), &move);
    }
    void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // A scene of the page with one step, so that it can play.
    CScene* AddScene(const QString& name, bool playing)
    {
        CScene* scene = AddPageScene(page, {}, false);
        scene->name = name;
        CSceneKit::AddStep(*scene, {});
        scene->UpdateLen();
        if (playing) {
            EXPECT_TRUE(page->StartPlaying(scene, -1, -1, false, false, true));
        }
        return scene;
    }
    QStringList PlayingNames() const
    {
        QStringList names;
        for (const CPlayScene* play : page->playingScenes)
            names << (play->scene ? play->scene->name : QString());
        return names;
    }

    CTestShow testShow;
    CShow& show = testShow.show;
    CPage* page = nullptr;
    CLiveRecordingHost host;
    std::unique_ptr<CLiveCommandsWnd> wnd;
};

#endif
