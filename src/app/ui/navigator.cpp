#include "app/ui/navigator.h"

#include "app/ui/controller_registry.h"
#include "app/ui/dialogs.h"
#include "app/ui/overlays.h"

#include <QMap>
#include <memory>
#include <vector>

namespace orrin {

QString Page::routeNameOf(const QMetaObject &meta) {
    QString name = QString::fromLatin1(meta.className());
    const int i = name.lastIndexOf(QLatin1String("::"));
    if (i >= 0) name = name.mid(i + 2);
    return QLatin1Char('/') + name;
}

namespace {
Navigator *g_navigator = nullptr;

// The controllers of a closed page. The page's widgets hold pointers into
// them (bound numbers, text fields, the controller itself in their
// handlers) and may still get an event before the page's deferred deletion;
// so the controllers are deleted only after the widgets: this object is the
// page's last child, and children go in the order they were added.
class ClosedPageControllers : public QObject {
public:
    ClosedPageControllers(std::vector<std::unique_ptr<Controller>> controllers, QObject *page)
        : controllers_(std::move(controllers)) {
        setParent(page);
    }
    ~ClosedPageControllers() override {
        // Later registrations first, as a page builds on what it found.
        while (!controllers_.empty()) controllers_.pop_back();
    }

private:
    std::vector<std::unique_ptr<Controller>> controllers_;
};
}  // namespace

Navigator::Navigator(QWidget *parent) : QStackedWidget(parent) {
    if (!g_navigator) g_navigator = this;
}

Navigator::~Navigator() {
    // The pages go with this widget; each takes its controllers along.
    const auto pages = stack_;
    for (Page *p : pages) keepControllersUntilDeleted(p);
    if (g_navigator == this) g_navigator = nullptr;
}

void Navigator::keepControllersUntilDeleted(Page *page) {
    auto &registry = ControllerRegistry::instance();
    std::vector<std::unique_ptr<Controller>> owned = registry.takeOwned(page);
    if (QObject *token = tokens_.take(page)) {
        for (auto &c : registry.takeOwned(token)) owned.push_back(std::move(c));
    }
    if (!owned.empty()) new ClosedPageControllers(std::move(owned), page);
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
        // Its widgets first, then what it registered while it was built.
        delete page;
        ControllerRegistry::instance().releaseOwner(page);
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
    page->hide();
    // A closed page takes no more input; its controllers leave the registry
    // now (a page opened next gets its own) and are deleted after its widgets.
    page->setEnabled(false);
    keepControllersUntilDeleted(page);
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
