/*
 * Checks how the key in a folder's marker file selects a branding record, and how that record sets
 * the _OEM_ globals and the names built from it. The globals are shared by the whole process, so
 * the fixture resets them before and after each test. A test reads the marker for one program
 * kind, then looks at the globals or calls the functions that depend on the record.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "frame/OBOem.h"
#include "support/TestUtil.h"

class OemTest : public ::testing::Test {
protected:
    void SetUp() override { ResetOem(); }
    void TearDown() override { ResetOem(); }
    bool ReadWith(const QByteArray& marker, eSoftwareType kind)
    {
        WriteTextFile(dir.path() + "/" + OEM_MARKER_FILE, marker);
        return ReadOem(kind, dir.path());
    }
    QTemporaryDir dir;
};

TEST_F(OemTest, NoMarkerFails)
{
    EXPECT_FALSE(ReadOem(SOFT_DRAVIK, dir.path()));
    EXPECT_TRUE(_OEM_APP_NAME_.isEmpty());
}

TEST_F(OemTest, SkinIsOneBeforeReading)
{
    EXPECT_EQ(_OEM_SKIN_, 1);
}

TEST_F(OemTest, ValidMarkerSetsGlobalsPerKind)
{
    // The line break after the key is not part of it: "default\n" and "default" both find the
    // record.
    ASSERT_TRUE(ReadWith("default\n", SOFT_DRAVIK));
    EXPECT_EQ(_OEM_APP_NAME_, "Dravik");
    EXPECT_EQ(_OEM_TYPE_, 0);
    EXPECT_FALSE(_OEM_LOGO_.isEmpty());
    EXPECT_TRUE(_OEM_FTDI_DEVICE_);
    // The marker is still in the folder, so only the kind changes here, and with it the
    // application name.
    ASSERT_TRUE(ReadOem(SOFT_ORBENA, dir.path()));
    EXPECT_EQ(_OEM_APP_NAME_, "Orbena");
    ASSERT_TRUE(ReadOem(SOFT_TASMO, dir.path()));
    EXPECT_EQ(_OEM_APP_NAME_, "Tasmo");
}

TEST_F(OemTest, UnknownKeyOrDisallowedKindFails)
{
    EXPECT_FALSE(ReadWith("nobody", SOFT_DRAVIK));
    // The "stage" record carries no Orbena.
    EXPECT_FALSE(ReadWith("stage", SOFT_ORBENA));
    EXPECT_TRUE(ReadWith("stage", SOFT_DRAVIK));
    EXPECT_EQ(_OEM_SKIN_, 2);
}

TEST_F(OemTest, ProductRefRenames)
{
    ASSERT_TRUE(ReadWith("default", SOFT_DRAVIK));
    QString own = "USB-DMX 512";
    EXPECT_TRUE(SetProductRef(own));
    EXPECT_EQ(own, "USB-DMX 512");

    ASSERT_TRUE(ReadWith("stage", SOFT_DRAVIK));
    // Only the known front part is replaced and the rest is kept: "USB-DMX 1024 rev B" becomes
    // "StageLink Duo rev B".
    QString renamed = "USB-DMX 1024 rev B";
    EXPECT_TRUE(SetProductRef(renamed));
    EXPECT_EQ(renamed, "StageLink Duo rev B");
    // A name the record does not know returns false and leaves the string as it was.
    QString other = "Something else";
    EXPECT_FALSE(SetProductRef(other));
    EXPECT_EQ(other, "Something else");
    QString wrongCase = "usb-dmx 512";
    EXPECT_FALSE(SetProductRef(wrongCase));
}

TEST_F(OemTest, ArtNetNamesAndProfileExtension)
{
    ASSERT_TRUE(ReadWith("stage", SOFT_DRAVIK));
    EXPECT_EQ(GetArtNetShortName(), "StageDesk");
    EXPECT_EQ(GetArtNetLongName(), "STAGE PARTNER - StageDesk");
    EXPECT_EQ(GetProfilesExtension(), ".vp1");
    EXPECT_EQ(GetProfilesFilter(), "Profiles (*.vp1 *.txt)");
}

// The two brandings with manuals of their own are records both programs can run under.
TEST_F(OemTest, ManualBrandingsReadUnderEveryProgram)
{
    for (eSoftwareType kind : {SOFT_DRAVIK, SOFT_ORBENA}) {
        ASSERT_TRUE(ReadWith("reseller20\n", kind)) << kind;
        EXPECT_EQ(_OEM_TYPE_, VESPIN_OEM_TYPE);
        ASSERT_TRUE(ReadWith("reseller21\n", kind)) << kind;
        EXPECT_EQ(_OEM_TYPE_, FENDRO_OEM_TYPE);
    }
}
