#include "app/ui/navigator.h"

#include "app/ui/controller_registry.h"
#include "app/ui/dialogs.h"
#include "app/ui/overlays.h"

#include <QMap>

namespace orrin {

QString Page::routeNameOf(const QMetaObject &meta) {
    QString name = QString::fromLatin1(meta.className());
    const int i = name.lastIndexOf(QLatin1String("::"));
    if (i >= 0) name = name.mid(i + 2);
    return QLatin1Char('/') + name;
}

namespace {
Navigator *g_navigator = nullptr;
}

Navigator::Navigator(QWidget *parent) : QStackedWidget(parent) {
    if (!g_navigator) g_navigator = this;
}

Navigator::~Navigator() {
    const auto pages = stack_;
    for (Page *p : pages) {
        ControllerRegistry::instance().releaseOwner(p);
        if (QObject *token = tokens_.value(p)) ControllerRegistry::instance().releaseOwner(token);
    }
    if (g_navigator == this) g_navigator = nullptr;
}

Navigator *Navigator::instance() { return g_navigator; }

void Navigator::setRoutes(QList<RouteDef> routes) { routes_ = std::move(routes); }

bool Navigator::toNamed(const QString &name) { return pushNamed(name, false); }

bool Navigator::offNamed(const QString &name) { return pushNamed(name, true); }

bool Navigator::pushNamed(const QString &name, bool replace) {
    if (currentRoute() == name) return false;
    for (const RouteDef &r : routes_) {
        if (r.name != name) continue;
        Page *old = replace ? currentPage() : nullptr;
        // The binding registers its controllers under a token that lives as
        // long as the page, so closing the page removes them.
        auto *token = new QObject;
        if (r.binding) r.binding(token);
        Page *page = r.page();
        token->setParent(page);
        tokens_[page] = token;
        stack_.append(page);
        names_[page] = name;
        addWidget(page);
        setCurrentWidget(page);
        if (old) {
            stack_.removeAll(old);
            closePage(old);
        }
        emit routeChanged(name);
        return true;
    }
    return false;
}

bool Navigator::push(Page *page) {
    const QString name = page->routeName();
    if (currentRoute() == name) {
        delete page;
        return false;
    }
    stack_.append(page);
    names_[page] = name;
    addWidget(page);
    setCurrentWidget(page);
    emit routeChanged(name);
    return true;
}

bool Navigator::pop() {
    if (stack_.size() <= 1) return false;
    Page *top = stack_.takeLast();
    setCurrentWidget(stack_.last());
    closePage(top);
    emit routeChanged(currentRoute());
    return true;
}

void Navigator::closePage(Page *page) {
    names_.remove(page);
    removeWidget(page);
    ControllerRegistry::instance().releaseOwner(page);
    if (QObject *token = tokens_.take(page)) ControllerRegistry::instance().releaseOwner(token);
    page->hide();
    page->deleteLater();
}

Page *Navigator::currentPage() const { return stack_.isEmpty() ? nullptr : stack_.last(); }

QString Navigator::currentRoute() const {
    Page *p = currentPage();
    return p ? names_.value(p) : QString();
}

QStringList Navigator::history() const {
    QStringList out;
    for (Page *p : stack_) out << names_.value(p);
    return out;
}

void closeCurrentRoute() {
    if (Snackbars::closeShowing()) return;
    if (DialogHost::closeTop()) return;
    if (Navigator *nav = Navigator::instance()) nav->pop();
}

}  // namespace orrin
