#ifndef SCENERECORDING_H
#define SCENERECORDING_H

#include <functional>
#include <utility>

#include "devices/DmxRecordSink.h"

// The DMX scene recorder both programs install in the DMX thread (IDmxRecordSink): each
// sample becomes a step of the scene being recorded, or adds its universe's levels to the
// step appended last, and a held input makes that step wait longer. Each step records the
// levels of its sample, never the show's input layer as it stands when the sample arrives.
// Without a scene being recorded the samples are dropped.
//
// `Scene` is the program's scene class (its list of `steps`); the program hands in how it
// finds the scene being recorded and changes its steps, each change with what follows it
// in that program (a length, a flag).
template <typename Scene>
class TSceneRecorder : public IDmxRecordSink
{
public:
    struct SSteps
    {
        // The scene being recorded, null when none is.
        std::function<Scene*()> recorded;
        // Appends a step of these times (fade, wait) whose levels are those of a universe.
        std::function<void(Scene*, int fade, int wait, int universe, const unsigned char* levels)> append;
        // The last step also records the levels of a universe.
        std::function<void(Scene*, int universe, const unsigned char* levels)> record;
        // The last step waits this many ms longer.
        std::function<void(Scene*, int ms)> lengthen;
    };

    explicit TSceneRecorder(SSteps steps) : m_steps(std::move(steps)) {}

    int GetStepCount() const override
    {
        const Scene* scene = m_steps.recorded();
        return scene ? scene->steps.size() : 0;
    }
    void AddStep(int fade, int wait, int universe, const unsigned char* levels) override
    {
        Scene* scene = m_steps.recorded();
        if (scene && levels)
            m_steps.append(scene, fade, wait, universe, levels);
    }
    void AddLevels(int universe, const unsigned char* levels) override
    {
        Scene* scene = m_steps.recorded();
        if (scene && levels && !scene->steps.isEmpty())
            m_steps.record(scene, universe, levels);
    }
    void ExtendWait(int ms) override
    {
        Scene* scene = m_steps.recorded();
        if (scene && !scene->steps.isEmpty() && ms > 0)
            m_steps.lengthen(scene, ms);
    }

private:
    SSteps m_steps;
};

#endif
