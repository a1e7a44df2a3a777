#pragma once

#include <vector>

namespace yumblet {

// A rectangle of pixels that needs a place.
struct Box {
  int width = 0;
  int height = 0;
  int page = -1;
  int x = 0;
  int y = 0;
};

struct PageSize {
  int width = 0;
  int height = 0;
};

// Gives every box a place, on as few and as small pages as it can. Throws when a box is larger than a page.
std::vector<PageSize> Pack(std::vector<Box*> boxes);

}  // namespace yumblet
