/*
 * Finds plan colours and the band picture in the loaded skin, turning a role into the running
 * program's number first.
 */
#include "plan/PlanSkin.h"

#include "frame/OBOem.h"
#include "widgets/SkinManager.h"

int PlanSkinIndex(ePlanSkinRole role)
{
    // Both tables and the fallbacks follow ePlanSkinRole's order.
    static const int dravik[] = {27, 25, 17};
    static const int orbena[] = {20, 18, 12};
    return (IsOrbena() ? orbena : dravik)[role];
}

QColor PlanSkinColor(ePlanSkinRole role)
{
    static const QColor fallback[] = {QColor(255, 160, 0), QColor(128, 128, 128), Qt::yellow};
    return PlanSkinColor(PlanSkinIndex(role), fallback[role]);
}

QColor PlanSkinColor(int n, const QColor& fallback)
{
    // A number missing from the list gives the fallback too.
    return pSkinManager ? pSkinManager->m_listColors.value(n, fallback) : fallback;
}

QPixmap PlanBandPicture()
{
    // Dravik's list keeps it among the skin's pictures, Orbena's among the common ones.
    const int n = IsOrbena() ? 9 : 28;
    return pSkinManager ? pSkinManager->m_listPictures.value(n) : QPixmap();
}
