// A row of Orbena's preset selector panels as the operator sees it: whole in every
// language, no placeholder picture in either skin, grabs to look at (OB_PICTURES_DIR) of a
// preset channel, a 16-bit channel, a colour dimmer and a merged panel of master dimmers.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <memory>

#include "SelPresetsKit.h"
#include "fixtures/OBChannel.h"
#include "fixtures/OBPreset.h"
#include "frame/OBTranslate.h"
#include "liveboard/SelPresetsWnd.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/ShownWholeKit.h"
#include "widgets/PresetModeCtrl.h"
#include "widgets/SliderTriggerCtrl.h"

namespace orbena {

namespace {

// Two master dimmers of different ranges (merged on the row's own "Dimmer"), a colour wheel
// with four colours, a 16-bit focus, a colour dimmer; levels, marks and modes shown.
std::unique_ptr<CSelPresetsWnd> BuildRow(COrbenaSelPresetsKit& kit)
{
    CFixtureProfile* profile = kit.Profile(
        [](COBMode* m) {
            for (int i = 0; i < 2; ++i) {
                COBChannel* dimmer = AddTestChannel(m, CHANNEL_DIMMER);
                AddTestPreset(dimmer, i == 0 ? PRESET_DIMMER : PRESET_STROBE, 0, 127);
                AddTestPreset(dimmer, i == 0 ? PRESET_STROBE : PRESET_DIMMER, 128, 255);
            }
            COBChannel* wheel = AddTestChannel(m, CHANNEL_COLOR_WHEEL);
            const QColor colours[4] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
            for (int i = 0; i < 4; ++i)
                AddTestPreset(wheel, PRESET_COLOR, i * 64, i * 64 + 63)->colors[0] = colours[i];
            COBChannel* focus = AddTestChannel(m, CHANNEL_FOCUS, {0, 1}, true);
            AddTestPreset(focus, PRESET_FOCUS, 0, 255);
            COBChannel* colourDimmer = AddTestChannel(m, CHANNEL_COLOR_DIMMER, {0, 1});
            colourDimmer->colorMin = QColor(255, 0, 40);
            colourDimmer->colorMax = QColor(255, 200, 40);
        },
        2);
    kit.SelectTwo(profile);
    auto row = std::make_unique<CSelPresetsWnd>(kit.a, nullptr);
    const int levels[][2] = {{0, 200}, {2, 150}, {3, 90}, {4, 30}, {5, 128}};
    for (const auto& level : levels)
        kit.t.show.sceneDmxLevels[0][level[0]] = static_cast<unsigned char>(level[1]);
    row->UpdateDmxLevels(kit.a);
    row->ShowActivMode();
    const QList<CSelPresetWnd*>& panels = row->GetPanels();
    panels.at(1)->m_pModeCtrl->m_nMode = CPresetModeCtrl::MODE_ON;
    panels.at(2)->m_pModeCtrl->m_nMode = CPresetModeCtrl::MODE_ON_OFF;
    panels.at(1)->SetTriggerMarks(true, false);
    panels.at(3)->SetTriggerMarks(true, true);
    row->resize(row->sizeHint().width(), 420);
    row->show();
    QCoreApplication::processEvents();
    return row;
}

} // namespace

TEST(OrbenaSelPresetsLook, EveryLanguageShowsWhole)
{
    COrbenaSelPresetsKit kit;
    auto row = BuildRow(kit);
    ASSERT_EQ(row->GetPanels().size(), 4);
    const int language = COBTranslate::GetLanguage();
    QStringList faults;
    for (int l = 0; l < COBTranslate::NB_LANGUAGES; ++l) {
        COBTranslate::SetLanguage(l);
        CShownWhole shown("");
        shown.Look(row.get(), QStringLiteral("preset-selector-row-%1").arg(l));
        faults << shown.faults;
    }
    COBTranslate::SetLanguage(language);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

TEST(OrbenaSelPresetsLook, GrabsInBothSkinsShowNoPlaceholder)
{
    CPlaceholderScan scan;
    for (int skin : {1, 2}) {
        COrbenaSelPresetsKit kit(skin);
        auto row = BuildRow(kit);
        // The colour presets are the profile's drawn discs.
        QListWidget* list = row->GetPanels().at(1)->m_pPresetsList;
        ASSERT_NE(list, nullptr);
        const COBChannel* wheel = row->GetPanels().at(1)->GetChannel();
        const QImage drawn = kit.t.show.profiles.first()->GetPixmap(const_cast<COBChannel*>(wheel), wheel->presets.last()).toImage();
        EXPECT_FALSE(drawn.isNull());
        EXPECT_EQ(list->item(0)->icon().pixmap(24, 24).toImage().convertToFormat(drawn.format()), drawn);
        scan.Widget(row.get(), QStringLiteral("orbena-preset-selector-row"));
    }
    UseTestSkin(1);
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}

} // namespace orbena
