#ifndef CUSTOMGROUPBOX_H
#define CUSTOMGROUPBOX_H

#include <QWidget>

class QLabel;
class QLayout;
class QVBoxLayout;

// A titled panel for a group of controls in the effect editors: the title, an etched
// line, then the content.
class CCustomGroupBox : public QWidget
{
    Q_OBJECT
public:
    CCustomGroupBox(const QString& strTitle, QWidget* pParent = nullptr);

    void SetTitle(const QString& strTitle);
    // Adds the content under the line, between two stretches when `bCenter` is true.
    void SetLayout(QLayout* pLayout, bool bCenter);

    QLabel* m_pTitle;
    QVBoxLayout* m_pLayout;

protected:
    void paintEvent(QPaintEvent* event) override;
};

#endif
