/*
 * Turns a draw list into pixels, either in the window or, through Capture, in a temporary texture
 * that is read back into a bitmap. Both ways go through Render, which clears the target, frees
 * stale textures, then binds and draws batch by batch in list order. The device holds the GL
 * functions, the texture cache and the shaders that these steps share.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <optional>

#include "engine/render/open_gl.h"
#include "engine/render/shader.h"
#include "engine/render/texture_cache.h"

namespace yumblet {
namespace {

constexpr Color kLetterbox = Color::Hex(0x2b2140);

// ReadPixels delivers the bottom row first, while the bitmap is wanted top row first. With a
// height of 5, rows 0 and 4 and rows 1 and 3 change places, and row 2 stays.
void FlipRows(Bitmap& bitmap) {
  const auto row = [&bitmap](ptrdiff_t y) { return bitmap.pixels.begin() + y * bitmap.width * 4; };
  for (int y = 0; y < bitmap.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(bitmap.height - 1 - y));
}

}  // namespace

struct Renderer::Device {
  void Fill(const Color& color) const {
    gl.ClearColor(color.r, color.g, color.b, 1);
    gl.Clear(GL_COLOR_BUFFER_BIT);
  }

  // Built when first needed, since the driver takes a while over each.
  const Shader& ShaderFor(Shading shading) {
    std::optional<Shader>& shader = shaders.at(static_cast<size_t>(shading));
    if (!shader) shader.emplace(gl, shading);
    return *shader;
  }

  // Must stay the first member: the cache and the shaders keep references to it and call it in
  // their destructors, so it has to be built before them and destroyed after them.
  OpenGl gl;
  TextureCache textures{gl};
  std::array<std::optional<Shader>, 3> shaders;
};

Renderer::Renderer() : device_(std::make_unique<Device>()) {
  device_->gl.Enable(GL_BLEND);
  // The shaders put out colours already multiplied by alpha, so the source factor is one; using
  // alpha here would darken soft edges.
  device_->gl.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Renderer::~Renderer() = default;

void Renderer::Prepare() {
  for (const Shading shading : {Shading::Picture, Shading::Glyph, Shading::Shine}) device_->ShaderFor(shading);
}

void Renderer::Render(const DrawList& list, const Rect& viewport) {
  const OpenGl& gl = device_->gl;
  const glm::ivec2 corner(viewport.min);
  const glm::ivec2 size(viewport.Size());
  gl.Viewport(corner.x, corner.y, size.x, size.y);
  gl.Scissor(corner.x, corner.y, size.x, size.y);
  // Clear ignores the viewport but obeys the scissor. With the test off this fills the whole
  // target, and the second fill, with it on, covers just the rectangle.
  device_->Fill(kLetterbox);
  gl.Enable(GL_SCISSOR_TEST);
  device_->Fill(list.Background());
  gl.Disable(GL_SCISSOR_TEST);

  // Copies are found by the texture's address, which a new texture may reuse, so dead entries have
  // to go before the first Bind.
  device_->textures.Sweep();
  const Detail detail = DetailFor(viewport.Size());
  for (const Batch& batch : list.Batches()) {
    // Bind comes first because the shader samples whichever texture is bound, and needs its size
    // in texels.
    const Vec2 textureSize = device_->textures.Bind(batch, detail);
    device_->ShaderFor(batch.shading).Draw(batch.triangles, viewport.Size(), textureSize);
  }
}

Bitmap Renderer::Capture(const DrawList& list, int width, int height) {
  const OpenGl& gl = device_->gl;
  GLuint target = 0;
  GLuint framebuffer = 0;
  gl.GenTextures(1, &target);
  gl.BindTexture(GL_TEXTURE_2D, target);
  gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  gl.GenFramebuffers(1, &framebuffer);
  gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);

  Render(list, {Vec2(0), Vec2(width, height)});
  Bitmap bitmap{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
  gl.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  FlipRows(bitmap);

  // Deleting the bound framebuffer makes the window the target again, so no separate unbinding is
  // needed.
  gl.DeleteFramebuffers(1, &framebuffer);
  gl.DeleteTextures(1, &target);
  return bitmap;
}

}  // namespace yumblet
