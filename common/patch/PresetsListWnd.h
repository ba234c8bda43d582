#ifndef PRESETSLISTWND_H
#define PRESETSLISTWND_H

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include "fixtures/OBTypes.h"

class CPresetsList;
class CTitleWnd;
class QToolButton;

// A titled picture list with zoom buttons.
class CPresetsListWnd : public QWidget
{
    Q_OBJECT
public:
    CPresetsListWnd(const QString& title, bool largeRange, QWidget* parent = nullptr);

    // Fills the list with the "*.png" pictures of `folder`, through the caller's cache: a
    // folder is read only while `files` is empty.
    void LoadPresets(obPresetType type, const QString& folder, QStringList& files, QStringList& pathFiles,
                     QList<QIcon>& icons, QList<QPixmap>& pixmaps);

    CPresetsList* List() const { return m_pList; }
    int IconSize() const { return m_nIconSize; }
    QToolButton* ZoomInButton() const { return m_pZoomIn; }
    QToolButton* ZoomOutButton() const { return m_pZoomOut; }

public slots:
    void OnZoomIn();
    void OnZoomOut();

private:
    void SetIconSize(int size);

    int m_nIconSize = 48;
    bool m_bLargeRange;
    CPresetsList* m_pList;
    QToolButton* m_pZoomOut;
    QToolButton* m_pZoomIn;
};

#endif
