#ifndef PROFILECHANNELFOOTERCTRL_H
#define PROFILECHANNELFOOTERCTRL_H

#include <QWidget>

class CProfileChannelCtrl;
class COBChannel;
class QToolButton;

// The foot of a channel card: the target with its button, the beams and the preset count.
class CProfileChannelFooterCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit CProfileChannelFooterCtrl(CProfileChannelCtrl* card);

    QToolButton* TargetButton() const { return m_pTarget; }

    // "No target" or "Target : #n".
    static QString TargetText(const COBChannel* channel);
    // A blank, then "All" or the beam numbers from 1; a fine channel shows its coarse
    // channel's beams, and none without one.
    static QString BeamText(const COBChannel* channel);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CProfileChannelCtrl* m_pCard;
    QToolButton* m_pTarget;
};

#endif
