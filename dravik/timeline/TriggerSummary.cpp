/*
 * Paints the inputs of one trigger as a row of icons with short texts, from the key through MIDI
 * and DMX to the stand-alone numbers. Each part that is present moves x on by its own width, so an
 * absent part leaves no gap. The widget keeps just the pointer and reads the record while
 * painting, so the record must stay alive as long as it is set here.
 */
#include "timeline/TriggerSummary.h"

#include <QPainter>

#include "frame/OBTrigger.h"
#include "widgets/SkinManager.h"

namespace {

enum { ICON_MIDI = 62, ICON_KEY = 90, ICON_BUTTON = 91, ICON_REMOTE = 93, ICON_CONTACT = 94, ICON_DMX = 112 };
enum { COLOR_BACKGROUND = 4, COLOR_TEXT = 8, COLOR_BORDER = 12 };
constexpr int kIcon = 16;
constexpr int kStep = 18;

QPixmap Icon16(int index)
{
    // Without a skin manager, or for an index it does not hold, this gives a null pixmap and the
    // icon's place stays blank.
    return pSkinManager ? pSkinManager->m_listIcons16.value(index) : QPixmap();
}

QColor SkinColor(int index, const QColor& fallback)
{
    return pSkinManager ? pSkinManager->m_listColors.value(index, fallback) : fallback;
}

} // namespace

CTriggerSummary::CTriggerSummary(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(20);
}

void CTriggerSummary::Update(COBTrigger* trigger)
{
    m_pTrigger = trigger;
    // Repaints even for the same pointer, so a caller can show a record it has just edited.
    update();
}

void CTriggerSummary::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), SkinColor(COLOR_BACKGROUND, Qt::lightGray));
    if (m_pTrigger) {
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(10);
        p.setFont(font);
        const QColor text = SkinColor(COLOR_TEXT, Qt::black);
        int x = 2;
        const int y = 2;
        auto textAt = [&](int left, int width, const QString& s, Qt::Alignment align, const QColor& color) {
            p.setPen(color);
            p.drawText(QRect(left, y, width, kIcon), align | Qt::AlignVCenter, s);
        };
        const QString& key = m_pTrigger->strShortCut;
        if (!key.isEmpty()) {
            p.drawPixmap(x, y, Icon16(ICON_KEY));
            if (key.size() <= 2) {
                // Short names fit on the key cap.
                textAt(x, kIcon, key, Qt::AlignHCenter, Qt::black);
                x += kStep;
            } else {
                // Longer names stand beside the icon. "F12" starting at x 2 has its text at 20,
                // and the next part begins at 2 + 18 + 28 = 48.
                const int width = key.size() == 3 ? 28 : 40;
                textAt(x + kStep, width, key, Qt::AlignLeft, text);
                x += kStep + width;
            }
        }
        if (m_pTrigger->midiTrigger.eType > 0) {
            p.drawPixmap(x, y, Icon16(ICON_MIDI));
            textAt(x + kStep, 28, m_pTrigger->midiTrigger.strText, Qt::AlignLeft, text);
            x += kStep + 28;
        }
        if (m_pTrigger->dmxTrigger.nMode > 0) {
            p.drawPixmap(x, y, Icon16(ICON_DMX));
            textAt(x + kStep, 68, m_pTrigger->dmxTrigger.strText, Qt::AlignLeft, text);
            x += kStep + 68;
        }
        // Zero means no button. The number is written over the icon, so this part takes a single
        // step.
        if (m_pTrigger->ucSaButton) {
            p.drawPixmap(x, y, Icon16(ICON_BUTTON));
            textAt(x, kIcon, QString::number(m_pTrigger->ucSaButton), Qt::AlignHCenter, text);
            x += kStep;
        }
        if (m_pTrigger->ucSaRemote) {
            p.drawPixmap(x, y, Icon16(ICON_REMOTE));
            x += kStep;
        }
        if (m_pTrigger->ucSaContact)
            p.drawPixmap(x, y, Icon16(ICON_CONTACT));
    }
    p.setPen(SkinColor(COLOR_BORDER, Qt::darkGray));
    // A one-pixel outline reaches one pixel beyond the rectangle's size, hence the smaller
    // rectangle to keep the right and bottom edges visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
