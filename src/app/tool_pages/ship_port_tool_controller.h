#pragma once
// The controller that the ship list, the port list and the name sheets of
// one cargo tool share (cargo trimming, stowage plan): the tool's ship and
// port boxes and the two name fields. The two tools differ only in their
// record types and what a new port holds (ShipPortToolControllerOf::newPort).
#include "app/controls/text_field_controller.h"
#include "app/ui/controller.h"
#include "app/ui/controller_registry.h"
#include "data/storage.h"

#include <vector>

namespace orrin {

// A ship as its list shows it.
struct ToolShipEntry {
    BoxKey key;
    qint64 id = 0;
    QString title;
    QString created;
};

class ShipPortToolController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    TextFieldController shipNameField;
    TextFieldController portNameField;

    virtual BoxListenable *shipBoxChanges() const = 0;
    virtual BoxListenable *portBoxChanges() const = 0;
    // The ships by ascending id.
    virtual std::vector<ToolShipEntry> ships() const = 0;

    // A new ship named by `shipNameField`, under a new key and id.
    virtual BoxStatus addShip() = 0;
    // The ship under `key` named by `shipNameField`, keeping `id`, dated today.
    virtual BoxStatus updateShip(const BoxKey &key, qint64 id) = 0;
    // A new port of `shipId` named by `portNameField`, under a new key and id.
    virtual BoxStatus addPort(qint64 shipId) = 0;
    // Deletes the ship under `key` from the ship box (its ports stay).
    virtual BoxStatus deleteShip(const BoxKey &key) = 0;

    // `fillShipNameField`: the name into `shipNameField`, unless it is empty.
    void fillShipNameField(const QString &name) {
        if (!name.isEmpty()) shipNameField.setText(name);
    }
};

template <class Ship, class Port>
class ShipPortToolControllerOf : public ShipPortToolController {
public:
    explicit ShipPortToolControllerOf(QObject *parent = nullptr)
        : ShipPortToolController(parent), shipRecords(recordBox<Ship>()), portRecords(recordBox<Port>()) {}

    TypedBox<Ship> shipRecords;
    TypedBox<Port> portRecords;
    // The main box, the one deleteRecord acts on.
    TypedBox<Ship> &mainBox() { return shipRecords; }

    BoxListenable *shipBoxChanges() const override { return shipRecords.listenable(); }
    BoxListenable *portBoxChanges() const override { return portRecords.listenable(); }

    std::vector<ToolShipEntry> ships() const override {
        std::vector<Ship> records = shipRecords.values();
        sortById(records);
        std::vector<ToolShipEntry> out;
        for (const Ship &s : records)
            if (s.storedKey) out.push_back({*s.storedKey, s.id, s.title, s.created});
        return out;
    }
    // The ports whose `shipId` is `shipId`, by ascending id.
    std::vector<Port> portsOfShip(qint64 shipId) const {
        std::vector<Port> out;
        for (Port &p : portRecords.values())
            if (p.shipId == shipId) out.push_back(std::move(p));
        sortById(out);
        return out;
    }

    BoxStatus addShip() override {
        const QString key = newRecordKey(shipRecords);
        if (key.isEmpty()) return BoxFailure{QStringLiteral("The box is not open.")};
        return putShip(BoxKey(key), newRecordId());
    }
    BoxStatus updateShip(const BoxKey &key, qint64 id) override {
        if (!shipRecords.containsKey(key)) return BoxFailure{QStringLiteral("This ship is no longer stored.")};
        return putShip(key, id);
    }
    BoxStatus addPort(qint64 shipId) override {
        const QString key = newRecordKey(portRecords);
        if (key.isEmpty()) return BoxFailure{QStringLiteral("The box is not open.")};
        const Port port = newPort(newRecordId(), shipId, portNameField.text(), recordDateText());
        return portRecords.put(BoxKey(key), port);
    }
    BoxStatus deleteShip(const BoxKey &key) override { return deleteRecord(*this, key); }

protected:
    // A new port record of the tool.
    virtual Port newPort(qint64 id, qint64 shipId, const QString &title, const QString &created) const = 0;

private:
    BoxStatus putShip(const BoxKey &key, qint64 id) {
        Ship ship;
        ship.id = id;
        ship.title = shipNameField.text();
        ship.created = recordDateText();
        return shipRecords.put(key, ship);
    }
};

// The registered controller of type C, or a new one owned by `owner`.
template <class C>
ShipPortToolController *acquireToolController(const QObject *owner) {
    return ControllerRegistry::instance().put<C>(owner);
}

}  // namespace orrin
