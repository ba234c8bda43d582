#ifndef GIFEFFECTSWND_H
#define GIFEFFECTSWND_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class CGifViewerCtrl;

// The thumbnails of one folder of animated pictures, five to a row; one of them at most is
// chosen. It knows nothing of the program around it, so both programs' GIF editors embed
// it.
class CGifEffectsWnd : public QWidget
{
    Q_OBJECT

public:
    CGifEffectsWnd(const QString& folder, QWidget* parent);

    // The folder's "*.gif" files (any case; files only, no symbolic links) in name order
    // ignoring case, a thumbnail each.
    void LoadGifs(const QString& folder);
    void ResetSelection();

    QStringList files;                  // absolute paths
    QList<CGifViewerCtrl*> viewers;     // children, one per file
    CGifViewerCtrl* selected = nullptr;

signals:
    void selChanged(QString sFile);

public slots:
    void OnSelChanged(int iSel);
};

#endif
