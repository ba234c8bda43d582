#ifndef TRICHROEFFECTMANAGER_H
#define TRICHROEFFECTMANAGER_H

#include <functional>

#include "frame/OBColor.h"

class CColorEffect;
class CColorEffectFixture;
class CEffectGenerator;
class CFixture;

// The play position of an edited colour effect over the generator's precomputed frames. On
// every tick it moves on by at most one step and hands each beam's colour for that instant
// to its writer (the program's edit layer). It never computes frames: it only reads the
// generator.
class CTrichroEffectManager
{
public:
    // One beam's colour as the frames hold it (no white mixed in).
    using Writer = std::function<void(CColorEffect* effect, CFixture* fixture, int beam, const COBColor& color)>;

    // The writer starts as the program's (SetProgramWriter); the owner may set its own.
    explicit CTrichroEffectManager(CEffectGenerator* generator);
    virtual ~CTrichroEffectManager() = default;

    // The writer every new manager starts with: the running program installs it once.
    static void SetProgramWriter(const Writer& write);

    // Nothing while playing; with `reset`, or past the frames now computed, from step 0.
    // Under Orbena's kind also when the next step is past them.
    void StartPlaying(bool reset);
    virtual void StopPlaying() { playing = false; }
    // The generator computes the frames anew with the player stopped, which then starts
    // again by StartPlaying's rule.
    void Recompute(bool reset);
    // The frames rescaled by the effect's intensity and the white mode, none computed; the
    // player stops around it and resumes where it was.
    void Rescale();
    // Ignored for a step outside the frames.
    void SetCurStep(int step, int time);
    int GetCurStep() const { return curStep; }
    int GetCurStepTime() const { return timeInStep; }
    // `write`: the edited levels reach the output (the settings' edit-output flag).
    virtual void OnTimer(bool write, int elapsed);

    int curStep = 0;
    int nextStep = 1;
    int stepTime = 40;      // ms
    int timeInStep = 0;     // ms
    bool playing = false;
    bool fade = true;
    CEffectGenerator* generator;
    Writer writer;

protected:
    // The play position moves on by `elapsed` (one step at most); false when there is
    // nothing to play.
    bool Advance(int elapsed);
    // The record's colour at this instant; white only for a fixture that has it.
    COBColor RecordColor(const CColorEffectFixture* record) const;
    // Writes the colour when `write` and the record names a beam (with `selectedOnly`, a
    // beam selected on its fixture).
    void WriteRecord(const CColorEffectFixture* record, const COBColor& color, bool write, bool selectedOnly) const;
    // The records to play (fixtures in a row, or a matrix's cells row by row).
    int RecordCount() const;
    const CColorEffectFixture* Record(int index) const;

    float m_ratio = 0.0f;   // of the way from the current step to the next
};

#endif
