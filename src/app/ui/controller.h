#pragma once
// Base of every controller: a QObject with the three hooks of its life.
#include <QObject>

namespace orrin {

class Controller : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Runs once, when the registry first hands the controller out.
    virtual void onInit() {}
    // Runs once, on the event loop turn after onInit (the first frame is up).
    virtual void onReady() {}
    // Runs when the registry removes the controller.
    virtual void onClose() {}
};

}  // namespace orrin
