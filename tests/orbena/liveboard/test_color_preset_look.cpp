// Orbena's colour control as the operator sees it: both builds whole in every language, no
// placeholder picture in either skin, grabs to look at (OB_PICTURES_DIR).

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "ColorPresetKit.h"
#include "frame/OBTranslate.h"
#include "patch/ColorPresetBar.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/ShownWholeKit.h"
#include "widgets/PresetModeCtrl.h"
#include "widgets/SliderTriggerCtrl.h"

namespace orbena {

namespace {

// The slider build in RGB with white and fine sliders, marks and modes shown; the wheel
// build with its white fader. Both with a colour of their own.
struct CBuilds
{
    CBuilds()
        : sliders(true, COLOR_RGB, true, true, false, false, nullptr),
          wheel(false, COLOR_RGB, true, false, false, false, nullptr)
    {
        for (CPresetModeCtrl* mode : sliders.m_pModes)
            mode->show();
        sliders.m_pModes[1]->m_nMode = CPresetModeCtrl::MODE_ON;
        sliders.m_pTriggers[0]->m_bMidi = true;
        sliders.m_pTriggers[2]->m_bDmx = true;
        sliders.m_pSavedBar->SetColor(0, COBColor(255, 128, 0, 0));
        sliders.m_pSavedBar->SetColor(1, COBColor(40, 0, 200, 120));
        sliders.GetColorWheel()->SetOBColor(COBColor(230, 90, 20, 60), true);
        wheel.GetColorWheel()->SetOBColor(COBColor(20, 120, 230, 80), true);
        MoveSlider(wheel.m_pWideSlider, 80);
        sliders.resize(sliders.width(), sliders.sizeHint().height());
        wheel.resize(wheel.width(), wheel.sizeHint().height());
        sliders.show();
        wheel.show();
        QCoreApplication::processEvents();
    }
    CColorPresetCtrl sliders;
    CColorPresetCtrl wheel;
};

} // namespace

TEST(OrbenaColorPresetLook, EveryLanguageShowsWhole)
{
    COrbenaColorKit kit;
    CBuilds builds;
    const int language = COBTranslate::GetLanguage();
    QStringList faults;
    for (int l = 0; l < COBTranslate::NB_LANGUAGES; ++l) {
        COBTranslate::SetLanguage(l);
        builds.sliders.UpdateLanguage();
        CShownWhole shown("");
        shown.Look(&builds.sliders, QStringLiteral("colour-sliders-%1").arg(l));
        shown.Look(&builds.wheel, QStringLiteral("colour-wheel-%1").arg(l));
        faults << shown.faults;
    }
    COBTranslate::SetLanguage(language);
    builds.sliders.UpdateLanguage();
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

TEST(OrbenaColorPresetLook, GrabsInBothSkinsShowNoPlaceholder)
{
    CPlaceholderScan scan;
    for (int skin : {1, 2}) {
        COrbenaColorKit kit(skin);
        CBuilds builds;
        scan.Widget(&builds.sliders, QStringLiteral("orbena-colour-sliders"));
        scan.Widget(&builds.wheel, QStringLiteral("orbena-colour-wheel"));
    }
    UseTestSkin(1);
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}

} // namespace orbena
