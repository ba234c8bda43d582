// The default effects of CDravikIniFile: one effect per effect type, the last one the user
// applied, from which the editors start a new effect of that type.

#include "options/DravikIniFile.h"

#include "effects/Effect.h"
#include "fixtures/EffectsFile.h"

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

CEffect* CDravikIniFile::GetDefaultEffect(int type) const
{
    return type >= 0 && type < NB_EFFECT_SLOTS ? m_pDefaultEffects[type] : nullptr;
}

void CDravikIniFile::SetDefaultEffect(int type, CEffect* effect)
{
    if (type < 0 || type >= NB_EFFECT_SLOTS || (effect && effect->type != type)) {
        DeleteEffect(effect);
        return;
    }
    if (m_pDefaultEffects[type] == effect)
        return;
    DeleteEffect(m_pDefaultEffects[type]);
    m_pDefaultEffects[type] = effect;
}

void CDravikIniFile::ReadEffects()
{
    CEffectsFile doc;
    QString error;
    if (!doc.Read(m_strEffectsFile, error) || !doc.InitNodes())
        return;
    for (int i = 0;; ++i) {
        if (!doc.SeekEffects() || !doc.Seek(QStringLiteral("OBEffect"), i))
            break;
        // Null for a missing "OBEType" or one that names no effect class: skipped.
        if (CEffect* effect = ReadEffectRecord(doc))
            SetDefaultEffect(effect->type, effect);
    }
}

void CDravikIniFile::WriteEffects()
{
    CEffectsFile doc;
    doc.Init();
    doc.InsertEffects();
    for (CEffect* effect : m_pDefaultEffects) {
        if (!effect)
            continue;
        doc.InsertEffect(effect->type);
        effect->WriteEffect(doc);
    }
    doc.Write(m_strEffectsFile, true);
}
