#ifndef SCENESWNDKIT_H
#define SCENESWNDKIT_H

// The scenes window of area A offscreen on a real Orbena show with two areas, a recording
// main-window host and Orbena's skin 1.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <memory>

#include "engine/Scene.h"
#include "mainwindow/OrbenaIniFile.h"
#include "scenes/ScenesHost.h"
#include "scenes/ScenesTableWnd.h"
#include "scenes/ScenesWnd.h"
#include "support/OrbenaShowKit.h"
#include "support/windows/SkinKit.h"

namespace orbena {

// Records what the scenes window asks of the main window.
class CRecordingScenesHost : public IScenesHost
{
public:
    SDragRecord& DragRecord() override { return drag; }
    void SetLearnDialog(QDialog* dialog) override { learnDialogs << dialog; }
    void StartRecording() override { ++recordingStarts; }
    void StopRecording() override { ++recordingStops; }
    void SetRecordDialogShown(bool shown) override { recordDialogShown << shown; }
    bool HasDmxInput() const override { return dmxInput; }
    bool HasInterfaces() const override { return interfaces; }
    void ShowSteps(int area) override { stepsShown << area; }
    bool RemoveAreaScene(int area, int index) override
    {
        return area >= 0 && area < MAX_AREAS && wnds[area] && wnds[area]->RemoveScene(index, false);
    }
    bool RemoveProgram(int index) override { return show && show->RemoveProgram(index, false); }
    void UpdateActivChannels() override { ++activUpdates; }
    void SelectArea(int area) override { areasSelected << area; }
    void AddArea(int index) override
    {
        areasAdded << index;
        if (show)
            show->CreateArea();
    }
    CScenesWnd* AreaScenesWnd(int area) override { return area >= 0 && area < MAX_AREAS ? wnds[area] : nullptr; }
    QList<int> areasSelected;
    QList<int> areasAdded;

    SDragRecord drag;
    QList<QDialog*> learnDialogs;
    QList<bool> recordDialogShown;
    QList<int> stepsShown;
    int activUpdates = 0;
    int recordingStarts = 0;
    int recordingStops = 0;
    bool dmxInput = false;
    bool interfaces = false;
    CShow* show = nullptr;
    CScenesWnd* wnds[MAX_AREAS] = {};
};

class ScenesWndTest : public ::testing::Test
{
protected:
    ScenesWndTest() : m_oldIni(pIniFile)
    {
        UseTestSkin(1);
        pIniFile = &ini;
        pScenesHost = &host;
        host.show = &show;
        show.CreateArea();
        show.CreateArea();
        show.nbSaAreas = 2;
    }
    ~ScenesWndTest() override
    {
        wndB.reset();
        wnd.reset();
        ScenesDialogs() = SScenesDialogs();
        pScenesHost = nullptr;
        pIniFile = m_oldIni;
    }
    // Builds area A's window (and B's with `both`), shown.
    CScenesWnd& Make(bool both = false)
    {
        wnd = std::make_unique<CScenesWnd>(show, 0, nullptr);
        host.wnds[0] = wnd.get();
        wnd->resize(800, 300);
        wnd->show();
        if (both) {
            wndB = std::make_unique<CScenesWnd>(show, 1, nullptr);
            host.wnds[1] = wndB.get();
            wndB->UpdateShow(0);
        }
        wnd->UpdateShow(0);
        QApplication::processEvents();
        return *wnd;
    }
    // A scene appended to an area, with `steps` steps of 1 s.
    CScene* Scene(int area, const QString& name, int steps = 1)
    {
        auto* scene = new CScene(name, area, false);
        for (int i = 0; i < steps; ++i)
            AddTestStep(scene, 0, 1000);
        show.areas[area].append(scene);
        return scene;
    }
    QString Cell(int row, int column) const
    {
        QTableWidgetItem* item = wnd->Table()->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }
    // The list a user opens on the cell (F2), or null when the cell gives none.
    QComboBox* OpenCombo(int row, int column)
    {
        CScenesTableWnd* table = wnd->Table();
        // The list of an edit that ended goes on the next turn.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        table->setCurrentCell(row, column);
        table->setFocus();
        QTest::keyClick(table, Qt::Key_F2);
        QApplication::processEvents();
        return table->viewport()->findChild<QComboBox*>();
    }
    QList<CScene*>& A() { return show.areas[0]; }

    COrbenaTestShow testShow;
    CShow& show = testShow.show;
    COrbenaIniFile ini;
    CRecordingScenesHost host;
    std::unique_ptr<CScenesWnd> wnd;
    std::unique_ptr<CScenesWnd> wndB;

private:
    CIniFile* m_oldIni;
};

} // namespace orbena

#endif
