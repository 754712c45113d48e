#pragma once
#include "app/ui/page.h"
namespace orrin {
// Placeholder until the home screen lands.
class HomeScreen : public Page {
    Q_OBJECT
public:
    explicit HomeScreen(QWidget *parent = nullptr) : Page(parent) {}
};
}  // namespace orrin
