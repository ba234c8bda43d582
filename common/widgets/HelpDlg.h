#ifndef HELPDLG_H
#define HELPDLG_H

#include <QDialog>
#include <QSize>

class QLabel;
class QPushButton;
class QScrollArea;

// Illustrated step-by-step help: each page a help text above a picture, paged with
// Previous and Next. The subclasses fill the pages.
class CHelpDlg : public QDialog
{
    Q_OBJECT
public:
    CHelpDlg(int nWidth, int nHeight, int nTextHeight, int nPages, QWidget* pParent);

    QSize sizeHint() const override;
    virtual void UpdatePage() {}

    int m_iPage = 0;
    int m_nPages;
    QSize m_sizeHint;
    QLabel* m_pText;
    QLabel* m_pPicture;
    QPushButton* m_pPrevious;
    QPushButton* m_pNext;
    QScrollArea* m_pScrollArea;

public slots:
    void OnPrevious();
    void OnNext();

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    // Shows help entry `iEntry` and the picture `strPicture` under the help pictures.
    void SetPage(int iEntry, const QString& strPicture);
};

#endif
