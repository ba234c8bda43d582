// The preset effect pane over the show's profile library: its two icon lists, one preset
// per channel, the value ranges and the Cursor option.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <vector>

#include "effecteditors/ChannelEffectList.h"
#include "effecteditors/EffectWndFactory.h"
#include "effecteditors/PresetEffectList.h"
#include "effecteditors/PresetEffectWnd.h"
#include "fixtures/OBChannel.h"
#include "support/windows/EffectEditorKit.h"

namespace {

COBPreset* AddPreset(COBChannel* channel, obPresetType type, int value, const QString& name)
{
    auto* preset = new COBPreset;
    preset->type = type;
    preset->effectType = value;
    preset->name = name;
    channel->presets.append(preset);
    return preset;
}

class PresetEffectWndTest : public ::testing::Test
{
protected:
    PresetEffectWndTest()
    {
        // Only these two profiles in the library, in this order; the kit's own outlive the show.
        for (CFixtureProfile* profile : k.show().profiles)
            kitProfiles.emplace_back(profile);
        k.show().profiles.clear();
        spot = AddBuiltProfile(k.show(), QStringLiteral("spot.dpf"), 1, [](COBMode* m) {
            AddTestChannel(m, CHANNEL_PAN);
            AddTestChannel(m, CHANNEL_SHUTTER);
            AddTestChannel(m, CHANNEL_GOBO_WHEEL);
            AddTestChannel(m, CHANNEL_GOBO_WHEEL);
            AddTestChannel(m, CHANNEL_RED);
            AddTestChannel(m, CHANNEL_MACRO);
        });
        wash = AddBuiltProfile(k.show(), QStringLiteral("wash.dpf"), 1, [](COBMode* m) {
            AddTestChannel(m, CHANNEL_GOBO_WHEEL);
            AddTestChannel(m, CHANNEL_COLOR_DIMMER);
            AddTestChannel(m, CHANNEL_IRIS);
        });
        COBChannel* gobo0 = spot->GetChannel(2);
        AddPreset(gobo0, PRESET_GOBO, 1, QStringLiteral("Star"));
        AddPreset(gobo0, PRESET_GOBO, 2, QStringLiteral("Ring"));
        AddPreset(spot->GetChannel(3), PRESET_GOBO, 1, QStringLiteral("Star"));
        AddPreset(spot->GetChannel(0), PRESET_COLOR, 5, QStringLiteral("Pan preset"));
        AddPreset(spot->GetChannel(4), PRESET_LAMP_ON, 0, QStringLiteral("Red on"));
        AddPreset(wash->GetChannel(0), PRESET_GOBO, 1, QStringLiteral("Star"));
    }
    CPresetEffectWnd& Open(CPresetEffect* given = nullptr)
    {
        wnd.reset(dynamic_cast<CPresetEffectWnd*>(CreateEffectWnd(EFFECT_PRESET, given, k.generator(), nullptr)));
        wnd->resize(900, 500);
        return *wnd;
    }
    QList<QPair<int, int>> Channels() const
    {
        QList<QPair<int, int>> list;
        for (int i = 0; i < wnd->channelList->count(); ++i)
            list << qMakePair(wnd->channelList->item(i)->data(CEffectIconList::TypeRole).toInt(),
                              wnd->channelList->item(i)->data(CEffectIconList::ValueRole).toInt());
        return list;
    }
    QListWidgetItem* PresetItem(int type, int value, int index) const
    {
        for (int i = 0; i < wnd->presetList->count(); ++i) {
            QListWidgetItem* item = wnd->presetList->item(i);
            if (item->data(CEffectIconList::TypeRole).toInt() == type
                && item->data(CEffectIconList::ValueRole).toInt() == value
                && item->data(CEffectIconList::IndexRole).toInt() == index)
                return item;
        }
        return nullptr;
    }
    void Click(QListWidget* list, QListWidgetItem* item)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
    }

    std::vector<std::unique_ptr<CFixtureProfile>> kitProfiles;
    CEffectEditorKit k;
    CFixtureProfile* spot;
    CFixtureProfile* wash;
    std::unique_ptr<CPresetEffectWnd> wnd;
};

} // namespace

// The channel list: only the whole-channel types, one item per type and rank, sorted by
// type; the preset list holds the presets of every channel.
TEST_F(PresetEffectWndTest, ListsHoldThePatchChannels)
{
    CPresetEffectWnd& w = Open();
    const QList<QPair<int, int>> channels = {{CHANNEL_GOBO_WHEEL, 0}, {CHANNEL_GOBO_WHEEL, 1},
                                             {CHANNEL_IRIS, 0}, {CHANNEL_SHUTTER, 0},
                                             {CHANNEL_COLOR_DIMMER, 0}};
    EXPECT_EQ(Channels(), channels);
    EXPECT_EQ(w.channelList->item(0)->toolTip(), GetChannelName(CHANNEL_GOBO_WHEEL));
    EXPECT_EQ(w.channelList->item(1)->toolTip(), GetChannelName(CHANNEL_GOBO_WHEEL) + " #2");

    // Presets: Colour (1) of the pan channel first, then the gobos in discovery order, the
    // wash's Star on rank 0 merged with the spot's.
    ASSERT_EQ(w.presetList->count(), 5);
    EXPECT_TRUE(PresetItem(PRESET_COLOR, 5, 0));
    EXPECT_EQ(w.presetList->item(0)->data(CEffectIconList::TypeRole).toInt(), PRESET_COLOR);
    EXPECT_EQ(w.presetList->item(1)->toolTip(), "Star");
    EXPECT_EQ(w.presetList->item(2)->toolTip(), "Ring");
    EXPECT_EQ(w.presetList->item(3)->toolTip(), "Star #2");
    EXPECT_TRUE(PresetItem(PRESET_LAMP_ON, 0, 0));
    EXPECT_FALSE(w.effect->modified);
}

// One preset per channel: a second on the same channel unselects the first; on another
// channel both stay. Channel clicks fill the effect's channel list.
TEST_F(PresetEffectWndTest, OnePresetPerChannel)
{
    CPresetEffectWnd& w = Open();
    w.show();
    Click(w.presetList, PresetItem(PRESET_GOBO, 1, 0));
    Click(w.presetList, PresetItem(PRESET_GOBO, 2, 0));
    EXPECT_FALSE(PresetItem(PRESET_GOBO, 1, 0)->isSelected());
    EXPECT_EQ(w.effect->presetEffectTypes, QList<int>{2});
    Click(w.presetList, PresetItem(PRESET_GOBO, 1, 1));
    EXPECT_TRUE(PresetItem(PRESET_GOBO, 2, 0)->isSelected());
    EXPECT_EQ(w.effect->presetIndexes, (QList<int>{0, 1}));
    EXPECT_TRUE(w.effect->modified);

    Click(w.channelList, w.channelList->item(3));
    Click(w.channelList, w.channelList->item(1));
    EXPECT_EQ(w.effect->channelTypes, (QList<int>{CHANNEL_GOBO_WHEEL, CHANNEL_SHUTTER}));
    EXPECT_EQ(w.effect->channelIndexes, (QList<int>{1, 0}));

    // Opened again on that effect, its entries come selected.
    CPresetEffect stored(w.effect);
    Open(&stored);
    EXPECT_TRUE(wnd->channelList->item(1)->isSelected());
    EXPECT_FALSE(wnd->channelList->item(0)->isSelected());
    EXPECT_TRUE(PresetItem(PRESET_GOBO, 2, 0)->isSelected());
}

// The value ranges: the other end follows when they cross; the inactive pair is blank and
// disabled but keeps its values. Cursor off sets the value to 50.
TEST_F(PresetEffectWndTest, RangesAndCursor)
{
    CPresetEffectWnd& w = Open();
    w.percentMinCombo->setCurrentIndex(70);
    w.percentMaxCombo->setCurrentIndex(60);
    EXPECT_EQ(w.effect->percentMax, 60);
    EXPECT_EQ(w.effect->percentMin, 60);
    w.percentMinCombo->setCurrentIndex(80);
    EXPECT_EQ(w.effect->percentMax, 80);
    EXPECT_EQ(w.percentMaxCombo->currentIndex(), 80);

    QTest::mouseClick(w.dmxRadio, Qt::LeftButton);
    EXPECT_FALSE(w.effect->percent);
    EXPECT_EQ(w.percentMinCombo->currentIndex(), -1);
    EXPECT_FALSE(w.percentMinCombo->isEnabled());
    EXPECT_EQ(w.effect->percentMin, 80);
    w.dmxMaxCombo->setCurrentIndex(10);
    EXPECT_EQ(w.effect->dmxMin, 0);
    w.dmxMinCombo->setCurrentIndex(20);
    EXPECT_EQ(w.effect->dmxMax, 20);
    QTest::mouseClick(w.percentRadio, Qt::LeftButton);
    EXPECT_EQ(w.percentMinCombo->currentIndex(), 80);
    EXPECT_TRUE(w.percentMinCombo->isEnabled());
    EXPECT_FALSE(w.dmxMinCombo->isEnabled());

    w.effect->value = 12;
    w.cursorCheck->setChecked(false);
    EXPECT_EQ(w.effect->value, 50);
    w.effect->value = 30;
    w.cursorCheck->setChecked(true);
    EXPECT_EQ(w.effect->value, 30);
    EXPECT_TRUE(w.effect->cursor);
}

// The pane with both lists filled. OB_PICTURES_DIR keeps the grab.
TEST_F(PresetEffectWndTest, LooksAsDrawn)
{
    CPresetEffectWnd& w = Open();
    w.show();
    Click(w.presetList, PresetItem(PRESET_GOBO, 1, 0));
    Click(w.channelList, w.channelList->item(0));
    EXPECT_EQ(k.Look(&w, QStringLiteral("preset")).join(QLatin1Char(10)).toStdString(), "");
}
