/*
 * Takes pictures of the shop, the offers and the flying gains on screens of several shapes, for
 * people to look at. Nothing here compares the pictures; the assertions make sure that the game
 * reached the wanted state first. Each test is repeated for every shape of its suite with a fresh
 * game. The short runs before the pictures choose the moment of an animation, so changing one
 * changes what the picture shows.
 */
#include "economy_test.h"
#include "game/economy/shop/w_shop.h"
#include "game/economy/store/iap_manager.h"
#include "game/garden/windows/w_monster_caught.h"

namespace yumblet {
namespace {

struct Shape {
  // Becomes part of both the test's name and the picture's name, so it must be unique within its
  // suite and made of letters, digits or underscores.
  const char* name;
  Vec2 screen;
};

// A customer's game on one of several screens, whose pictures are named after the screen.
class ShapeGallery : public testing::TestWithParam<Shape> {
 protected:
  void Shoot(std::string_view name) { game.Screenshot(fmt::format("{}_{}", name, GetParam().name)); }

  // Level 19 is past the level that free rewards ask for, and the 50 experience in GainsAndLevelUp
  // are enough to raise it.
  GameDriver game{{.player = Customer(19), .screen = GetParam().screen}};
};

// Empty because GoogleTest ties a list of parameters to a fixture class: each set of screens needs
// a class of its own.
class EconomyGallery : public ShapeGallery {};

INSTANTIATE_TEST_SUITE_P(On, EconomyGallery,
                         testing::Values(Shape{"phone", {720, 1280}}, Shape{"narrow", {720, 1560}},
                                         Shape{"tablet", {960, 1280}}),
                         [](const auto& info) { return info.param.name; });

TEST_P(EconomyGallery, Shop) {
  ASSERT_TRUE(game.Boot() && OpenShop(game) && game.WaitUntilAtRest());
  game.Run(2);
  game.Tap("Free Reward 1 Button");
  // Long enough for the video to play to its end and the reward to be paid before the picture.
  game.Run(10);
  Shoot("shop_free_rewards");

  ASSERT_TRUE(BuyInShop(game, "Buy Feather 2 Button") && game.WaitUntilAtRest());
  WShop::OpenAt(ShopItem::CatchToken);
  game.Run(3);
  Shoot("shop_batteries");
  game.Tap("Golden Feather Entry");
  game.Run(0.5F);
  Shoot("shop_feather_tooltip");
  for (const ShopItem item : {ShopItem::Gems, ShopItem::Gold}) {
    WShop::OpenAt(item);
    game.Run(0.2F);
    Shoot("shop_" + ToLower(NameOf(item)));
  }
}

TEST_P(EconomyGallery, Offers) {
  ASSERT_TRUE(game.Boot());
  for (const std::string productId : {"starter_catch_bundle_m", "ultimate_catch_bundle_s", "special_offer_xxxl"}) {
    Core::Instance().iapManager->ShowIAPPromo(productId);
    game.Run(1);
    Shoot("offer_" + productId);
    // The offer has to be closed before the next turn of the loop, or the following picture would
    // show both.
    ASSERT_TRUE(game.Tap("Close Offer Button"));
  }
}

TEST_P(EconomyGallery, GainsAndLevelUp) {
  ASSERT_TRUE(game.Boot());
  const std::vector gains{PendingChange::Experience(50), Gain(ItemsSubType::PrizeToken, 2),
                          Gain(ItemsSubType::PurpleShard, 5)};
  Save(game);
  // The gains settle only after the save has been answered, and the pictures below are timed from
  // here.
  for (const PendingChange& gain : gains) gain.Settle();
  game.Run(0.8F);
  Shoot("gains_flying");
  game.Run(1.2F);
  Shoot("gains_counting");
  // Waits for the window itself, since its moment depends on how long the gains take to fly and
  // count.
  ASSERT_TRUE(game.RunUntil([&] { return game.IsShowing("level_up"); }));
  game.Run(1.6F);
  Shoot("level_up_burst");
  ASSERT_TRUE(AwaitLevelUp(game));
  game.Run(0.6F);
  Shoot("level_up");
}

// Balance panels and floating texts that come while a window shows, on the screens that players complained of.
class GainsOverWindowsGallery : public ShapeGallery {};

INSTANTIATE_TEST_SUITE_P(On, GainsOverWindowsGallery,
                         testing::Values(Shape{"small", {360, 800}}, Shape{"phone", {720, 1280}},
                                         Shape{"desktop", {1920, 1080}}),
                         [](const auto& info) { return info.param.name; });

TEST_P(GainsOverWindowsGallery, CaughtWindowAndShop) {
  ASSERT_TRUE(game.Boot());
  // As a catch pays: the gains settle, and the window opens in the next frame.
  const std::vector gains{PendingChange::Experience(3), Gain(ItemsSubType::Gold, 40), Gain(ItemsSubType::RedShard, 2)};
  Save(game);
  for (const PendingChange& gain : gains) gain.Settle();
  Windows().ShowWindow("WMonsterCaught", WMonsterCaughtData{MonsterID::Mon2, true});
  game.Run(1);
  Shoot("gains_over_caught_window");
  Windows().CloseAllWindow();
  // Lets the panels and texts of the first picture leave, so that they do not show up over the
  // shop.
  game.Run(3);

  ASSERT_TRUE(OpenShop(game) && game.WaitUntilAtRest());
  ASSERT_TRUE(BuyInShop(game, "Buy Super Claw Button"));
  game.Run(0.9F);
  Shoot("gains_over_shop");
}

}  // namespace
}  // namespace yumblet
