/*
 * Checks that the table filled by InitKeyMap turns key names into codes and back again.
 */
#include <gtest/gtest.h>

#include "frame/OBKeyMap.h"

TEST(KeyMap, NamesAndCodesBothWays)
{
    InitKeyMap();
    const struct { const char* name; int code; } rows[] = {
        {"F1", Qt::Key_F1}, {"F12", Qt::Key_F12}, {"A", Qt::Key_A}, {"Z", Qt::Key_Z},
        {"0", Qt::Key_0}, {"9", Qt::Key_9}, {"Space", 32}, {"Enter", Qt::Key_Return},
        {"Escape", Qt::Key_Escape}, {"Left", Qt::Key_Left},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(GetKeyCode(r.name), r.code) << r.name;
        EXPECT_EQ(GetKeyName(r.code), r.name) << r.name;
    }
    // A miss gives -1 for a name and an empty string for a code, so a failed lookup passed on
    // yields no name.
    EXPECT_EQ(GetKeyCode("NoSuchKey"), -1);
    EXPECT_EQ(GetKeyName(-1), "");
    EXPECT_EQ(keyList.first(), "F1");
    EXPECT_EQ(keyList.size(), keyMap.size());
}
