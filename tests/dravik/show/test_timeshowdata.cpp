/*
 * Checks that the stored time show resets to its defaults and that its blocks follow changes to
 * scenes: a move to another page, a replacement and a removal. TwoTabs builds the data and Blocks
 * flattens one field of all blocks into a list, so a change is checked over the whole show at
 * once.
 */
#include <gtest/gtest.h>

#include "show/TimeShowData.h"

namespace {
// Made-up addresses: the pointers are compared but not followed here, so no real scene or page is
// needed.
CScene* const sceneA = reinterpret_cast<CScene*>(0x100);
CScene* const sceneB = reinterpret_cast<CScene*>(0x200);
CPage* const page1 = reinterpret_cast<CPage*>(0x300);
CPage* const page2 = reinterpret_cast<CPage*>(0x400);

// Two tabs; blocks playing A, B, A and one media block.
CTimeShowData TwoTabs()
{
    CTimeShowData data;
    for (int i = 0; i < 2; ++i) {
        CTimeLineData line;
        // Tab 0 gets A then B, and tab 1 gets A twice. The media block added last holds neither,
        // which gives the trailing nullptr in the lists below.
        for (CScene* scene : {sceneA, i ? sceneA : sceneB}) {
            CTimeBlockData block;
            block.start = 1000 * i;
            block.page = page1;
            block.scene = scene;
            line.blocks.append(block);
        }
        CTimeLinesData tab;
        tab.lines.append(line);
        data.tabs.append(tab);
    }
    CTimeLineData media;
    media.type = CTimeLineData::TYPE_SOUND;
    media.blocks.append(CTimeBlockData());
    data.tabs[1].lines.append(media);
    return data;
}

// One field of every block, in order.
template <typename T>
QList<T*> Blocks(const CTimeShowData& data, T* CTimeBlockData::*field)
{
    QList<T*> values;
    for (const CTimeLinesData& tab : data.tabs)
        for (const CTimeLineData& line : tab.lines)
            for (const CTimeBlockData& block : line.blocks)
                values.append(block.*field);
    return values;
}
} // namespace

TEST(TimeShowData, DefaultsAndInit)
{
    const CTimeLinesData tab;
    EXPECT_EQ(tab.name, "New");
    EXPECT_EQ(tab.length, 900000);
    EXPECT_TRUE(tab.lines.isEmpty());
    const CTimeBlockData block;
    EXPECT_EQ(block.page, nullptr);
    EXPECT_EQ(block.scene, nullptr);

    CTimeShowData data = TwoTabs();
    data.curTab = 1;
    data.playing = data.visible = data.maximized = true;
    data.onTop = false;
    data.videoRect = QRect(10, 20, 300, 200);
    data.Init();
    EXPECT_TRUE(data.tabs.isEmpty());
    EXPECT_EQ(data.curTab, 0);
    EXPECT_FALSE(data.playing);
    EXPECT_FALSE(data.visible);
    EXPECT_TRUE(data.onTop);
    EXPECT_FALSE(data.maximized);
    // QRect's right edge is left + width - 1, so these corners make an empty rect of width and
    // height 0.
    EXPECT_EQ(data.videoRect, QRect(QPoint(0, 0), QPoint(-1, -1)));
}

TEST(TimeShowData, BlocksFollowTheirScene)
{
    CTimeShowData data = TwoTabs();
    data.UpdateScenePage(sceneA, page2);
    EXPECT_EQ(Blocks(data, &CTimeBlockData::page), (QList<CPage*>{page2, page1, page2, page2, nullptr}));

    // After this the four scene blocks all play B, so removing B below empties each of them.
    data.UpdateScene(sceneA, sceneB);
    EXPECT_EQ(Blocks(data, &CTimeBlockData::scene), (QList<CScene*>{sceneB, sceneB, sceneB, sceneB, nullptr}));

    // A removed scene leaves its blocks in place, playing nothing.
    data.RemoveScene(sceneB);
    EXPECT_EQ(Blocks(data, &CTimeBlockData::scene), (QList<CScene*>{nullptr, nullptr, nullptr, nullptr, nullptr}));
    EXPECT_EQ(Blocks(data, &CTimeBlockData::page), (QList<CPage*>{nullptr, nullptr, nullptr, nullptr, nullptr}));
    EXPECT_EQ(data.tabs[1].lines[0].blocks[1].start, 1000);
}
