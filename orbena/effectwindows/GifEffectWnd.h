#ifndef ORBENA_GIFEFFECTWND_H
#define ORBENA_GIFEFFECTWND_H

#include <QList>
#include <QString>

#include "effectwindows/PictureEffectWnd.h"

class CGifEffectsTab;
class CMatrixGifEffect;
class QTabWidget;

namespace orbena {

struct CEffectEditorArgs;

// The editor of an animation from the program's library played on a matrix: the user picks
// a thumbnail from five category tabs and sets speed, intensity and saturation; the preview
// and the fixtures play it. It opens with no animation chosen, so nothing plays until a pick.
class CGifEffectWnd : public CPictureEffectWnd
{
    Q_OBJECT

public:
    CGifEffectWnd(CEffectGenerator* generator, CMatrix* matrix, IEffectColorPicker* picker, QWidget* parent);

    // The effects window's factory of this kind.
    static CEffectWnd* Create(const CEffectEditorArgs& args);

    void UpdateLanguage() override;

    CMatrixGifEffect* gif = nullptr;   // the generator's once bound; null when declined
    QTabWidget* tabs;
    QList<CGifEffectsTab*> pages;      // in tab order

public slots:
    // A thumbnail was picked in one of the panes (`file`: its absolute path).
    void OnSelChanged(QString file);
};

} // namespace orbena

#endif
