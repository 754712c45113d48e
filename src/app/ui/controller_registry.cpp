/*
 * Starts and closes the controllers held in one map keyed by type. Lookups pass through
 * materialize, which builds a lazily registered instance and starts it on first use. Removal takes
 * entries out of the map before onClose runs, so a closing controller can call the registry
 * without upsetting a running loop.
 */
#include "app/ui/controller_registry.h"

namespace orrin {

ControllerRegistry &ControllerRegistry::instance() {
    static ControllerRegistry registry;
    return registry;
}

Controller *ControllerRegistry::materialize(Entry &e) {
    if (!e.instance && e.builder) e.instance.reset(e.builder());
    if (e.instance && !e.started) {
        // Set before onInit, so that a lookup of the same type from inside onInit gets this
        // instance and does not start it again.
        e.started = true;
        Controller *c = e.instance.get();
        c->onInit();
        QPointer<Controller> guard(c);
        QMetaObject::invokeMethod(
            c, [guard] { if (guard) guard->onReady(); }, Qt::QueuedConnection);
    }
    return e.instance.get();
}

void ControllerRegistry::close(Entry &e) {
    if (e.instance && e.started) e.instance->onClose();
    e.instance.reset();
}

void ControllerRegistry::releaseOwner(const QObject *owner) {
    if (!owner) return;
    std::vector<Entry> closing;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.hasOwner && it->second.owner == owner) {
            closing.push_back(std::move(it->second));
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto &e : closing) close(e);
}

std::vector<std::unique_ptr<Controller>> ControllerRegistry::takeOwned(const QObject *owner) {
    std::vector<std::unique_ptr<Controller>> out;
    if (!owner) return out;
    std::vector<Entry> closing;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.hasOwner && it->second.owner == owner) {
            closing.push_back(std::move(it->second));
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto &e : closing) {
        if (e.instance && e.started) e.instance->onClose();
        // A lazy entry that was never looked up has no instance and adds nothing.
        if (e.instance) out.push_back(std::move(e.instance));
    }
    return out;
}

void ControllerRegistry::clear() {
    // A controller registered during an onClose lands in the emptied map and outlives the clear.
    auto all = std::move(entries_);
    entries_.clear();
    for (auto &kv : all) close(kv.second);
}

}  // namespace orrin
