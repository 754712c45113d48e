#include "app/ui/dialog_body.h"

#include <QEvent>
#include <QScrollBar>
#include <algorithm>

namespace orrin {

DialogBody::DialogBody(QWidget *parent) : QScrollArea(parent), content_(new QWidget) {
    setObjectName(QStringLiteral("dialogBody"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    content_->setObjectName(QStringLiteral("dialogBodyContent"));
    setWidget(content_);
    viewport()->setAutoFillBackground(false);
    content_->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QScrollArea#dialogBody, QScrollArea#dialogBody > QWidget,"
                                 " QWidget#dialogBodyContent { background: transparent; }"));
    // The content's layout changes (a field shows its message): the dialog
    // hears of it and is placed anew.
    content_->installEventFilter(this);
}

QSize DialogBody::sizeHint() const {
    QSize s = content_->sizeHint();
    if (content_->hasHeightForWidth()) {
        const int width = isVisible() && viewport()->width() > 0 ? viewport()->width() : s.width();
        s.setHeight(content_->heightForWidth(width));
    }
    return s;
}

QSize DialogBody::minimumSizeHint() const {
    // As narrow as the content allows; as short as a line of text, so that
    // the title and the buttons keep their room in a short window.
    const QSize content = content_->minimumSizeHint();
    const int line = fontMetrics().height() * 2;
    return QSize(content.width() + verticalScrollBar()->sizeHint().width(), std::min(sizeHint().height(), line));
}

bool DialogBody::eventFilter(QObject *watched, QEvent *event) {
    if (watched == content_ && event->type() == QEvent::LayoutRequest) updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

}  // namespace orrin
