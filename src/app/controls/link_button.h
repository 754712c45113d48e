#pragma once
// A button drawn as a bold coloured link ("Hydrostatic.xlsx" under a
// workbook's download or upload row): no background, underlined under the
// pointer, a ring of its colour while it has the focus.
#include <QColor>
#include <QString>

class QPushButton;
class QWidget;

namespace orrin {

QPushButton *makeLinkButton(const QString &text, const QColor &color, QWidget *parent = nullptr);

}  // namespace orrin
