#ifndef TRICHROGENERATOR_H
#define TRICHROGENERATOR_H

#include <vector>

#include "effects/Effect.h"
#include "effects/PatternGenerator.h"

// Turns a colour chase into a step table over its cells (the effect's beams in order).
// Twelve patterns; each sizes the table and runs its step operation once per forward
// step. Colour 0 is the background of all but Rainbow, Divisions and Fade.
class CTrichroGenerator : public CPatternGenerator
{
public:
    // The step count of the new table; 0 for an unknown type (the table is kept) or for an
    // effect without cells.
    int ComputeEffect(eTrichroEffect type, int cellCount, int numberOfColors, int sizeOfBand,
                      int fade, int advance, bool sens, bool hasFade, bool comeBack, bool cont,
                      const QList<COBColor>& colours);

    int Rainbow(bool sens, bool hasFade, bool comeBack);
    int Wave(bool sens, bool hasFade, bool comeBack, bool cont);
    int HalfWave();
    int Random();
    int Wagons();
    int Checkerboard(bool sens, bool cont);
    int Multi(bool sens, bool comeBack);
    int Divisions(bool comeBack);
    int Fading(bool comeBack);
    int Stack(bool sens, bool comeBack);
    int InOut(bool sens, bool comeBack);
    int LeftRight(bool sens, bool comeBack);

private:
    // `pattern`, when not empty, holds the colour of every position along the bands.
    void AddRainbow(int target, int s, bool hasFade, const std::vector<COBColor>& pattern);
    COBColor RainbowColor(long long position, bool hasFade) const;
    void AddWave(int target, int s, int color, bool hasFade);
    void AddWave2(int target, int s, int color, bool hasFade);
    void AddHalfWave(int s, int half);
    void AddRandom(int s, int& color);
    void AddWagons(int s);
    void AddStaticCheckerboard(int s);
    void AddDynamicCheckerboard(int target, int s, int count);
    void AddEvenCheckerboard(int target, int s, int a, int b, int c);
    void AddOddCheckerboard(int target, int s, int a, int b, int c);
    void AddMulti(int target, int s);
    void AddDivisions(int s, int width);
    void AddFading(int s);
    void AddInOut(int target, int s);
    void AddLeftRight(int target, int s);
};

#endif
