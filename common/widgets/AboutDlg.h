#ifndef ABOUTDLG_H
#define ABOUTDLG_H

#include <QDialog>
#include <QRect>
#include <QStringList>

class CDeviceManager;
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

// The Help menu's about command of a main window. With Ctrl held: a plain box with the
// program's and the show's versions (`showVersion`, the show's "ShowVersion"). Otherwise,
// under Orbena with a branding that has an about picture, that picture in a splash window
// that a click closes (shown without waiting); else the about box, placed at `geometry`
// when that is a rectangle, run modally, its geometry then kept in `geometry`.
// `interfaces` are the open DMX interfaces' names.
void ShowAbout(QWidget* window, const QString& showVersion, const QStringList& interfaces, QRect& geometry);
// The names the about box lists for the manager's interfaces (description, else serial).
QStringList InterfaceNames(const CDeviceManager& devices);

#endif
