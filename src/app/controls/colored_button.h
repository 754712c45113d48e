#pragma once
// The full-width action button: 50 high, label size 18, the given
// background and text colours, corner radius 16; a press runs the action.
#include <QColor>
#include <QPushButton>
#include <functional>

namespace orrin {

class ColoredButton : public QPushButton {
    Q_OBJECT
public:
    ColoredButton(const QString &label, const QColor &backgroundColor, const QColor &textColor,
                  std::function<void()> onPressed, QWidget *parent = nullptr);

    QString label() const { return label_; }
    void setLabel(const QString &label);
    void setColors(const QColor &backgroundColor, const QColor &textColor);
    QColor backgroundColor() const { return background_; }
    QColor textColor() const { return text_; }

private:
    void restyle();
    QString label_;
    QColor background_, text_;
};

}  // namespace orrin
