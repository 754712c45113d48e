#pragma once
// Start-up wiring of the stowage plan pages: the home tiles' page builders.
namespace orrin {

void registerStowagePlanPages();

}  // namespace orrin
