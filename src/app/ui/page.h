#pragma once
// A page of the navigator. Its route is named after its type ("/HomeScreen"),
// so a page that is already current is not opened a second time. Controllers
// a page registers with itself as owner are removed when it closes.
#include <QMetaObject>
#include <QString>
#include <QWidget>

namespace orrin {

class Page : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Route name of a page type: "/" + its class name without namespaces.
    static QString routeNameOf(const QMetaObject &meta);
    QString routeName() const { return routeNameOf(*metaObject()); }
};

}  // namespace orrin
