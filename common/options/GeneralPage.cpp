/*
 * Builds the page of general program settings, shows the values in force and puts the user's
 * choices into effect on Apply. The constructor fills seven group boxes from the CIniFile, the
 * application font and the current language; the controls then hold the choices without changing
 * anything outside the page. Apply compares or copies them back and tells the main window about a
 * new language or frame rate. The rows of the options group come from the IGeneralPageRows object
 * given to the constructor, which takes part in building, Apply and UpdateLanguage when there is
 * one.
 */
#include "options/GeneralPage.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include "devices/UniverseCounts.h"
#include "frame/IniFile.h"
#include "frame/MainWndHost.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "frame/OBVersion.h"
#include "options/GeneralPageRows.h"
#include "widgets/OBHelpers.h"
#include "widgets/OBMessageBox.h"

namespace {

enum {
    WORD_VERSION = 243, WORD_LANGUAGE = 23, WORD_FONT = 682, WORD_UNIVERSE = 69, WORD_OPTIONS = 146,
    WORD_REFRESH = 270, WORD_WIZARD = 643, WORD_DONT_SHOW = 492, WORD_DEFAULT = 58, WORD_WARNING = 71, WORD_RESTART = 352,
    WORD_UNIVERSE_LIMIT = 1131
};
// The order is that of m_pGroups: the constructor fills the groups by fixed index and
// UpdateLanguage sets titles by the same index. Moving an entry means changing the indices in the
// constructor too.
const int GROUP_WORDS[7] = {WORD_VERSION, WORD_LANGUAGE, WORD_FONT, WORD_UNIVERSE, WORD_OPTIONS,
                            WORD_REFRESH, WORD_WIZARD};
// The branding whose logo stands above the name instead of beside it.
enum { STACKED_BRANDING = 4 };

QGroupBox* MakeGroup(int word, QWidget* parent)
{
    return new QGroupBox(GetOBWord(word), parent);
}

// Creates the layout directly on the group, which then owns it, and gives the groups equal
// margins. A widget takes only one layout, so call it once for a group.
template <typename Layout>
Layout* GroupLayout(QGroupBox* group)
{
    auto* layout = new Layout(group);
    layout->setContentsMargins(4, 6, 4, 4);
    return layout;
}

// Fills the given group and returns the same group, so the caller can add it to the page in one
// expression.
QWidget* MakeHeader(QGroupBox* group)
{
    auto* logo = new QLabel(group);
    const QPixmap picture(_OEM_LOGO_);
    if (!picture.isNull())
        logo->setPixmap(picture);
    auto* label = new QLabel(group);
    label->setTextFormat(Qt::RichText);
    label->setAlignment(Qt::AlignCenter);
    // The label shows rich text, so the name is escaped: a character such as & or < would
    // otherwise be read as markup.
    label->setText(QStringLiteral("<b>%1</b><br>").arg(_OEM_APP_NAME_.toHtmlEscaped())
                   + QStringLiteral("Version ") + GetProgramVersion());
    if (_OEM_TYPE_ == STACKED_BRANDING) {
        auto* layout = new QVBoxLayout(group);
        layout->setContentsMargins(10, 10, 10, 10);
        layout->setSpacing(10);
        logo->setAlignment(Qt::AlignCenter);
        layout->addWidget(logo);
        layout->addWidget(label);
    } else {
        auto* layout = new QHBoxLayout(group);
        layout->setContentsMargins(10, 10, 10, 10);
        layout->setSpacing(20);
        // The stretches on both sides keep the logo and text together in the middle.
        layout->addStretch();
        layout->addWidget(logo);
        layout->addWidget(label);
        layout->addStretch();
    }
    return group;
}

// At least the list's usual width, wider when a language's longest entry needs it.
void FitListWidth(QListWidget* list)
{
    // Text, both frame edges, the scroll bar and 4 pixels to spare. With a text of 150, a frame of
    // 1 and a bar of 15 this gives 171, which is used; a text of 100 gives 121, so the list stays
    // at 160.
    const int needed = list->sizeHintForColumn(0) + 2 * list->frameWidth()
        + list->verticalScrollBar()->sizeHint().width() + 4;
    list->setFixedWidth(qMax(160, needed));
}

QString UniverseItem(int i)
{
    return QStringLiteral("%1 %2").arg(LUT_Universes[i]).arg(GetOBWord(WORD_UNIVERSE));
}

// The translated sentence needs a %1, which the largest allowed number of universes replaces.
QString UniverseLimitText()
{
    return GetOBWord(WORD_UNIVERSE_LIMIT).arg(CIniFile::MAX_UNIVERSES);
}

} // namespace

// The check box says "don't show", so the tick is the reverse of the flags: both shown is
// unticked, neither shown is ticked, and just one shown is the middle state.
Qt::CheckState CGeneralPage::WizardState(bool showStart, bool showDevices)
{
    if (showStart && showDevices)
        return Qt::Unchecked;
    if (!showStart && !showDevices)
        return Qt::Checked;
    return Qt::PartiallyChecked;
}

// Turns the three states back into the two flags. The middle state gives showStart false and
// showDevices true.
void CGeneralPage::WizardFlags(Qt::CheckState state, bool& showStart, bool& showDevices)
{
    showStart = state == Qt::Unchecked;
    showDevices = state != Qt::Checked;
}

// The page owns the rows but only refers to the settings, so ini has to outlive it. rows may be
// null, which is why each use tests it.
CGeneralPage::CGeneralPage(CIniFile& ini, std::unique_ptr<IGeneralPageRows> rows, QWidget* parent)
    : COptionPage(parent), m_ini(ini), m_rows(std::move(rows))
{
    for (int i = 0; i < 7; ++i)
        m_pGroups[i] = MakeGroup(GROUP_WORDS[i], this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    layout->addWidget(MakeHeader(m_pGroups[0]));

    // Language and font side by side.
    m_pLanguages = new QListWidget(m_pGroups[1]);
    m_pLanguages->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int i = 0; i < COBTranslate::NB_LANGUAGES; ++i)
        m_pLanguages->addItem(COBTranslate::GetOBTitle(i));
    m_pLanguages->setCurrentRow(COBTranslate::GetLanguage());
    // Every language's own name shows whole: "Português (Brasil)" outgrows 160 pixels at the
    // usual desktop fonts.
    m_pLanguages->setFixedWidth(qMax(160, m_pLanguages->sizeHintForColumn(0) + 2 * m_pLanguages->frameWidth() +
                                              m_pLanguages->verticalScrollBar()->sizeHint().width()));
    GroupLayout<QVBoxLayout>(m_pGroups[1])->addWidget(m_pLanguages);

    const QFont appFont = QApplication::font();
    m_pFontFamily = new QFontComboBox(m_pGroups[2]);
    m_pFontFamily->setFixedWidth(140);
    m_pFontFamily->setCurrentFont(appFont);
    // The family shown stays whole: the box widens for a long name.
    FitComboBoxTo(m_pFontFamily, m_pFontFamily->currentText());
    connect(m_pFontFamily, &QFontComboBox::currentTextChanged, this,
            [this](const QString& family) { FitComboBoxTo(m_pFontFamily, family); });
    m_pFontSize = new QSpinBox(m_pGroups[2]);
    // The box clamps to this range: an application font of 24 points shows as 20, and one sized in
    // pixels, whose pointSize() is -1, shows as 6.
    m_pFontSize->setRange(6, 20);
    m_pFontSize->setFixedWidth(60);
    m_pFontSize->setValue(appFont.pointSize());
    auto* defaultFont = new QPushButton(GetOBWord(WORD_DEFAULT), m_pGroups[2]);
    connect(defaultFont, &QPushButton::pressed, this, &CGeneralPage::SetDefaultFont);
    auto* fontLayout = GroupLayout<QHBoxLayout>(m_pGroups[2]);
    fontLayout->addStretch();
    fontLayout->addWidget(m_pFontFamily);
    fontLayout->addWidget(m_pFontSize);
    fontLayout->addWidget(defaultFont);
    fontLayout->addStretch();

    auto* row = new QHBoxLayout;
    row->addWidget(m_pGroups[1]);
    row->addWidget(m_pGroups[2], 1);
    layout->addLayout(row);

    // Universes: the first count that holds the stored one (a count above the table's
    // largest falls back to the first).
    m_pUniverses = new QListWidget(m_pGroups[3]);
    m_pUniverses->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int selected = -1;
    for (int i = 0; i < NB_LUT_UNIVERSES; ++i) {
        m_pUniverses->addItem(UniverseItem(i));
        // The test on selected keeps the first match. This picks the nearest larger count only
        // while the table is in rising order: with entries 2, 4 and 8, a stored 3 selects 4.
        if (selected < 0 && LUT_Universes[i] >= m_ini.m_iNbUniverses)
            selected = i;
    }
    m_pUniverses->setCurrentRow(selected < 0 ? 0 : selected);
    FitListWidth(m_pUniverses);
    m_pUniverseLimit = new QLabel(UniverseLimitText(), m_pGroups[3]);
    m_pUniverseLimit->setWordWrap(true);
    m_pUniverseLimit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* universesLayout = GroupLayout<QHBoxLayout>(m_pGroups[3]);
    universesLayout->addWidget(m_pUniverses);
    universesLayout->addWidget(m_pUniverseLimit, 1);
    layout->addWidget(m_pGroups[3]);

    if (m_rows)
        m_rows->AddRows(m_pGroups[4]);
    // The group is added even when there are no extra rows, so it then stands empty under its
    // title.
    layout->addWidget(m_pGroups[4]);

    m_pRefresh = new QButtonGroup(this);
    m_pRefresh->setExclusive(true);
    auto* refreshLayout = GroupLayout<QHBoxLayout>(m_pGroups[5]);
    // The button id is the stored value itself, and the label shows its time: 1 to 4 stand for 40,
    // 80, 120 and 160 ms. A stored value outside 1 to 4 leaves no button checked.
    for (int n = 1; n <= 4; ++n) {
        auto* radio = new QRadioButton(QStringLiteral("%1 ms").arg(n * 40), m_pGroups[5]);
        m_pRefresh->addButton(radio, n);
        radio->setChecked(n == m_ini.m_i2DViewRender);
        refreshLayout->addWidget(radio);
    }
    layout->addWidget(m_pGroups[5]);

    m_pWizard = new QCheckBox(GetOBWord(WORD_DONT_SHOW), m_pGroups[6]);
    // The third state is needed to show that only one of the two flags is set.
    m_pWizard->setTristate(true);
    m_pWizard->setCheckState(WizardState(m_ini.m_bWizardStart, m_ini.m_bWizardDevices));
    GroupLayout<QVBoxLayout>(m_pGroups[6])->addWidget(m_pWizard);
    layout->addWidget(m_pGroups[6]);

    layout->addStretch();
}

// Defined here because destroying m_rows needs the complete IGeneralPageRows type.
CGeneralPage::~CGeneralPage() = default;

// Changes only the two controls; the application keeps its font until Apply.
void CGeneralPage::SetDefaultFont()
{
    m_pFontFamily->setCurrentFont(m_ini.m_defaultFont);
    m_pFontSize->setValue(m_ini.m_defaultFont.pointSize());
}

// The language goes first, so that the restart message further down already appears in the new
// one. Settings are written to m_ini in memory.
void CGeneralPage::Apply()
{
    const int language = m_pLanguages->currentRow();
    if (language >= 0 && language != COBTranslate::GetLanguage()) {
        COBTranslate::SetLanguage(language);
        MainWndHost().UpdateLanguage();
    }

    // Built with normal weight and no italics, so a bold or italic application font counts as
    // different and is replaced. The comparison avoids setting the same font again, which would
    // make the widgets update for nothing.
    QFont font(m_pFontFamily->currentFont().family(), m_pFontSize->value(), QFont::Normal, false);
    if (font != QApplication::font())
        QApplication::setFont(font);

    const int row = m_pUniverses->currentRow();
    // The comparison is with the stored count, not with the row first shown. A stored count that
    // is not in the table is therefore replaced by the entry selected for it, and the restart
    // message appears.
    if (row >= 0 && row < NB_LUT_UNIVERSES && LUT_Universes[row] != m_ini.m_iNbUniverses) {
        // The running show keeps its universes until the next start.
        m_ini.m_iNbUniverses = LUT_Universes[row];
        OBInformation(this, GetOBWord(WORD_WARNING), GetOBWord(WORD_RESTART));
    }

    if (m_rows)
        m_rows->Apply();

    // checkedId() is -1 when no button is checked; the stored value is then kept and passed on as
    // it is.
    if (m_pRefresh->checkedId() >= 1)
        m_ini.m_i2DViewRender = m_pRefresh->checkedId();
    MainWndHost().UpdateFrameRate(m_ini.m_i2DViewRender);

    WizardFlags(m_pWizard->checkState(), m_ini.m_bWizardStart, m_ini.m_bWizardDevices);
}

// Translates the texts in place, so selections the user has not yet applied are kept. The language
// list is left out, as it shows each language under its own title.
void CGeneralPage::UpdateLanguage()
{
    for (int i = 0; i < 7; ++i)
        m_pGroups[i]->setTitle(GetOBWord(GROUP_WORDS[i]));
    if (m_rows)
        m_rows->UpdateLanguage();
    m_pWizard->setText(GetOBWord(WORD_DONT_SHOW));
    for (int i = 0; i < NB_LUT_UNIVERSES && i < m_pUniverses->count(); ++i)
        m_pUniverses->item(i)->setText(UniverseItem(i));
    // The translated word may be longer or shorter, so the width is worked out again after the
    // items have changed.
    FitListWidth(m_pUniverses);
    m_pUniverseLimit->setText(UniverseLimitText());
}
