/*
 * Draws what a monster yields and throws a prize into the scene as a physical item.
 * GetItemProduced only picks from the monster's table row, while Produce builds and launches
 * whatever prize it is handed. The gain travels with the item on its controller; it is not applied
 * here.
 */
#include "base/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "game/data/monster_data.h"
#include "game/economy/currency_utilities.h"
#include "game/garden/ravine/layers.h"
#include "game/home/produced_item_controller.h"
#include "game/monsters/monster.h"

namespace yumblet {
namespace {

constexpr float kItemScale = 0.8F;
constexpr float kItemBounciness = 0.35F;
// The velocities with which an item may leap out.
constexpr Rect kLeap{{-5, 2}, {5, 5}};
constexpr float kMaxTorque = 10;

// The icons are roundish. A hexagon tumbles as they would, but does not roll away.
Shape OutlineOf(const Sprite& icon) {
  // Corners at 0.45 of the size stay a little inside the picture's edge: an icon 2 world units
  // wide reaches 0.9 from its middle. Width and height count separately, so an oblong icon gets a
  // squashed hexagon.
  const Vec2 radius = icon->size * (0.45F / kUnitsPerWorldUnit);
  std::vector<Vec2> corners;
  for (float angle = 0; angle < 360; angle += 60) corners.push_back(Heading(angle) * radius);
  return Shape::Polygon(std::move(corners));
}

}  // namespace

CurrencyData Monster::GetItemProduced() const {
  // The monster's level bounds the draw, so levelling up opens entries further down the list. The
  // list must be long enough for the level, since an index beyond it throws.
  return CurrencyUtilities::ParseSingle(Data()._ProducedItems.at(static_cast<size_t>(Random().Range(0, GetLevel(id)))));
}

void Monster::Produce(const CurrencyData& prizeData, const PendingChange& gain) const {
  Node& item = Node::Create("Produced Item", nullptr, [&](Node& node) {
    const Sprite icon = prizeData.GetTextureName();
    node.layer = Layers::kProducedItems;
    node.position = GetNode().WorldPosition();
    node.scale = Vec2(kItemScale);
    node.AddChild("Glow").Add<SpriteRenderer>("glow", Depth::kDrifters).color = Color::Hex(0xfff3a0);
    node.Child("Glow").scale = Vec2(0.8F);
    node.Add<SpriteRenderer>(icon, Depth::kEffects);
    node.Add<Rigidbody>().isBullet = true;
    node.Add<Collider>(OutlineOf(icon)).bounciness = kItemBounciness;
    node.Add<ProducedItemController>().gain = gain;
  });
  Rigidbody& body = *item.Get<Rigidbody>();
  body.SetVelocity({Random().Range(kLeap.min.x, kLeap.max.x), Random().Range(kLeap.min.y, kLeap.max.y)});
  body.AddTorque(Random().Range(-kMaxTorque, kMaxTorque));
}

}  // namespace yumblet
