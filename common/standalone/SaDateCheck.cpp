/*
 * Puts the device manager's test of which dates can be held in front of date entry, with a warning
 * on refusal, and in front of the sending of time triggers.
 */
#include "standalone/SaDateCheck.h"

#include <QDate>

#include "devices/DeviceManager.h"
#include "frame/OBTranslate.h"
#include "frame/SATrigger.h"
#include "widgets/OBMessageBox.h"

namespace {

enum { WORD_WARNING = 71, WORD_DATE_NOT_HELD = 1130 };

} // namespace

bool AcceptSaDate(QWidget* parent, const QDate& date)
{
    if (CDeviceManager::CanHoldSaDate(date))
        return true;
    OBWarning(parent, GetOBWord(WORD_WARNING),
              GetOBWord(WORD_DATE_NOT_HELD).arg(date.toString(QStringLiteral("MM.dd.yyyy"))));
    return false;
}

bool SaTimeTriggerHeld(const CSATrigger& trigger)
{
    // The end date counts only when bStop is set, so an unused one cannot block the trigger.
    return trigger.bStart && CDeviceManager::CanHoldSaDate(trigger.dateStart)
           && (!trigger.bStop || CDeviceManager::CanHoldSaDate(trigger.dateStop));
}
