#ifndef SAPICTURES_H
#define SAPICTURES_H

#include <QColor>
#include <QIcon>
#include <QPixmap>

class QPushButton;
class QWidget;

#include "devices/SaSkin.h"

// The skin's picture or colour for a stand-alone role; empty (or grey) while no skin is
// loaded, so the windows build in tests without one.
QPixmap SaPixmap(eSaSkinRole role);
QIcon SaIcon(eSaSkinRole role);
QColor SaColor(eSaSkinRole role);
// A 16- or 32-pixel picture of the skin by Dravik's number where no role names it (the
// window's own action icons).
QIcon SaSkinIcon(int size, int index);
QPixmap SaSkinPixmap16(int index);
// The colour of area 0..4 for the running program kind (Orbena's B differs from Dravik's, as
// Orbena's programs already use Dravik's B).
QColor SaAreaColor(int area);
// A flat square button showing only its picture, `size` pixels each way (the help and
// picture buttons of the panes).
QPushButton* SaFlatButton(const QIcon& icon, int size, QWidget* parent);

#endif
