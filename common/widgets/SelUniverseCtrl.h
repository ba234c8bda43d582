#ifndef SELUNIVERSECTRL_H
#define SELUNIVERSECTRL_H

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

// The universe picker of the channel windows' side bars: numbered buttons, four to a row,
// 16 or 32 to a page over a fixed range of 128 universes; the caption strip opens the
// owner's options.
class CSelUniverseCtrl : public QWidget
{
    Q_OBJECT
public:
    // The most universes a picker pages through.
    static constexpr int kRange = 128;

    CSelUniverseCtrl(bool bLarge, int nUniverses, QWidget* parent);

    void UpdateLanguage();

    int m_iFirst = 0;
    int m_nPerPage;
    int m_iCurrent = 0;
    int m_nUniverses;
    bool m_bHeaderDown = false;
    bool m_bPrevDown = false;
    bool m_bNextDown = false;
    QString m_strCaption;
    QRect m_rectHeader;
    QRect m_rectNext;
    QRect m_rectPrev;
    QList<QRect> m_listRects;

signals:
    void buttonPressed();
    void universeChanged(int nIndex);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    int GridEnd() const;
    void UpdatePageRects();
};

#endif
