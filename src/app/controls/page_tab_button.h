#pragma once
// An item of a page's tab bar (a bottom bar of "Calc" and "List"): a
// checkable tool button that assistive technology meets as a page tab,
// selected while it is checked, whose press action selects it.
#include <QToolButton>

namespace orrin {

class PageTabButton : public QToolButton {
    Q_OBJECT
public:
    explicit PageTabButton(QWidget *parent = nullptr);
};

}  // namespace orrin
