#include "widgets/FaderValueBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>

#include "widgets/FaderBackground.h"
#include "widgets/KeptPainter.h"

#include <cmath>
#include <vector>

// The shared editor: a plain spin box that hands Tab on from the place of the box it edits
// and leaves that box when it loses the focus.
class CFaderEditor : public QSpinBox
{
public:
    CFaderValueBox* m_pBox = nullptr;

    void Close()
    {
        CFaderValueBox* box = m_pBox;
        m_pBox = nullptr;
        // Hiding the focus would hand it to whatever follows the editor in the chain.
        if (hasFocus())
            clearFocus();
        hide();
        if (box)
            box->EditorClosed();
    }

protected:
    bool focusNextPrevChild(bool next) override
    {
        CFaderValueBox* box = m_pBox;
        if (!box)
            return QSpinBox::focusNextPrevChild(next);
        Close();
        box->PassFocus(next);
        return true;
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        QSpinBox::keyPressEvent(event);
        if (m_pBox)
            m_pBox->m_pLeftKey = event->isAccepted() ? nullptr : event;
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QSpinBox::focusOutEvent(event);
        // A context menu of its own keeps it open.
        if (event->reason() != Qt::PopupFocusReason)
            Close();
    }
};

namespace {

// What a box's pictures depend on.
struct SLook
{
    QSize size;
    qreal ratio = 1;
    QFont font;
    QPalette palette;
    QStyle* style = nullptr;
    bool enabled = true;
    bool frame = true;
    Qt::Alignment alignment;
    int min = 0;
    int max = 0;

    SLook(const CFaderValueBox& box, bool frame_, Qt::Alignment alignment_)
        : size(box.size()), ratio(box.devicePixelRatioF()), font(box.font()), palette(box.palette()),
          style(box.style()), enabled(box.isEnabled()), frame(frame_), alignment(alignment_), min(box.minimum()),
          max(box.maximum())
    {
    }
    static bool Matches(const SLook& t, const CFaderValueBox& box, bool frame, Qt::Alignment alignment)
    {
        return t.size == box.size() && t.ratio == box.devicePixelRatioF() && t.style == box.style() &&
               t.enabled == box.isEnabled() && t.frame == frame && t.alignment == alignment &&
               t.min == box.minimum() && t.max == box.maximum() && t.font == box.font() &&
               (t.palette.cacheKey() == box.palette().cacheKey() || t.palette == box.palette());
    }
};

struct SPictures
{
    SLook look;
    std::vector<QPixmap> values;   // index: value - min; null until drawn
};

// The pictures of every look in use (a few: the faders of a page look alike), drawn by a spin
// box set up as the box and never shown.
class CValuePictures
{
public:
    const QPixmap& Picture(const CFaderValueBox& box, bool frame, Qt::Alignment alignment, int value)
    {
        SPictures& table = Table(box, frame, alignment);
        QPixmap& picture = table.values[static_cast<size_t>(value - table.look.min)];
        if (picture.isNull())
            picture = Draw(table.look, value);
        return picture;
    }

    // The spin box set up as `box` would set its own.
    QSpinBox& Model(const CFaderValueBox& box, bool frame, Qt::Alignment alignment)
    {
        return Model(SLook(box, frame, alignment));
    }

private:
    QSpinBox& Model(const SLook& look)
    {
        // Another style, font or palette: a spin box made anew, as the box's own would be made
        // in them. One set up again keeps what an earlier look left in it (its editor's text
        // drawn in an earlier palette's colour).
        if (m_model && (m_model->style() != look.style || m_model->font() != look.font ||
                        m_model->palette() != look.palette))
            delete m_model;
        if (!m_model) {
            m_model = new QSpinBox();
            m_model->setAttribute(Qt::WA_DontShowOnScreen);
        }
        QSpinBox& model = *m_model;
        if (model.style() != look.style)
            model.setStyle(look.style);
        // Every attribute as the box has it, inherited or set: a font or palette set with
        // only some of them would take the others from the application.
        if (model.font() != look.font) {
            QFont font = look.font;
            font.resolve(QFont::AllPropertiesResolved);
            model.setFont(font);
        }
        if (model.palette() != look.palette) {
            QPalette palette = look.palette;
            palette.resolve(0xffffffffu);
            model.setPalette(palette);
        }
        model.setEnabled(look.enabled);
        model.setFrame(look.frame);
        model.setAlignment(look.alignment);
        model.setRange(look.min, look.max);
        return model;
    }

    SPictures& Table(const CFaderValueBox& box, bool frame, Qt::Alignment alignment)
    {
        for (SPictures& table : m_tables)
            if (SLook::Matches(table.look, box, frame, alignment))
                return table;
        // A new look (a skin, a size): the oldest goes when there are many.
        if (m_tables.size() >= 8)
            m_tables.erase(m_tables.begin());
        m_tables.push_back({SLook(box, frame, alignment), {}});
        SPictures& table = m_tables.back();
        table.values.resize(static_cast<size_t>(table.look.max - table.look.min + 1));
        return table;
    }

    QPixmap Draw(const SLook& look, int value)
    {
        QSpinBox& model = Model(look);
        model.setValue(value);
        model.resize(look.size);
        const QSize pixels(static_cast<int>(std::ceil(look.size.width() * look.ratio)),
                           static_cast<int>(std::ceil(look.size.height() * look.ratio)));
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(look.ratio);
        image.fill(Qt::transparent);
        // As a child spin box paints over its parent: no background of its own.
        model.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return QPixmap::fromImage(std::move(image));
    }

    std::vector<SPictures> m_tables;
    QPointer<QSpinBox> m_model;
};

// Kept for the program's life: pixmaps must not outlive the application object.
CValuePictures& Pictures()
{
    static auto* pictures = new CValuePictures();
    return *pictures;
}

QPointer<CFaderEditor>& SharedEditor()
{
    static QPointer<CFaderEditor> editor;
    return editor;
}

} // namespace

CFaderValueBox::CFaderValueBox(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::WheelFocus);
    setSizePolicy(QSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed, QSizePolicy::SpinBox));
    setAttribute(Qt::WA_InputMethodEnabled);
}

CFaderValueBox::~CFaderValueBox()
{
    // The editor, a child, goes with the box.
    if (CFaderEditor* editor = SharedEditor())
        if (editor->m_pBox == this)
            editor->m_pBox = nullptr;
}

void CFaderValueBox::setRange(int minimum, int maximum)
{
    // Asked again on refreshes: an unchanged range lays out and repaints nothing.
    if (minimum == m_iMin && qMax(minimum, maximum) == m_iMax)
        return;
    m_iMin = minimum;
    m_iMax = qMax(minimum, maximum);
    // An edit under way takes the range too (a percent display switched meanwhile): the
    // editor must not hold or take a value the box cannot have.
    if (QSpinBox* editor = Editor()) {
        const QSignalBlocker blocker(editor);
        editor->setRange(m_iMin, m_iMax);
    }
    updateGeometry();
    setValue(m_iValue);
    Repaint();
}

void CFaderValueBox::setFrame(bool frame)
{
    m_bFrame = frame;
    updateGeometry();
    Repaint();
}

void CFaderValueBox::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    Repaint();
}

void CFaderValueBox::setValue(int value)
{
    value = qBound(m_iMin, value, m_iMax);
    if (value == m_iValue)
        return;
    m_iValue = value;
    if (QSpinBox* editor = Editor()) {
        if (editor->value() != value) {
            const QSignalBlocker blocker(editor);
            editor->setValue(value);
        }
    }
    Repaint();
    emit valueChanged(value);
}

QSpinBox* CFaderValueBox::Editor() const
{
    CFaderEditor* editor = SharedEditor();
    return editor && editor->m_pBox == this ? editor : nullptr;
}

QSize CFaderValueBox::sizeHint() const
{
    return Pictures().Model(*this, m_bFrame, m_alignment).sizeHint();
}

QSize CFaderValueBox::minimumSizeHint() const
{
    return Pictures().Model(*this, m_bFrame, m_alignment).minimumSizeHint();
}

void CFaderValueBox::Repaint()
{
    CFaderBackground::Repaint(*this, m_pBackdrop);
}

bool CFaderValueBox::event(QEvent* event)
{
    const bool done = QWidget::event(event);
    if (m_pBackdrop)
        CFaderBackground::Follow(*this, *event);
    return done;
}

void CFaderValueBox::PaintOnFace(QPainter& painter)
{
    if (!Editor())
        painter.drawPixmap(0, 0, Pictures().Picture(*this, m_bFrame, m_alignment, m_iValue));
}

void CFaderValueBox::paintEvent(QPaintEvent*)
{
    CKeptPainter kept(this);
    QPainter& painter = kept;
    // Under the editor too: it paints over the face as the box's own spin box did.
    if (m_pBackdrop && CFaderBackground::PaintsUnder(*this))
        m_pBackdrop->PaintUnder(painter, *this);
    PaintOnFace(painter);
}

QSpinBox* CFaderValueBox::OpenEditor()
{
    QPointer<CFaderEditor>& shared = SharedEditor();
    if (!shared) {
        shared = new CFaderEditor();
        CFaderEditor* made = shared;
        connect(made, QOverload<int>::of(&QSpinBox::valueChanged), made, [made](int value) {
            if (made->m_pBox)
                made->m_pBox->setValue(value);
        });
    }
    CFaderEditor* editor = shared;
    if (editor->m_pBox == this)
        return editor;
    if (editor->m_pBox)
        editor->Close();
    if (editor->parentWidget() != this)
        editor->setParent(this);
    editor->setFrame(m_bFrame);
    editor->setAlignment(m_alignment);
    {
        const QSignalBlocker blocker(editor);
        editor->setRange(m_iMin, m_iMax);
        editor->setValue(m_iValue);
    }
    editor->setGeometry(rect());
    editor->m_pBox = this;
    // The box paints as a widget while it edits: the editor is its child.
    if (m_pBackdrop)
        m_pBackdrop->Place(*this);
    editor->show();
    return editor;
}

void CFaderValueBox::selectAll()
{
    QSpinBox* editor = OpenEditor();
    if (!editor->hasFocus())
        editor->setFocus(Qt::OtherFocusReason);
    editor->selectAll();
}

void CFaderValueBox::EditorClosed()
{
    m_pMouseTarget = nullptr;
    if (m_pBackdrop)
        m_pBackdrop->Place(*this);
    Repaint();
}

void CFaderValueBox::PassFocus(bool next)
{
    m_bPassing = true;
    setFocus(Qt::OtherFocusReason);
    m_bPassing = false;
    focusNextPrevChild(next);
}

void CFaderValueBox::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (m_bPassing || !isEnabled())
        return;
    OpenEditor()->setFocus(event->reason());
}

void CFaderValueBox::ForwardMouse(QMouseEvent* event)
{
    if (!m_pMouseTarget)
        return;
    const QPointF pos = m_pMouseTarget->mapFrom(this, event->pos()) + (event->localPos() - event->pos());
    QMouseEvent copy(event->type(), pos, event->windowPos(), event->screenPos(), event->button(), event->buttons(),
                     event->modifiers(), event->source());
    QCoreApplication::sendEvent(m_pMouseTarget, &copy);
    event->setAccepted(copy.isAccepted());
}

void CFaderValueBox::mousePressEvent(QMouseEvent* event)
{
    QSpinBox* editor = OpenEditor();
    if (!editor->hasFocus())
        editor->setFocus(Qt::MouseFocusReason);
    QWidget* part = editor->childAt(event->pos());
    m_pMouseTarget = part ? part : editor;
    ForwardMouse(event);
}

void CFaderValueBox::mouseMoveEvent(QMouseEvent* event)
{
    ForwardMouse(event);
}

void CFaderValueBox::mouseReleaseEvent(QMouseEvent* event)
{
    ForwardMouse(event);
    if (!event->buttons())
        m_pMouseTarget = nullptr;
}

void CFaderValueBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void CFaderValueBox::wheelEvent(QWheelEvent* event)
{
    QSpinBox* editor = OpenEditor();
    if (!editor->hasFocus())
        editor->setFocus(Qt::MouseFocusReason);
    QCoreApplication::sendEvent(editor, event);
}

void CFaderValueBox::keyPressEvent(QKeyEvent* event)
{
    // A key the editor left (Enter, Escape) comes on to its parent, this box: it goes on to
    // the box's own parent, as a key the box's own spin box left would, not back to the
    // editor.
    if (event == m_pLeftKey) {
        m_pLeftKey = nullptr;
        event->ignore();
        return;
    }
    m_pLeftKey = nullptr;
    QSpinBox* editor = OpenEditor();
    if (!editor->hasFocus())
        editor->setFocus(Qt::OtherFocusReason);
    QCoreApplication::sendEvent(editor, event);
    // Handled, or already handed on to the parents from the editor.
    event->accept();
}
