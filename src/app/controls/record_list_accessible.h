#pragma once
// What assistive technology sees of a record list (RecordListView): the view
// is a list named by its page, each row a list item with the row's spoken
// name and description, its place on screen and its selected and focused
// states. A row's press (its default action) opens it as a tap does; in a
// list with slide actions the row offers "Edit" and "Delete" too, which do
// what the card's buttons do.
//
// The rows' interfaces are made when first asked for and kept until the
// list's rows change or the view goes, so a row far down a long list costs
// one interface, not one per row.

class QAccessibleInterface;

namespace orrin {

// Makes every RecordListView use the interfaces above (once per process).
void installRecordListAccessibility();

// Whether `iface` is the interface above of a record list or of its slide actions.
bool isRecordListInterface(QAccessibleInterface *iface);

// How many row interfaces exist now (for the checks on their lifetime).
int liveRecordRowInterfaces();

}  // namespace orrin
