#ifndef RECORDINGORBENA_H
#define RECORDINGORBENA_H

#include <QStringList>

#include <functional>

#include "devices/DmxThread.h"
#include "mainwindow/Orbena.h"

// Orbena's main window noting the later issues' operations it calls, each with what the
// window had done by then, so a test reads the order of start-up and shutdown.
class CRecordingOrbena : public orbena::Orbena
{
public:
    using Orbena::Orbena;

    QString Thread() const
    {
        if (!pDmxThread)
            return QStringLiteral("no thread");
        return QStringLiteral("thread running %1 output %2").arg(pDmxThread->isRunning()).arg(pDmxThread->IsOutputEnabled());
    }

    void CreateActions() override
    {
        calls << QStringLiteral("CreateActions arrays %1 %2").arg(show.arraysReady).arg(Thread());
        Orbena::CreateActions();
    }
    void CreateTabs() override
    {
        Orbena::CreateTabs();
        calls << QStringLiteral("CreateTabs areas %1/%2 artnet %3")
                     .arg(show.saAreasOn)
                     .arg(show.nbSaAreas)
                     .arg(pDmxThread ? pDmxThread->GetArtNetUniverses() : -1);
    }
    void UpdateRecordingState() override { calls << QStringLiteral("UpdateRecordingState"); }
    void Error(int type, bool on) override { calls << QStringLiteral("Error %1 %2").arg(type).arg(on); }
    void StartSmartPhoneServer() override { calls << QStringLiteral("StartSmartPhoneServer"); }
    void InitMidi() override
    {
        calls << QStringLiteral("InitMidi timer %1 %2").arg(pTimer != nullptr).arg(Thread());
    }
    void Live() override { calls << QStringLiteral("Live"); }
    void SaveDevicesConfig() override
    {
        calls << QStringLiteral("SaveDevicesConfig %1").arg(Thread());
        Orbena::SaveDevicesConfig();
    }
    void Stop3DServer() override { calls << QStringLiteral("Stop3DServer"); }
    void StopSmartPhoneServer() override
    {
        calls << QStringLiteral("StopSmartPhoneServer") + (probe ? QLatin1Char(' ') + probe() : QString());
    }
    void StopPlaying() override { calls << QStringLiteral("StopPlaying"); }
    // The show reloads its windows while a project is read (noted on demand only: the
    // start-up's empty show does it too).
    void UpdateShow() override
    {
        if (noteUpdateShow)
            calls << QStringLiteral("UpdateShow busy %1 %2").arg(show.mainWndFlags.fileBusy).arg(Thread());
        Orbena::UpdateShow();
    }

    QStringList calls;
    bool noteUpdateShow = false;
    // What the test adds to the last note of the shutdown's services.
    std::function<QString()> probe;
};

#endif
