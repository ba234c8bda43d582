#ifndef PROFILECHANNELICONCTRL_H
#define PROFILECHANNELICONCTRL_H

#include <QWidget>

class CProfileChannelCtrl;

// The channel-type picture of a card; a fine channel's picture carries the micro mark.
class CProfileChannelIconCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit CProfileChannelIconCtrl(CProfileChannelCtrl* card);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CProfileChannelCtrl* m_pCard;
};

#endif
