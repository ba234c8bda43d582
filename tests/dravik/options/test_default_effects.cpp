/*
 * Checks the default effects the settings object keeps, one slot for each effect type, stored in
 * an effects file of their own. The tests build such a file by hand and read it, or fill slots,
 * write them and list the stored types. They also follow ownership: an effect passed to
 * SetDefaultEffect belongs to the settings object from then on, even when its slot refuses it.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QPointer>

#include "effects/Effect.h"
#include "fixtures/EffectsFile.h"
#include "support/windows/DravikIniKit.h"

namespace {

// "OBEType" of each "OBEffect" of an effects file, in order.
QList<int> StoredTypes(const QString& path)
{
    // Returns the single entry -100 when the file cannot be read, so a failure is not mistaken for
    // a file without effects, which gives an empty list.
    QList<int> types;
    CEffectsFile doc;
    QString error;
    if (!doc.Read(path, error) || !doc.InitNodes())
        return {-100};
    // Each pass goes back to the effects node before it looks for child i, and the loop ends at
    // the first index that has none.
    for (int i = 0; doc.SeekEffects() && doc.Seek("OBEffect", i); ++i) {
        int type = -99;
        doc.GetParam("OBEType", type);
        types << type;
    }
    return types;
}

} // namespace

TEST_F(DravikIniTest, DefaultEffectsReadSkipsUnknownTypesAndKeepsTheLastOfAType)
{
    {
        CEffectsFile doc;
        doc.Init();
        doc.InsertEffects();
        // The element is inserted even if CreateEffect returns null, so a type without a class
        // still leaves an entry for the reader to skip.
        auto add = [&doc](int type, int length) {
            doc.InsertEffect(type);
            std::unique_ptr<CEffect> effect(CreateEffect(type));
            if (effect) {
                effect->length = length;
                effect->WriteEffect(doc);
            }
        };
        // The first of two gradients: the later one with length 2000 has to take its slot. The
        // unusable entries stand between them, so reading must go on past those.
        add(EFFECT_GRADIENT, 1000);
        for (int type : {7, 0, 15, -1})
            add(type, 0);
        // Back to the effects node, so that the bare element becomes a sibling of the others.
        doc.SeekEffects();
        doc.AddNode("OBEffect");    // no "OBEType"
        add(EFFECT_GRADIENT, 2000);
        add(EFFECT_MATRIX_TEXT, 3000);
        ASSERT_TRUE(doc.Write(EffPath(), true));
    }
    CDravikIniFile ini;
    ReadText(ini, "StartScenes=1\n");
    ASSERT_NE(ini.GetDefaultEffect(EFFECT_GRADIENT), nullptr);
    EXPECT_EQ(ini.GetDefaultEffect(EFFECT_GRADIENT)->length, 2000);
    ASSERT_NE(ini.GetDefaultEffect(EFFECT_MATRIX_TEXT), nullptr);
    EXPECT_NE(dynamic_cast<CMatrixTextEffect*>(ini.GetDefaultEffect(EFFECT_MATRIX_TEXT)), nullptr);
    EXPECT_EQ(ini.GetDefaultEffect(EFFECT_MATRIX_TEXT)->length, 3000);
    // Nothing but the two usable types may have filled a slot.
    for (int type = 0; type < CDravikIniFile::NB_EFFECT_SLOTS; ++type) {
        const bool filled = type == EFFECT_GRADIENT || type == EFFECT_MATRIX_TEXT;
        EXPECT_EQ(ini.GetDefaultEffect(type) != nullptr, filled) << type;
    }
    EXPECT_EQ(ini.GetDefaultEffect(-1), nullptr);
    EXPECT_EQ(ini.GetDefaultEffect(15), nullptr);
}

TEST_F(DravikIniTest, DefaultEffectsWriteOneElementPerFilledSlotInTypeOrder)
{
    CDravikIniFile ini;
    Aim(ini);
    // A run that applied one gradient.
    ini.SetDefaultEffect(EFFECT_GRADIENT, new CGradientEffect());
    ini.Write();
    EXPECT_EQ(StoredTypes(EffPath()), QList<int>({EFFECT_GRADIENT}));

    // Replaced, emptied and refused slots write nothing.
    ini.SetDefaultEffect(EFFECT_GRADIENT, new CGradientEffect());
    // Of the calls from here on, pan/tilt is set and then emptied, trichro is refused because a
    // gradient is not of its class, and 15 has no slot. Three effects remain to be written.
    ini.SetDefaultEffect(EFFECT_MATRIX_ANIM, new CMatrixAnimEffect());
    ini.SetDefaultEffect(EFFECT_PANTILT, new CPanTiltEffect());
    ini.SetDefaultEffect(EFFECT_TRICHRO, new CGradientEffect());
    ini.SetDefaultEffect(15, new CGradientEffect());
    ini.SetDefaultEffect(EFFECT_PANTILT, nullptr);
    ini.SetDefaultEffect(EFFECT_MATRIX_TEXT, new CMatrixTextEffect());
    EXPECT_EQ(ini.GetDefaultEffect(EFFECT_TRICHRO), nullptr);
    ini.Write();
    EXPECT_EQ(StoredTypes(EffPath()), QList<int>({EFFECT_GRADIENT, EFFECT_MATRIX_ANIM, EFFECT_MATRIX_TEXT}));

    // The next start reads them back, each of its own class; the object frees them.
    CDravikIniFile back;
    Aim(back);
    back.Read();
    // The cast checks the class of the object created on reading, which a stored type number alone
    // would not show.
    EXPECT_NE(dynamic_cast<CGradientEffect*>(back.GetDefaultEffect(EFFECT_GRADIENT)), nullptr);
    EXPECT_NE(dynamic_cast<CMatrixAnimEffect*>(back.GetDefaultEffect(EFFECT_MATRIX_ANIM)), nullptr);
    EXPECT_NE(dynamic_cast<CMatrixTextEffect*>(back.GetDefaultEffect(EFFECT_MATRIX_TEXT)), nullptr);
    EXPECT_EQ(back.GetDefaultEffect(EFFECT_PANTILT), nullptr);
}

TEST_F(DravikIniTest, DamagedDefaultEffectsFileLeavesTheSlotsEmpty)
{
    ASSERT_TRUE(WriteTextFile(EffPath(), "not a document"));
    CDravikIniFile ini;
    // The damaged effects file must not stop the settings themselves from being read: the volume
    // still comes from the second field of "Sound=0|5".
    ReadText(ini, "Sound=0|5\n");
    EXPECT_EQ(ini.m_iVolume, 5);
    for (int type = 0; type < CDravikIniFile::NB_EFFECT_SLOTS; ++type)
        EXPECT_EQ(ini.GetDefaultEffect(type), nullptr) << type;
}

// Effects are QObjects: a guarded pointer tells when the slot's owner deleted one (the leak
// checker cannot, as a QObject's private part is allocated inside Qt).
TEST(DravikIniDefaultEffects, SlotsOwnTheirEffects)
{
    // A QPointer turns null by itself when its object is deleted, so each one here records the
    // fate of one effect.
    QPointer<CEffect> replaced = new CGradientEffect();
    QPointer<CEffect> wrongSlot = new CGradientEffect();
    QPointer<CEffect> noSlot = new CPanTiltEffect();
    QPointer<CEffect> emptied = new CTrichroEffect();
    QPointer<CEffect> kept[2] = {new CGradientEffect(), new CMatrixTextEffect()};
    {
        CDravikIniFile ini;
        ini.SetDefaultEffect(EFFECT_GRADIENT, replaced);
        ini.SetDefaultEffect(EFFECT_GRADIENT, kept[0]);
        // A gradient for the trichro slot is refused, and the settings object deletes it, as the
        // caller has given it away.
        ini.SetDefaultEffect(EFFECT_TRICHRO, wrongSlot);
        ini.SetDefaultEffect(-1, noSlot);
        ini.SetDefaultEffect(EFFECT_TRICHRO, emptied);
        ini.SetDefaultEffect(EFFECT_TRICHRO, nullptr);
        ini.SetDefaultEffect(EFFECT_MATRIX_TEXT, kept[1]);
        // Setting the effect a slot already holds must not delete it first, or the slot would keep
        // a dangling pointer. The check against kept[1] below would then fail, as the guarded
        // pointer would be null.
        ini.SetDefaultEffect(EFFECT_MATRIX_TEXT, kept[1]);    // the same effect again stays
        // Checked while the settings object still exists, so these four were deleted by the calls
        // and not by its destructor.
        EXPECT_TRUE(replaced.isNull());
        EXPECT_TRUE(wrongSlot.isNull());
        EXPECT_TRUE(noSlot.isNull());
        EXPECT_TRUE(emptied.isNull());
        EXPECT_EQ(ini.GetDefaultEffect(EFFECT_GRADIENT), kept[0].data());
        EXPECT_EQ(ini.GetDefaultEffect(EFFECT_MATRIX_TEXT), kept[1].data());
        EXPECT_EQ(ini.GetDefaultEffect(EFFECT_TRICHRO), nullptr);
    }
    // The effects still in their slots go with the settings object at the end of the block.
    EXPECT_TRUE(kept[0].isNull());
    EXPECT_TRUE(kept[1].isNull());
}
