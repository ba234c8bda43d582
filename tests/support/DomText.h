#ifndef DOMTEXT_H
#define DOMTEXT_H

#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QStringList>

// A compact, order-stable text of an element tree for expected-document tests (attribute
// order in serialised XML is not stable): Tag{a=1 b=x}(Child{..} Other) with attributes
// sorted by name and children in document order.
inline QString DomText(const QDomElement& e)
{
    QStringList attrs;
    const QDomNamedNodeMap map = e.attributes();
    for (int i = 0; i < map.count(); ++i) {
        const QDomAttr a = map.item(i).toAttr();
        attrs << a.name() + "=" + a.value();
    }
    attrs.sort();
    QString text = e.tagName();
    if (!attrs.isEmpty())
        text += "{" + attrs.join(' ') + "}";
    QStringList children;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        children << DomText(c);
    if (!children.isEmpty())
        text += "(" + children.join(' ') + ")";
    return text;
}

#endif
