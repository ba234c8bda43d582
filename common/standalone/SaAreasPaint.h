#ifndef SAAREASPAINT_H
#define SAAREASPAINT_H

#include <QRect>

class QPainter;
class QWidget;

// What both areas bars share: the number of areas shown, the two-universe address text and
// the painting of the areas with their letters and addresses.
constexpr int SA_LAST_CHANNEL = 1023;

int SaAreasCount();
QString SaAddressText(int index);
// Fills the background, then areas 0..count-1 with letters and first/last addresses.
void PaintSaAreas(QPainter& painter, QWidget* widget, const QRect* rects, int count);
// The dashed boundary of the two universes at x.
void PaintSaUniverseLine(QPainter& painter, QWidget* widget, int x);

#endif
