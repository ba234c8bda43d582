/*
 * Small helpers for preset menus and offset squares. Painting, hit testing and storing all work by
 * square index: SquareAt turns a point into an index, AddSaveAction attaches an index to a menu
 * entry, and StoreOffsetPreset writes values under one. Menus are run through a MenuRunner, so the
 * blocking call can be swapped for another.
 */
#include "presets/PresetMenus.h"

#include <QAction>
#include <QCursor>
#include <QFont>
#include <QPainter>
#include <QPixmap>

#include "frame/IniFile.h"
#include "frame/OBTranslate.h"
#include "widgets/PaintedFace.h"
#include "widgets/SkinManager.h"

namespace {

constexpr int kSaveIcon = 3;  // of the 16-pixel sheet

} // namespace

MenuRunner ExecMenuRunner()
{
    // exec blocks until the menu closes, so the menu has to live just as long as this call.
    return [](QMenu* menu, const QPoint& pos) { menu->exec(pos); };
}

void PaintOffsetSquares(QPainter& painter, const QRect* squares, const int* dx, const int* dy, int count)
{
    // Created on the first call and then reused. They cannot be globals, since a QPixmap needs the
    // application object to exist first.
    static const QFont font(QStringLiteral("Arial"), 7);
    static const QPixmap picture(QStringLiteral(":/Dravik/Images/Common/Offset.png"));
    painter.setFont(font);
    for (int i = 0; i < count; i++) {
        const QRect& r = squares[i];
        painter.fillRect(r, KitColor(54));
        painter.drawPixmap(r.topLeft(), picture);
        painter.setPen(Qt::black);
        // Ends two pixels short of the right edge, which keeps the right-aligned numbers off the
        // frame.
        const QRect text(r.topLeft(), r.bottomRight() - QPoint(2, 0));
        painter.drawText(text, Qt::AlignRight | Qt::AlignTop, QString::number(dx[i]));
        painter.drawText(text, Qt::AlignRight | Qt::AlignBottom, QString::number(dy[i]));
        DrawKitFrame(painter, r.topLeft() - QPoint(1, 1), r.bottomRight(), KitColor(12));
    }
}

void StoreOffsetPreset(int index, int dx, int dy, int ref)
{
    if (!pIniFile)
        return;
    // index must be a valid position in all three arrays.
    pIniFile->m_iOffsetPan[index] = dx;
    pIniFile->m_iOffsetTilt[index] = dy;
    pIniFile->m_iOffsetRef[index] = ref;
}

int SquareAt(const QRect* squares, int count, const QPoint& pt)
{
    // Where squares overlap, the one with the lowest index wins.
    for (int i = 0; i < count; i++)
        if (squares[i].contains(pt))
            return i;
    return -1;
}

QAction* AddSaveAction(QMenu& menu, int index)
{
    QAction* save = menu.addAction(GetOBWord(8));
    if (pSkinManager)
        save->setIcon(QIcon(pSkinManager->m_listIcons16.value(kSaveIcon)));
    save->setData(index);
    return save;
}

void RunFineTriggerMenu(QWidget* owner, const std::function<void()>& coarse, const std::function<void()>& fine,
                        const MenuRunner& run)
{
    QMenu menu(owner);
    // With owner as the context object, the connection ends if owner is destroyed.
    QObject::connect(menu.addAction(QStringLiteral("MSB")), &QAction::triggered, owner, coarse);
    QObject::connect(menu.addAction(QStringLiteral("LSB")), &QAction::triggered, owner, fine);
    // The menu is a local object, so run has to finish with it before returning.
    run(&menu, QCursor::pos());
}
