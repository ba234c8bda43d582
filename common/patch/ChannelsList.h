#ifndef CHANNELSLIST_H
#define CHANNELSLIST_H

#include <functional>

#include <QListWidget>

#include "fixtures/OBTypes.h"

class QDrag;

// The palette of channel types beside the channel strip, shown as pictures only; entries
// are dragged onto the strip in the "ob-channel" format.
class CChannelsList : public QListWidget
{
    Q_OBJECT
public:
    enum { ROLE_PICTURE = Qt::UserRole, ROLE_TYPE = Qt::UserRole + 1 };

    explicit CChannelsList(QWidget* parent = nullptr);

    void AddChannel(obChannelType type);
    // False, leaving both arguments, when no entry is current.
    bool GetCurrentParams(QPixmap& picture, obChannelType& type) const;

    // Runs a drag the palette started; tests replace it to send the drag's events themselves.
    std::function<Qt::DropAction(QDrag*)> dragRunner;

protected:
    void startDrag(Qt::DropActions supportedActions) override;

private:
    void CreateIcons();
};

#endif
