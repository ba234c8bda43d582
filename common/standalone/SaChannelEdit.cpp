/*
 * Joins a spin box without arrows to two flat buttons and keeps the last value set or reported in
 * m_value. Typed numbers are reported when editing ends, and only if they differ from m_value. The
 * buttons step the spin box and store its result before they report it.
 */
#include "standalone/SaChannelEdit.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>

#include "standalone/SaPictures.h"

namespace {

QPushButton* ArrowButton(eSaSkinRole role, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setFixedSize(16, 16);
    button->setIcon(SaIcon(role));
    button->setIconSize(QSize(16, 16));
    button->setFlat(true);
    // Without focus of its own, a pressed arrow leaves the focus in the number field and does not
    // end the edit there.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

CSaChannelEdit::CSaChannelEdit(int min, int max, QWidget* parent)
    : QWidget(parent), m_spin(new QSpinBox(this)), m_up(ArrowButton(SA_ICON16_UP, this)),
      m_down(ArrowButton(SA_ICON16_DOWN, this))
{
    m_spin->setRange(min, max);
    m_spin->setSingleStep(1);
    m_spin->setWrapping(false);
    m_spin->setFixedHeight(18);
    m_spin->setAlignment(Qt::AlignCenter);
    m_spin->setButtonSymbols(QAbstractSpinBox::NoButtons);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_down);
    layout->addWidget(m_spin);
    layout->addWidget(m_up);
    connect(m_spin, &QSpinBox::editingFinished, this, &CSaChannelEdit::OnEditValueFinished);
    connect(m_up, &QPushButton::pressed, this, &CSaChannelEdit::OnLevelUp);
    connect(m_down, &QPushButton::pressed, this, &CSaChannelEdit::OnLevelDown);
}

void CSaChannelEdit::setValue(int value)
{
    // The flag keeps OnEditValueFinished quiet while the program writes. The spin box bounds the
    // number to its range, while m_value takes it as given.
    m_setting = true;
    m_value = value;
    m_spin->setValue(value);
    m_setting = false;
}

void CSaChannelEdit::setRange(int min, int max) { m_spin->setRange(min, max); }

void CSaChannelEdit::OnEditValueFinished()
{
    // Enter and a later loss of focus both end an edit; the second finds the value already stored
    // and reports nothing.
    if (m_setting || m_spin->value() == m_value)
        return;
    m_value = m_spin->value();
    emit valueChanged(m_value);
}

void CSaChannelEdit::OnLevelUp()
{
    m_spin->stepUp();
    m_value = m_spin->value();
    emit valueChanged(m_value);
}

void CSaChannelEdit::OnLevelDown()
{
    m_spin->stepDown();
    m_value = m_spin->value();
    emit valueChanged(m_value);
}
