#pragma once
// Start-up wiring of the ballast and oil tank pages: the home tiles' page builders.
namespace orrin {

void registerTankPages();

}  // namespace orrin
