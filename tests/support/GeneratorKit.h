#ifndef GENERATORKIT_H
#define GENERATORKIT_H

// Builders for effect generator tests: effects with anonymous beam entries, an optional
// grid, and readers of the computed tables.

#include <QByteArray>
#include <QList>

#include <initializer_list>
#include <memory>

#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "frame/IniFile.h"
#include "fixtures/Matrix.h"

// Gives the effect `count` beam entries (no fixture objects: the generator only keeps the
// pointers).
inline void AddBeams(CEffect* effect, int count)
{
    for (int i = 0; i < count; i++) {
        effect->beamFixtures.append(nullptr);
        effect->beamIndexes.append(i % 2);
        effect->beamSel.append(true);
    }
}

// A matrix of single-beam cells; the test owns it.
inline std::unique_ptr<CMatrix> MakeGrid(int rows, int cols)
{
    return std::make_unique<CMatrix>(nullptr, 1, cols, rows);
}

// A gradient with black at 0.0 and white at 1.0 (or the given pegs) over `cells` beams.
inline CGradientEffect* MakeGradient(int cells, int length = 1000)
{
    auto* gradient = new CGradientEffect(length);
    AddBeams(gradient, cells);
    return gradient;
}

// Orbena's generator: `count` targets chosen by the effects window (no fixture objects,
// beam index k % 2).
inline void SetTargets(CEffectGenerator& gen, int count)
{
    gen.targetCount = count;
    gen.targetFixtures = QVector<CFixture*>(count, nullptr);
    gen.targetBeams.clear();
    for (int k = 0; k < count; k++)
        gen.targetBeams.append(k % 2);
}

// Every colour record's raw tables hold `raw` at every step.
inline void FillRawColor(CEffectGenerator& gen, const COBColor& raw)
{
    for (CColorEffectFixture* f : gen.colorFixtures) {
        f->rawRed.fill(static_cast<char>(raw.r));
        f->rawGreen.fill(static_cast<char>(raw.g));
        f->rawBlue.fill(static_cast<char>(raw.b));
        f->rawWhite.fill(static_cast<char>(raw.w));
    }
}

// A frame table of the given bytes, one per step.
inline QByteArray ByteTable(std::initializer_list<int> values)
{
    QByteArray table;
    for (int v : values)
        table.append(static_cast<char>(v));
    return table;
}

inline QList<int> Bytes(const QByteArray& table)
{
    QList<int> values;
    for (char c : table)
        values.append(static_cast<unsigned char>(c));
    return values;
}

inline int At(const QByteArray& table, int step)
{
    return static_cast<unsigned char>(table.at(step));
}

// The settings object with a white-channel mode, for as long as it lives.
class ScopedWhiteMode
{
public:
    explicit ScopedWhiteMode(unsigned char mode)
        : ini(QStringLiteral("generator-test.ini")), previous(pIniFile)
    {
        ini.m_ucWChanAuto = mode;
        pIniFile = &ini;
    }
    ~ScopedWhiteMode() { pIniFile = previous; }

private:
    CIniFile ini;
    CIniFile* previous;
};

#endif
