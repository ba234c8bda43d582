/*
 * Builds effects with known field values and carries them through the effects document, so that
 * what is written can be compared as text or read back. MakeSampleEffect creates an effect, lets
 * FillBase set the fields of the shared base classes, then sets those of the one type. EffectDoc
 * writes an effect into its own document on construction; its record element is then the source
 * for both Text and Read. ReadRecordXml enters from the other end, with a record given as XML. The
 * effects handed out belong to the caller.
 */
#ifndef EFFECTKIT_H
#define EFFECTKIT_H

// Builders for effect tests: a sample effect of each type with every stored field away from
// its default, and records written, read and compared as text.

#include <QDomDocument>
#include <QImage>

#include <memory>

#include "effects/CurveEffect.h"
#include "support/DomText.h"
#include "effects/Effect.h"
#include "fixtures/EffectsFile.h"
#include "effects/PresetEffect.h"

// The ten type numbers that name a class.
inline QList<int> AllEffectTypes() { return {1, 2, 3, 4, 5, 10, 11, 12, 13, 14}; }

// Red depends on the seed, so the two frames of the media sample differ by 40 in red at each pixel
// and can be told apart. With seed 2 the last column has red 80 + 150 = 230; from seed 3 on it
// passes 255 and qRgb keeps only the low eight bits.
inline QImage SampleFrame(int seed)
{
    QImage image(4, 3, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(seed * 40 + x * 50, y * 80, 200 - x * 30));
    return image;
}

// The casts find out which base classes the effect has, so one call serves every type.
// MakeSampleEffect runs this before its switch, so where a case sets the same field again, the
// case's value stands.
inline void FillBase(CEffect* e)
{
    e->length = 4000;
    e->phase = 20;
    e->defaultId = 101;
    e->loopLength = 3000;
    if (CColorEffect* c = dynamic_cast<CColorEffect*>(e)) {
        c->channel = -2;
        c->intensity = 80;
        c->saturation = 30;
        c->fadeTime = false;
    }
    if (CMatrixColorEffect* m = dynamic_cast<CMatrixColorEffect*>(e)) {
        m->rows = 6;
        m->cols = 8;
        m->fade = 120;
        m->applySel = true;
    }
}

// An effect of `type` whose stored fields all differ from the constructor's defaults.
inline std::unique_ptr<CEffect> MakeSampleEffect(int type)
{
    // The result is dereferenced at once by FillBase, so `type` must be one that CreateEffect
    // builds.
    std::unique_ptr<CEffect> effect(CreateEffect(type));
    FillBase(effect.get());
    switch (type) {
    case EFFECT_GRADIENT: {
        auto* g = static_cast<CGradientEffect*>(effect.get());
        g->gradType = 1;
        g->direction = 5;
        // The lists belong together: three colours with three positions, and two segment times for
        // the two gaps between them.
        g->pegColors = {COBColor(10, 20, 30, 40), COBColor(200, 100, 0, 5), COBColor(255, 255, 255, 0)};
        g->pegPositions = {0.0, 0.5, 1.0};
        g->segmentTimes = {40, 80};
        break;
    }
    case EFFECT_TRICHRO: {
        auto* t = static_cast<CTrichroEffect*>(effect.get());
        t->trichroType = 4;
        t->number = 3;
        t->size = 5;
        t->fade = 160;
        t->fadeSize = 2;
        t->step = 3;
        t->sens = t->hasFade = t->comeBack = t->continuous = true;
        // Three colours, to agree with `number` above; the matrix animation below likewise pairs
        // four with `number` 4.
        t->colors = {COBColor(1, 2, 3, 4), COBColor(255, 0, 0, 0), COBColor(0, 0, 255, 9)};
        break;
    }
    case EFFECT_CURVE: {
        auto* c = static_cast<CCurveEffect*>(effect.get());
        c->precision = 2;
        c->intensity = 90;
        c->matrixMode = true;
        curveEffectParam p;
        p.curveType = 2;
        p.phi = 30;
        p.offset2 = 12;
        p.direction = 3;
        p.amplitude = 200;
        p.phase = 7;
        p.offset = 100;
        p.fade = 80;
        p.ratio = 5.25f;
        p.fine = true;
        c->AppendEntry(p, true, 7, 1);
        // Back to the default parameters, so that the second entry takes nothing over from the
        // first and differs from the defaults in its ratio alone.
        p = curveEffectParam();
        p.ratio = 2.0f;
        c->AppendEntry(p, false, 1, 0);
        c->UpdateNbSteps();
        break;
    }
    case EFFECT_PANTILT: {
        auto* p = static_cast<CPanTiltEffect*>(effect.get());
        p->shapeType = 3;
        p->start = 2;
        // The counts agree with each other: 3 controls of 4 points give the 12 of pointCount, and
        // ctrlX and ctrlY hold 3 values each. Change them together.
        p->nbControls = 3;
        p->nbPtsPerCtrl = 4;
        p->pointCount = 12;
        p->fade = 500;
        p->offsetX = 5;
        p->offsetY = -3;
        p->offsetRef = 1;
        p->sens = true;
        p->ctrlX = {100, 30000, 65535};
        p->ctrlY = {0, 40000, 1234};
        break;
    }
    case EFFECT_PRESET: {
        auto* p = static_cast<CPresetEffect*>(effect.get());
        p->value = 70;
        p->percentMin = 10;
        p->percentMax = 90;
        p->dmxMin = 5;
        p->dmxMax = 250;
        p->percent = false;
        // The channel lists have two entries each and the three preset lists one each, so entries
        // put in the wrong group show up in the lengths.
        p->channelTypes = {7, 15};
        p->channelIndexes = {-1, 1};
        p->presetTypes = {21};
        p->presetEffectTypes = {0};
        p->presetIndexes = {-1};
        break;
    }
    case EFFECT_MATRIX_ANIM: {
        auto* a = static_cast<CMatrixAnimEffect*>(effect.get());
        a->matrixType = 7;
        a->number = 4;
        a->size = 3;
        a->space = 5;
        a->fadeSize = 1;
        a->step = 2;
        a->sens = a->comeBack = a->vertical = true;
        a->hasFade = false;
        a->colors = {COBColor(0, 0, 0, 0), COBColor(1, 1, 1, 1), COBColor(2, 2, 2, 2), COBColor(3, 3, 3, 3)};
        break;
    }
    case EFFECT_MATRIX_GIF:
        static_cast<CMatrixGifEffect*>(effect.get())->file = "System/Effects/Spirals/Spiral (3).gif";
        break;
    case EFFECT_MATRIX_MEDIA: {
        auto* m = static_cast<CMatrixMediaEffect*>(effect.get());
        m->mediaType = 2;
        m->file = "System/Effects/still.png";
        m->area = true;
        m->areaRect = QRect(10, 20, 30, 40);
        m->displayRect = QRect(0, 0, 200, 100);
        m->frames = {SampleFrame(1), SampleFrame(2)};
        break;
    }
    case EFFECT_MATRIX_TEXT: {
        auto* t = static_cast<CMatrixTextEffect*>(effect.get());
        t->fadeTime = true;  // a copy clears it
        // Holds characters that XML must escape, so a round trip also covers the escaping.
        t->text = "WELCOME <&>";
        t->font = QFont("DejaVu Sans", 11, 75, true);
        t->hOffset = 1;
        t->vOffset = 2;
        t->textDirection = DIR_UP;
        t->textColor = COBColor(0, 0, 139, 0);
        t->backColor = COBColor(5, 6, 7, 8);
        break;
    }
    case EFFECT_MATRIX_VIDEO: {
        auto* v = static_cast<CMatrixVideoEffect*>(effect.get());
        v->file = "System/Effects/clip.avi";
        v->videoLength = 12000;
        v->loop = false;
        v->area = true;
        v->areaRect = QRect(1, 2, 3, 4);
        v->displayRect = QRect(0, 0, 50, 60);
        break;
    }
    default:
        break;
    }
    return effect;
}

// A document holding one record as the effects document lays it out.
struct EffectDoc
{
    CEffectsFile file;
    QDomElement record;

    // The effect is used only during construction and stays the caller's. The record is taken
    // before WriteEffect, so it stays on this effect's element wherever writing leaves the current
    // one. A QDomElement refers to the shared node, so what is written afterwards is visible
    // through it.
    explicit EffectDoc(CEffect* effect)
    {
        file.Init();
        file.InsertEffects();
        file.InsertEffect(effect->type);
        record = file.GetCurrent();
        effect->WriteEffect(file);
    }
    QString Text() const { return DomText(record); }
    // The effect read back from the record.
    std::unique_ptr<CEffect> Read()
    {
        // Sets the position again, since writing or an earlier read may have moved it.
        file.SetCurrent(record);
        return std::unique_ptr<CEffect>(ReadEffectRecord(file));
    }
};

inline QString RecordText(CEffect* effect) { return EffectDoc(effect).Text(); }

// Reads a record given as XML text ("<OBEffect OBEType='2' .../>"); null when skipped.
// `current` receives the element that is current afterwards.
inline std::unique_ptr<CEffect> ReadRecordXml(const QString& xml, QDomElement* current = nullptr)
{
    QDomDocument doc;
    // Malformed XML also gives null, and then `current` is left untouched.
    if (!doc.setContent(xml))
        return nullptr;
    CEffectsFile file;
    // The root element itself is taken as the record, with no enclosing element needed.
    file.SetCurrent(doc.documentElement());
    std::unique_ptr<CEffect> effect(ReadEffectRecord(file));
    // Filled in even when the record was skipped, so a test can check where the reader stopped.
    if (current)
        *current = file.GetCurrent();
    return effect;
}

// Null when the XML is malformed, when the record is skipped, or when the effect read is not a T.
template <typename T> std::unique_ptr<T> ReadRecordAs(const QString& xml)
{
    std::unique_ptr<CEffect> effect = ReadRecordXml(xml);
    T* typed = dynamic_cast<T*>(effect.get());
    // Ownership moves only when the cast succeeds; otherwise `effect` keeps the object and deletes
    // it on return.
    if (typed)
        effect.release();
    return std::unique_ptr<T>(typed);
}

#endif
