#ifndef EFFECTFRAMEKIT_H
#define EFFECTFRAMEKIT_H

// Orbena's effect editors on a real Orbena show: four RGB fixtures and a 4 x 2 matrix of
// RGB cells patched, the generator's targets set as the effects window sets them, a small
// colour chase editor over the frame, the writes read back from the scene layer.

#include <QLabel>
#include <QVBoxLayout>

#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "effectwindows/EffectFrameWnd.h"
#include "fixtures/Matrix.h"
#include "mainwindow/OrbenaIniFile.h"
#include "support/GeneratorKit.h"
#include "support/OrbenaShowKit.h"
#include "support/windows/OrbenaPlanKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/ColorChooser.h"
#include "widgets/CustomGroupBox.h"
#include "widgets/TrichroPreviewWnd.h"

namespace orbena {

// A colour chase editor reduced to the frame's pieces, in the order an editor builds them.
// `recordCount` stands for an editor whose record was made for another count than the
// generator's targets (-1: the targets' count).
class CTestChaseEditor : public CEffectFrameWnd
{
public:
    CTestChaseEditor(CEffectGenerator* generator, CMatrix* matrix, IEffectColorPicker* picker, int recordCount = -1)
        : CEffectFrameWnd(generator, matrix, picker, nullptr)
    {
        auto* made = static_cast<CTrichroEffect*>(CopyDefaultEffect(EFFECT_TRICHRO));
        if (made)
            SizeForTargets(made);
        else
            made = new CTrichroEffect(generator->targetCount, 120);
        if (recordCount >= 0)
            made->targetCount = recordCount;
        const QList<COBColor> colors = made->colors;
        const int number = made->number;
        stepTime = &made->fade;
        if (Bind(made)) {
            chase = made;
            if (matrix) {
                generator->rows = matrix->beamHeight;
                generator->cols = matrix->beamWidth;
            }
            MakePreview(matrix != nullptr);
        }
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(MakePreviewBox());
        layout->addWidget(MakeColorChooser(colors, number));
        layout->addWidget(MakeStepsWarning());
        AttachColorPicker(colors.value(0), true);
        StartEffect();
    }

    CTrichroEffect* chase = nullptr;   // the generator's once bound

protected:
    void WriteSwatchColor(int index, const COBColor& color) override
    {
        if (chase && index < chase->colors.size())
            chase->colors[index] = color;
    }
    bool StepsExceeded() const override { return generator->trichroGenerator.stepsExceeded; }
};

class CEffectFrameKit
{
public:
    // `count` RGB fixtures and a matrix of `columns` x `rows` RGB cells.
    explicit CEffectFrameKit(int count = 4, int columns = 4, int rows = 2)
    {
        pIniFile = &ini;
        UseTestSkin(1);
        rgb = t.AddProfile({CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE});
        rgbw = t.AddProfile({CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE, CHANNEL_WHITE});
        for (int i = 0; i < count; ++i)
            fixtures.append(t.AddFixture(rgb, 0, 3 * i));
        matrix = AddPlanMatrix(t.show, rgb, columns, rows, 100);
        AimAtFixtures();
    }
    ~CEffectFrameKit()
    {
        generator.Release();
        pIniFile = oldIni;
    }
    CEffectFrameKit(const CEffectFrameKit&) = delete;
    CEffectFrameKit& operator=(const CEffectFrameKit&) = delete;

    // The targets as the effects window sets them for the four fixtures, or the matrix's cells.
    void AimAtFixtures() { Aim(fixtures); }
    void AimAtMatrix() { Aim(matrix->fixtures); }
    void Aim(const QList<CFixture*>& list)
    {
        SetTargets(generator, list.size());
        for (int k = 0; k < list.size(); ++k) {
            generator.targetFixtures[k] = list.at(k);
            generator.targetBeams[k] = 0;
        }
    }
    // Red of the fixture's first beam in the scene layer.
    int Red(const CFixture* fixture) const { return t.show.sceneDmxLevels[fixture->universe][fixture->address]; }
    COBColor Written(const CFixture* f) const
    {
        const unsigned char* l = t.show.sceneDmxLevels[f->universe] + f->address;
        return COBColor(l[0], l[1], l[2], f->profile->hasWhite ? l[3] : 0);
    }

    COrbenaTestShow t;
    COrbenaIniFile ini;
    CIniFile* oldIni = pIniFile;
    CFixtureProfile* rgb;
    CFixtureProfile* rgbw;
    QList<CFixture*> fixtures;
    CMatrix* matrix;
    CEffectGenerator generator;
};

} // namespace orbena

#endif
