/*
 * Paints a frame's draw list on each call, but renders and saves it as a PNG only when
 * YUMBLET_GALLERY names a folder. The offscreen renderer is made on first need and kept.
 */
#include <cstdlib>
#include <filesystem>

#include "engine/canvas/painter.h"
#include "engine/render/draw_list.h"
#include "support/engine/engine_driver.h"
#include "support/engine/offscreen.h"

namespace yumblet {

void EngineDriver::Screenshot(std::string_view name) {
  DrawList list;
  PaintFrame(list);
  const char* const gallery = std::getenv("YUMBLET_GALLERY");
  if (!gallery || !*gallery) return;
  if (!offscreen_) offscreen_ = std::make_shared<Offscreen>();
  std::filesystem::create_directories(gallery);
  offscreen_->Capture(list).Save(std::filesystem::path(gallery) / fmt::format("{}.png", name));
}

}  // namespace yumblet
