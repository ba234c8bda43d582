#ifndef RECORDINGPAINTDEVICE_H
#define RECORDINGPAINTDEVICE_H

#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QRectF>
#include <QString>

// A paint device that draws nothing and logs the text and picture calls that reach it,
// with their rectangles in device coordinates, so a test reads what was drawn where.
struct SPaintCall
{
    bool text = false;
    QString string;         // the text drawn
    QRectF rect;            // text: from its pen position, width and ascent; picture: target
    qint64 pixmap = 0;      // the picture's cache key
    QRectF source;          // the part of the picture drawn
    QRectF clip;            // the painter's clip when it clips, else null
};

class CRecordingPaintEngine : public QPaintEngine
{
public:
    CRecordingPaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override
    {
        SPaintCall call;
        call.rect = Mapped(r);
        call.pixmap = pm.cacheKey();
        call.source = sr;
        call.clip = Clip();
        calls.append(call);
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        SPaintCall call;
        call.text = true;
        call.string = item.text();
        call.rect = Mapped(QRectF(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent()));
        call.clip = Clip();
        calls.append(call);
    }
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawImage(const QRectF& r, const QImage&, const QRectF& sr, Qt::ImageConversionFlags) override
    {
        SPaintCall call;
        call.rect = Mapped(r);
        call.source = sr;
        calls.append(call);
    }

    QList<SPaintCall> calls;

private:
    QRectF Mapped(const QRectF& r) const { return painter() ? painter()->transform().mapRect(r) : r; }
    QRectF Clip() const
    {
        return painter() && painter()->hasClipping() ? painter()->clipBoundingRect() : QRectF();
    }
};

class CRecordingPaintDevice : public QPaintDevice
{
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    // The calls of one painting, then forgotten.
    QList<SPaintCall> Take()
    {
        QList<SPaintCall> calls = engine.calls;
        engine.calls.clear();
        return calls;
    }
    mutable CRecordingPaintEngine engine;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return 2000;
        case PdmHeight: return 2000;
        case PdmWidthMM: return 529;
        case PdmHeightMM: return 529;
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }
};

#endif
