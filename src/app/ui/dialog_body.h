#pragma once
// The body of a dialog, sheet or picker: what lies between its title and
// its buttons. It is as tall as its content while the window has room; in a
// window too short for the whole dialog the host gives it what is left and
// it scrolls, so that the title and the buttons stay in view. Tab onto a
// control out of view scrolls it into view. It draws no background of its
// own: the dialog's panel shows through.
#include <QScrollArea>

namespace orrin {

class DialogBody : public QScrollArea {
    Q_OBJECT
public:
    explicit DialogBody(QWidget *parent = nullptr);

    // Lay the body's controls out on this widget.
    QWidget *content() const { return content_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *content_ = nullptr;
};

}  // namespace orrin
