#pragma once
// The state that the port list, the two port sheets and the survey menu
// share: the ship and port boxes and the one port-name field.
//
// The controller has no main box for deleteRecord: its first box holds
// ships, and a port is deleted from `portBox` by name, never through a
// default that would hit the ship box.
#include "app/controls/text_field_controller.h"
#include "app/ui/controller.h"
#include "data/storage.h"

namespace orrin {

class DraftSurveyPortController : public Controller {
    Q_OBJECT
public:
    explicit DraftSurveyPortController(QObject *parent = nullptr);

    TypedBox<Ship> shipBox;
    TypedBox<Port> portBox;
    TextFieldController titleText;

    // The ship's ports sorted by ascending id.
    std::vector<Port> portsOfShip(qint64 shipId) const;

    // Puts `name` into the port-name field; an empty name leaves it as it is.
    void prefillPortName(const QString &name);

    // Stores a new port of `shipId` named by the field, under a new key and
    // id, then empties the field. False, with nothing stored or emptied, when
    // the name is empty or the box refuses (an error toast says why).
    bool addPort(qint64 shipId);
    // Rewrites the port under `key` with the field's name, keeping `id` and
    // `shipId`, and empties the field. False as addPort, and when the key no
    // longer holds a port (it was deleted meanwhile).
    bool updatePort(const QString &key, qint64 id, qint64 shipId);
    // Deletes the port under `key` from the port box and compacts it.
    BoxStatus deletePort(const BoxKey &key);

private:
    bool store(const QString &key, Port port);
};

}  // namespace orrin
