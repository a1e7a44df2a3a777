/*
 * Anchors its panel to the screen's safe area, checking for a change on each update.
 */
#include "game/ui/widgets/safe_area_panel.h"

#include <cmath>

#include "engine/screen.h"

namespace yumblet {

void SafeAreaPanel::Update() {
  if (Screen::safeArea != lastSafeArea_) ForceUpdateSafeArea();
}

void SafeAreaPanel::ForceUpdateSafeArea() {
  const Rect area = Screen::safeArea;
  // Returns before the area is remembered, so a later valid one still counts as new.
  if (std::isnan(area.min.x) || std::isnan(area.min.y)) return;
  lastSafeArea_ = area;
  Node& panel = GetNode();
  // Anchors are fractions: a lower edge at 100 of 2000 pixels gives 0.05.
  panel.anchorMin = area.min / Screen::size;
  panel.anchorMax = area.max / Screen::size;
  Log::Info("New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6} ({7})", panel.name,
            area.min.x, area.min.y, area.Size().x, area.Size().y, Screen::size.x, Screen::size.y, panel.Root().name);
}

}  // namespace yumblet
