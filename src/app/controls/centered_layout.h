#pragma once
// A layout of one widget that takes the available width up to a maximum
// and stands centred in it (the content box of the pages: 1170 wide in a
// wide window, the window's width in a narrower one). It fills the height,
// or, with setFillsHeight(false), takes the height its widget needs at the
// top and leaves the rest below (a form in a scrolling page).
#include <QLayout>

namespace orrin {

class CenteredMaxWidthLayout : public QLayout {
public:
    CenteredMaxWidthLayout(QWidget *parent, int maxWidth);
    ~CenteredMaxWidthLayout() override;

    void setMaxWidth(int maxWidth);
    int maxWidth() const { return maxWidth_; }
    void setFillsHeight(bool fills);

    void addItem(QLayoutItem *item) override;
    int count() const override { return item_ ? 1 : 0; }
    QLayoutItem *itemAt(int index) const override { return index == 0 ? item_ : nullptr; }
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    int innerWidth(int width) const;
    QLayoutItem *item_ = nullptr;
    int maxWidth_;
    bool fillsHeight_ = true;
};

}  // namespace orrin
