// Packs one atlas: its rendered pictures go onto the pages 0.png, 1.png and so on, each with a copy of half the size
// (0-half.png), and manifest.json says where.
//   pack_atlas SVG_FOLDER PNG_FOLDER OUTPUT_FOLDER

#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/texture.h"
#include "packing.h"
#include "sprite_source.h"

namespace yumblet {
namespace {

namespace fs = std::filesystem;

// A picture's edge is repeated this far, so that filtering never reaches its neighbour, even at half the size.
constexpr int kPadding = 3;

struct Picture {
  Bitmap bitmap;
  Box box;
};

// Beyond its edges a bitmap continues as its edge does.
uint8_t* PixelAt(Bitmap& bitmap, int x, int y) {
  return &bitmap.pixels[4 * (std::clamp(y, 0, bitmap.height - 1) * bitmap.width + std::clamp(x, 0, bitmap.width - 1))];
}

// Gives a clear pixel the colour of what is seen beside it. Filtering would otherwise draw a dark fringe.
void Bleed(Bitmap& bitmap, int x, int y) {
  std::array<int, 3> sum{};
  int weight = 0;
  for (int neighbour = 0; neighbour < 9; ++neighbour) {
    const uint8_t* const pixel = PixelAt(bitmap, x + neighbour % 3 - 1, y + neighbour / 3 - 1);
    for (int channel = 0; channel < 3; ++channel) sum[channel] += pixel[channel] * pixel[3];
    weight += pixel[3];
  }
  if (weight == 0) return;
  std::ranges::transform(sum, PixelAt(bitmap, x, y), [weight](int total) { return total / weight; });
}

void BleedIntoClearPixels(Bitmap& bitmap) {
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (PixelAt(bitmap, x, y)[3] == 0) Bleed(bitmap, x, y);
    }
  }
}

Picture LoadPicture(const fs::path& png) {
  Bitmap bitmap = Bitmap::Load(png);
  BleedIntoClearPixels(bitmap);
  const Box box{bitmap.width + 2 * kPadding, bitmap.height + 2 * kPadding};
  return {std::move(bitmap), box};
}

void Paste(Picture& picture, Bitmap& page) {
  const Box& box = picture.box;
  for (int y = 0; y < box.height; ++y) {
    for (int x = 0; x < box.width; ++x) {
      std::copy_n(PixelAt(picture.bitmap, x - kPadding, y - kPadding), 4, PixelAt(page, box.x + x, box.y + y));
    }
  }
}

// Each pixel weighs by its alpha, so an edge keeps its colour.
void SaveHalfSize(Bitmap page, const fs::path& file) {
  Premultiply(page);
  Halve(page);
  Unpremultiply(page);
  BleedIntoClearPixels(page);
  page.Save(file);
}

void PackAtlas(const fs::path& sources, const fs::path& rendered, const fs::path& output) {
  nlohmann::json manifest;
  std::map<std::string, Picture> pictures;
  for (const fs::path& svg : fs::directory_iterator(sources)) {
    const std::string name = svg.stem();
    if (svg.extension() != ".svg" || name == "_shared") continue;
    manifest["sprites"][name] = DescribeSprite(svg);
    pictures[name] = LoadPicture(rendered / (name + ".png"));
  }

  std::vector<Box*> boxes;
  boxes.reserve(pictures.size());
  for (auto& [name, picture] : pictures) boxes.push_back(&picture.box);
  std::vector<Bitmap> pages;
  for (auto [width, height] : Pack(boxes)) {
    // The half-size copy then covers just the same picture.
    width += width % 2;
    height += height % 2;
    pages.push_back({width, height, std::vector<uint8_t>(4 * width * height)});
    manifest["pages"].push_back({width, height});
  }
  for (auto& [name, picture] : pictures) {
    const Box& box = picture.box;
    Paste(picture, pages[box.page]);
    manifest["sprites"][name]["page"] = box.page;
    manifest["sprites"][name]["pixels"] = {box.x + kPadding, box.y + kPadding, picture.bitmap.width,
                                           picture.bitmap.height};
  }

  fs::remove_all(output);
  fs::create_directories(output);
  for (size_t page = 0; page < pages.size(); ++page) {
    pages[page].Save(output / (std::to_string(page) + ".png"));
    SaveHalfSize(std::move(pages[page]), output / (std::to_string(page) + "-half.png"));
  }
  if (!(std::ofstream(output / "manifest.json") << manifest << '\n' << std::flush)) {
    throw std::runtime_error("Cannot write the manifest in " + output.string());
  }
}

}  // namespace
}  // namespace yumblet

int main(int count, char** arguments) try {
  if (count != 4) throw std::runtime_error("Usage: pack_atlas SVG_FOLDER PNG_FOLDER OUTPUT_FOLDER");
  yumblet::PackAtlas(arguments[1], arguments[2], arguments[3]);
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
