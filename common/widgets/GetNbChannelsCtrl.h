#ifndef GETNBCHANNELSCTRL_H
#define GETNBCHANNELSCTRL_H

#include <QRect>
#include <QString>
#include <QWidget>

class QPushButton;
class QSpinBox;

// The channel-page picker of the faders window: pages through the 512 channels of a
// universe; the page size typed into its box counts only once its apply button is pressed.
class CGetNbChannelsCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit CGetNbChannelsCtrl(QWidget* parent);

    // The stored page size ("NbChannels"), read unchecked: above 512 it is cut to 512, below
    // one channel it gives the smallest page, 32. Both programs' fader pages start with it.
    static int StoredPageSize();

    void UpdateLanguage();

    int m_iFirstChan = 0;
    int m_nChan;
    bool m_bPrevDown = false;
    bool m_bNextDown = false;
    QString m_strCaption;
    QRect m_rectHeader;
    QRect m_rectNext;
    QRect m_rectPrev;
    QSpinBox* m_pSpinBox;
    QPushButton* m_pApply;

public slots:
    void Apply();

signals:
    void pageChanged(int iFirstChan, int nChan);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
};

#endif
