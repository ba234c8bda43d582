#ifndef ORBENA_COLORPRESETKIT_H
#define ORBENA_COLORPRESETKIT_H

// Orbena's colour control on a real show: the settings object, the show as the published
// query, the test skin, and the signals the control sends, recorded in order.

#include <QSignalSpy>
#include <QStringList>

#include "frame/IniFile.h"
#include "frame/ShowQuery.h"
#include "liveboard/ColorPresetCtrl.h"
#include "liveboard/WideSlider.h"
#include "support/OrbenaShowKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/OBSlider.h"
#include "widgets/SliderCtrl.h"

namespace orbena {

struct COrbenaColorKit
{
    explicit COrbenaColorKit(int skin = 1) : m_oldIni(pIniFile), m_oldQuery(pShowQuery)
    {
        pIniFile = &ini;
        pShowQuery = &t.show;
        UseTestSkin(skin);
    }
    ~COrbenaColorKit()
    {
        pIniFile = m_oldIni;
        pShowQuery = m_oldQuery;
    }

    // A program with `steps` steps as the show's current item (with a step the activ
    // condition holds).
    CScene* CurrentProgram(int steps)
    {
        CScene* program = t.show.AddProgram(0, QStringLiteral("P"));
        for (int i = 0; i < steps; ++i)
            AddTestStep(program, 0, 1000);
        t.show.curScene = program;
        return program;
    }

    COrbenaTestShow t;
    CIniFile ini{QStringLiteral("orbena-colour-test.ini")};

private:
    CIniFile* m_oldIni;
    IShowQuery* m_oldQuery;
};

// What the control sent: "channel c l m", "color r mr g mg b mb w mw", "mode c on", "wmode m".
class CColorLog
{
public:
    explicit CColorLog(CColorPresetCtrl& ctrl)
    {
        QObject::connect(&ctrl, &CColorPresetCtrl::channelChanged, [this](int c, unsigned char l, unsigned char m) {
            log << QStringLiteral("channel %1 %2 %3").arg(c).arg(l).arg(m);
        });
        QObject::connect(&ctrl, &CColorPresetCtrl::colorChanged,
                         [this](unsigned char r, unsigned char mr, unsigned char g, unsigned char mg, unsigned char b,
                                unsigned char mb, unsigned char w, unsigned char mw) {
                             log << QStringLiteral("color %1 %2 %3 %4 %5 %6 %7 %8")
                                        .arg(r).arg(mr).arg(g).arg(mg).arg(b).arg(mb).arg(w).arg(mw);
                         });
        QObject::connect(&ctrl, &CColorPresetCtrl::modeChanged,
                         [this](int c, bool on) { log << QStringLiteral("mode %1 %2").arg(c).arg(on); });
        QObject::connect(&ctrl, &CColorPresetCtrl::wModeChanged,
                         [this](eWChanMode m) { log << QStringLiteral("wmode %1").arg(int(m)); });
    }
    // What was sent since the last call, each report once (a slider tells of a move twice).
    QStringList Take()
    {
        QStringList taken = log;
        log.clear();
        taken.removeDuplicates();
        return taken;
    }
    QStringList log;
};

// Moves a slider of the control as the user drags it.
inline void MoveSlider(CSliderCtrl* slider, int value)
{
    slider->m_pSlider->setValue(value);
}

// Sets the live colour tool's white fader as the user types into its value box.
inline void MoveSlider(CWideSlider* slider, int value)
{
    slider->SpinBox()->setValue(value);
}

} // namespace orbena

#endif
