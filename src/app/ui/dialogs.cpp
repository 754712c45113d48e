#include "app/ui/dialogs.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace orrin {

namespace {
QList<QPointer<QDialog>> &stack() {
    static QList<QPointer<QDialog>> s;
    return s;
}
void prune() { stack().removeAll(QPointer<QDialog>()); }

QWidget *mainWindow() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("appWindow")) return w;
    return nullptr;
}
}  // namespace

void DialogHost::open(QDialog *dialog) {
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (!dialog->parentWidget())
        if (QWidget *w = mainWindow()) dialog->setParent(w, dialog->windowFlags() | Qt::Dialog);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog] { stack().removeAll(QPointer<QDialog>(dialog)); });
    stack().append(dialog);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void DialogHost::openSheet(QDialog *sheet) {
    sheet->setProperty("bottomSheet", true);
    QWidget *w = sheet->parentWidget() ? sheet->parentWidget()->window() : mainWindow();
    if (w) {
        if (!sheet->parentWidget()) sheet->setParent(w, sheet->windowFlags() | Qt::Dialog);
        sheet->adjustSize();
        const int width = std::min(w->width(), 1170);
        const int height = std::min(sheet->sizeHint().height(), int(w->height() * 0.9));
        const QPoint origin = w->mapToGlobal(QPoint(0, 0));
        sheet->setGeometry(origin.x() + (w->width() - width) / 2, origin.y() + w->height() - height, width, height);
    }
    open(sheet);
}

QDialog *DialogHost::top() {
    prune();
    return stack().isEmpty() ? nullptr : stack().last().data();
}

int DialogHost::count() {
    prune();
    return stack().size();
}

bool DialogHost::closeTop() {
    QDialog *d = top();
    if (!d) return false;
    stack().removeAll(QPointer<QDialog>(d));
    d->reject();
    return true;
}

void DialogHost::closeAll() {
    while (closeTop()) {
    }
}

}  // namespace orrin
