#ifndef LIVEBUTTONSKIT_H
#define LIVEBUTTONSKIT_H

// The live board's buttons panel offscreen on a real Orbena show, skin 1, its settings and
// a recording main window; the show believes the live board is open.

#include <gtest/gtest.h>

#include <QDialog>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

#include "liveboard/LiveBoardHost.h"
#include "liveboard/LiveButtonsWnd.h"
#include "mainwindow/OrbenaIniFile.h"
#include "support/OrbenaShowKit.h"
#include "support/windows/SkinKit.h"

namespace orbena {

// Records what the panels ask of the main window; the properties dialog is the test's.
class CRecordingLiveBoardHost : public ILiveBoardHost
{
public:
    void SetLearnDialog(QDialog* dialog) override { learnDialogs.append(dialog); }
    std::unique_ptr<QDialog> CreateSceneKeyDlg(CScene* scene, QWidget* parent) override
    {
        dialogScenes.append(scene);
        return sceneKeyDlg ? sceneKeyDlg(scene, parent) : nullptr;
    }
    COrbenaIniFile* Settings() override { return settings; }
    bool MaybeSave(QWidget*) override
    {
        calls << QStringLiteral("MaybeSave");
        return saveAnswer;
    }
    void CloseLiveWnd() override { calls << QStringLiteral("CloseLiveWnd"); }
    void QuitProgram() override { calls << QStringLiteral("QuitProgram"); }
    bool BeatInputAvailable() const override { return beatInput; }
    void NewBeat() override { ++beats; }
    void UpdateManualBPMFrequency(bool slider) override
    {
        tempoRefreshes << QStringLiteral("UpdateManualBPMFrequency %1").arg(slider);
    }
    bool DmxLevelsShown() const override { return dmxLevelsShown; }
    void SetDmxLevelsShown(bool shown) override { dmxLevelsShown = shown; }
    void MoveDmxLevels(QWidget* parent) override { calls << QStringLiteral("MoveDmxLevels %1").arg(Name(parent)); }
    void ShowDmxLevels(QWidget* parent) override { calls << QStringLiteral("ShowDmxLevels %1").arg(Name(parent)); }
    void CloseDmxLevels() override { calls << QStringLiteral("CloseDmxLevels"); }
    static QString Name(const QWidget* w) { return w ? w->objectName() : QStringLiteral("main"); }

    QList<QDialog*> learnDialogs;
    QList<CScene*> dialogScenes;
    COrbenaIniFile* settings = nullptr;
    // The main window's answers and what it was asked, in order.
    bool saveAnswer = true;
    bool dmxLevelsShown = false;
    int beats = 0;
    bool beatInput = true;
    QStringList tempoRefreshes;
    QStringList calls;
    std::function<std::unique_ptr<QDialog>(CScene*, QWidget*)> sceneKeyDlg;
};

// The middle of the button of scene `index`, and a click there.
inline QPoint ButtonCentre(const CLiveButtonsWnd& panel, int index)
{
    return panel.ButtonRect(index).center();
}
inline void ClickButton(CLiveButtonsWnd& panel, int index, Qt::KeyboardModifiers mods = Qt::NoModifier,
                        Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(&panel, button, mods, ButtonCentre(panel, index));
    QTest::mouseRelease(&panel, button, mods, ButtonCentre(panel, index));
}

class LiveButtonsTest : public ::testing::Test
{
protected:
    LiveButtonsTest() : m_oldHost(pLiveBoardHost)
    {
        UseTestSkin(1);
        host.settings = &settings;
        settings.m_iPasswordIterations = 1;   // a password set here hashes cheaply
        pLiveBoardHost = &host;
        show.nbSaAreas = MAX_AREAS;
        show.mainWndFlags.liveBoard = true;
        show.liveOpts.live = true;
        dimmer = kit.AddFixture(kit.AddProfile({CHANNEL_DIMMER}), 0, 0);
    }
    ~LiveButtonsTest() override
    {
        panels.clear();
        pLiveBoardHost = m_oldHost;
    }

    // A scene of `area` (-1: a program) that can play for a long while.
    CScene* Scene(int area, const QString& name, bool live = true)
    {
        while (area >= 0 && show.areas.size() <= area)
            show.CreateArea();
        CScene* scene = area < 0 ? show.AddProgram(show.programs.size(), name)
                                 : show.AddScene(area, show.areas[area].size(), name);
        AddTestStep(scene, 0, 100000, {{dimmer, {255}}});
        scene->live = live;
        return scene;
    }
    // A panel of `area` (-1: the programs) at `size`, initialised.
    CLiveButtonsWnd& Panel(int area, const QSize& size = QSize(700, 400))
    {
        panels.push_back(std::make_unique<CLiveButtonsWnd>(area, area < 0, nullptr));
        CLiveButtonsWnd& panel = *panels.back();
        panel.resize(size);
        panel.Init();
        return panel;
    }
    // The show's next tick: stops asked for are carried out and reported.
    void Tick() { show.OnTimer(25); }
    COrbenaTestShow kit;
    CShow& show = kit.show;
    COrbenaIniFile settings;
    CRecordingLiveBoardHost host;
    CFixture* dimmer = nullptr;
    std::vector<std::unique_ptr<CLiveButtonsWnd>> panels;

private:
    ILiveBoardHost* m_oldHost;
};

} // namespace orbena

#endif
