#ifndef STEP_H
#define STEP_H

// One step of a scene: its fade and wait times and a level record per fixture.
class CStep
{
public:
    int fadeTime = 0;           // ms
    int waitTime = 0;
};

#endif
