#pragma once
// The round "+" that floats over the lower right corner of a list: 56 by
// 56, the application's blue with a white plus, darker while pressed, and
// a white ring inside its edge while it has the keyboard focus (it stands
// 3:1 on the blue). It is a push button named by what it adds.
#include <QPushButton>

namespace orrin {

class FloatingAddButton : public QPushButton {
    Q_OBJECT
public:
    static constexpr int kSize = 56;
    // 16 from the right and from `bottom` (the parent's height by default).
    static constexpr int kMargin = 16;

    explicit FloatingAddButton(const QString &accessibleName, QWidget *parent = nullptr);

    // Moves it to the lower right corner of its parent, above `bottom`.
    void place(int bottom);

protected:
    void paintEvent(QPaintEvent *event) override;
};

}  // namespace orrin
