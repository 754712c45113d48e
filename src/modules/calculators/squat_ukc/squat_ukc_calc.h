#pragma once
// Block coefficient, squat in confined and open water, and the deepest
// navigational draft and under-keel clearance in a channel. A 0 input counts
// as not entered and makes the results that need it 0.
namespace orrin {

struct SquatUkcInputs {
    double displacement = 0.0;   // "Displ, m3"
    double length = 0.0;         // "Length, m"
    double breadth = 0.0;        // "Breadth, m"
    double draft = 0.0;          // "Draft, m"
    double speed = 0.0;          // "Speed, kn"
    double maxDraft = 0.0;       // "Max Draft, m"
    double transitSpeed = 0.0;   // "Transit speed, kn"
    double channelDepth = 0.0;   // "Channel Depth, m"
};

// Displacement / ((length x breadth) x draft), 4 decimals.
double blockCoefficient(const SquatUkcInputs &in);
// Cb x 2 x speed^2 / 100 at "Speed, kn", 2 decimals.
double squatConfined(const SquatUkcInputs &in);
// Cb x speed^2 / 100 at "Speed, kn", 2 decimals.
double squatOpen(const SquatUkcInputs &in);
// The confined squat at the transit speed when one is entered, else at
// "Speed, kn": the squat the ship makes in the channel.
double ukcSquat(const SquatUkcInputs &in);
// Maximum draft + the UKC squat, 2 decimals.
double deepestNavDraft(const SquatUkcInputs &in);
// Channel depth - deepest navigational draft, 2 decimals (negative when the
// channel is too shallow).
double underKeelClearance(const SquatUkcInputs &in);

}  // namespace orrin
