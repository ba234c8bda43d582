// The texts of the main window and its windows in the current language, and the skin's
// palette and style sheet for the whole program.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTabWidget>

#include "frame/OBTranslate.h"
#include "mainwindow/FloatingPresetsWnd.h"
#include "mainwindow/Orbena.h"
#include "mainwindow/ScenesTabWidget.h"
#include "liveboard/ChannelsWnd.h"
#include "widgets/DMXLevelsDlg.h"
#include "effectwindows/EffectWnd.h"
#include "effectwindows/EffectsWnd.h"
#include "fixtureview/FixturesWnd.h"
#include "liveboard/LiveWnd.h"
#include "liveboard/PresetsWnd.h"
#include "scenes/ProgramsWnd.h"
#include "scenes/ScenesWnd.h"
#include "scenes/StepsWnd.h"
#include "standalone/ScrollSaWnd.h"
#include "standalone/StandAloneWnd.h"
#include "widgets/ActionWords.h"
#include "widgets/MainWndSetup.h"
#include "widgets/OBHelpers.h"

namespace orbena {

QString Orbena::AreaTabText(int area)
{
    return GetOBWord(623) + QLatin1Char(' ') + g_strArea[area];
}

void Orbena::UpdateLanguage()
{
    UpdateMainWndWords();
    // "Open triggers", "Save triggers", "Reset triggers", "BPM", "3D", "Tasmo" and the
    // recent shows keep the texts they were made with.
    SetActionWords({{actLive, 139}, {actFloatingPresets, 626}, {actBrandingManual, 14}});
    SetActionText(actStandAlone, GetOBWord(show.mainWndFlags.standAloneWnd ? 67 : 190));
    SetActionText(actSmartPhoneServer, GetOBWord(IsSmartPhoneServerRunning() ? 537 : 536));
    // Under a branding without them the ten manual actions do not exist.
    for (int i = 0; i < 10; ++i)
        SetActionText(actManuals[i], GetOBWord(174 + i));

    UpdateLanguageOf(pFixturesWnd);
    for (int area = 0; area < NbAreaTabs(); ++area) {
        pScenesWnds[area]->UpdateLanguage();
        pStepsWnds[area]->UpdateLanguage();
        if (pScenesTabWidget)
            pScenesTabWidget->setTabText(area, AreaTabText(area));
    }
    // The programs tab is always the last one.
    if (pScenesTabWidget && pScenesTabWidget->count() > 0)
        pScenesTabWidget->setTabText(pScenesTabWidget->count() - 1, GetOBWord(272));
    UpdateLanguageOf(pProgramsWnd, pProgramStepsWnd, pEffectsWnd, pPresetsWnd, pChannelsWnd);
    if (pScrollSaWnd)
        pScrollSaWnd->Wnd()->UpdateLanguage();
    if (pPresetsTabWidget) {
        pPresetsTabWidget->setTabText(0, GetOBWord(36));
        pPresetsTabWidget->setTabText(1, GetOBWord(34));
    }
    UpdateLanguageOf(pEffectWnd, pFloatingPresetsWnd, pDMXLevelsDlg, pLiveWnd);
}

void Orbena::UpdateTheme()
{
    // Skin 1 keeps the base the palette derives from its window colour.
    ApplyMainWndPalette(skinManager.m_listColors, skinManager.m_iSkin == 1, 13, 14);
}

void Orbena::UpdateStyleSheet()
{
    const QString sheet = QStringLiteral("QTabBar::tab:selected { color: rgb(0, 0, 0); }");
    if (qApp->styleSheet() != sheet)
        qApp->setStyleSheet(sheet);
}

} // namespace orbena
