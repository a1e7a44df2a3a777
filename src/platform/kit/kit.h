#pragma once

#include <string>

#include "engine/assets/sprite.h"
#include "platform/kit/piece.h"

// The themed pieces that every screen is declared with. A layout file says `using namespace kit;` and reads like its
// screen:
//
//   Dialog("Respawn Monsters", {
//       Paragraph().Bind(window.descText),
//       Row({TextButton("No Btn", "No", Skin::Red).Reports(window, "no"),
//            TextButton("Yes Btn", "Respawn", Skin::Blue).Reports(window, "respawn")}),
//       CloseButton().Reports(window, "close"),
//   }).Width(580).AddTo(root);
namespace yumblet::kit {

// Texts. In a row or column they size themselves; elsewhere they are centred on their place unless given a size.
// Body text on one line.
Piece Label(std::string text = {});
// Body text that wraps at its column's width, or at its own.
Piece Paragraph(std::string text = {});
// A plum heading, for pale ground.
Piece Title(std::string text = {});
// White with a plum outline, for buttons and over pictures.
Piece Caption(std::string text = {});

// At the size it was drawn. A sliced sprite may be given any other.
Piece Picture(Sprite sprite);
// Fitted into a square.
Piece Icon(Sprite sprite, float size);
// A flat colour.
Piece Wash(Color color);
// Covers its parent without being distorted, so that its sides or ends are cropped.
Piece Backdrop(Sprite sprite);
// Slowly turning rays and a glow, to stand behind a prize.
Piece Sunburst(float size, Color color = Color::Hex(0xffe66b));
// Its children are "Fill", an image whose `fillAmount` is the progress, and "Text".
Piece Bar(float width, Sprite fill = "bar_fill_green");
// A ribbon with its text, and a smaller band for the sections of a list.
Piece Ribbon(std::string title);
Piece SectionHeader(std::string title);

// A group leaves its children where they put themselves. The others are as large as their content unless given a size.
Piece Group(std::string name, Pieces children = {});
Piece Row(Pieces children = {});
Piece Column(Pieces children = {});
Piece Grid(int columns, Vec2 cellSize, Pieces children = {});
// Empty room in a row or column; `Spacer().Flex()` pushes its neighbours apart.
Piece Spacer(float size = 0);
// A canvas over the whole screen.
Piece ScreenCanvas(std::string name, int sortingOrder, Pieces children = {});
// The cream panel of a window: a column under a ribbon. The ribbon's text is the node "Title".
Piece Dialog(std::string title, Pieces children);
// Scrolls the content, a column or a grid, up and down in a well. It needs a size.
Piece ScrollList(Piece content);

Sprite SpriteOf(Skin skin);
// The label is the child "Text". It may hold icons: `<sprite name="gold"> 50`.
Piece TextButton(std::string name, std::string text, Skin skin);
// The picture is the child "Icon".
Piece RoundButton(std::string name, Sprite icon, Skin skin, float size = 112);
Piece PictureButton(std::string name, Sprite sprite);
// Sits on the top right corner of its dialog, as "Close Button".
Piece CloseButton();
// These two are Toggles.
Piece Switch(std::string name);
Piece Tab(std::string name, std::string text);
// A TextField.
Piece Field(std::string name, std::string placeholder);
// A Dropdown.
Piece Chooser(std::string name);

}  // namespace yumblet::kit
