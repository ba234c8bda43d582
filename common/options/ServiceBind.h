#ifndef SERVICEBIND_H
#define SERVICEBIND_H

#include <QString>

#include <functional>

class CErrorIndicators;
class QWidget;

// How binding a network service (Art-Net, 3D link, phone server) ended.
enum class EServiceBind { Bound, Cancelled, Failed };

// Binds a network service unless it is `bound` and not asked to bind again (`reconnect`).
// A failed bind on the stored `address` asks the user through `choose` for an interface:
// an empty answer cancels (the service stays off, the indicators as they were); otherwise
// the answer is stored in `address` and bound, and indicator `errorKind` of `indicators`
// is raised when that fails too, cleared when it binds. `reconnect` is cleared once bound.
EServiceBind ConnectService(const std::function<bool(const QString&)>& bind, bool bound, QString& address,
                            bool& reconnect, int errorKind, const std::function<QString()>& choose,
                            CErrorIndicators& indicators);

// Asks the user for the network interface a service binds, with neither the `splash`
// (may be null) nor a wait cursor covering the question: through `chooser` when given,
// else the interface dialog. The chosen address, or empty on Cancel.
QString SelectNetworkInterface(QWidget* parent, QWidget* splash, const std::function<QString(QWidget*)>& chooser);

// The interface dialog; the chosen address, or empty when there is none or on Cancel.
QString AskNetworkInterface(QWidget* parent);

#endif
