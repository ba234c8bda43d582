/*
 * Keeps a colour in m_clr and shows it as the label's style sheet background; a choice in the
 * dialog goes through the same setter, so the two stay in step.
 */
#include "widgets/ColorLabel.h"

#include <QColorDialog>

#include "widgets/OBBoxHook.h"

CColorLabel::CColorLabel(const QColor& clr, QWidget* pParent) : QLabel(pParent)
{
    setFixedHeight(22);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    SetColor(clr);
}

void CColorLabel::SetColor(const QColor& clr)
{
    m_clr = clr;
    setStyleSheet(QString("QLabel { background: rgb(%1, %2, %3) }").arg(clr.red()).arg(clr.green()).arg(clr.blue()));
}

void CColorLabel::mousePressEvent(QMouseEvent*)
{
    emit pressed();
}

bool CColorLabel::ChooseColor(QWidget* parent)
{
    QColorDialog box(m_clr, parent);
    box.setWindowTitle(QString());
    if (RunOBBox(box, {OB_BOX_DIALOG, QString(), QString()}) != QDialog::Accepted)
        return false;
    // The colour is invalid when none was selected; the label then keeps the one it has.
    const QColor color = box.selectedColor();
    if (!color.isValid())
        return false;
    SetColor(color);
    return true;
}
