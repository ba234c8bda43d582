/*
 * Keeps one owned effect per type number and moves the table to and from an effects document.
 * Loading, replacing and destruction go through SetDefaultEffect, so an effect that leaves its
 * slot has its matrix released before it is deleted.
 */
#include "effects/DefaultEffectSlots.h"

#include <algorithm>

#include <QCoreApplication>

#include "effects/Effect.h"
#include "fixtures/EffectsFile.h"
#include "frame/OBOem.h"

namespace {

void DeleteEffect(CEffect* effect)
{
    if (!effect)
        return;
    // An effect never frees its matrix itself: a matrix effect frees the one it owns here.
    effect->ReleaseMatrix();
    delete effect;
}

} // namespace

CDefaultEffectSlots::CDefaultEffectSlots()
{
    // SetDefaultEffect deletes what a slot holds, so the slots must be null before its first call.
    std::fill(m_pEffects, m_pEffects + NB_SLOTS, nullptr);
}

CDefaultEffectSlots::~CDefaultEffectSlots()
{
    for (int type = 0; type < NB_SLOTS; ++type)
        SetDefaultEffect(type, nullptr);
}

QString CDefaultEffectSlots::ProgramFile()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + _OEM_APP_NAME_ + QStringLiteral(".eff");
}

CEffect* CDefaultEffectSlots::GetDefaultEffect(int type) const
{
    return type >= 0 && type < NB_SLOTS ? m_pEffects[type] : nullptr;
}

void CDefaultEffectSlots::SetDefaultEffect(int type, CEffect* effect)
{
    if (type < 0 || type >= NB_SLOTS || (effect && effect->type != type)) {
        // The table took ownership with the call, so a refused effect is deleted here; the caller
        // must not use it afterwards.
        DeleteEffect(effect);
        return;
    }
    // Setting the effect already held must stop here, or the slot would keep a deleted pointer.
    if (m_pEffects[type] == effect)
        return;
    DeleteEffect(m_pEffects[type]);
    m_pEffects[type] = effect;
}

void CDefaultEffectSlots::ReadEffects(const QString& path)
{
    CEffectsFile doc;
    QString error;
    if (!doc.Read(path, error) || !doc.InitNodes())
        return;
    // Each pass seeks the effects list again before asking for record i; the first index without a
    // record ends the loop.
    for (int i = 0;; ++i) {
        if (!doc.SeekEffects() || !doc.Seek(QStringLiteral("OBEffect"), i))
            break;
        // Null for a missing "OBEType" or one that names no effect class: skipped.
        if (CEffect* effect = ReadEffectRecord(doc))
            SetDefaultEffect(effect->type, effect);
    }
}

bool CDefaultEffectSlots::WriteEffects(const QString& path) const
{
    CEffectsFile doc;
    doc.Init();
    doc.InsertEffects();
    for (CEffect* effect : m_pEffects) {
        if (!effect)
            continue;
        doc.InsertEffect(effect->type);
        effect->WriteEffect(doc);
    }
    return doc.Write(path, true);
}
