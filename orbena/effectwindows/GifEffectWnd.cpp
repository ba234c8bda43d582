#include "effectwindows/GifEffectWnd.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "effects/Effect.h"
#include "effectwindows/EffectEditorArgs.h"
#include "engine/Show.h"
#include "fixtures/Matrix.h"
#include "frame/OBTranslate.h"
#include "widgets/GifEffectsTab.h"
#include "widgets/GifEffectsWnd.h"
#include "widgets/TrichroPreviewWnd.h"

namespace orbena {

namespace {

constexpr int kStepTime = 120;

// The record is always new; the settings keep no default animation.
CMatrixGifEffect* NewRecord(const CMatrix* matrix)
{
    return new CMatrixGifEffect(matrix ? matrix->beamHeight : 0, matrix ? matrix->beamWidth : 0, kStepTime);
}

} // namespace

CGifEffectWnd::CGifEffectWnd(CEffectGenerator* gen, CMatrix* m, IEffectColorPicker* picker, QWidget* parent)
    : CPictureEffectWnd(gen, m, picker, parent)
{
    auto* made = NewRecord(matrix);
    if (BindPicture(made))
        gif = made;

    tabs = new QTabWidget(this);
    tabs->setFixedWidth(398);
    for (const SGifCategory& category : kGifCategories) {
        auto* page = new CGifEffectsTab(QString::fromLatin1(category.folder), nullptr);
        connect(page->gifs, &CGifEffectsWnd::selChanged, this, &CGifEffectWnd::OnSelChanged);
        tabs->addTab(page, GetOBWord(category.word));
        pages.append(page);
    }
    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(tabs);
    LayOut(left);

    // A new record names no file, so nothing is computed: the preview stays still and the
    // fixtures dark until a pick.
    if (pShow)
        pShow->StartEffectPlaying();
}

CEffectWnd* CGifEffectWnd::Create(const CEffectEditorArgs& args)
{
    return new CGifEffectWnd(args.generator, args.matrix, args.picker, args.parent);
}

void CGifEffectWnd::OnSelChanged(QString file)
{
    // One thumbnail at most is picked over all the tabs.
    for (CGifEffectsTab* page : pages)
        if (page->gifs != sender())
            page->gifs->ResetSelection();
    if (!gif)
        return;
    gif->file = file;
    UpdateEffect(false);
}

void CGifEffectWnd::UpdateLanguage()
{
    CPictureEffectWnd::UpdateLanguage();
    for (int i = 0; i < pages.size(); ++i)
        tabs->setTabText(i, GetOBWord(kGifCategories[i].word));
}

} // namespace orbena
