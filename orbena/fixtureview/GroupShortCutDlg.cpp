/*
 * Holds pending changes to the group short-cuts in its widgets until OK: the combo box has the key
 * to bind, and a hidden button marks a short-cut to remove. Cancel therefore leaves the show
 * untouched. Key presses arrive in keyPressEvent, either directly or through the event filter on
 * the combo box, and are matched by name against both the list and the buttons. OnOk passes the
 * same names to the show.
 */
#include "fixtureview/GroupShortCutDlg.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "engine/GroupShortCut.h"
#include "engine/Show.h"
#include "frame/OBKeyMap.h"
#include "frame/OBTranslate.h"
#include "widgets/CustomButtonBox.h"

namespace orbena {

CGroupShortCutDlg::CGroupShortCutDlg(CShow& show, QWidget* parent) : QDialog(parent, Qt::Tool), m_show(show)
{
    setWindowTitle(GetOBWord(357));

    auto* keyBox = new QGroupBox(GetOBWord(313), this);
    auto* keyRow = new QHBoxLayout(keyBox);
    keyRow->setContentsMargins(4, 6, 4, 4);
    m_pKeys = new QComboBox(keyBox);
    // The empty first entry makes the index equal to the key's number, F5 at 5, and lets the
    // dialog start with no key chosen.
    m_pKeys->addItem(QString());
    for (int i = 1; i <= 12; ++i)
        m_pKeys->addItem(QStringLiteral("F%1").arg(i));
    keyRow->addWidget(new QLabel(GetOBWord(314) + tr(" :"), keyBox));
    keyRow->addWidget(m_pKeys);

    CCustomButtonBox* buttons = CreateDialogButtonBox(true, true, false);
    connect(buttons->m_pOk, &QPushButton::pressed, this, &CGroupShortCutDlg::OnOk);
    connect(buttons->m_pCancel, &QPushButton::pressed, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(keyBox);
    if (!show.groupShortCuts.isEmpty()) {
        auto* usedBox =
            new QGroupBox(GetOBWord(356) + tr(" (") + GetOBWord(374) + tr(")"), this);
        auto* usedRow = new QHBoxLayout(usedBox);
        usedRow->setContentsMargins(4, 6, 4, 4);
        for (const CGroupShortCut* group : qAsConst(show.groupShortCuts)) {
            auto* button = new QPushButton(group->name, usedBox);
            connect(button, &QPushButton::pressed, this, &CGroupShortCutDlg::OnFxButton);
            usedRow->addWidget(button);
            m_Buttons.append(button);
        }
        layout->addWidget(usedBox);
    }
    layout->addStretch();
    layout->addWidget(buttons);
    m_pKeys->setCurrentIndex(0);
    m_pKeys->installEventFilter(this);
    // Wider only where a language's title or many used keys need it: no text is cut.
    setFixedSize(std::max(360, sizeHint().width()), m_Buttons.isEmpty() ? 100 : 170);
}

void CGroupShortCutDlg::OnFxButton()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    // The cast gives null for a sender that is no push button, and null is not in the list, so
    // this test covers that case too.
    if (m_Buttons.contains(button))
        button->hide();
}

void CGroupShortCutDlg::keyPressEvent(QKeyEvent* event)
{
    const QString name = GetKeyName(event->key());
    // A key whose name is not in the list gives -1, which leaves nothing chosen and makes
    // currentText empty.
    m_pKeys->setCurrentIndex(m_pKeys->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
    // Pressing a key that is already in use marks its old short-cut for removal, so OK replaces
    // it.
    for (QPushButton* button : qAsConst(m_Buttons))
        if (button->text() == name) {
            button->hide();
            break;
        }
    event->accept();
}

bool CGroupShortCutDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pKeys && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Space:
            // These keys go on to the base class, which does not consume them, and so reach the
            // combo box. The default branch returns true, which keeps the key from it.
            break;
        default:
            keyPressEvent(key);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CGroupShortCutDlg::OnOk()
{
    // Removal is by name and must come first: when F3 is bound anew, a removal after the adding
    // could take the new F3 as well. isHidden reports a button's own hiding, while isVisible also
    // depends on its parents.
    for (QPushButton* button : qAsConst(m_Buttons))
        if (button->isHidden())
            m_show.RemoveGroupShortCut(button->text());
    m_show.AddGroupShortCut(m_pKeys->currentText());
    m_show.mainWndFlags.modified = true;
    accept();
}

} // namespace orbena
