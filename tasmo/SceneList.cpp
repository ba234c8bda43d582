/*
 * Keeps the buttons of one list page, lays them out two per row, paints them and turns mouse
 * presses into signals. The list form of Update rebuilds the items from the records and the ini
 * settings, then UpdateRects gives them the rectangles that painting and hit testing share. A
 * state from outside comes in through the single-scene Update and emits nothing, while a change
 * made by the user is applied to the item first and then signalled. The context menu's slots find
 * their button through MenuIndex, because the list can be rebuilt while a menu or dialog is open.
 */
#include "SceneList.h"

#include <QColorDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

#include "IniFile.h"
#include "widgets/OBBoxHook.h"

namespace tasmo {

namespace {

// ROW_H is used both to place the rectangles and to work out which rows a repaint touches, so the
// two must keep using the same value. PICTURE_H is the greatest height a picture is drawn at.
enum { ROW_H = 53, PICTURE_H = 40 };

// Names are separated by single spaces: "Jazz Rock" in folder "Music" gives
// ":/Tasmo/Images/Icons/Music/Jazz.png" and then the same path with Rock.png.
QStringList Folder(const char* folder, const char* names)
{
    QStringList list;
    for (const QString& name : QString::fromLatin1(names).split(QLatin1Char(' ')))
        list << QStringLiteral(":/Tasmo/Images/Icons/%1/%2.png").arg(QLatin1String(folder), name);
    return list;
}

SceneMenuHook& MenuHookSlot()
{
    static SceneMenuHook hook;
    return hook;
}

// Drawing resources, made once for both pages.
struct Look {
    QPixmap checkBox{QStringLiteral(":/Tasmo/Images/CheckBox.png")};
    QPixmap checkBoxSel{QStringLiteral(":/Tasmo/Images/CheckBoxSel.png")};
    QFont nameFont{QStringLiteral("Arial"), 14, QFont::Bold};
    QFont numberFont{QStringLiteral("Comic"), 12, QFont::Bold};
    QPen frame{QColor(180, 180, 180)};
    QPen selected{QColor(255, 255, 255)};
    QPen sceneNumber{QColor(100, 160, 255)};
    QPen programNumber{QColor(0, 255, 0)};
};

// Built on the first paint rather than at program start, because a QPixmap needs the application
// object to exist.
const Look& TheLook()
{
    static const Look look;
    return look;
}

// A name goes into Tasmo.ini as one field of one record.
QString CleanName(QString name)
{
    // The characters are dropped, not replaced: "Bar; 1|2" becomes "Bar 12".
    name.remove(QLatin1Char(';'));
    name.remove(QLatin1Char('|'));
    name.remove(QLatin1Char('\r'));
    name.remove(QLatin1Char('\n'));
    return name;
}

} // namespace

const QStringList& DefaultIconList()
{
    static const QStringList list = {QStringLiteral(":/Tasmo/Images/SceneIcon.png"),
                                     QStringLiteral(":/Tasmo/Images/ProgramIcon.png")};
    return list;
}

const QStringList& IconList(int set)
{
    // A name's position in its set is the number a menu action carries, see OnIconOf. Where a
    // string is continued on a second line, the space before the closing quote keeps the two names
    // apart.
    static const QStringList sets[5] = {
        Folder("Eclairage", "LampeBureau Laser LED Lyre Projecteur Scanner"),
        Folder("Exterieur", "Fontaine Jacuzzi Jardin Monument Palmiers Piscine Statue"),
        Folder("Interieur", "Balcon Bar Bibliotheque Canape Chambre Cuisine Entree Escalier Facade Fenetre "
                            "Garage Immeuble Maison Plafond SalleDeBain Salon Table Toiture WC"),
        Folder("Music", "Classic Concert Disco HipHop Jazz Music Piano PisteDanse Rnb Rock Techno"),
        Folder("Periode", "ApresMidi Arret Debut Matin Midi Nuit Soir"),
    };
    static const QStringList none;
    // Sets count from 1; a number outside 1 to 5 gives an empty list instead of reading past the
    // array.
    return set >= 1 && set <= 5 ? sets[set - 1] : none;
}

void SetSceneMenuHook(SceneMenuHook hook) { MenuHookSlot() = std::move(hook); }

CSceneList::CSceneList(bool bScene, QWidget* parent) : QWidget(parent), bScene(bScene)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CSceneList::Update(const QList<Scene>& list, CIniFile& ini)
{
    items.clear();
    m_firstOfId.clear();
    items.reserve(list.size());
    // The pictures by path: the buttons share the few there are.
    QHash<QString, QPixmap> pictures;
    for (const Scene& scene : list) {
        SceneItem item;
        item.sName = QString::fromUtf8(scene.name);
        // The name, a grey and the page's default icon are in place before the ini call, which is
        // handed all three. The picture is looked up after that call, from the path sIcon then
        // holds.
        item.color = QColor(120, 120, 120);
        item.sIcon = DefaultIconList()[bScene ? 0 : 1];
        if (bScene)
            ini.SetSceneParams(scene.id, item.sName, item.sIcon, item.color);
        else
            ini.SetProgramParams(scene.id, item.sName, item.sIcon, item.color);
        auto picture = pictures.find(item.sIcon);
        // A path that fails to load gives a null pixmap, which is stored too, so it is tried once
        // per rebuild; paintEvent then leaves the picture out.
        if (picture == pictures.end())
            picture = pictures.insert(item.sIcon, QPixmap(item.sIcon));
        item.pixmap = *picture;
        item.nId = scene.id;
        item.iArea = scene.area;
        item.l = scene.l;
        item.bState = scene.state;
        // With duplicate ids the first button stays registered; a plain insert would let the last
        // one replace it. items.size() is the index this item gets when it is appended below.
        if (!m_firstOfId.contains(item.nId))
            m_firstOfId.insert(item.nId, items.size());
        items << item;
    }
    UpdateRects();
}

void CSceneList::Update(const Scene& scene, bool bRefresh)
{
    const auto found = m_firstOfId.constFind(scene.id);
    if (found == m_firstOfId.constEnd())
        return;
    // The stored index stays right because the other methods change items in place and do not add,
    // remove or reorder them.
    const int i = *found;
    items[i].bState = scene.state;
    // Without bRefresh only the flag changes: the other scenes of the area keep their state and
    // nothing is repainted, so a run of such calls needs a Repaint() at the end.
    if (!bRefresh)
        return;
    if (bScene && scene.state)
        SwitchOthersOff(i);
    update();
}

void CSceneList::SwitchOthersOff(int index)
{
    // Items with an equal iArea form one group, and so do those that share the same negative
    // value. With areas 0, 0, 1 and index 0, the second item goes off and the third is untouched.
    // Repainting is left to the caller.
    for (int i = 0; i < items.size(); ++i)
        if (i != index && items[i].iArea == items[index].iArea)
            items[i].bState = false;
}

void CSceneList::ResetState()
{
    // Changes the flags without asking for a repaint; Repaint() makes the result visible.
    for (SceneItem& item : items)
        item.bState = false;
}

void CSceneList::UpdateRects()
{
    // The early return also protects items.last() below, which must not be called on an empty
    // list.
    if (items.isEmpty()) {
        setMinimumHeight(0);
        update();
        return;
    }
    const int half = width() / 2;
    // At a width of 400, half is 200: the left column covers x 0 to 198 and the right one 199 to
    // 397. drawRect's one-pixel pen reaches one pixel past the right and bottom edges, so
    // neighbouring frames share a line.
    for (int i = 0; i < items.size(); ++i) {
        const int top = ROW_H * (i / 2);
        const int left = i % 2 == 0 ? 0 : half - 1;
        const int right = i % 2 == 0 ? half - 2 : 2 * half - 3;
        items[i].rect = QRect(QPoint(left, top), QPoint(right, top + ROW_H - 1));
    }
    setMinimumHeight(items.last().rect.bottom());
    update();
}

void CSceneList::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The rectangles depend on the width and not on the height, so a further resize caused by the
    // new minimum height yields the same layout.
    UpdateRects();
}

void CSceneList::paintEvent(QPaintEvent* event)
{
    const Look& look = TheLook();
    QPainter painter(this);
    painter.setBackgroundMode(Qt::TransparentMode);
    // Only the rows the repaint shows (and one each side, where a frame's pen reaches): a
    // list of thousands draws the few in the view.
    const int firstRow = std::max(0, event->rect().top() / ROW_H - 1);
    const int lastRow = event->rect().bottom() / ROW_H + 1;
    // Two items per row: a repaint of y 530 to 700 gives rows 9 to 14, so indexes 18 to 29, cut
    // off at the end of the list.
    const int end = std::min(items.size(), 2 * (lastRow + 1));
    for (int index = 2 * firstRow; index < end; ++index) {
        const SceneItem& item = items[index];
        const QRect& r = item.rect;
        painter.setPen(look.frame);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r);
        const QRect textArea(QPoint(r.left() + 60, r.top()), QPoint(r.right() - 40, r.bottom()));
        painter.setFont(look.nameFont);
        if (item.bState) {
            painter.fillRect(QRect(QPoint(r.left() + 1, r.top() + 1), r.bottomRight()),
                             bScene ? QColor(100, 160, 255) : QColor(0, 255, 0));
            // This pen is still set when the number is drawn after the branch, so a lit button has
            // both name and number in white. The other branch changes pens, since its name takes
            // the item's own colour and its number the page's.
            painter.setPen(look.selected);
            painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, item.sName);
            painter.drawPixmap(r.right() - 30, r.top() + 6, look.checkBoxSel);
        } else {
            painter.setPen(QPen(item.color));
            painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, item.sName);
            painter.drawPixmap(r.right() - 30, r.top() + 6, look.checkBox);
            painter.setPen(bScene ? look.sceneNumber : look.programNumber);
        }
        painter.setFont(look.numberFont);
        painter.drawText(QRect(QPoint(r.right() - 40, r.bottom() - 21), QPoint(r.right() - 1, r.bottom() - 2)),
                         Qt::AlignCenter, NumberText(item));
        if (item.pixmap.isNull())
            continue;
        // Tall pictures shrink in proportion, so 80 by 60 is drawn 53 by 40. Smaller ones keep
        // their size and are centred in the row: a height of 32 leaves 10 pixels above.
        if (item.pixmap.height() > PICTURE_H) {
            const int w = item.pixmap.width() * PICTURE_H / item.pixmap.height();
            painter.drawPixmap(QRect(r.left() + 10, r.top() + 6, w, PICTURE_H), item.pixmap);
        } else {
            painter.drawPixmap(r.left() + 10, r.top() + (ROW_H - item.pixmap.height()) / 2, item.pixmap);
        }
    }
}

QString CSceneList::NumberText(const SceneItem& item)
{
    // Area 0 with id 7 reads "#1.7"; area -1 with id 7 reads "#7".
    return item.iArea < 0 ? QStringLiteral("#%1").arg(item.nId)
                          : QStringLiteral("#%1.%2").arg(item.iArea + 1).arg(item.nId);
}

void CSceneList::mousePressEvent(QMouseEvent* event)
{
    // Sent before the hit test, so a press beside the buttons is reported as well.
    emit mousePressed();
    const QPoint at = event->localPos().toPoint();
    int index = -1;
    for (int i = 0; i < items.size() && index < 0; ++i)
        if (items[i].rect.contains(at))
            index = i;
    if (index < 0)
        return;
    if (event->button() == Qt::RightButton) {
        // The id is kept beside the index because the index alone could point at another button
        // after a rebuild.
        nMenuItem = index;
        m_nMenuId = items[index].nId;
        QMenu menu(this);
        menu.addAction(QIcon(QStringLiteral(":/Tasmo/Images/Text.png")), QStringLiteral("Rename"), this, &CSceneList::OnRename);
        menu.addAction(QIcon(QStringLiteral(":/Tasmo/Images/Color.png")), QStringLiteral("Color"), this, &CSceneList::OnColor);
        menu.addSeparator();
        // The data set on an action is its index in the icon table, which OnIconOf reads back.
        for (int i = 0; i < DefaultIconList().size(); ++i)
            menu.addAction(QIcon(DefaultIconList()[i]), QString(), this, &CSceneList::OnDefaultIcon)->setData(i);
        // The order matters: handlers[set - 1] must be the slot that reads IconList(set), or the
        // index in the action's data would select from the wrong table.
        void (CSceneList::*handlers[5])() = {&CSceneList::OnIcon1, &CSceneList::OnIcon2, &CSceneList::OnIcon3,
                                          &CSceneList::OnIcon4, &CSceneList::OnIcon5};
        for (int set = 1; set <= 5; ++set) {
            QMenu* sub = menu.addMenu(QString());
            for (int i = 0; i < IconList(set).size(); ++i)
                sub->addAction(QIcon(IconList(set)[i]), QString(), this, handlers[set - 1])->setData(i);
        }
        const QPoint screen = event->globalPos();
        if (MenuHookSlot())
            MenuHookSlot()(menu, screen);
        else
            menu.exec(screen);
        return;
    }
    SceneItem& item = items[index];
    item.bState = !item.bState;
    // Scenes exclude each other within an area, programs do not. Switching a scene off leaves the
    // others alone, and the scenes switched off here get no stateChanged of their own.
    if (bScene && item.bState)
        SwitchOthersOff(index);
    update();
    emit stateChanged(item.iArea, item.nId, item.bState);
}

int CSceneList::MenuIndex() const
{
    // The remembered index is tried first, so that with duplicate ids the button that was clicked
    // is preferred. If another id is there now, the first button with the remembered id is taken,
    // and -1 means it is gone.
    if (nMenuItem >= 0 && nMenuItem < items.size() && items[nMenuItem].nId == m_nMenuId)
        return nMenuItem;
    for (int i = 0; i < items.size(); ++i)
        if (items[i].nId == m_nMenuId)
            return i;
    return -1;
}

void CSceneList::OnRename()
{
    const int index = MenuIndex();
    if (index < 0)
        return;
    QInputDialog prompt(this);
    prompt.setWindowTitle(QStringLiteral("Rename"));
    prompt.setLabelText(QStringLiteral("Name :"));
    prompt.setTextValue(items[index].sName);
    if (RunOBBox(prompt, COBBoxInfo{OB_BOX_TEXT, prompt.windowTitle(), prompt.labelText()}) != QDialog::Accepted)
        return;
    const QString name = CleanName(prompt.textValue());
    // The list may have changed while the prompt was open.
    const int now = MenuIndex();
    // A name made up only of removed characters is empty by now and leaves the old name in place,
    // as does a button that vanished meanwhile.
    if (name.isEmpty() || now < 0)
        return;
    items[now].sName = name;
    update();
    emit nameChanged(items[now].nId, name);
}

void CSceneList::OnColor()
{
    const int index = MenuIndex();
    if (index < 0)
        return;
    QColorDialog dialog(items[index].color, this);
    dialog.setWindowTitle(QString());
    if (RunOBBox(dialog, COBBoxInfo{OB_BOX_DIALOG, QStringLiteral("Color"), QString()}) != QDialog::Accepted)
        return;
    const QColor color = dialog.selectedColor();
    // The dialog runs its own event loop, so the index from before it may be out of date and is
    // looked up again.
    const int now = MenuIndex();
    if (!color.isValid() || now < 0)
        return;
    items[now].color = color;
    update();
    emit colorChanged(items[now].nId, color);
}

void CSceneList::OnIconOf(const QStringList& table)
{
    // sender() is the triggered action only while a signal is being delivered; called directly,
    // the slot finds no action and does nothing.
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    const int i = action->data().toInt();
    if (i >= 0 && i < table.size())
        SetSceneIcon(table[i]);
}

void CSceneList::OnDefaultIcon() { OnIconOf(DefaultIconList()); }
void CSceneList::OnIcon1() { OnIconOf(IconList(1)); }
void CSceneList::OnIcon2() { OnIconOf(IconList(2)); }
void CSceneList::OnIcon3() { OnIconOf(IconList(3)); }
void CSceneList::OnIcon4() { OnIconOf(IconList(4)); }
void CSceneList::OnIcon5() { OnIconOf(IconList(5)); }

void CSceneList::SetSceneIcon(const QString& path)
{
    // One lookup is enough here, since no dialog runs between finding the button and changing it.
    // The target is the button last right-clicked.
    const int index = MenuIndex();
    if (index < 0)
        return;
    items[index].sIcon = path;
    items[index].pixmap = QPixmap(path);
    update();
    emit iconChanged(items[index].nId, path);
}

} // namespace tasmo
