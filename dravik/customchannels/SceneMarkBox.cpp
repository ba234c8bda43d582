/*
 * Flips the mark at a press, tells the listeners and repaints, drawing the picture only while the
 * mark is on.
 */
#include "customchannels/SceneMarkBox.h"

#include <QPainter>
#include <QVariant>

#include "widgets/SkinManager.h"

CSceneMarkBox::CSceneMarkBox(int nRow, bool bCheckedAtStart, int nIconIndex, QWidget* parent)
    : QWidget(parent), bChecked(bCheckedAtStart), nIcon(nIconIndex)
{
    setProperty("sceneindex", nRow);
}

void CSceneMarkBox::mousePressEvent(QMouseEvent*)
{
    // Flipped before the signal, since a listener may read IsChecked while handling it.
    bChecked = !bChecked;
    emit checked(bChecked);
    update();
}

void CSceneMarkBox::paintEvent(QPaintEvent*)
{
    if (!bChecked || !pSkinManager || nIcon >= pSkinManager->m_listIcons16.size())
        return;
    QPainter painter(this);
    painter.drawPixmap((width() - 16) / 2, 1, 16, 16, pSkinManager->m_listIcons16.at(nIcon));
}
