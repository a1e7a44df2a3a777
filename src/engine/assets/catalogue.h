#pragma once

#include <map>

#include "engine/assets/atlas_page.h"
#include "engine/assets/sprite.h"

namespace yumblet {

// What the atlases' manifests say. The game sees it through Sprite and Atlases.
struct Catalogue {
  struct Atlas {
    std::vector<std::shared_ptr<AtlasPage>> pages;
    std::vector<std::string> spriteNames;
  };

  // Reads the manifests at the first call, and no pixels.
  static const Catalogue& Get();

  std::map<std::string, Atlas, std::less<>> atlases;
  std::map<std::string, std::shared_ptr<const SpriteData>, std::less<>> sprites;
};

}  // namespace yumblet
