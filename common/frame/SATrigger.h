#ifndef SATRIGGER_H
#define SATRIGGER_H

#include <QDate>
#include <QTime>

class COBFile;

// Stand-alone trigger of a scene (played by an interface without the computer).
class CSATrigger
{
public:
    int nButton = -1;                   // "OBTButton" 0..79, -1 none
    int nContact = -1;                  // "OBTContact" combination - 1 (0..126), -1 none
    unsigned char ucContactType = 1;    // "OBTContactType" 1 On, 2 On/Off, 3 Auto Release, 4 Restart
    unsigned char ucRemote = 0;         // "OBTRemote" 1..10, 0 none
    unsigned char ucInChannel = 0;      // "OBTInChan", 0 none
    unsigned char ucInLevel = 0;        // "OBTInLevel"
    bool bRestart = false;              // "OBTRestart"
    bool bNoRelease = false;            // "OBTNoRelease"
    bool bRepeat = false;               // "OBTRepeat" (month mode)
    bool bStart = false;                // "OBTStartDate" present
    bool bStop = false;                 // "OBTEndDate" present
    bool bReleaseTime = false;          // "OBTReleaseTime" (has end time)
    unsigned char ucStartLSSens = 0;    // "OBTStartLSSens"
    unsigned char ucStopLSSens = 1;     // "OBTStopLSSens"
    unsigned char ucDayStart = 0;       // "OBTDayStart"
    unsigned char ucDayStop = 30;       // "OBTDayStop"
    unsigned short usStartLSValue = 0;  // "OBTStartLSValue" light sensor 0..4096, 0 unused
    unsigned short usStopLSValue = 0;   // "OBTStopLSValue"
    QDate dateStart;                    // "OBTStartDate"
    QDate dateStop;                     // "OBTEndDate"
    QTime timeStart;                    // "OBTStartTime"
    QTime timeStop;                     // "OBTEndTime"
    bool bMonths[12] = {false, false, false, false, false, false,
                        false, false, false, false, false, false};  // "OBTMonths", January first
    bool bDaysOfWeek[7] = {true, true, true, true, true, true, true};  // "OBTDow", Monday first

    CSATrigger() = default;
    // Copies the time part only: flags, light sensor, days, dates, times, months, week days.
    void CopyTimeTrigger(const CSATrigger& other);
    // Whether the record binds anything: an input, a date or a light-sensor value.
    bool IsSet() const;

    // Document form: when set, a child "OBTrigger" of the current element, left current.
    void WriteTrigger(COBFile& file) const;
    bool ReadTrigger(COBFile& file, bool& flag, bool form);
};

#endif
