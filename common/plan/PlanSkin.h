#ifndef PLANSKIN_H
#define PLANSKIN_H

#include <QColor>
#include <QPixmap>

// The plan items' colours by role: the two programs number the same skin colours
// differently, so the items ask for a role and the program kind picks the number.
enum ePlanSkinRole { PLAN_SKIN_BEAM_SELECTED, PLAN_SKIN_BEAM_CLEAR, PLAN_SKIN_MATRIX_FRAME };

// The skin colour number of `role` in the running program's table.
int PlanSkinIndex(ePlanSkinRole role);
// The colour of `role` from the loaded skin, its fallback before a skin is loaded.
QColor PlanSkinColor(ePlanSkinRole role);
// Skin colour `n` of the loaded skin, `fallback` before a skin is loaded.
QColor PlanSkinColor(int n, const QColor& fallback);
// The picture stretched over the selection band ("SelectRect.png"), in the running
// program's picture list; null before a skin is loaded.
QPixmap PlanBandPicture();

#endif
