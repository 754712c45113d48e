#pragma once
// The route builder of the linear interpolation page, shared by the
// interpolation menu and the cargo trimming port screen.
namespace orrin {

class Page;

// A new linear interpolation page, or nullptr while there is none to build.
Page *buildLinearInterpolationScreen();

}  // namespace orrin
