#pragma once
// The page stack of the window. Pages are pushed above the current one and
// popped by the back action; named routes ("/splash", "/main") come from a
// route table whose bindings run when the route opens.
#include "app/ui/page.h"

#include <QList>
#include <QMap>
#include <QStackedWidget>
#include <functional>

namespace orrin {

struct RouteDef {
    QString name;
    std::function<Page *()> page;
    // Registers the route's controllers; runs before the page is built. The
    // argument is the owner to register them with (the page's placeholder).
    std::function<void(const QObject *owner)> binding;
};

class Navigator : public QStackedWidget {
    Q_OBJECT
public:
    explicit Navigator(QWidget *parent = nullptr);
    ~Navigator() override;
    static Navigator *instance();

    void setRoutes(QList<RouteDef> routes);

    // Opens the named route above the current page; nothing when it is current.
    bool toNamed(const QString &name);
    // Replaces the current page by the named route; the old one leaves the history.
    bool offNamed(const QString &name);

    // Pushes `page` above the current page, unless a page of the same route
    // is current (then `page` is deleted and false returned).
    bool push(Page *page);
    template <class P, class... Args>
    P *open(Args &&...args) {
        if (currentRoute() == Page::routeNameOf(P::staticMetaObject)) return nullptr;
        auto *p = new P(std::forward<Args>(args)...);
        return push(p) ? p : nullptr;
    }

    // Closes the top page (never the last one).
    bool pop();
    Page *currentPage() const;
    QString currentRoute() const;
    QStringList history() const;

signals:
    void routeChanged(const QString &route);

private:
    bool pushNamed(const QString &name, bool replace);
    void closePage(Page *page);
    // Takes the controllers that `page` and its route registered out of the
    // registry and keeps them until every widget of the page is deleted.
    void keepControllersUntilDeleted(Page *page);
    QList<RouteDef> routes_;
    QList<Page *> stack_;
    QMap<Page *, QString> names_;
    QMap<Page *, QObject *> tokens_;
};

// The back action of app bars and of the "No" and "Later" buttons of dialogs:
// a showing snackbar first, else the top dialog or sheet, else the top page.
void closeCurrentRoute();

}  // namespace orrin
