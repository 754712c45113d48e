#pragma once
// The panel a hosted dialog is drawn on: a soft shadow, a rounded surface
// in the theme's dialog colour (or the dialog's own "surfaceColor") and a
// 1-pixel edge. A bottom sheet rounds its top corners only.
class QDialog;
class QWidget;

namespace orrin::dialog_host {

// Gives `d` the panel once: its own background goes, the panel paints it,
// the layout's margins get the shadow's room, it is named by its title, and
// it keeps its size to its content as that grows.
void applySurface(QDialog *d);

// A dialog inside the window is no window to the accessibility tools, so its
// title does not name it: it takes its title as its accessible name, and
// follows it, unless it was given a name of its own.
void nameByTitle(QWidget *d);

}  // namespace orrin::dialog_host
