#ifndef TRIGGERSUMMARY_H
#define TRIGGERSUMMARY_H

#include <QWidget>

class COBTrigger;

// One line showing a binding: its key, MIDI and DMX inputs and stand-alone numbers, each with
// its icon. Shows the record it is given (or none); owns nothing.
class CTriggerSummary : public QWidget
{
    Q_OBJECT

public:
    explicit CTriggerSummary(QWidget* parent = nullptr);

    void Update(COBTrigger* trigger);
    COBTrigger* GetTrigger() const { return m_pTrigger; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    COBTrigger* m_pTrigger = nullptr;
};

#endif
