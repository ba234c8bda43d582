#ifndef ORBENA_MEDIAEFFECTWND_H
#define ORBENA_MEDIAEFFECTWND_H

#include <QString>

#include "effectwindows/PictureEffectWnd.h"

class CGifViewer;
class CMatrixMediaEffect;
class CPictureViewer;
class QAction;
class QToolBar;
class QVBoxLayout;

namespace orbena {

struct CEffectEditorArgs;

// The editor of the user's own media on a matrix: a picture or an animated picture opened
// from disk, shown beside the preview, optionally cut to an area the user draws over it,
// with speed, intensity and saturation. A video only sets the media kind: there is no view
// of it and nothing is computed.
class CMediaEffectWnd : public CPictureEffectWnd
{
    Q_OBJECT

public:
    enum { MEDIA_PICTURE = 0, MEDIA_GIF = 1, MEDIA_VIDEO = 2 };

    CMediaEffectWnd(CEffectGenerator* generator, CMatrix* matrix, IEffectColorPicker* picker, QWidget* parent);
    ~CMediaEffectWnd() override;

    // The effects window's factory of this kind.
    static CEffectWnd* Create(const CEffectEditorArgs& args);

    // The view of the record's file by its suffix (any case), with the record's area; a
    // named picture or animation is computed and played from its first step.
    void Update();
    // The current view taken out and deleted.
    void Release();
    // An animation's view follows the tick before the preview plays it.
    void OnTimer(int elapsed) override;

    CMatrixMediaEffect* media = nullptr;   // the generator's once bound; null when declined
    QAction* openAct;
    QAction* optionsAct;
    QAction* selectAct;
    QAction* playAct;
    QAction* recordAct;
    QAction* stopAct;
    QToolBar* toolBar;
    QVBoxLayout* leftColumn;
    CPictureViewer* pictureView = nullptr;   // at most one of the two views exists
    CGifViewer* gifView = nullptr;
    // The folder the open dialog starts in, shared by the media editors of the run.
    static QString openFolder;

public slots:
    void Open();
    // The recording options (only reachable while recording is offered).
    void Options();
    // Draws (or stops drawing) the area the effect plays.
    void Select();
    void OnSelectedAreaChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateActions();
    void CreateToolBar();
    // The record takes the view's area state: its flag, its area and the view's rectangle.
    void TakeArea();
};

} // namespace orbena

#endif
