#include "engine/canvas/fitter.h"
#include "engine/text/text.h"
#include "game/ui/tooltip_manager.h"
#include "platform/kit/kit.h"

namespace yumblet {

using namespace kit;

void BuildTooltipWidget(Node& root) {
  // The arrow is placed 11 units inside the balloon and reaches 20 beyond its edge.
  constexpr Vec2 kArrowPivot{0.5F, 31.F / 26};
  const Pieces content{
      Title().Named("Tooltip Title Text").FontSize(30).Set<Text>([](Text& title) { title.wrap = true; }),
      Paragraph().Named("Tooltip Text").FontSize(24),
      Picture("tooltip_arrow").Named("Tooltip Arrow").Pivot(kArrowPivot).Anchor(kBottom),
  };
  Column(content).On("tooltip").Width(250).Pad(Padding::Sides(20, 22)).Gap(4).Fill(root);
}

void BuildFloatingText(Node& root) { Caption().Size(300, 30).Add<Fitter>(true, false).Fill(root); }

}  // namespace yumblet
