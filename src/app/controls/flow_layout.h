#pragma once
// A layout that puts its items in lines, each line centred, and starts a
// new line when the width runs out (the rows of the home tiles in a
// narrow window).
#include <QLayout>
#include <QList>

namespace orrin {

class CenteredFlowLayout : public QLayout {
public:
    explicit CenteredFlowLayout(QWidget *parent = nullptr, int hSpacing = 16, int vSpacing = 16);
    ~CenteredFlowLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(items_.size()); }
    QLayoutItem *itemAt(int index) const override { return items_.value(index); }
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return doLayout(QRect(0, 0, width, 0), true); }
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    int doLayout(const QRect &rect, bool testOnly) const;
    QList<QLayoutItem *> items_;
    int hSpacing_, vSpacing_;
};

}  // namespace orrin
