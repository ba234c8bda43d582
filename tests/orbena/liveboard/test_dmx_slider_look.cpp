// A row of Orbena's channel faders as the operator sees it: every text whole in every
// language, no placeholder picture in either skin, and grabs to look at (OB_PICTURES_DIR)
// over an RGBW fixture, a Color Dimmer, a pan channel and a preset channel.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "frame/OBTranslate.h"
#include "liveboard/SliderModeCtrl.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/GlyphKit.h"
#include "support/windows/OrbenaFadersKit.h"
#include "support/windows/PlaceholderScan.h"
#include "widgets/DmxPresetCtrl.h"
#include "widgets/FaderColors.h"

namespace orbena {

namespace {

// The RGBW fixture's four faders as one colour group, the other fixtures' faders, and a
// bare channel; marks on some, levels on all.
void BuildRow(COrbenaFadersKit& t)
{
    QList<CDmxSliderCtrl*> group;
    for (int a = 0; a < 4; ++a)
        group << t.Fader(a, t.rgbw);
    for (CDmxSliderCtrl* fader : group) {
        CDmxPresetCtrl* strip = fader->m_pPresetCtrl;
        strip->m_iRed = 0;
        strip->m_iGreen = 1;
        strip->m_iBlue = 2;
        strip->m_iWhite = 3;
        for (CDmxSliderCtrl* other : group)
            if (other != fader)
                fader->m_listLinked << other;
        fader->m_colorTop = FaderSkinColor(10);
        fader->m_colorBottom = FaderSkinColor(11);
    }
    t.Fader(20, t.colorDimmer)->m_pPresetCtrl->m_iRed = 20;
    t.Fader(30, t.pan);
    t.Fader(40, t.gobo);
    t.Fader(100);
    const int levels[][2] = {{0, 230}, {1, 90}, {2, 20}, {3, 40}, {20, 128}, {30, 64}, {40, 180}, {100, 255}};
    for (const auto& level : levels) {
        t.show.sceneDmxLevels[0][level[0]] = static_cast<unsigned char>(level[1]);
        t.page.faders[level[0]]->SetValue(level[1], true);
    }
    t.page.faders[0]->SetTriggerMarks(true, false);
    t.page.faders[20]->SetTriggerMarks(false, true);
    t.page.faders[100]->SetTriggerMarks(true, true);
    for (CDmxSliderCtrl* fader : qAsConst(t.page.faders))
        fader->m_pModeCtrl->show();
    t.page.faders[0]->SetActivMark(true);
    t.page.faders[100]->SetActivMark(true);
    t.row.resize(t.row.sizeHint().width(), 420);
    t.row.show();
    QCoreApplication::processEvents();
}

} // namespace

TEST(OrbenaDmxSliderLook, EveryLanguageShowsWhole)
{
    COrbenaFadersKit t;
    BuildRow(t);
    const int language = COBTranslate::GetLanguage();
    QStringList faults;
    for (int l = 0; l < COBTranslate::NB_LANGUAGES; ++l) {
        COBTranslate::SetLanguage(l);
        QCoreApplication::processEvents();
        const QString where = QString::number(l) + QStringLiteral(": ");
        for (const QString& cut : CutTexts(&t.row))
            faults << where + QStringLiteral("cut ") + cut;
        for (const QString& box : MissingGlyphs(&t.row))
            faults << where + QStringLiteral("no glyph ") + box;
    }
    COBTranslate::SetLanguage(language);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

TEST(OrbenaDmxSliderLook, NameLabelHoldsSixCharacters)
{
    COrbenaFadersKit t;
    CDmxSliderCtrl* fader = t.Fader(0, t.rgbw);
    t.row.show();
    QCoreApplication::processEvents();
    for (const QString& name : {QStringLiteral("Dimmer"), QStringLiteral("Magent"), QStringLiteral("Shutte")}) {
        fader->m_pNameLabel->setText(name);
        EXPECT_TRUE(CutTexts(fader).isEmpty()) << CutTexts(fader).join('\n').toStdString();
    }
}

TEST(OrbenaDmxSliderLook, GrabsInBothSkinsShowNoPlaceholder)
{
    CPlaceholderScan scan;
    for (int skin : {1, 2}) {
        COrbenaFadersKit t;
        UseTestSkin(skin);
        BuildRow(t);
        scan.Widget(&t.row, QStringLiteral("orbena-channel-faders-row"));
    }
    UseTestSkin(1);
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}

} // namespace orbena
