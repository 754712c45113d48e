#pragma once
// Whether the operating system is set to dark mode. Qt 6.4 has no query for
// it, so it is read where the platform keeps it (the AppsUseLightTheme value
// on Windows), falling back to the lightness of the default palette.
namespace orrin {
bool systemPrefersDark();
}
