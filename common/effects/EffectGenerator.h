#ifndef EFFECTGENERATOR_H
#define EFFECTGENERATOR_H

// Turns effects into per-fixture frame tables for the scene steps.
class CEffectGenerator
{
public:
    // Frees the per-fixture frame buffers of the effect being edited (with `editState`).
    // No buffers are kept yet, so there is nothing to free.
    void Release(bool editState) {}
};

#endif
