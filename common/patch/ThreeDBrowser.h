#ifndef THREEDBROWSER_H
#define THREEDBROWSER_H

#include <QDialog>
#include <QStringList>

class C3DViewer;

// The 3D object pictures of one type folder, three to a row; a press on one chooses it.
class C3DBrowser : public QDialog
{
    Q_OBJECT
public:
    C3DBrowser(const QString& folder, QWidget* parent = nullptr);

    int Count() const { return m_lstPaths.size(); }
    QString Get3DObject() const { return m_lstPaths.value(m_nChosen); }
    QList<C3DViewer*> Viewers() const { return m_lstViewers; }

public slots:
    void On3DObject();

private:
    QStringList m_lstPaths;
    QList<C3DViewer*> m_lstViewers;
    int m_nChosen = 0;
};

#endif
