#pragma once

namespace zorva {

/// The vector with one coordinate replaced: 0 is x, 1 is y and 2 is z.
template <class Vector>
Vector WithAxis(Vector vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

}  // namespace zorva
