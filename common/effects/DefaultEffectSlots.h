#ifndef DEFAULTEFFECTSLOTS_H
#define DEFAULTEFFECTSLOTS_H

#include <QString>

class CEffect;

// The default effect of each effect type: the last one the user applied, from which the
// editors start a new effect of that type. A settings object owns one table and keeps it in
// an effects document beside its settings file. Which types have a class follows the
// program kind (CreateEffect), so a record of a type the program lacks is skipped.
class CDefaultEffectSlots
{
public:
    enum { NB_SLOTS = 15 };

    CDefaultEffectSlots();
    // Deletes every effect still held.
    ~CDefaultEffectSlots();
    CDefaultEffectSlots(const CDefaultEffectSlots&) = delete;
    CDefaultEffectSlots& operator=(const CDefaultEffectSlots&) = delete;

    // The running program's file: its folder, its branding's application name and ".eff".
    static QString ProgramFile();

    // The default effect of an effect type number, null when none (or no such type).
    CEffect* GetDefaultEffect(int type) const;
    // Deletes the type's default effect and keeps `effect` (null: none) in its place; the
    // table owns it from then on. An effect of another type than `type`, or a type outside
    // 0 to 14, is deleted and the slot left as it was.
    void SetDefaultEffect(int type, CEffect* effect);

    // Fills the slots from the effects document at `path`: each record of a known type
    // replaces (and deletes) the slot's effect, so of two records of one type the later one
    // stays. A missing or damaged document leaves the slots as they were, silently.
    void ReadEffects(const QString& path);
    // Writes one record per filled slot, in type order, to `path` (compressed, through the
    // safe writer); false when the file could not be written.
    bool WriteEffects(const QString& path) const;

private:
    // Owned; indexed by effect type number.
    CEffect* m_pEffects[NB_SLOTS];
};

#endif
