/*
 * Looks atlases up in the catalogue and spreads one preload over an atlas's pages, joining the
 * reads into a single task. One switch, shared by all callers, decides whether anything is read.
 */
#include "engine/assets/atlases.h"

#include "base/log.h"
#include "engine/assets/catalogue.h"
#include "engine/screen.h"

namespace yumblet::Atlases {
namespace {

bool isPreloading = true;

const Catalogue::Atlas& Find(std::string_view name) {
  // Static because it is returned by reference. Its empty lists make an unknown atlas preload
  // nothing and name no sprites.
  static const Catalogue::Atlas kNone;
  const auto& atlases = Catalogue::Get().atlases;
  if (const auto found = atlases.find(name); found != atlases.end()) return found->second;
  Log::Error("There is no atlas named \"{}\"", name);
  return kNone;
}

}  // namespace

AnyTask Preload(std::string_view atlas) {
  // Looked up before the switch is tested, so a wrong name is logged even while preloading is off.
  const auto& pages = Find(atlas).pages;
  if (!isPreloading) return {};
  std::vector<AnyTask> reads;
  reads.reserve(pages.size());
  const Detail detail = DetailFor(Screen::size);
  for (const auto& page : pages) reads.push_back(page->Preload(detail));
  return WhenAll(std::move(reads));
}

void SetPreloading(bool isOn) { isPreloading = isOn; }

std::vector<std::string> SpriteNames(std::string_view atlas) { return Find(atlas).spriteNames; }

}  // namespace yumblet::Atlases
