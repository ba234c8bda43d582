#ifndef RECORDDMXHOST_H
#define RECORDDMXHOST_H

// What the DMX recording dialog asks of its program: the show's recorded scene (one at a
// time, the show's), the DMX thread's recording into it and the playback of it.
class IRecordDmxHost
{
public:
    virtual ~IRecordDmxHost() = default;

    // The show's universe count: input universes beyond it are not offered.
    virtual int GetNbUniverses() const = 0;

    // Whether the show holds a recorded scene; MakeRecordedScene makes one, named as the
    // show names "DMX Record" in its plain form, unless it holds one already.
    virtual bool HasRecordedScene() const = 0;
    virtual void MakeRecordedScene() = 0;

    // The DMX thread's recording into the recorded scene and its time in ms.
    virtual void StartRecording() = 0;
    virtual void StopRecording() = 0;
    virtual bool IsRecording() const = 0;
    virtual int GetRecordingTime() const = 0;

    // The playback of the recorded scene from its start, and its time in ms.
    virtual void PlayRecordedScene() = 0;
    virtual void StopRecordedScene() = 0;
    virtual bool IsRecordedScenePlaying() const = 0;
    virtual int GetRecordedSceneTime() const = 0;

    // A recording ended: the recorded scene computes its length.
    virtual void FinishRecordedScene() = 0;
    // OK: the program takes the recorded scene (adds it to its scenes, or leaves it for
    // the caller to read after the dialog).
    virtual void AcceptRecordedScene() = 0;
};

#endif
