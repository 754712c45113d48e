#pragma once
// Start-up wiring of the cargo trimming pages: the home tiles' page builders.
namespace orrin {

void registerCargoTrimmingPages();

}  // namespace orrin
