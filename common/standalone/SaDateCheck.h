#ifndef SADATECHECK_H
#define SADATECHECK_H

class CSATrigger;
class QDate;
class QWidget;

// Where a date for a stand-alone interface is entered (its clock, a scene's time trigger):
// true when the interface can hold `date`. Its date word keeps the years 2010 to 2025 only
// and any other date would reach it as 1 January 2010, so such a date is refused: the user
// is told why over `parent`, and the caller keeps what it had and writes nothing.
bool AcceptSaDate(QWidget* parent, const QDate& date);
// Whether the writers send a scene's time trigger: it is on and its dates (the end date when
// it has one) are dates the interface holds. A date that an older project kept from before
// the check is left out rather than sent as 2010.
bool SaTimeTriggerHeld(const CSATrigger& trigger);

#endif
