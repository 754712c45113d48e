#pragma once
// The angle of list from the drafts amidships on both sides and the breadth.
namespace orrin {

// (starboard − port) / breadth × 57.3 degrees, rounded to 2 decimals;
// positive when the ship lies deeper to starboard. 0 while a draft or the
// breadth is 0 (not entered).
double listAngle(double portDraft, double starboardDraft, double breadth);

}  // namespace orrin
