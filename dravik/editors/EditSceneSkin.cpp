/*
 * Turns the scene editors' picture, word and colour numbers into icons, names and texts. Pictures
 * come from the sheets of the global skin manager and words from GetOBWord. Without a skin manager
 * the picture functions return null pictures and the time colour is black. Effect kinds are looked
 * up in one table, from which the strip's own list is picked.
 */
#include "editors/EditSceneSkin.h"

#include <QComboBox>

#include <algorithm>

#include "frame/OBTranslate.h"
#include "widgets/SkinManager.h"

namespace EditSceneSkin {

namespace {

// Sheet positions of the tool pictures, in eTool order: the 16-pixel sheet, the 24-pixel
// (read in skin 2 only). Show the steps takes a cell of skin 2's taller sheet: 28 is the
// preset lists' up arrow.
const int kTools16[] = {4, 5, 6, 7, 8, 9, 14, 19, 22, 23, 37, 38, 46};
// Both arrays are indexed by eTool and need one entry for each value: TOOL_COPY is 4, so it takes
// cell 8 of the 16-pixel sheet or cell 23 of the 24-pixel one.
const int kTools24[] = {19, 20, 21, 22, 23, 24, 32, 33, 40, 41, 43, 25, 73};

const QList<SEffectKind>& AllKinds()
{
    // Each entry holds type, word number and picture. Only numbers are kept, so a change of
    // language needs no rebuild.
    static const QList<SEffectKind> kinds = {
        {EFFECT_GRADIENT, 237, 1}, {EFFECT_TRICHRO, 238, 0}, {EFFECT_CURVE, 211, 2},
        {EFFECT_PANTILT, 239, 3},  {EFFECT_PRESET, 0, 4},     {EFFECT_MATRIX_ANIM, 76, 5},
        {EFFECT_MATRIX_GIF, 240, 9}, {EFFECT_MATRIX_MEDIA, 241, 6}, {EFFECT_MATRIX_TEXT, 242, 8},
        {EFFECT_MATRIX_VIDEO, 403, 7}};
    return kinds;
}

const SEffectKind* Kind(eEffect type)
{
    for (const SEffectKind& kind : AllKinds())
        if (kind.type == type)
            return &kind;
    return nullptr;
}

}

bool IsSkin2()
{
    return pSkinManager && pSkinManager->m_iSkin == 2;
}

QIcon ToolIcon(int tool)
{
    if (!pSkinManager || tool < 0 || tool > TOOL_SHOW_STEPS)
        return QIcon();
    return IsSkin2() ? QIcon(pSkinManager->m_listIcons24.value(kTools24[tool]))
                     : QIcon(pSkinManager->m_listIcons16.value(kTools16[tool]));
}

QIcon Icon32(int index)
{
    return pSkinManager ? QIcon(pSkinManager->m_listIcons32.value(index)) : QIcon();
}

QPixmap Icon16(int index)
{
    return pSkinManager ? pSkinManager->m_listIcons16.value(index) : QPixmap();
}

QPixmap EffectIcon(eEffect type)
{
    const SEffectKind* kind = Kind(type);
    return kind && pSkinManager ? pSkinManager->m_listIcons49.value(kind->icon) : QPixmap();
}

QString EffectName(eEffect type)
{
    const SEffectKind* kind = Kind(type);
    return kind && kind->word > 0 ? GetOBWord(kind->word) : QString();
}

const QList<SEffectKind>& StripKinds()
{
    // Built once, on the first call. Kind() is dereferenced unchecked, so a type added here must
    // also be in AllKinds(). EFFECT_PRESET is left out: it has a picture but no word.
    static const QList<SEffectKind> kinds = [] {
        QList<SEffectKind> list;
        for (eEffect type : {EFFECT_GRADIENT, EFFECT_TRICHRO, EFFECT_CURVE, EFFECT_PANTILT, EFFECT_MATRIX_ANIM,
                             EFFECT_MATRIX_GIF, EFFECT_MATRIX_MEDIA, EFFECT_MATRIX_TEXT, EFFECT_MATRIX_VIDEO})
            list.append(*Kind(type));
        return list;
    }();
    return kinds;
}

QColor TimeColor()
{
    return pSkinManager ? pSkinManager->m_listColors.value(COLOR_TIME, Qt::black) : QColor(Qt::black);
}

void FillLoopCombo(QComboBox* combo, int loops)
{
    combo->clear();
    combo->addItem(GetOBWord(187));
    for (int n = 1; n <= 255; ++n)
        combo->addItem(QStringLiteral("%1 %2").arg(n).arg(GetOBWord(2)));
    // The index equals the loop count, with 0 for the endless entry: 300 selects 255 and -1
    // selects 0.
    combo->setCurrentIndex(std::max(0, std::min(loops, 255)));
}

QString PriorityHelp()
{
    return QStringLiteral("- ") + GetOBWord(528) + QStringLiteral(" : ") + GetOBWord(529) + QStringLiteral(".\n- ")
           + GetOBWord(337) + QStringLiteral(" : ") + GetOBWord(462) + QStringLiteral(".");
}

}
