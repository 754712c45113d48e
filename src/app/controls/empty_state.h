#pragma once
// What an empty list shows in its place: a light title (size 28) and a
// subtitle (size 18) centred in the space given.
#include <QWidget>

class QLabel;

namespace orrin {

class EmptyState : public QWidget {
    Q_OBJECT
public:
    EmptyState(const QString &title, const QString &subtitle, QWidget *parent = nullptr);
    QLabel *titleLabel() const { return title_; }
    QLabel *subtitleLabel() const { return subtitle_; }

private:
    void restyle();
    QLabel *title_;
    QLabel *subtitle_;
};

}  // namespace orrin
