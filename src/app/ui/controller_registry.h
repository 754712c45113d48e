#pragma once
// The registry of controllers by type. A page asks for the controllers it
// needs when it is built: the first page to register a type owns the
// instance; later requests get the registered one; only the owner's closing
// removes it.
#include "app/ui/controller.h"

#include <QMetaObject>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace orrin {

class ControllerRegistry {
public:
    static ControllerRegistry &instance();

    template <class T>
    T *find() {
        auto it = entries_.find(typeid(T));
        if (it == entries_.end()) return nullptr;
        return static_cast<T *>(materialize(it->second));
    }

    // The registered instance of T, or a new one from `make`, owned by `owner`.
    template <class T>
    T *put(const QObject *owner, std::function<T *()> make) {
        if (T *existing = find<T>()) return existing;
        Entry e;
        e.owner = owner;
        e.hasOwner = owner != nullptr;
        e.instance.reset(make());
        entries_[typeid(T)] = std::move(e);
        return static_cast<T *>(materialize(entries_[typeid(T)]));
    }
    template <class T>
    T *put(const QObject *owner = nullptr) {
        return put<T>(owner, [] { return new T(); });
    }

    // Registers a builder; the instance is made at the first find<T>().
    template <class T>
    void lazyPut(const QObject *owner, std::function<T *()> make) {
        if (entries_.count(typeid(T))) return;
        Entry e;
        e.owner = owner;
        e.hasOwner = owner != nullptr;
        e.builder = [make] { return static_cast<Controller *>(make()); };
        entries_[typeid(T)] = std::move(e);
    }

    template <class T>
    bool isRegistered() const {
        return entries_.count(typeid(T)) != 0;
    }

    template <class T>
    void remove() {
        auto it = entries_.find(typeid(T));
        if (it == entries_.end()) return;
        Entry e = std::move(it->second);
        entries_.erase(it);
        close(e);
    }

    // Removes every controller that `owner` registered.
    void releaseOwner(const QObject *owner);
    // Removes every controller that `owner` registered from the registry
    // (their onClose runs; later lookups make new ones) and hands the
    // instances over, so that the caller deletes them when nothing refers to
    // them any more.
    std::vector<std::unique_ptr<Controller>> takeOwned(const QObject *owner);
    void clear();
    int size() const { return int(entries_.size()); }

private:
    struct Entry {
        std::unique_ptr<Controller> instance;
        std::function<Controller *()> builder;
        const QObject *owner = nullptr;
        bool hasOwner = false;
        bool started = false;
    };
    Controller *materialize(Entry &e);
    static void close(Entry &e);

    std::map<std::type_index, Entry> entries_;
};

// Shorthands.
template <class T>
T *findController() {
    return ControllerRegistry::instance().find<T>();
}
template <class T>
T *putController(const QObject *owner) {
    return ControllerRegistry::instance().put<T>(owner);
}

}  // namespace orrin
