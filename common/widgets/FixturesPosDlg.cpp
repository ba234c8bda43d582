/*
 * Places the selected plan items in a line, a circle or a matrix, moving them at once as the
 * controls change. UpdateSelection reads the selection and the plan from the view; the control
 * handlers store shape, spacing, order, direction and matrix size, and Update passes them to the
 * view's matching call. The widgets signal changes made by code as well as the user's, so
 * m_bFilling is set around those that must not place anything. UpdateSelection has to run again
 * when the selection changes, as the item count, origin and centre are kept from there.
 */
#include "widgets/FixturesPosDlg.h"

#include "widgets/OBHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

#include "frame/OBTranslate.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/DialogKeys.h"
#include "widgets/FixturesPlanView.h"
#include "widgets/OBSlider.h"
#include "widgets/SkinManager.h"

namespace {

// Numbers for GetOBWord; the icon ones below are indexes into the skin manager's m_listIcons32.
enum { WORD_TITLE = 562, WORD_LINE = 116, WORD_CIRCLE = 117, WORD_MATRIX = 118, WORD_ROWS = 119,
       WORD_COLUMNS = 120 };
enum { ICON_HLINE = 26, ICON_VLINE = 27, ICON_CIRCLE = 25, ICON_MATRIX = 28, ICON_SPACING = 47, ICON_ORDER = 24 };

QLabel* Picture(int n, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // Without a skin manager, or with a shorter icon list, the label stays empty but is still laid
    // out.
    if (pSkinManager && n < pSkinManager->m_listIcons32.size())
        label->setPixmap(pSkinManager->m_listIcons32.at(n));
    return label;
}

// A vertical slider centred between stretches over its picture.
QVBoxLayout* SliderColumn(COBSlider* slider, int picture, QWidget* parent)
{
    auto* column = new QVBoxLayout;
    column->addLayout(CentredRow(slider), 1);
    column->addWidget(Picture(picture, parent), 0, Qt::AlignHCenter);
    return column;
}

} // namespace

CFixturesPosDlg::CFixturesPosDlg(IFixturesPlanView* view, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_pView(view)
{
    setWindowTitle(GetOBWord(WORD_TITLE));
    setFixedSize(420, 280);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    const int icons[4] = {ICON_HLINE, ICON_VLINE, ICON_CIRCLE, ICON_MATRIX};
    const int words[4] = {WORD_LINE, WORD_LINE, WORD_CIRCLE, WORD_MATRIX};
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(Picture(icons[i], this), i, 0);
        m_pRadios[i] = new QRadioButton(GetOBWord(words[i]), this);
        grid->addWidget(m_pRadios[i], i, 1);
    }
    connect(m_pRadios[0], &QRadioButton::pressed, this, &CFixturesPosDlg::OnRadioHLine);
    connect(m_pRadios[1], &QRadioButton::pressed, this, &CFixturesPosDlg::OnRadioVLine);
    connect(m_pRadios[2], &QRadioButton::pressed, this, &CFixturesPosDlg::OnRadioCircle);
    connect(m_pRadios[3], &QRadioButton::pressed, this, &CFixturesPosDlg::OnRadioMatrix);

    auto* matrix = new QGridLayout;
    auto* rowsLabel = new QLabel(GetOBWord(WORD_ROWS), this);
    rowsLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rowsLabel->setFixedWidth(70);
    auto* colsLabel = new QLabel(GetOBWord(WORD_COLUMNS), this);
    colsLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    colsLabel->setFixedWidth(70);
    auto* times = new QLabel(QStringLiteral("x"), this);
    times->setAlignment(Qt::AlignCenter);
    m_pRows = new QComboBox(this);
    m_pRows->setFixedWidth(70);
    m_pColumns = new QComboBox(this);
    m_pColumns->setFixedWidth(70);
    m_pRows->setEnabled(false);
    m_pColumns->setEnabled(false);
    matrix->addWidget(rowsLabel, 0, 0);
    matrix->addWidget(colsLabel, 0, 2);
    matrix->addWidget(m_pRows, 1, 0);
    matrix->addWidget(times, 1, 1);
    matrix->addWidget(m_pColumns, 1, 2);
    grid->addLayout(matrix, 4, 0, 1, 2, Qt::AlignCenter);

    m_pReverse = new QCheckBox(QStringLiteral("Reverse"), this);
    grid->addWidget(m_pReverse, 5, 0, 1, 2);

    m_pSpacing = new COBSlider(Qt::Vertical, this);
    m_pSpacing->setTickPosition(QSlider::NoTicks);
    m_pOrder = new COBSlider(Qt::Vertical, this);
    m_pOrder->setTickPosition(QSlider::NoTicks);
    m_pOrder->setRange(0, 0);
    auto* sliders = new QHBoxLayout;
    sliders->addLayout(SliderColumn(m_pSpacing, ICON_SPACING, this));
    sliders->addLayout(SliderColumn(m_pOrder, ICON_ORDER, this));
    grid->addLayout(sliders, 0, 2, 6, 1);

    CCustomButtonBox* buttons = CreateDialogButtonBox(true, false, false);
    connect(buttons->m_pOk, &QPushButton::pressed, this, &QDialog::accept);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(10, 10, 10, 10);
    bottom->addStretch();
    bottom->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(bottom);

    // Connected after the ranges and states are set, so that the setup above runs none of these
    // handlers.
    connect(m_pSpacing, &QSlider::valueChanged, this, &CFixturesPosDlg::OnSliderSpaceMoved);
    connect(m_pOrder, &QSlider::valueChanged, this, &CFixturesPosDlg::OnSliderOrderMoved);
    connect(m_pReverse, &QCheckBox::stateChanged, this, &CFixturesPosDlg::OnCheckReverse);
    connect(m_pRows, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CFixturesPosDlg::OnNbRowsChanged);
    connect(m_pColumns, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CFixturesPosDlg::OnNbColumnsChanged);

    // setChecked sends no pressed signal, so the handler is called directly to record the starting
    // shape.
    m_pRadios[0]->setChecked(true);
    OnRadioHLine();
    UpdateSelection();
}

void CFixturesPosDlg::UpdateSelection()
{
    const QList<QRect> rects = m_pView ? m_pView->GetSelectedItemRects() : QList<QRect>();
    m_nCount = rects.size();
    int maxW = 0, maxH = 0;
    for (const QRect& r : rects) {
        maxW = std::max(maxW, r.width());
        maxH = std::max(maxH, r.height());
    }
    if (m_pView) {
        m_rcPlan = m_pView->GetSceneRect();
        const QRect bounds = m_pView->GetSelectedBoundingRect();
        m_ptOrigin = bounds.topLeft();
        m_ptCentre = QPoint((bounds.left() + bounds.right()) / 2, (bounds.top() + bounds.bottom()) / 2);
    }
    // The starting radius grows with the count. With 8 items, the widest 40 and the tallest 30, it
    // is 30 / 4 = 7 in whole numbers, times 8 = 56; the spacing slider adds to it.
    m_nBaseRadius = (std::min(maxW, maxH) / 4) * m_nCount;
    // Setting the range may move the slider; the selection alone must move nothing.
    m_bFilling = true;
    m_pOrder->setRange(0, std::max(m_nCount - 1, 0));
    m_bFilling = false;
    // Read back from the slider, as a smaller range may have lowered it while its handler was held
    // off.
    m_nOrder = m_pOrder->value();
    FillMatrixPossibilities();
}

// Lists the divisors of the item count in both boxes, so that each row count has a column count
// that fills the matrix exactly. The middle divisor is preselected: 12 items give 1, 2, 3, 4, 6
// and 12, index 6 / 2 = 3, so 4 rows by 3 columns; a prime count such as 7 gives 7 rows by 1
// column. With fewer than two items both boxes stay empty.
void CFixturesPosDlg::FillMatrixPossibilities()
{
    m_bFilling = true;
    m_pRows->clear();
    m_pColumns->clear();
    if (m_nCount > 1) {
        for (int d = 1; d <= m_nCount; ++d) {
            if (m_nCount % d == 0) {
                m_pRows->addItem(QString::number(d));
                m_pColumns->addItem(QString::number(d));
            }
        }
        const int k = m_pRows->count();
        m_pRows->setCurrentIndex(k / 2);
        UpdateNbCols(k / 2);
    }
    m_bFilling = false;
}

// Sets the column box to the partner of a row count but places nothing; that is left to the
// caller. Index -1 has no text, reads as 0 rows and clears the column box.
void CFixturesPosDlg::UpdateNbCols(int index)
{
    m_nRows = m_pRows->itemText(index).toInt();
    if (m_nCount == 0 || m_nRows == 0) {
        m_pColumns->setCurrentIndex(-1);
        return;
    }
    for (int i = 0; i < m_pColumns->count(); ++i) {
        const int cols = m_pColumns->itemText(i).toInt();
        if (cols * m_nRows == m_nCount) {
            m_nColumns = cols;
            // The flag is already set when the lists are being filled, so its earlier value is put
            // back rather than false.
            const bool filling = m_bFilling;
            m_bFilling = true;  // the matching column is a consequence, not a choice
            m_pColumns->setCurrentIndex(i);
            m_bFilling = filling;
            return;
        }
    }
}

// Leaves the row box free to signal: with 12 items, picking 6 columns finds 2 rows, and that box's
// change runs UpdateNbCols, which finds 6 again, and then Update. The items are thus placed once.
void CFixturesPosDlg::UpdateNbRows(int index)
{
    m_nColumns = m_pColumns->itemText(index).toInt();
    if (m_nCount == 0 || m_nColumns == 0) {
        m_pRows->setCurrentIndex(-1);
        return;
    }
    for (int i = 0; i < m_pRows->count(); ++i) {
        const int rows = m_pRows->itemText(i).toInt();
        if (rows * m_nColumns == m_nCount) {
            m_nRows = rows;
            // Runs OnNbRowsChanged, which places the items.
            m_pRows->setCurrentIndex(i);
            return;
        }
    }
}

void CFixturesPosDlg::OnNbRowsChanged(int nIndex)
{
    if (m_bFilling || m_nCount <= 1)
        return;
    UpdateNbCols(nIndex);
    Update();
}

void CFixturesPosDlg::OnNbColumnsChanged(int nIndex)
{
    if (m_bFilling || m_nCount <= 1)
        return;
    const int before = m_pRows->currentIndex();
    UpdateNbRows(nIndex);
    // The same row count selects nothing new: place the items here.
    if (m_pRows->currentIndex() == before)
        Update();
}

// Starts a shape afresh with spacing, order and direction reset. The radios call in on pressed,
// before the button is checked, so the shape comes as an argument; pressing the current shape
// again resets it too.
void CFixturesPosDlg::ChooseShape(int shape)
{
    m_nShape = shape;
    m_nSpacing = 0;
    m_nOrder = 0;
    m_bReverse = false;
    // Also keeps the divisions below from a zero divisor, m_nCount / 2 included.
    if (m_nCount < 2)
        return;
    const int w = m_rcPlan.width(), h = m_rcPlan.height();
    int maximum = 0;
    switch (shape) {
    case SHAPE_HLINE:
        maximum = w / m_nCount;
        break;
    case SHAPE_VLINE:
        maximum = h / m_nCount;
        break;
    case SHAPE_CIRCLE:
        maximum = std::min(w, h) / 3;
        break;
    default:
        // For 5 items on a plan of 600 by 400 this is 400 / 2 = 200, as 5 / 2 is cut to 2.
        maximum = std::min(w, h) / (m_nCount / 2);
        break;
    }
    // The resets below are part of the choice: place once, at the end.
    m_bFilling = true;
    m_pSpacing->setRange(0, std::max(maximum, 0));
    m_pSpacing->setValue(0);
    m_pOrder->setValue(0);
    m_pReverse->setChecked(false);
    m_bFilling = false;
    m_pRows->setEnabled(shape == SHAPE_MATRIX);
    m_pColumns->setEnabled(shape == SHAPE_MATRIX);
    Update();
}

void CFixturesPosDlg::OnRadioHLine() { ChooseShape(SHAPE_HLINE); }
void CFixturesPosDlg::OnRadioVLine() { ChooseShape(SHAPE_VLINE); }
void CFixturesPosDlg::OnRadioCircle() { ChooseShape(SHAPE_CIRCLE); }
void CFixturesPosDlg::OnRadioMatrix() { ChooseShape(SHAPE_MATRIX); }

void CFixturesPosDlg::OnSliderSpaceMoved(int value)
{
    if (m_bFilling)
        return;
    m_nSpacing = value;
    Update();
}

void CFixturesPosDlg::OnSliderOrderMoved(int value)
{
    if (m_bFilling)
        return;
    m_nOrder = value;
    Update();
}

void CFixturesPosDlg::OnCheckReverse(int state)
{
    if (m_bFilling)
        return;
    m_bReverse = state == Qt::Checked;
    Update();
}

// Sends the whole current state to the view, so a change places the items anew instead of
// adjusting them. Origin and centre stay those of the last UpdateSelection, not of the items as
// moved since, so repeated changes do not drift.
void CFixturesPosDlg::Update()
{
    if (m_bFilling || m_nCount < 2 || !m_pView)
        return;
    switch (m_nShape) {
    case SHAPE_HLINE:
        m_pView->SetPosHLine(m_nSpacing, m_nOrder, m_bReverse, m_ptOrigin);
        break;
    case SHAPE_VLINE:
        m_pView->SetPosVLine(m_nSpacing, m_nOrder, m_bReverse, m_ptOrigin);
        break;
    case SHAPE_CIRCLE:
        m_pView->SetPosCircle(m_nBaseRadius + m_nSpacing, m_nOrder, m_bReverse, m_nCount, m_ptCentre);
        break;
    case SHAPE_MATRIX:
        // Only the columns are passed; the rows follow from the item count.
        m_pView->SetPosMatrix(m_nSpacing, m_nOrder, m_bReverse, m_nColumns, m_ptOrigin);
        break;
    default:
        break;
    }
}

void CFixturesPosDlg::keyPressEvent(QKeyEvent* event)
{
    // Nothing is left to apply here, as the items were placed while the controls changed.
    HandleOkCancelKeys(event, [this] { accept(); }, [this] { reject(); });
}
