// The effects window as the user sees it: its entries, tool tips and information box whole
// and drawable in every language, no placeholder picture in either skin, and its grabs
// (kept where OB_PICTURES_DIR names) with the list for a matrix and with an editor open.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidgetItem>
#include <QMap>
#include <QMenu>
#include <QPushButton>

#include "fixtures/OBChannel.h"
#include "fixtures/OBPreset.h"
#include "frame/OBTranslate.h"
#include "support/ProfileKit.h"
#include "support/windows/EffectsWndKit.h"
#include "support/windows/FlatSkinKit.h"
#include "support/windows/LookKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/ShownWholeKit.h"
#include "widgets/DmxPresetCtrl.h"
#include "widgets/OBBoxHook.h"

namespace orbena {

namespace {

class OrbenaEffectsWndShown : public CEffectsWndKit, public ::testing::WithParamInterface<SShownLanguage>
{
protected:
    ~OrbenaEffectsWndShown() override { COBTranslate::SetLanguage(0); }
    CShownWhole shown{GetParam().code};
};

using OrbenaEffectsWndLook = CEffectsWndKit;

} // namespace

TEST_P(OrbenaEffectsWndShown, EntriesTipsAndTheBoxShowWhole)
{
    COBTranslate::SetLanguage(GetParam().index);
    Select({}, matrix);
    wnd->UpdateLanguage();
    for (int row = 0; row < CEffectsWnd::NB_KINDS; ++row)
        EXPECT_FALSE(wnd->items[row]->text().isEmpty()) << row;
    for (QPushButton* b : {wnd->generateButton, wnd->newButton, wnd->closeButton})
        EXPECT_FALSE(b->toolTip().isEmpty());
    shown.Look(wnd.get(), QStringLiteral("effects-list"));
    // The box of a disabled entry.
    Select({rgbs.at(0)});
    SetOBBoxHook([this](QDialog* box, const COBBoxInfo&) {
        shown.Look(box, QStringLiteral("effects-box"));
        box->accept();
    });
    Press(3);
    SetOBBoxHook(nullptr);
    EXPECT_TRUE(shown.faults.isEmpty()) << shown.faults.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, OrbenaEffectsWndShown, EveryShownLanguage(), ShownLanguageName);

TEST_F(OrbenaEffectsWndLook, NoPlaceholderInEitherSkin)
{
    for (int skin : {1, 2}) {
        UseTestSkin(skin);
        // The pictures are taken when the window is made.
        wnd.reset();
        auto recording = std::make_unique<CRecordingEffectsHost>();
        host = recording.get();
        pIniFile = &host->ini;
        wnd = std::make_unique<CEffectsWnd>(t.show, std::move(recording), nullptr);
        wnd->resize(690, 400);
        wnd->show();
        Select(rgbs);
        CPlaceholderScan scan;
        scan.Widget(wnd.get(), QStringLiteral("skin%1-effects-list").arg(skin));
        Press(1);
        scan.Widget(wnd.get(), QStringLiteral("skin%1-effects-editor").arg(skin));
        EXPECT_TRUE(scan.found.isEmpty()) << skin << scan.found.join('\n').toStdString();
        wnd->OnClose();
    }
}

// The list for a matrix selection: eight entries, the four matrix kinds enabled, Pan / Tilt
// not; and a stand-in editor open over RGB fixtures with the channel list and the buttons.
TEST_F(OrbenaEffectsWndLook, TheListAndAnOpenEditor)
{
    Select({}, matrix);
    SaveLook(wnd->grab().toImage(), QStringLiteral("orbena-effects-matrix-list"));
    // A narrow window takes the kinds on further rows.
    wnd->resize(300, 400);
    QCoreApplication::processEvents();
    EXPECT_GT(wnd->effectsList->visualItemRect(wnd->items[7]).top(), wnd->effectsList->visualItemRect(wnd->items[0]).bottom());
    SaveLook(wnd->grab().toImage(), QStringLiteral("orbena-effects-narrow-list"));
    wnd->resize(690, 400);
    Select(rgbs);
    Press(1);
    ASSERT_FALSE(wnd->channelList->isHidden());
    EXPECT_EQ(wnd->channelList->currentText(), "RGB");
    SaveLook(wnd->grab().toImage(), QStringLiteral("orbena-effects-editor"));
    for (QPushButton* b : {wnd->generateButton, wnd->newButton, wnd->closeButton}) {
        EXPECT_EQ(b->size(), QSize(24, 24));
        EXPECT_FALSE(b->icon().isNull());
    }
}

} // namespace orbena

namespace {

// The levels a preset cell reads, by address of universe 0.
class CLevelSource : public IDmxPresetSource
{
public:
    unsigned char OutputLevel(int universe, int address) const override
    {
        return universe == 0 ? static_cast<unsigned char>(levels.value(address)) : 0;
    }
    QPixmap PresetPicture(const COBChannel*, COBPreset*, int size) const override
    {
        QPixmap picture(size, size);
        picture.fill(Qt::green);
        return picture;
    }
    QMap<int, int> levels;
};

} // namespace

// The preset cell over a fader: its menu lists the presets last first and a choice sends the
// preset's default; its colour mixes in the white and blends a colour dimmer's range.
TEST(OrbenaPresetCell, MenuAndColours)
{
    ScopedSoftwareType kind(SOFT_ORBENA);
    CFlatSkin skin;
    CLevelSource source;
    CDmxPresetCtrl cell(source, 0, nullptr);
    cell.show();

    COBChannel gobo;
    gobo.type = CHANNEL_GOBO_WHEEL;
    AddTestPreset(&gobo, PRESET_GOBO, 0, 99)->dmxDefault = 50;
    AddTestPreset(&gobo, PRESET_GOBO, 100, 199)->dmxDefault = 150;
    AddTestPreset(&gobo, PRESET_GOBO, 200, 255)->dmxDefault = 230;
    gobo.presets.at(2)->name = QStringLiteral("Last");
    cell.Update(&gobo);
    QTest::mousePress(&cell, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    ASSERT_NE(cell.Menu(), nullptr);
    const QList<QAction*> actions = cell.Menu()->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions.first()->text(), "Last");
    EXPECT_EQ(actions.first()->data().toInt(), 2);
    QList<int> sent;
    QObject::connect(&cell, &CDmxPresetCtrl::presetChanged, [&sent](int value) { sent << value; });
    actions.at(1)->trigger();
    EXPECT_EQ(sent, QList<int>{150});
    EXPECT_EQ(cell.m_ucValue, 150);
    cell.Menu()->hide();

    // A colour group with white: each component (max(c, w) + (c + w) / 2) x 0.75, all
    // scaled down together when the largest passes 255.
    COBChannel red;
    red.type = CHANNEL_RED;
    cell.Update(&red);
    cell.m_iRed = 1;
    cell.m_iGreen = 2;
    cell.m_iBlue = 3;
    cell.m_iWhite = 4;
    const struct {
        int r, g, b, w;
        QColor expected;
    } mixes[] = {{100, 50, 0, 20, QColor(120, 63, 22)},
                 {255, 0, 0, 255, QColor(255, 190, 190)},   // 382, 286, 286 scaled by 255 / 382
                 {0, 0, 0, 0, QColor(0, 0, 0)}};
    for (const auto& m : mixes) {
        source.levels = {{1, m.r}, {2, m.g}, {3, m.b}, {4, m.w}};
        EXPECT_EQ(cell.FillColor(), m.expected) << m.r << " " << m.w;
    }

    // A colour dimmer from its level-0 colour to its level-255 colour.
    COBChannel dimmer;
    dimmer.type = CHANNEL_COLOR_DIMMER;
    dimmer.colorMin = QColor(10, 200, 40);
    dimmer.colorMax = QColor(250, 0, 40);
    cell.Update(&dimmer);
    cell.m_iRed = 7;
    source.levels = {{7, 128}};
    EXPECT_EQ(cell.FillColor(), QColor(130, 99, 40));
    source.levels = {{7, 255}};
    EXPECT_EQ(cell.FillColor(), QColor(250, 0, 40));
}
