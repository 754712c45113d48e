#include "app/ui/dialogs.h"

#include "app/theme/app_colors.h"
#include "app/theme/app_themes.h"
#include "app/ui/dialog_body.h"
#include "app/ui/dialog_panel.h"
#include "app/ui/dialog_placement.h"
#include "app/ui/dialog_scrim.h"
#include "app/ui/dialog_stack.h"
#include "app/ui/focus_history.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QWidget>
#include <algorithm>

namespace orrin {

using namespace dialog_host;

namespace {

// Makes `d` a child of the window that `parent` (or the application window)
// belongs to. Tab and Backtab circle inside a sub-window, and it draws no
// frame of its own. A dialog given a parent inside the window still goes
// when that parent goes.
void hostInWindow(QDialog *d) {
    QWidget *parent = d->parentWidget();
    QWidget *window = parent ? parent->window() : mainWindow();
    if (!window || d->property("orrinSurface").toBool()) return;
    if (parent && parent != window) {
        QObject::connect(parent, &QObject::destroyed, d, [d] {
            remove(d);
            d->hide();
            d->deleteLater();
            updateScrims();
        });
    }
    d->setParent(window, Qt::SubWindow);
}

// The first control of `d` that takes the focus from the keyboard.
QWidget *firstFocusable(QDialog *d) {
    if (QWidget *f = d->focusWidget(); f && f != d && d->isAncestorOf(f) && f->isVisibleTo(d) && f->isEnabled())
        return f;
    for (QWidget *w = d->nextInFocusChain(); w && w != d; w = w->nextInFocusChain())
        if (d->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(d) && w->isEnabled() &&
            !w->focusProxy())
            return w;
    return nullptr;
}

void closed(QObject *gone, bool restoreFocus) {
    const Entry *e = entryOf(gone);
    const bool wasOpen = e;
    QPointer<QWidget> opener = e ? e->opener : nullptr;
    // Where it stood, while it is still a widget (the toasts there move back).
    QPointer<QWidget> window = e && restoreFocus ? static_cast<QWidget *>(gone)->parentWidget() : nullptr;
    remove(gone);
    updateScrims();
    relayoutOverlays(window);
    if (!restoreFocus || !wasOpen) return;
    // Back to the opener, unless it lies under a dialog still open.
    QDialog *now = DialogHost::top();
    if (opener && opener->isVisible() && opener->isEnabled() && (!now || now->isAncestorOf(opener)))
        opener->setFocus(Qt::OtherFocusReason);
    else if (now && now->isVisible())
        if (QWidget *f = firstFocusable(now)) f->setFocus(Qt::OtherFocusReason);
}

// Takes a dialog off the stack once it is hidden (closed, or hidden by its
// own code without closing): the stack holds what is shown. A dialog hidden
// only with its window stays.
class HideWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override {
        if (e->type() == QEvent::Hide && static_cast<QWidget *>(watched)->isHidden() && entryOf(watched))
            closed(watched, true);
        return QObject::eventFilter(watched, e);
    }
};

void show(QDialog *dialog, QWidget *over) {
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QWidget *opener = focusBefore(dialog);
    hostInWindow(dialog);
    applySurface(dialog);
    dialog->installEventFilter(new HideWatch(dialog));
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog] { closed(dialog, true); });
    QObject::connect(dialog, &QObject::destroyed, [](QObject *gone) { closed(gone, false); });
    Entry entry;
    entry.dialog = dialog;
    entry.opener = opener;
    entry.over = over;
    if (isHosted(dialog)) {
        if (!dialog->testAttribute(Qt::WA_Resized)) dialog->adjustSize();
        entry.base = dialog->size();
    }
    stack().append(entry);
    if (isHosted(dialog)) {
        place(dialog);
        updateScrims(true);
    } else {
        dialog->setWindowModality(Qt::ApplicationModal);
    }
    dialog->show();
    if (isHosted(dialog)) restack(dialog->parentWidget());
    dialog->raise();
    dialog->activateWindow();
    if (QWidget *f = firstFocusable(dialog)) f->setFocus(Qt::OtherFocusReason);
    else dialog->setFocus(Qt::OtherFocusReason);
}

// The open dialog that holds `w`, if any.
QWidget *dialogHolding(QWidget *w) {
    for (QWidget *p = w; p; p = p->parentWidget())
        if (entryOf(p)) return p;
    return nullptr;
}
}  // namespace

QColor DialogHost::surfaceColor() { return AppThemes::isDark() ? AppColors::surfaceDark : AppColors::white; }

QColor DialogHost::edgeColor() { return AppThemes::isDark() ? QColor(0x8A, 0x8D, 0x92) : QColor(0xBD, 0xBD, 0xBD); }

QWidget *DialogHost::scrim(QWidget *window) { return visibleScrim(window); }

QRect DialogHost::titleArea(QWidget *window) {
    QDialog *d = nullptr;
    for (const Entry &e : stack())
        if (QDialog *x = dialogAt(e); x && isHosted(x) && x->parentWidget() == window && x->isVisible()) d = x;
    if (!d) return {};
    const int m = kShadow;
    const QRect panel = isSheet(d) ? d->rect().adjusted(0, m, 0, 0) : d->rect().adjusted(m, m, -m, -m);
    int bottom = panel.top();
    if (auto *body = d->findChild<DialogBody *>(QString(), Qt::FindDirectChildrenOnly))
        bottom = body->geometry().top() - 1;
    else if (QLayout *l = d->layout(); l && l->count() > 0)
        bottom = l->itemAt(0)->geometry().bottom();
    return QRect(panel.topLeft(), QPoint(panel.right(), std::max(bottom, panel.top()))).translated(d->pos());
}

void DialogHost::open(QDialog *dialog) { show(dialog, nullptr); }

void DialogHost::openNear(QDialog *dialog, QWidget *anchor) {
    if (!dialog->parentWidget() && anchor) dialog->setParent(anchor->window(), dialog->windowFlags());
    dialog->setProperty("placedNear", true);
    show(dialog, anchor ? dialogHolding(anchor) : nullptr);
}

void DialogHost::openSheet(QDialog *sheet) {
    sheet->setProperty("bottomSheet", true);
    show(sheet, nullptr);
}

QDialog *DialogHost::top() {
    prune();
    return stack().isEmpty() ? nullptr : dialogAt(stack().last());
}

int DialogHost::count() {
    prune();
    return stack().size();
}

bool DialogHost::closeTop() {
    QDialog *d = top();
    if (!d) return false;
    // A dialog whose reject() keeps it open stays on the stack, over its
    // scrim, for the next Back to reach.
    d->reject();
    return true;
}

void DialogHost::closeAll() {
    while (QDialog *d = top()) {
        d->reject();
        if (top() == d) return;  // it keeps itself open, and what lies under it
    }
}

}  // namespace orrin
