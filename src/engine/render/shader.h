#pragma once

#include "engine/render/draw_list.h"

namespace yumblet {

struct OpenGl;

// The GPU program of one kind of shading. It puts out premultiplied colours.
class Shader {
 public:
  // Throws when the driver refuses it.
  Shader(const OpenGl& gl, Shading shading);
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;
  ~Shader();

  // Draws from the texture that is bound.
  void Draw(std::span<const ScreenVertex> triangles, Vec2 screenSize, Vec2 textureSize) const;

 private:
  void Attach(unsigned stage, const char* source) const;

  const OpenGl& gl_;
  unsigned program_;
  int screenSize_ = -1;
  int textureSize_ = -1;
};

}  // namespace yumblet
