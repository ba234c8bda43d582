#ifndef PROFILECHANNELINDEXCTRL_H
#define PROFILECHANNELINDEXCTRL_H

#include <QWidget>

class CProfileChannelCtrl;

// The channel number at the top left of a channel card.
class CProfileChannelIndexCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit CProfileChannelIndexCtrl(CProfileChannelCtrl* card);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CProfileChannelCtrl* m_pCard;
};

#endif
