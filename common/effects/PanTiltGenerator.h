#ifndef PANTILTGENERATOR_H
#define PANTILTGENERATOR_H

#include <QVector>

#include "effects/OBPoint.h"

class CPanTiltEffect;

// The figure of a pan/tilt effect: control points in the pan/tilt plane (the nine
// standard figures or the user's own), and the closed path through them, drawn as straight
// segments or as circular arcs, of nbControls * nbPtsPerCtrl points. Works on the effect's
// vectors directly.
class CPanTiltGenerator
{
public:
    CPanTiltGenerator() = default;

    // Keeps the effect (not owned) and gives it a figure: the standard one of its shape
    // type when it has no control points, else the path through its points.
    void SetEffect(CPanTiltEffect* effect);
    void InitShape();
    // The standard figures from the effect's control-point count (at least 2, else they
    // do nothing): each sets the shape type, replaces the points and computes the path.
    void InitRandom();
    void InitLines();
    void InitCircle();
    void InitStars();
    void InitCross();
    void InitFlower();
    void InitVortex();
    void InitVertEight();
    void InitHorzEight();
    // The path through the control points, by arcs or lines as the shape type draws it.
    void UpdateShape();
    // Inserts a point after the nearest one and returns its index (-1 without an effect).
    // The caller recomputes the path.
    int AddCtrlPoint(int x, int y);
    // Removes a point (nothing for an index out of range); the caller recomputes the path.
    int RemoveCtrlPoint(int index);
    // The path's vectors as nbControls * nbPtsPerCtrl zero points. A control-point count
    // that differs from the stored points (a damaged file) becomes the stored count.
    void AllocateShapeMemory();
    void ReleasePts();
    void ReleaseCtrls();
    void InitRand();
    // A value from 32767 - range up to below 32767 + range.
    int GetRandValue(int range) const;
    // A path index brought into 0 .. pointCount - 1.
    int GetIndex(int index) const;
    void ComputeLines();
    void ComputeCurves();

    static OBPoint ComputeMiddle(const OBPoint& p1, const OBPoint& p2);
    static double GetDistPts(const OBPoint& p1, const OBPoint& p2);
    // Angle of p seen from centre c on a circle of radius r, 0 .. 2 pi.
    static double ComputeAngle(const OBPoint& c, const OBPoint& p, double r);
    // The line y = a x + b through both points; false for a vertical line.
    static bool ComputeYaxb(const OBPoint& p1, const OBPoint& p2, double& a, double& b);
    // The perpendicular bisector y = a x + b of both points; false when it is vertical.
    static bool ComputePerpendiculaire(const OBPoint& p1, const OBPoint& p2, double& a, double& b);
    // Signed radius (the sign tells the turn) and centre of the circle through a, b and c;
    // 0 when they lie on one line.
    static double AnalyseTrigoPoints(const OBPoint& a, const OBPoint& b, const OBPoint& c, OBPoint& centre);
    // Centre of the circle of radius |rho| through p1 and p2, on the side the sign of rho
    // gives; false when there is none.
    static bool AnalyseTrigoRay(const OBPoint& p1, const OBPoint& p2, double rho, OBPoint& centre);

    int maxValue = 65535;
    int radius = 21845;   // maxValue / 3, the standard figures' radius
    CPanTiltEffect* effect = nullptr;   // not owned

private:
    // Replaces the control points and recomputes the path, as the figure `type`.
    void SetFigure(int type, const QVector<OBPoint>& points);
    // The figure `type` through the corners of a regular polygon of nbControls corners on
    // the standard radius, with `viaCentre` back to the centre after each corner (the
    // lines and the circle alike, the cross and the flower alike); nothing under 2 points.
    void InitCorners(int type, bool viaCentre);
    // The point at `angle` on the circle of `r` around the figures' centre.
    OBPoint OnCircle(double angle, double r) const;
    // Control point k, wrapped round the closed path.
    OBPoint Ctrl(int k) const;
    // Writes path point `index` (wrapped), limited to 0 .. maxValue.
    void SetPoint(int index, const OBPoint& p);
    // The straight segment from b to c over nbPtsPerCtrl points, from path index `first`.
    void Segment(const OBPoint& b, const OBPoint& c, int first);
    // The control points and the path agree in size (see AllocateShapeMemory).
    bool ShapeReady() const;
};

#endif
