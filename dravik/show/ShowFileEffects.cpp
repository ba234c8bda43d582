/*
 * Saves the show's effect scenes as XML elements and rebuilds them from there. Both directions
 * work through a cursor: the file object has a current element that keys are added to or read
 * from, so each nested block must put the cursor back before the scene's next key. A scene carries
 * its own keys, its triggers, its effect with that effect's static levels, and a fixture record
 * for each copy that was playing. Reading doesn't start those copies; it queues them in
 * restartPages, restartScenes and restartEffects, which run in step.
 */
#include "show/Show.h"

#include "effects/Effect.h"
#include "fixtures/DravikFile.h"
#include "playback/EffectScene.h"
#include "show/ShowFileText.h"

using namespace ShowFile;

namespace {
// The slider trigger of a preset effect scene has an element of its own: written onto the
// scene's element, its keys overwrote those of the ordinary trigger.
const QString kSliderTrigger = QStringLiteral("OBSliderTrigger");
}  // namespace

void CShow::WriteEffects(CDravikFile& file)
{
    if (effectScenes.isEmpty())
        return;
    // Fetched once before the loop, so each scene below needs only a set lookup.
    const QSet<const CScene*> playing = PlayingScenes();
    file.InsertEffectScenes(effectScenes.size());
    for (CEffectScene* scene : qAsConst(effectScenes)) {
        file.InsertEffectScene(scene->name);
        // Kept because the nested elements written below move the cursor away from the scene.
        const QDomElement element = file.GetCurrent();
        file.AddParam(QStringLiteral("OBFadeIn"), scene->fadeInTime);
        file.AddParam(QStringLiteral("OBFadeOut"), scene->fadeOutTime);
        file.AddParam(QStringLiteral("OBLoop"), static_cast<int>(scene->loops));
        file.AddParam(QStringLiteral("OBPriority"), scene->priority);
        file.AddParam(QStringLiteral("OBPosX"), scene->column);
        file.AddParam(QStringLiteral("OBPosY"), scene->row);
        file.AddParam(QStringLiteral("OBButtonSize"), scene->buttonSize);
        file.AddParam(QStringLiteral("OBSpeed"), scene->speed);
        file.AddParam(QStringLiteral("OBDimmer"), scene->dimmer);
        file.AddParam(QStringLiteral("OBPhasing"), scene->phasing);
        file.AddParam(QStringLiteral("OBPause"), scene->pause);
        file.AddParam(QStringLiteral("OBBlOut"), scene->blackout);
        file.AddParam(QStringLiteral("OBBeamOn"), scene->beamOn);
        file.AddParam(QStringLiteral("OBLiveColor"), scene->liveColor);
        file.AddParam(QStringLiteral("OBColor"), scene->color.GetStrColor());
        scene->trigger.WriteTrigger(file);
        CEffect* effect = scene->GetEffect();
        // Only a preset effect has its slider trigger saved. The reader doesn't test the effect
        // type, because it reads the triggers before it knows the effect.
        if (effect && effect->type == EFFECT_PRESET) {
            file.AddNode(kSliderTrigger);
            scene->sliderTrigger.WriteTrigger(file);
            // Without this, OBPlayInCurPage would be written onto the slider trigger's element,
            // where ReadEffects doesn't look for it.
            file.SetCurrent(element);
        }
        file.AddParam(QStringLiteral("OBPlayInCurPage"), scene->playInCurPage);

        if (effect) {
            // The effect must become a direct child of the scene, since ReadEffects finds it with
            // firstChildElement.
            file.SetCurrent(element);
            file.InsertEffect(effect->type);
            effect->WriteEffect(file);
            WriteStaticEffectLevels(file, scene);
        }
        // The playing copies are separate objects that lead back to this scene through
        // sourceScene. Each copy with an effect gets its own record, so a scene with two such
        // copies yields two.
        if (playing.contains(scene)) {
            file.InsertPlayingEffects();
            for (CEffectScene* copy : qAsConst(playingEffects)) {
                if (copy->sourceScene != scene || !copy->GetEffect())
                    continue;
                file.InsertPlayingEffect();
                WriteEffectFixtures(file, copy->GetEffect());
            }
        }
        file.SetCurrent(element);
    }
}

// Writes two kinds of level: raw ones, which name a universe and an address, and profile ones,
// which belong to a profile and mode and have no universe. The reader tells them apart by nesting,
// so the raw channel list is written before the first profile entry is opened.
void CShow::WriteStaticEffectLevels(CDravikFile& file, CEffectScene* scene)
{
    if (scene->profileLevels.isEmpty() && scene->rawLevels.isEmpty())
        return;
    // The count covers the profile entries only, so it is 0 when the scene has nothing but raw
    // levels.
    file.InsertStaticEffectLevels(scene->profileLevels.size());
    if (!scene->rawLevels.isEmpty()) {
        file.InsertStaticEffectChannels(scene->rawLevels.size());
        for (const channelLevel& raw : qAsConst(scene->rawLevels))
            file.InsertStaticEffectChannel(raw.universe, raw.address, raw.level);
    }
    for (const CEffectLevels& entry : qAsConst(scene->profileLevels)) {
        file.InsertStaticEffectLevel(entry.profile, entry.mode);
        // An entry without levels is written with no channel list, and ReadStaticEffectLevels
        // drops such an entry.
        if (entry.levels.isEmpty())
            continue;
        file.InsertStaticEffectChannels(entry.levels.size());
        for (const channelLevel& level : entry.levels)
            file.InsertStaticEffectChannel(level.address, level.level);
    }
}

// Appends to effectScenes without clearing it first. The cursor is left on the effects section.
void CShow::ReadEffects(CDravikFile& file)
{
    if (!file.SeekEffects())
        return;
    const QDomElement section = file.GetCurrent();
    // The hook decides for the whole section. If it is unset or returns false, the playing records
    // are passed over and nothing is queued.
    const bool restart = hooks.startScenes && hooks.startScenes();
    ForEachChild(file, section, QStringLiteral("OBEffScene"), [&](const QDomElement& element) {
        QString name;
        file.GetParam(QStringLiteral("OBName"), name);
        auto* scene = new CEffectScene(name);
        file.GetParam(QStringLiteral("OBFadeIn"), scene->fadeInTime);
        file.GetParam(QStringLiteral("OBFadeOut"), scene->fadeOutTime);
        // Read through an int and narrowed to the field's type; an absent key keeps the value set
        // by the constructor.
        int loops = 0;
        if (file.GetParam(QStringLiteral("OBLoop"), loops))
            scene->loops = static_cast<short>(loops);
        file.GetParam(QStringLiteral("OBPriority"), scene->priority);
        file.GetParam(QStringLiteral("OBPosX"), scene->column);
        file.GetParam(QStringLiteral("OBPosY"), scene->row);
        file.GetParam(QStringLiteral("OBButtonSize"), scene->buttonSize);
        file.GetParam(QStringLiteral("OBSpeed"), scene->speed);
        file.GetParam(QStringLiteral("OBDimmer"), scene->dimmer);
        file.GetParam(QStringLiteral("OBPhasing"), scene->phasing);
        // The live sliders' range, as for the scenes of the pages.
        for (int* value : {&scene->speed, &scene->dimmer, &scene->phasing})
            *value = qBound(0, *value, 100);
        file.GetParam(QStringLiteral("OBPause"), scene->pause);
        file.GetParam(QStringLiteral("OBBlOut"), scene->blackout);
        file.GetParam(QStringLiteral("OBBeamOn"), scene->beamOn);
        file.GetParam(QStringLiteral("OBLiveColor"), scene->liveColor);
        QString color;
        if (file.GetParam(QStringLiteral("OBColor"), color))
            scene->color = COBColor(color);
        scene->trigger.ReadTrigger(file);
        // Older files hold the slider trigger on the scene's own element.
        const QDomElement slider = element.firstChildElement(kSliderTrigger);
        if (!slider.isNull())
            file.SetCurrent(slider);
        scene->sliderTrigger.ReadTrigger(file);
        // Needed when the cursor went to the slider's own element; the next key belongs to the
        // scene.
        file.SetCurrent(element);
        file.GetParam(QStringLiteral("OBPlayInCurPage"), scene->playInCurPage);

        const QDomElement effectElement = element.firstChildElement(QStringLiteral("OBEffect"));
        CEffect* effect = nullptr;
        if (!effectElement.isNull()) {
            file.SetCurrent(effectElement);
            effect = ReadEffectRecord(file);
            if (effect) {
                scene->effects.append(effect);
                // ReadStaticEffectLevels takes its starting point from the cursor, which reading
                // the effect may have moved.
                file.SetCurrent(effectElement);
                ReadStaticEffectLevels(file, scene);
            }
            file.SetCurrent(element);
        }
        // A restart needs an effect to copy, so a scene whose effect could not be read queues
        // nothing.
        if (restart && effect) {
            ForEachChild(file, element.firstChildElement(QStringLiteral("OBPlayingEffects")),
                         QStringLiteral("OBPlayingEffect"), [&](const QDomElement&) {
                             CEffect* copy = CopyEffect(effect);
                             if (!copy)
                                 return;
                             // The order matters: the copy lets go of its fixtures before those of
                             // the playing record are read into it.
                             copy->ReleaseFixtures();
                             ReadEffectFixtures(file, copy, false);
                             // Entry i of the three lists describes one restart, so they must grow
                             // together. The page is null because an effect scene sits in the
                             // show's own list and not on a page.
                             restartPages.append(nullptr);
                             restartScenes.append(scene);
                             restartEffects.append(copy);
                         });
        }
        // The scene is kept even when it has no effect.
        effectScenes.append(scene);
        file.SetCurrent(element);
    });
    file.SetCurrent(section);
}

// Expects the cursor on the effect's element and puts it back there, except that it returns early,
// with the cursor unmoved, when there is no level section.
void CShow::ReadStaticEffectLevels(CDravikFile& file, CEffectScene* scene)
{
    const QDomElement effectElement = file.GetCurrent();
    const QDomElement section = effectElement.firstChildElement(QStringLiteral("OBStaticELevels"));
    if (section.isNull())
        return;
    ForEachChild(file, section.firstChildElement(QStringLiteral("OBStaticEChannels")), QStringLiteral("OBStaticEChan"),
                 [&](const QDomElement&) {
                     int universe = 0, channel = 0, level = 0;
                     if (file.GetParam(QStringLiteral("OBUniverse"), universe)
                         && file.GetParam(QStringLiteral("OBChannel"), channel)
                         && file.GetParam(QStringLiteral("OBLevel"), level))
                         scene->rawLevels.append(channelLevel{universe, channel, static_cast<unsigned char>(level)});
                 });
    ForEachChild(file, section, QStringLiteral("OBStaticELevel"), [&](const QDomElement& entryElement) {
        CEffectLevels entry;
        const QDomElement channels = entryElement.firstChildElement(QStringLiteral("OBStaticEChannels"));
        // The entry is dropped if its profile, mode or channel list is missing. A list that is
        // present but empty still gives an entry, with no levels.
        if (!file.GetParam(QStringLiteral("OBProfile"), entry.profile) || !file.GetParam(QStringLiteral("OBMode"), entry.mode)
            || channels.isNull())
            return;
        ForEachChild(file, channels, QStringLiteral("OBStaticEChan"), [&](const QDomElement&) {
            int channel = 0, level = 0;
            // The -1 fills the universe field, because a profile's level is stored with only a
            // channel and a level.
            if (file.GetParam(QStringLiteral("OBChannel"), channel) && file.GetParam(QStringLiteral("OBLevel"), level))
                entry.levels.append(channelLevel{-1, channel, static_cast<unsigned char>(level)});
        });
        scene->profileLevels.append(entry);
    });
    file.SetCurrent(effectElement);
}
