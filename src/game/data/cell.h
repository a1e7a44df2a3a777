#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace yumblet {

// One text of a sheet. It converts to whichever type its column has. A text that does not convert is logged and gives
// 0 or false; within a list of floats it gives NaN.
struct Cell {
  operator int() const;
  operator float() const;
  operator bool() const;
  operator std::string() const;
  // Texts are joined by "|" and numbers by ",". Empty pieces are dropped.
  operator std::vector<std::string>() const;
  operator std::vector<int>() const;
  operator std::vector<float>() const;

  std::string_view column;
  std::string_view text;
};

}  // namespace yumblet
