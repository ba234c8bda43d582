/*
 * Builds the plan options fields in separate boxes that a derived dialog lays out itself.
 * SizeFields, GridBox and BackgroundBox each create their widgets and store them in the public
 * members, which stay null until then, so the slots and EnablePicture need their box built first.
 * Edits stay in the widgets, except the colour, which OnColor copies into m_Color.
 */
#include "plan/PlanOptionsDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "frame/OBTranslate.h"
#include "patch/OBFileDialogs.h"
#include "plan/PlanBackgroundBox.h"
#include "widgets/ColorLabel.h"

namespace {
// The picture browser's folder, kept for the run (one program, one options dialog).
QString& PictureFolder()
{
    static QString folder;
    return folder;
}

QSpinBox* SizeField(int minimum, int largest, int value, QWidget* parent)
{
    auto* field = new QSpinBox(parent);
    // The range comes before the value: a new spin box stops at 99, so a width of 600 set first
    // would be cut. A value below the minimum is raised to it.
    field->setRange(minimum, largest);
    field->setSingleStep(50);
    field->setValue(value);
    field->setFixedWidth(70);
    return field;
}

// A label above a size field: 70 wide, wider only where a language's word needs it.
QLabel* SizeLabel(int word, Qt::Alignment side, QWidget* parent)
{
    auto* label = new QLabel(GetOBWord(word), parent);
    label->setAlignment(side | Qt::AlignVCenter);
    label->setMinimumWidth(70);
    return label;
}
} // namespace

CPlanOptionsDlg::CPlanOptionsDlg(const QColor& color, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_Color(color)
{
    setWindowTitle(GetOBWord(146));
}

QGridLayout* CPlanOptionsDlg::SizeFields(const QRect& least, const QRect& scene, int largest, QGroupBox* box)
{
    m_pWidth = SizeField(least.width(), largest, scene.width(), box);
    m_pHeight = SizeField(least.height(), largest, scene.height(), box);
    auto* grid = new QGridLayout;
    grid->addWidget(SizeLabel(142, Qt::AlignRight, box), 0, 0);
    grid->addWidget(SizeLabel(143, Qt::AlignLeft, box), 0, 2);
    grid->addWidget(m_pWidth, 1, 0);
    grid->addWidget(new QLabel(tr("x"), box), 1, 1, Qt::AlignCenter);
    grid->addWidget(m_pHeight, 1, 2);
    return grid;
}

QGroupBox* CPlanOptionsDlg::GridBox(bool grid, bool magnetic)
{
    auto* box = new QGroupBox(GetOBWord(149), this);
    m_pGrid = new QCheckBox(GetOBWord(147), box);
    m_pGrid->setChecked(grid);
    // Connected after the tick is set, as the slot uses m_pMagnetic, which doesn't exist yet; its
    // first enabled state is therefore set by hand below.
    connect(m_pGrid, &QCheckBox::stateChanged, this, &CPlanOptionsDlg::OnCheckGrid);
    m_pMagnetic = new QCheckBox(GetOBWord(148), box);
    m_pMagnetic->setChecked(magnetic);
    m_pMagnetic->setEnabled(grid);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(4, 6, 4, 4);
    column->addWidget(m_pGrid);
    column->addWidget(m_pMagnetic);
    return box;
}

QGroupBox* CPlanOptionsDlg::BackgroundBox(bool picture, int mode, const QString& path)
{
    SPlanBackgroundFields fields;
    // The shared builder hands its widgets back through `fields`; they are copied to the members
    // for the slots and the derived dialog.
    QGroupBox* box = CreatePlanBackgroundBox(m_Color, picture, mode, path, this, fields);
    m_pColor = fields.color;
    m_pImage = fields.picture;
    m_pPictureMode = fields.mode;
    m_pBrowse = fields.browse;
    m_pPath = fields.path;
    connect(m_pColor, &CColorLabel::pressed, this, &CPlanOptionsDlg::OnColor);
    return box;
}

void CPlanOptionsDlg::OnCheckGrid(int state)
{
    m_pMagnetic->setEnabled(state == Qt::Checked);
}

void CPlanOptionsDlg::EnablePicture(int state)
{
    // The braces fill the struct by position, so the members must stand in the order its fields
    // are declared.
    SPlanBackgroundFields{m_pColor, m_pImage, m_pPictureMode, m_pBrowse, m_pPath}.EnablePicture(state == Qt::Checked);
}

void CPlanOptionsDlg::OnColor()
{
    // A colour choice that returns false leaves m_Color as it was.
    if (m_pColor->ChooseColor(this))
        m_Color = m_pColor->m_clr;
}

// The shared file dialog never moves the working directory, which the tick resolves the
// program's relative paths against.
void CPlanOptionsDlg::BrowsePicture(const QString& title, const QString& filter)
{
    const QString file = GetOpenFileName(this, title, PictureFolder(), filter);
    // An empty name means nothing was chosen, and the path already in the field stays.
    if (!file.isEmpty())
        m_pPath->setText(file);
}
