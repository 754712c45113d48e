#pragma once
// A card 100 high that leads to a sub-screen: the title at the start and a
// chevron at the end; the whole card runs onTap.
#include "app/controls/tap_card.h"

class QLabel;

namespace orrin {

class NavigationCard : public TapCard {
    Q_OBJECT
public:
    NavigationCard(const QString &title, std::function<void()> onTap, QWidget *parent = nullptr);
    QString title() const { return title_; }
    QLabel *titleLabel() const { return titleLabel_; }

private:
    QString title_;
    QLabel *titleLabel_ = nullptr;
};

}  // namespace orrin
