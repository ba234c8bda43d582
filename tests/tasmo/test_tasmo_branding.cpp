/*
 * Checks that ReadOem fails in a folder without the marker file and takes type 20 from a
 * "reseller20" marker.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "frame/OBOem.h"
#include "support/TestUtil.h"

TEST(TasmoBranding, ReadsItsOwnKind)
{
    QTemporaryDir dir;
    EXPECT_FALSE(ReadOem(SOFT_TASMO, dir.path()));
    WriteTextFile(dir.path() + "/" + OEM_MARKER_FILE, "reseller20");
    ASSERT_TRUE(ReadOem(SOFT_TASMO, dir.path()));
    EXPECT_EQ(_OEM_TYPE_, 20);
    EXPECT_EQ(_OEM_APP_NAME_, "Tasmo");
}
