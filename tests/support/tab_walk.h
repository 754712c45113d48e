#pragma once
// Walks the keyboard focus through a form the way a user does, pressing Tab
// (or Shift+Tab) on whatever has the focus, and reports where it went.
#include <QList>
#include <QStringList>
#include <ostream>

class QWidget;

// Texts in gtest's failure messages as text, not as bytes.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os) { *os << "[" << l.join(QStringLiteral(" | ")).toStdString() << "]"; }

namespace orrin::testing {

// The accessible name a screen reader would announce for `w` (its
// accessible name, else the text of a button).
QString spokenName(QWidget *w);

// Gives the focus to the first tab stop inside `root` (or to `start`), then
// presses Tab until the focus leaves `root`, comes back to where it started
// or lands on a widget it has already visited (a trap), or `maxSteps` is
// reached. Returns the widgets that had the focus, in order, the first one
// included.
QList<QWidget *> tabStops(QWidget *root, QWidget *start = nullptr, bool backwards = false, int maxSteps = 400);

// The same walk as the accessible names of the widgets.
QStringList tabWalk(QWidget *root, QWidget *start = nullptr, bool backwards = false, int maxSteps = 400);

}  // namespace orrin::testing
