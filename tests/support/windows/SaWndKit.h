#ifndef SAWNDKIT_H
#define SAWNDKIT_H

// The stand-alone window on fake interfaces behind a real (not started) output thread, a
// fake show, a recording box hook and a log of the stand-alone commands the interfaces
// receive. The model's globals are put back after each test.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

#include "devices/DeviceManager.h"
#include "devices/SaModel.h"
#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "standalone/StandAloneDlg.h"
#include "standalone/StandAloneWnd.h"
#include "support/DmxThreadKit.h"
#include "support/FakeSaShow.h"
#include "support/windows/SkinKit.h"
#include "widgets/OBBoxHook.h"

// The main window as the stand-alone window reaches it: the output thread, the modified flag.
class CSaWndHost : public IMainWndHost
{
public:
    CDmxThread* GetDmxThread() override { return thread; }
    void SetModified() override { ++modified; }
    bool GetCurrentFile(QString& file) const override
    {
        file = currentFile;
        return !file.isEmpty();
    }
    CDmxThread* thread = nullptr;
    int modified = 0;
    QString currentFile;  // the project file the main window has open
};

class SaWndTest : public ::testing::Test
{
protected:
    static constexpr unsigned char SaCommand = 0x50;

    void SetUp() override
    {
        COBTranslate::SetLanguage(0);
        UseTestSkin(1);
        host.thread = &bench.thread;
        pMainWndHost = &host;
        pDeviceManager = &bench.manager;
        pMainWnd = &mainWnd;
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            boxes << info.title + "|" + info.text;
            box->close();
        });
        CStandAloneDlg::SetScreenAreaQuery([] { return QSize(1920, 1080); });
        bench.fakes.onFrame = [this](const CFakeInterfaces::Frame& f) { Record(f); };
    }
    void TearDown() override
    {
        bench.fakes.onFrame = nullptr;
        dlg.reset();
        CStandAloneDlg::SetScreenAreaQuery(nullptr);
        SetOBBoxHook(nullptr);
        pMainWnd = nullptr;
        pMainWndHost = nullptr;
        pDeviceManager = nullptr;
        g_bSaMode = false;
        g_bLocked = true;
        g_pCurDevice = nullptr;
        g_iCurDevice = -1;
        g_bFullSaDisplay = true;
        g_defaultSaConfig = CSaConfig();
    }

    // Every interface out of the list, the window closed.
    void RemoveDevices()
    {
        dlg.reset();
        g_pCurDevice = nullptr;
        g_iCurDevice = -1;
        const QList<COBDevice*> old = bench.manager.GetDevices();
        bench.manager.RemoveAllDevices();
        qDeleteAll(old);
    }
    // A listed, open interface of `kind` (full from kind 9 on) answering a memory size of
    // `memory` bytes, that plays universe 0 with `channels` channels once the window is open.
    COBDevice* Add(int kind, int version = 8, quint32 memory = 1u << 30)
    {
        COBDevice* d = bench.fakes.Add(DEVICE_ETHERNET, 2, 0);
        d->nModel = kind;
        d->nSaVersion = version;
        d->bFullSa = kind >= 9;
        d->strProductRef = QStringLiteral("Box %1").arg(kind);
        SetMemory(d, memory);
        return d;
    }
    void SetMemory(COBDevice* d, quint32 bytes)
    {
        QByteArray size(4, '\0');
        for (int i = 0; i < 4; ++i)
            size[i] = char(bytes >> (24 - 8 * i));
        bench.fakes.SetAnswer(d, SaCommand, 0xB0, size);
    }
    // Opens the window, then gives every interface universe 0 with `channels` channels and
    // a clock that needs no write.
    CStandAloneWnd& Open(int channels = 64)
    {
        dlg = std::make_unique<CStandAloneDlg>(&bench.manager);
        CStandAloneWnd& wnd = *dlg->Wnd();
        wnd.Init();
        dlg->show();
        for (COBDevice* d : bench.manager.GetDevices()) {
            d->saConfig.iUniverseA = 0;
            d->saConfig.nChannelsA = channels;
            d->saConfig.tClock = QTime(12, 0);
            d->saConfig.dClock = QDate(2025, 3, 10);
        }
        log.clear();
        pausedAt.clear();
        mainEnabledAt.clear();
        bench.host.splash.clear();
        return wnd;
    }

    // The stand-alone commands received, as "#<device> <what>" ("#1 open", "#2 step 3.0 u1").
    QStringList Log(int device = 0) const
    {
        if (!device)
            return log;
        QStringList out;
        const QString prefix = QStringLiteral("#%1 ").arg(device);
        for (const QString& line : log)
            if (line.startsWith(prefix))
                out << line.mid(prefix.size());
        return out;
    }
    // Lines of a device's log that start with `what`.
    QStringList Lines(int device, const QString& what) const { return Log(device).filter(QRegExp("^" + what)); }

    CDmxThreadBench bench;
    CSaWndHost host;
    CFakeSaShow show;
    QWidget mainWnd;
    std::unique_ptr<CStandAloneDlg> dlg;
    QStringList boxes;
    QStringList log;
    // The DMX thread's pause and the main window's enabling at every stand-alone command.
    QList<bool> pausedAt;
    QList<bool> mainEnabledAt;

private:
    void Record(const CFakeInterfaces::Frame& f)
    {
        if (f.command != SaCommand)
            return;
        const unsigned char* tx = bench.manager.GetTxBuffer();
        const int sub = tx[20];
        const int number = bench.manager.GetDevices().indexOf(f.device) + 1;
        QString what;
        switch (sub) {
        case 0x10: what = "open"; break;
        case 0x80: what = "close"; break;
        case 0xC0: what = "erase"; break;
        case 0x20: what = "config"; break;
        case 0x21: return; // the window's own configuration read
        case 0x30: what = "dimmer"; break;
        case 0x32: what = QStringLiteral("channels u%1").arg(tx[12]); break;
        case 0x40: what = QStringLiteral("16bit u%1").arg(tx[12]); break;
        case 0x42: what = QStringLiteral("msb u%1").arg(tx[12]); break;
        case 0x44: what = QStringLiteral("lsb u%1").arg(tx[12]); break;
        case 0x22: what = "areas"; break;
        case 0x50: what = QStringLiteral("scene %1").arg(tx[21]); break;
        case 0x60: what = QStringLiteral("trigger %1").arg(tx[21]); break;
        case 0x70: what = QStringLiteral("step %1.%2 u%3").arg(tx[21]).arg(tx[22] << 8 | tx[23]).arg(tx[12]); break;
        case 0xA0: what = "clock"; break;
        case 0xB0: what = "size"; break;
        case 0xD0: what = "colors"; break;
        case 0xE0: what = "modes"; break;
        case 0xF0: what = "contacts"; break;
        default: what = QStringLiteral("0x%1").arg(sub, 2, 16, QLatin1Char('0')); break;
        }
        log << QStringLiteral("#%1 %2").arg(number).arg(what);
        pausedAt << bench.thread.IsPaused();
        mainEnabledAt << mainWnd.isEnabled();
    }
};

#endif
