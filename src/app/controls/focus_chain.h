#pragma once
// The Tab order of a form, set in one place for every screen.
#include <QList>

class QWidget;

namespace orrin {

// Chains the keyboard focus through `widgets` in the order given (reading
// order). A compound widget whose focus proxy is a child of it (an
// AppInputField and its editor) is moved as a whole: chaining the editors
// alone leaves the fields' outer widgets behind in the chain, where Tab
// finds them again and sends the focus back to a field it has passed (a
// trap). Null entries are skipped.
void chainTabOrder(const QList<QWidget *> &widgets);

}  // namespace orrin
