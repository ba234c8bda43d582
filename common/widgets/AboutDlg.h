#ifndef ABOUTDLG_H
#define ABOUTDLG_H

#include <QDialog>
#include <QStringList>

class QLabel;

// The about box: branding logo, program name and version, the open DMX interfaces and a
// button to the branding's web site. The device manager lives above this layer, so the
// caller hands in the names of the open interfaces.
class CAboutDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr, const QStringList& interfaces = QStringList());

    QString GetVersionText() const;
    QString GetInterfacesText() const;

private slots:
    void OnWebSite();

private:
    QLabel* m_pVersion;
    QLabel* m_pInterfaces;
};

#endif
