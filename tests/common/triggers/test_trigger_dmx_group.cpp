// The DMX group of the trigger dialogs over a show seen only through IShowQuery: learning
// a binding from the input frames, in the kind its program starts a first binding in, and
// what Apply stores.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include "frame/IniFile.h"
#include "frame/ShowQuery.h"
#include "support/ProfileKit.h"
#include "support/windows/SkinKit.h"
#include "triggers/TriggerDmxGroup.h"

namespace {

// Two universes of input levels, as the DMX thread writes them.
class CInputShow : public IShowQuery
{
public:
    // Two universes make 0 and 1 the valid indexes, which the tests step just outside of with -1
    // and 2.
    int GetUniverseCount() const override { return 2; }
    // Hands out the live array, not a copy, so a level that a test writes is there at the group's
    // next read; an index outside 0 and 1 gives null.
    const unsigned char* GetDmxInLevels(int universe) const override
    {
        return universe >= 0 && universe < 2 ? levels[universe] : nullptr;
    }
    unsigned char levels[2][512] = {};
};

// Gives each test its own settings object through the global pIniFile, a silent show and a stored
// range of 10 to 200. That range differs from the 127 to 255 left by an unbound trigger, so the
// tests can tell a kept range from a reset one.
class TriggerDmxGroupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSkin();
        COBTranslate::SetLanguage(0);
        m_old = pIniFile;
        pIniFile = &ini;
        ini.bDmxInTriggers = 1;
        stored.ucMin = 10;
        stored.ucMax = 200;
    }
    // The global must stop pointing at ini before the fixture, which owns it, is destroyed.
    void TearDown() override { pIniFile = m_old; }

    CIniFile ini{QStringLiteral("trigger-dmx-group-test.ini")};
    CInputShow show;
    CDmxTrigger stored;

private:
    CIniFile* m_old = nullptr;
};

} // namespace

TEST_F(TriggerDmxGroupTest, AFirstFrameSelectsTheKindItsProgramStartsIn)
{
    struct Row {
        int firstLearnt;
        int radio;
        QString level;   // the level box's text after the frame
    };
    // The same frame is played to both kinds: a level binding (1) takes the 90 as its level, a
    // scale binding (2) leaves the level box empty.
    for (const Row& row : {Row{1, 1, "90"}, Row{2, 2, ""}}) {
        SCOPED_TRACE(row.firstLearnt);
        CTriggerDmxGroup group(stored, &show, row.firstLearnt, false, 0, nullptr);
        group.PressMode(0);
        EXPECT_FALSE(group.pComboUniverse->isEnabled());
        ASSERT_EQ(group.pComboUniverse->count(), 2);
        // Array index 7 of universe 1 shows as channel 8, because the channel box counts from 1
        // while the universe list is read by its index from 0.
        show.levels[1][7] = 90;
        EXPECT_TRUE(group.DmxInEvent(1));
        EXPECT_EQ(group.iDmxMode, row.radio);
        EXPECT_TRUE(group.pRadioDmx[row.radio]->isChecked());
        EXPECT_EQ(group.pComboUniverse->currentIndex(), 1);
        EXPECT_EQ(group.pSpinDmxChannel->value(), 8);
        EXPECT_EQ(group.pSpinDmxValue->text(), row.level);
        // The stored range stays in a scale binding.
        if (row.radio == 2) {
            EXPECT_EQ(group.pSpinDmxMin->value(), 10);
            EXPECT_EQ(group.pSpinDmxMax->value(), 200);
        }
        // The same frame again gives nothing; a later change gives its own channel.
        EXPECT_FALSE(group.DmxInEvent(1));
        // Channel 8 still holds 90 here, so only a difference from the previous frame can single
        // out index 300, shown as 301.
        show.levels[1][300] = 5;
        EXPECT_TRUE(group.DmxInEvent(1));
        EXPECT_EQ(group.pSpinDmxChannel->value(), 301);
        // The show is shared by both rows, so its levels return to 0 and the next row's 90 is a
        // change again.
        show.levels[1][7] = 0;
        show.levels[1][300] = 0;
    }
}

TEST_F(TriggerDmxGroupTest, NothingIsLearntWithoutTheLearningBoxOrAnInput)
{
    CTriggerDmxGroup group(stored, &show, 1, false, 0, nullptr);
    group.PressMode(0);
    EXPECT_TRUE(group.pCheckDmxInTriggers->isChecked());
    group.pCheckDmxInTriggers->setChecked(false);
    // The box writes to the settings as soon as it is toggled, without waiting for Apply.
    EXPECT_EQ(ini.bDmxInTriggers, 0);
    show.levels[0][3] = 1;
    EXPECT_FALSE(group.DmxInEvent(0));
    EXPECT_TRUE(group.pRadioDmx[0]->isChecked());

    group.pCheckDmxInTriggers->setChecked(true);
    for (int outside : {-1, 2})
        EXPECT_FALSE(group.DmxInEvent(outside)) << outside;
    // The level set while learning was off has not changed since, yet it is learnt now: a frame
    // refused by the box must not be remembered as already seen.
    EXPECT_TRUE(group.DmxInEvent(0));

    // Without a show: one universe and nothing to learn from.
    CTriggerDmxGroup alone(stored, nullptr, 1, false, 0, nullptr);
    EXPECT_EQ(alone.pComboUniverse->count(), 1);
    EXPECT_FALSE(alone.DmxInEvent(0));
}

TEST_F(TriggerDmxGroupTest, ApplyStoresTheBindingOrNone)
{
    struct Row {
        const char* name;
        int mode, min, max;
        int kind, level, storedMin, storedMax;
        QString text;
    };
    // Min and max are entered for scale rows only, so the level row keeps the stored 10 and 200. A
    // range whose min exceeds its max, such as 200 to 10, ends as no binding at all, with the same
    // values as the last row.
    const Row rows[] = {
        {"level", 1, 0, 0, 1, 60, 10, 200, "C8-60"},
        {"scale", 2, 20, 30, 2, 0, 20, 30, "C8-(20-30)"},
        {"scale upside down", 2, 200, 10, 0, 127, 127, 255, ""},
        {"none", 0, 0, 0, 0, 127, 127, 255, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CDmxTrigger dmx = stored;
        // A non-zero last level makes its clearing visible when no binding is stored.
        dmx.ucLastLevel = 9;
        CTriggerDmxGroup group(stored, &show, 2, false, 0, nullptr);
        group.PressMode(row.mode);
        if (row.mode) {
            group.pComboUniverse->setCurrentIndex(1);
            group.pSpinDmxChannel->setValue(8);
        }
        if (row.mode == 1)
            group.pSpinDmxValue->setValue(60);
        if (row.mode == 2) {
            group.pSpinDmxMin->setValue(row.min);
            group.pSpinDmxMax->setValue(row.max);
        }
        group.Apply(dmx);
        EXPECT_EQ(dmx.nMode, row.kind);
        EXPECT_EQ(dmx.nUniverse, row.kind ? 1 : 0);
        // The box's 8 is stored as 7, while the text keeps the number the user sees, as in C8-60.
        EXPECT_EQ(dmx.nDmxChannel, row.kind ? 7 : 0);
        EXPECT_EQ(dmx.ucLevel, row.level);
        EXPECT_EQ(dmx.ucMin, row.storedMin);
        EXPECT_EQ(dmx.ucMax, row.storedMax);
        EXPECT_EQ(dmx.strText, row.text);
        if (!row.kind) {
            EXPECT_EQ(dmx.ucLastLevel, 0);
        }
    }
}

TEST_F(TriggerDmxGroupTest, ChannelListAndEachProgramsPictureAndLayout)
{
    CTriggerDmxGroup lists(stored, &show, 1, true, 4, nullptr);
    ASSERT_NE(lists.pEditDmxChannels, nullptr);
    // The starting channel is passed counted from 0, so 4 appears as 5.
    EXPECT_EQ(lists.pEditDmxChannels->text(), "5");
    lists.pEditDmxChannels->setText("1-3+9");
    QList<int> channels;
    lists.GetChannels(channels);
    // A dash is a range with both ends included and a plus adds another entry: 1-3+9 gives 1, 2, 3
    // and 9, each returned one lower.
    EXPECT_EQ(channels, QList<int>({0, 1, 2, 8}));
    ASSERT_NE(lists.pCheckDmxFollowingChannels, nullptr);

    for (eSoftwareType type : {SOFT_DRAVIK, SOFT_ORBENA}) {
        // Must be in force before the group is built, and lasts for one pass of the loop.
        ScopedSoftwareType kind(type);
        CTriggerDmxGroup group(stored, &show, 1, false, 0, nullptr);
        EXPECT_EQ(group.pEditDmxChannels, nullptr);
        const int picture = type == SOFT_ORBENA ? 1 : 3;
        const QLabel* shown = nullptr;
        for (const QLabel* label : group.findChildren<QLabel*>())
            if (label->pixmap() && !label->pixmap()->isNull())
                shown = label;
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->pixmap()->toImage(), pSkinManager->m_listIcons64.at(picture).toImage()) << type;
        // Dravik's learn box sits under the radios, beside the numbers; Orbena's under them all.
        group.resize(group.sizeHint());
        // The group is never shown, so its layout is run by hand to give the boxes the positions
        // compared below.
        group.layout()->activate();
        const bool underAll = group.pCheckDmxInTriggers->geometry().top() > group.pSpinDmxMax->geometry().bottom();
        EXPECT_EQ(underAll, type == SOFT_ORBENA);
    }
}
