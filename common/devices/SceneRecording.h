#ifndef SCENERECORDING_H
#define SCENERECORDING_H

#include "devices/DmxRecordSink.h"

// The DMX scene recorder both programs install in the DMX thread (IDmxRecordSink): each
// sample becomes a step of the scene being recorded, or adds its universe's levels to the
// step appended last, and a held input makes that step wait longer. Each step records the
// levels of its sample, never the show's input layer as it stands when the sample arrives.
// Without a scene being recorded the samples are dropped.
//
// `Scene` is the program's scene class (its `steps`, whose last one records levels with
// RecordDmxLevels(scene, universe, levels)); the program says which scene records, how it
// makes a step and lengthens one, and what follows a change of levels.
template <typename Scene>
class TSceneRecorder : public IDmxRecordSink
{
public:
    int GetStepCount() const override
    {
        const Scene* scene = RecordedScene();
        return scene ? scene->steps.size() : 0;
    }
    void AddStep(int fade, int wait, int universe, const unsigned char* levels) override
    {
        Scene* scene = RecordedScene();
        if (!scene || !levels)
            return;
        AppendStep(scene, fade, wait, universe, levels);
        StepsChanged(scene);
    }
    void AddLevels(int universe, const unsigned char* levels) override
    {
        Scene* scene = RecordedScene();
        if (!scene || !levels || scene->steps.isEmpty())
            return;
        scene->steps.last()->RecordDmxLevels(scene, universe, levels);
        LevelsAdded();
    }
    void ExtendWait(int ms) override
    {
        Scene* scene = RecordedScene();
        if (!scene || scene->steps.isEmpty() || ms <= 0)
            return;
        LengthenLastStep(scene, ms);
    }

protected:
    // The scene being recorded, null when none is.
    virtual Scene* RecordedScene() const = 0;
    // Appends a step of these times whose levels are those of `universe`.
    virtual void AppendStep(Scene* scene, int fade, int wait, int universe, const unsigned char* levels) = 0;
    // The last step waits `ms` longer.
    virtual void LengthenLastStep(Scene* scene, int ms) = 0;
    // A step was appended, and levels were added to the last one.
    virtual void StepsChanged(Scene* scene) = 0;
    virtual void LevelsAdded() = 0;
};

#endif
