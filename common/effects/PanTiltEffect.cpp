#include "effects/Effect.h"
#include "effects/EffectRecord.h"
#include "fixtures/EffectsFile.h"

namespace {

enum { MAX_UNLISTED_CONTROLS = 1024, MAX_POINTS_PER_CONTROL = 1024 };

// `count` values taken from the source, 0 where it holds fewer.
QVector<int> Resized(const QVector<int>& source, int count)
{
    count = qMax(count, 0);
    QVector<int> values = source.mid(0, count);
    values.resize(count);
    return values;
}

} // namespace

CPanTiltEffect::CPanTiltEffect() : CEffect(EFFECT_PANTILT) {}

CPanTiltEffect::CPanTiltEffect(int count, bool fine) : CEffect(EFFECT_PANTILT), fade(1000)
{
    targetCount = count;
    finePanTilt = fine;
}

CPanTiltEffect::CPanTiltEffect(const CPanTiltEffect* source)
    : CEffect(source),
      shapeType(source->shapeType),
      start(source->start),
      nbControls(source->nbControls),
      pointCount(source->pointCount),
      nbPtsPerCtrl(source->nbPtsPerCtrl),
      fade(source->fade),
      offsetX(source->offsetX),
      offsetY(source->offsetY),
      offsetRef(source->offsetRef),
      sens(source->sens),
      ctrlX(Resized(source->ctrlX, source->nbControls)),
      ctrlY(Resized(source->ctrlY, source->nbControls))
{
    const bool hasShape = !source->shapePan.isEmpty() || !source->shapeTilt.isEmpty();
    if (hasShape && pointCount != 0) {
        shapePan = Resized(source->shapePan, pointCount);
        shapeTilt = Resized(source->shapeTilt, pointCount);
    }
}

QString CPanTiltEffect::GetDefaultName() const
{
    switch (shapeType) {
    case PT_SHAPE_RANDOM: return QStringLiteral("Random");
    case PT_SHAPE_LINES: return QStringLiteral("Lines");
    case PT_SHAPE_CIRCLE: return QStringLiteral("Circle");
    case PT_SHAPE_STAR: return QStringLiteral("Star");
    case PT_SHAPE_CROSS: return QStringLiteral("Cross");
    case PT_SHAPE_FLOWER: return QStringLiteral("Flower");
    case PT_SHAPE_VORTEX: return QStringLiteral("Vortex");
    case PT_SHAPE_VERT_EIGHT: return QStringLiteral("V8");
    case PT_SHAPE_HORZ_EIGHT: return QStringLiteral("H8");
    default: return QStringLiteral("Pan Tilt");
    }
}

void CPanTiltEffect::ReadEffect(CEffectsFile& file)
{
    CEffect::ReadEffect(file);
    shapeType = 0;
    file.GetParam(QStringLiteral("OBEShapeType"), shapeType);
    file.GetParam(QStringLiteral("OBEStart"), start);
    file.GetParam(QStringLiteral("OBENbControls"), nbControls);
    file.GetParam(QStringLiteral("OBENbPtsPerCtrl"), nbPtsPerCtrl);
    file.GetParam(QStringLiteral("OBEFade"), fade);
    file.GetParam(QStringLiteral("OBEOffsetX"), offsetX);
    file.GetParam(QStringLiteral("OBEOffsetY"), offsetY);
    file.GetParam(QStringLiteral("OBEOffsetRef"), offsetRef);
    file.GetParam(QStringLiteral("OBESens"), sens);
    // A point without a coordinate repeats the previous point's.
    int x = 0;
    int y = 0;
    ReadEffectList(file, QStringLiteral("OBEParams"), QStringLiteral("OBEPanTiltPos"), [&] {
        file.GetParam(QStringLiteral("OBEPosX"), x);
        file.GetParam(QStringLiteral("OBEPosY"), y);
        ctrlX.append(x);
        ctrlY.append(y);
    });

    // The generators index the control points up to their count, divide by the points per
    // control point and phasing, and index the shape from the start and offset reference.
    // A count the file does not list points for is only a size for the figures to fill: a
    // copy makes that many points, and the shape that many times the points per control
    // point, so both stay within what a figure ever asks for.
    if (!ctrlX.isEmpty())
        nbControls = ctrlX.size();
    else
        nbControls = qBound(0, nbControls, int(MAX_UNLISTED_CONTROLS));
    nbPtsPerCtrl = qBound(1, nbPtsPerCtrl, int(MAX_POINTS_PER_CONTROL));
    const qint64 points = qint64(nbControls) * nbPtsPerCtrl;
    start = int(qBound<qint64>(0, start, qMax<qint64>(points - 1, 0)));
    offsetRef = qMax(offsetRef, 0);
    phase = qBound(0, phase, 100);
}

void CPanTiltEffect::WriteEffect(CEffectsFile& file)
{
    CEffect::WriteEffect(file);
    file.AddParam(QStringLiteral("OBEShapeType"), shapeType);
    file.AddParam(QStringLiteral("OBEStart"), start);
    file.AddParam(QStringLiteral("OBENbControls"), nbControls);
    file.AddParam(QStringLiteral("OBENbPtsPerCtrl"), nbPtsPerCtrl);
    file.AddParam(QStringLiteral("OBEFade"), fade);
    file.AddParam(QStringLiteral("OBEOffsetX"), offsetX);
    file.AddParam(QStringLiteral("OBEOffsetY"), offsetY);
    file.AddParam(QStringLiteral("OBEOffsetRef"), offsetRef);
    file.AddParam(QStringLiteral("OBESens"), sens);
    const int count = qMax(0, qMin(nbControls, qMin(ctrlX.size(), ctrlY.size())));
    WriteEffectList(file, QStringLiteral("OBEParams"), QStringLiteral("OBEPanTiltPos"), count, [&](int i) {
        file.AddParam(QStringLiteral("OBEPosX"), ctrlX.at(i));
        file.AddParam(QStringLiteral("OBEPosY"), ctrlY.at(i));
    });
}
