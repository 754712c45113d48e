#pragma once
// Start-up wiring of the deck and engine calculator pages: the home tiles' page builders.
namespace orrin {

void registerCalculatorPages();

}  // namespace orrin
