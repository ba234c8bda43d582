#ifndef DEFAULTEFFECTSKIT_H
#define DEFAULTEFFECTSKIT_H

// Default-effects files for the tests of the settings classes and their effect slots.

#include <QList>
#include <QString>

#include <memory>

#include "effects/DefaultEffectSlots.h"
#include "effects/Effect.h"
#include "fixtures/EffectsFile.h"

// One "OBEffect" record: a type of -1 writes no "OBEType" at all.
struct SEffectRecord {
    int type;
    int length;
};

// An effects document holding `records` in order. A type that names no class under the
// running program kind gets an empty record.
inline bool WriteEffectRecords(const QString& path, const QList<SEffectRecord>& records)
{
    CEffectsFile doc;
    doc.Init();
    doc.InsertEffects();
    for (const SEffectRecord& record : records) {
        if (record.type < 0) {
            doc.SeekEffects();
            doc.AddNode("OBEffect");
            continue;
        }
        doc.InsertEffect(record.type);
        std::unique_ptr<CEffect> effect(CreateEffect(record.type));
        if (effect) {
            effect->length = record.length;
            effect->WriteEffect(doc);
        }
    }
    return doc.Write(path, true);
}

// "OBEType" of each "OBEffect" of an effects file, in order; {-100} when it does not read.
inline QList<int> StoredEffectTypes(const QString& path)
{
    QList<int> types;
    CEffectsFile doc;
    QString error;
    if (!doc.Read(path, error) || !doc.InitNodes())
        return {-100};
    for (int i = 0; doc.SeekEffects() && doc.Seek("OBEffect", i); ++i) {
        int type = -99;
        doc.GetParam("OBEType", type);
        types << type;
    }
    return types;
}

// The type numbers of the filled slots of a default-effects owner (the slot table or a
// settings object), in order.
template <typename Owner> QList<int> FilledEffectTypes(const Owner& owner)
{
    QList<int> types;
    for (int type = 0; type < CDefaultEffectSlots::NB_SLOTS; ++type)
        if (owner.GetDefaultEffect(type))
            types << type;
    return types;
}

#endif
