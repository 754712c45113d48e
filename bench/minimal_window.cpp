// The peer of the start-up measurement: the smallest Qt Widgets program
// that shows a window with a label, of the application's start size, with
// the same start-up probe.
#include "app/start_probe.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    orrin::StartProbe::installIfAsked("minimalLabel");
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *label = new QLabel(QStringLiteral("Keelbook Orrin"), &window);
    label->setObjectName(QStringLiteral("minimalLabel"));
    layout->addWidget(label);
    window.resize(1280, 800);
    window.show();
    return QApplication::exec();
}
