/*
 * Checks how the settings object keeps one default effect per type and carries them through an
 * effects file stored beside the ini file. Reading the settings also loads that file, and writing
 * them stores the filled slots, so most tests go through a whole read or write and then list the
 * types found in memory or on disk. The settings own the effects handed to them. Bad records, a
 * damaged file and a folder that refuses writes must each leave a predictable state.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QPointer>
#include <QWidget>

#include "effects/Effect.h"
#include "support/DefaultEffectsKit.h"
#include "support/ReadOnlyFolder.h"
#include "support/windows/OrbenaIniKit.h"

using orbena::COrbenaIniFile;

TEST_F(OrbenaIniTest, DefaultEffectsKeepOrbenasTypesAndTheLaterRecordOfAType)
{
    {
        // The preset and video records as Dravik writes them: whole, of a class Orbena lacks.
        SetSoftwareType(SOFT_DRAVIK);
        // Of these eight records two slots survive: the gradient, where length 2000 replaces 1000,
        // and the GIF with 3000. The preset, the video and types 0, 15 and -1 fill nothing.
        ASSERT_TRUE(WriteEffectRecords(EffPath(), {{EFFECT_GRADIENT, 1000}, {EFFECT_PRESET, 10}, {EFFECT_MATRIX_VIDEO, 20},
                                                   {0, 0}, {15, 0}, {-1, 0}, {EFFECT_GRADIENT, 2000},
                                                   {EFFECT_MATRIX_GIF, 3000}}));
        // Back to Orbena before the read, since the test is about what Orbena accepts from such a
        // file.
        SetSoftwareType(SOFT_ORBENA);
    }
    COrbenaIniFile ini;
    ReadText(ini, "PlaySteps=1\n");
    EXPECT_EQ(FilledEffectTypes(ini), QList<int>({EFFECT_GRADIENT, EFFECT_MATRIX_GIF}));
    // The first gradient was deleted on its replacement (the sanitizer build tells).
    EXPECT_EQ(ini.GetDefaultEffect(EFFECT_GRADIENT)->length, 2000);
    EXPECT_NE(dynamic_cast<CMatrixGifEffect*>(ini.GetDefaultEffect(EFFECT_MATRIX_GIF)), nullptr);
    EXPECT_EQ(ini.GetDefaultEffect(EFFECT_MATRIX_GIF)->length, 3000);
}

TEST_F(OrbenaIniTest, ARunThatSetOneGradientWritesExactlyThatRecord)
{
    COrbenaIniFile ini;
    Aim(ini);
    ini.Read();
    ini.SetDefaultEffect(EFFECT_GRADIENT, new CGradientEffect());
    ini.Write();
    // An exact list: empty slots must leave no record.
    EXPECT_EQ(StoredEffectTypes(EffPath()), QList<int>({EFFECT_GRADIENT}));

    // A second object, so the gradient found can only have come from the file.
    COrbenaIniFile back;
    Aim(back);
    back.Read();
    EXPECT_EQ(FilledEffectTypes(back), QList<int>({EFFECT_GRADIENT}));
    EXPECT_NE(dynamic_cast<CGradientEffect*>(back.GetDefaultEffect(EFFECT_GRADIENT)), nullptr);
}

TEST_F(OrbenaIniTest, DamagedDefaultEffectsFileLeavesTheSlotsEmptyWithoutAMessage)
{
    ASSERT_TRUE(WriteTextFile(EffPath(), "not a document"));
    // Windows other tests of this process left behind are not this read's message.
    const QWidgetList before = QApplication::topLevelWidgets();
    COrbenaIniFile ini;
    ReadText(ini, "SPSStart=1\n");
    // The ini values still arrive although the effects file cannot be parsed.
    EXPECT_EQ(ini.m_iSpsStart, 1);
    EXPECT_TRUE(FilledEffectTypes(ini).isEmpty());
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_TRUE(before.contains(w)) << "a window was opened: " << qPrintable(w->windowTitle());
}

// Effects are QObjects: a guarded pointer tells when the settings deleted one.
TEST_F(OrbenaIniTest, EverySlotIsFreedAtDestruction)
{
    QPointer<CEffect> effects[] = {new CGradientEffect(), new CPanTiltEffect(), new CMatrixTextEffect()};
    {
        COrbenaIniFile ini;
        for (const QPointer<CEffect>& effect : effects)
            ini.SetDefaultEffect(effect->type, effect);
        EXPECT_EQ(FilledEffectTypes(ini), QList<int>({EFFECT_GRADIENT, EFFECT_PANTILT, EFFECT_MATRIX_TEXT}));
    }
    for (const QPointer<CEffect>& effect : effects)
        EXPECT_TRUE(effect.isNull());
}

TEST_F(OrbenaIniTest, FailedWriteKeepsTheOldFilesAndWritesNoEffects)
{
    const QString folder = FolderFile("locked");
    ASSERT_TRUE(QDir().mkpath(folder));
    COrbenaIniFile ini;
    ini.m_strFileName = folder + "/Orbena.ini";
    ini.m_strEffectsFile = folder + "/Orbena.eff";
    ini.m_iSpsStart = 1;
    ini.SetDefaultEffect(EFFECT_GRADIENT, new CGradientEffect());
    ini.Write();
    const QByteArray oldIni = ReadTextFile(ini.m_strFileName);
    const QByteArray oldEff = ReadTextFile(ini.m_strEffectsFile);
    ASSERT_FALSE(oldIni.isEmpty());
    ASSERT_FALSE(oldEff.isEmpty());

    // Every value now differs from the stored one, so a write that got through would change both
    // files.
    ini.m_iSpsStart = 2;
    ini.SetDefaultEffect(EFFECT_GRADIENT, nullptr);
    ini.SetDefaultEffect(EFFECT_CURVE, CreateEffect(EFFECT_CURVE));
    {
        CReadOnlyFolder readOnly(folder);
        if (!readOnly.Locked())
            GTEST_SKIP() << "no way to make a folder read-only here";
        ini.Write();
    }
    EXPECT_EQ(ReadTextFile(ini.m_strFileName), oldIni);
    EXPECT_EQ(ReadTextFile(ini.m_strEffectsFile), oldEff);
    // The exact list also proves that no temporary file stays behind.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({"Orbena.eff", "Orbena.ini"}));
}
