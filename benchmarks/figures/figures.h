#pragma once

#include <string>
#include <vector>

namespace zorva::figures {

/// One line of the table.
struct Figure {
  std::string name;
  double atMost;
  double measured;
  /// What the measured value is made of.
  std::string detail;
};
using Figures = std::vector<Figure>;

// Without a window.
Figures FrameCost();
Figures EndlessRun();
Figures Repetition();
Figures Drawing();

// These watch real programs on the X display, which they must have to themselves.
Figures BesideBareWindow();
Figures LargeWindow();

}  // namespace zorva::figures
