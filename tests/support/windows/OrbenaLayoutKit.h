#ifndef ORBENALAYOUTKIT_H
#define ORBENALAYOUTKIT_H

#include <QAction>
#include <QMenu>
#include <QTabWidget>

#include "frame/OBOem.h"
#include "liveboard/ChannelsWnd.h"
#include "liveboard/PresetsWnd.h"
#include "support/windows/MenuKit.h"
#include "support/windows/OrbenaKit.h"

// An Orbena main window that counts what the layout asks of the main window's own later
// operations and answers the phone server's state as the test sets it.
class CLayoutOrbena : public orbena::Orbena
{
public:
    using Orbena::Orbena;
    void UpdateSelection() override { ++selections; }
    bool IsSmartPhoneServerRunning() const override { return phoneServer; }

    int selections = 0;
    bool phoneServer = false;
};

// The real channel faders window, noting what the main window asks of it.
class CRecordingChannelsWnd : public orbena::CChannelsWnd
{
public:
    using CChannelsWnd::CChannelsWnd;
    void UpdateDmxLevels() override
    {
        calls << QStringLiteral("UpdateDmxLevels");
        CChannelsWnd::UpdateDmxLevels();
    }
    void UpdateActivChannels() override
    {
        calls << QStringLiteral("UpdateActivChannels");
        CChannelsWnd::UpdateActivChannels();
    }
    void ShowActivMode() override
    {
        calls << QStringLiteral("ShowActivMode");
        CChannelsWnd::ShowActivMode();
    }
    void HideActivMode() override
    {
        calls << QStringLiteral("HideActivMode");
        CChannelsWnd::HideActivMode();
    }
    QStringList calls;
};

// Puts a recording faders window in the place of the window's own, on the presets tabs'
// second page.
inline CRecordingChannelsWnd* RecordChannels(orbena::Orbena& w)
{
    auto* recording = new CRecordingChannelsWnd(w.show, &w);
    const int index = w.pPresetsTabWidget->indexOf(w.pChannelsWnd);
    const QString text = w.pPresetsTabWidget->tabText(index);
    const bool blocked = w.pPresetsTabWidget->blockSignals(true);
    delete w.pChannelsWnd;
    w.pPresetsTabWidget->insertTab(index, recording, text);
    w.pPresetsTabWidget->blockSignals(blocked);
    w.pChannelsWnd = recording;
    return recording;
}

// The real presets window, noting what the main window asks of it.
class CRecordingPresetsWnd : public orbena::CPresetsWnd
{
public:
    using CPresetsWnd::CPresetsWnd;
    void UpdateSelection() override { Note("UpdateSelection"); CPresetsWnd::UpdateSelection(); }
    void UpdateLanguage() override { Note("UpdateLanguage"); CPresetsWnd::UpdateLanguage(); }
    void UpdateDmxLevels() override { Note("UpdateDmxLevels"); CPresetsWnd::UpdateDmxLevels(); }
    void UpdateActivChannels() override { Note("UpdateActivChannels"); CPresetsWnd::UpdateActivChannels(); }
    void ShowActivMode() override { Note("ShowActivMode"); CPresetsWnd::ShowActivMode(); }
    void HideActivMode() override { Note("HideActivMode"); CPresetsWnd::HideActivMode(); }
    int Count(const char* call) const { return calls.count(QLatin1String(call)); }
    QStringList calls;

private:
    void Note(const char* call) { calls << QLatin1String(call); }
};

// Puts a recording presets window in the place of the window's own, on the presets tabs'
// first page.
inline CRecordingPresetsWnd* RecordPresets(orbena::Orbena& w)
{
    auto* recording = new CRecordingPresetsWnd(&w);
    const int index = w.pPresetsTabWidget->indexOf(w.pPresetsWnd);
    const QString text = w.pPresetsTabWidget->tabText(index);
    const int current = w.pPresetsTabWidget->currentIndex();
    const bool blocked = w.pPresetsTabWidget->blockSignals(true);
    delete w.pPresetsWnd;
    w.pPresetsTabWidget->insertTab(index, recording, text);
    w.pPresetsTabWidget->setCurrentIndex(current);
    w.pPresetsTabWidget->blockSignals(blocked);
    w.pPresetsWnd = recording;
    return recording;
}

// Orbena's main windows with their working surface: started past the wizard with the
// tool bar's error indicators made (whether or not the window's own InitErrors makes
// them yet), the tick stopped. Puts back the branding and the skin the test changed.
class OrbenaLayoutTest : public OrbenaWindowTest
{
protected:
    OrbenaLayoutTest()
    {
        windowFactory = [](const QString& file, const orbena::SOrbenaSetup& setup) {
            return std::unique_ptr<orbena::Orbena>(new CLayoutOrbena(file, nullptr, setup));
        };
    }
    void TearDown() override
    {
        OrbenaWindowTest::TearDown();
        _OEM_TYPE_ = m_type;
        _OEM_SKIN_ = m_skin;
    }
    CLayoutOrbena& Start(const QStringList& settings = {})
    {
        WriteSettings(QStringList{"Wizard=0|0|1|1|1"} + settings);
        auto& w = static_cast<CLayoutOrbena&>(Make());
        if (!w.errorIndicators.actions[0])
            w.errorIndicators.Init(&w, {});
        FinishWizard(true);
        w.pTimer->stop();
        return w;
    }
    // The window shown at a desktop's size (the offscreen screen maximises to 800 x 600).
    CLayoutOrbena& Shown(const QStringList& settings = {})
    {
        CLayoutOrbena& w = Start(settings);
        w.QWidget::show();
        w.setWindowState(Qt::WindowNoState);
        w.resize(1600, 1000);
        QCoreApplication::processEvents();
        return w;
    }

    // The visible entries of a menu, separators as "-", joined by "|".
    static std::string Entries(const QMenu* menu) { return MenuEntries(menu); }
    static std::string Joined(const QStringList& list) { return list.join('|').toStdString(); }
    static QStringList TabTexts(const QTabWidget* tabs)
    {
        QStringList texts;
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
        return texts;
    }

private:
    unsigned char m_type = _OEM_TYPE_;
    int m_skin = _OEM_SKIN_;
};

#endif
