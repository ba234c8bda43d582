#ifndef CONVERTEFFECTDLG_H
#define CONVERTEFFECTDLG_H

#include <QDialog>

class QCheckBox;

// How playing effects become scene buttons when more than one plays: with the live
// levels, with the static levels of the playing preset effects written into the new
// scenes, and which effects (all playing ones, all the selection plays, or the one chosen).
// The two "all" boxes exclude each other.
class CConvertEffectDlg : public QDialog
{
    Q_OBJECT

public:
    // `bLiveLevels`: the show has live channels; `bStaticLevels`: a preset effect plays.
    CConvertEffectDlg(bool bLiveLevels, bool bStaticLevels, QWidget* parent);

    QCheckBox* pCheckLiveLevels;
    QCheckBox* pCheckStaticLevels;
    QCheckBox* pCheckAllPlaying;
    QCheckBox* pCheckAllSelected;

public slots:
    void OnCheckPlayingEffects(int state);
    void OnCheckSelectedEffects(int state);

protected:
    // Return accepts as OK does; Escape cancels.
    void keyPressEvent(QKeyEvent* event) override;
};

#endif
