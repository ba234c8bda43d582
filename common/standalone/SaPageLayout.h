#ifndef SAPAGELAYOUT_H
#define SAPAGELAYOUT_H

#include <QMargins>

class QLayout;
class QWidget;

// Lays a device page of the stand-alone window out: its controls in the middle of the tab
// area, centred across it or, with `left` pixels given, that far from its left side.
void SaPageLayout(QWidget* page, QLayout* controls, int left = -1, const QMargins& margins = QMargins(4, 4, 4, 4));

#endif
