/*
 * Builds the group of background controls for a plan options dialog and hands the widgets back
 * through SPlanBackgroundFields, so that the dialog can connect and read them. The group box owns
 * the widgets, the struct only points at them, and EnablePicture keeps the picture controls in
 * step with the tick.
 */
#include "plan/PlanBackgroundBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "widgets/ColorLabel.h"
#include "widgets/SkinManager.h"

// All three pointers must be set, so this can run only after the box is built. The colour and the
// tick itself stay usable either way.
void SPlanBackgroundFields::EnablePicture(bool on) const
{
    path->setEnabled(on);
    browse->setEnabled(on);
    mode->setEnabled(on);
}

QGroupBox* CreatePlanBackgroundBox(const QColor& color, bool picture, int mode, const QString& path, QWidget* parent,
                                   SPlanBackgroundFields& fields)
{
    auto* box = new QGroupBox(GetOBWord(150), parent);
    fields.color = new CColorLabel(color, box);
    fields.picture = new QCheckBox(GetOBWord(151), box);
    fields.picture->setChecked(picture);
    fields.mode = new QComboBox(box);
    fields.mode->setFixedHeight(22);
    // Stretch, adjust, centre; each program numbers its icon sheet its own way.
    const int words[] = {331, 332, 333};
    // Both icon lists follow the order of `words`: mode 1 takes text 332 with icon 134 or 65.
    // Without a skin manager the entries carry text alone.
    const int dravikIcons[] = {136, 134, 135}, orbenaIcons[] = {67, 65, 66};
    const int* icons = IsOrbena() ? orbenaIcons : dravikIcons;
    for (int i = 0; i < 3; ++i)
        fields.mode->addItem(pSkinManager ? QIcon(pSkinManager->m_listIcons16.value(icons[i])) : QIcon(),
                             GetOBWord(words[i]));
    // The entries have to exist before one can be chosen; a mode outside 0 to 2 leaves none
    // chosen.
    fields.mode->setCurrentIndex(mode);
    auto* browse = new QToolButton(box);
    browse->setText(QStringLiteral("..."));
    // 26 wide where the style's margins allow it: the dots are never cut.
    browse->setFixedSize(std::max(26, browse->sizeHint().width()), 22);
    fields.browse = browse;
    fields.path = new QLineEdit(path, box);
    fields.path->setFixedHeight(20);
    fields.EnablePicture(picture);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    grid->addWidget(new QLabel(GetOBWord(32) + QObject::tr(" :"), box), 0, 0);
    grid->addWidget(fields.color, 0, 1);
    grid->addWidget(fields.picture, 1, 0);
    grid->addWidget(fields.mode, 1, 1);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(fields.browse);
    row->addWidget(fields.path);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 6, 4, 4);
    layout->setSpacing(2);
    // Adding the grid and the row here hands their ownership to the box's layout.
    layout->addLayout(grid);
    layout->addLayout(row);
    return box;
}
