/*
 * Builds one GPU program per kind of shading and draws triangles with it. The constructor joins a
 * shared preamble to the sources of each stage, fixes the attribute slots, links, and looks up the
 * uniforms; Draw then relies on those slots and locations. The vertex stage premultiplies the
 * colour, and the fragment stages keep it so.
 */
#include "engine/render/shader.h"

#include <fmt/core.h>

#include "engine/render/open_gl.h"

namespace yumblet {
namespace {

// The position in this array is the attribute's slot, which Draw addresses by number, so the order
// must match the pointers set there.
constexpr std::array kAttributes{"position", "cornerUv", "cornerColor", "cornerEffect"};

// Goes in front of both stages, so that their varyings match; `#version` has to come before any
// other statement.
constexpr const char* kPreamble = R"(#version 120
varying vec2 uv;
varying vec4 color;
varying float effect;
uniform sampler2D picture;
uniform vec2 screenSize;
uniform vec2 textureSize;
)";

// Maps pixels to clip space: on a screen 800 wide, x = 600 becomes 600 / 800 * 2 - 1 = 0.5.
constexpr const char* kVertexSource = R"(
attribute vec2 position;
attribute vec2 cornerUv;
attribute vec4 cornerColor;
attribute float cornerEffect;
void main() {
  uv = cornerUv;
  color = vec4(cornerColor.rgb * cornerColor.a, cornerColor.a);
  effect = cornerEffect;
  gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

// The bias keeps to the full-size picture until it is shrunk to less than half.
constexpr const char* kPictureSource = R"(
void main() {
  vec4 texel = texture2D(picture, uv, -0.7) * color;
  gl_FragColor = vec4(mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), effect), texel.a);
})";

// The field runs from -1 to 1 over `span` texels either side of the letter's edge, and the edge is softened over one
// pixel of the screen. An outline thins out under the letter just so far that it never shows through a fading one.
constexpr const char* kGlyphSource = R"(
void main() {
  float depth = texture2D(picture, uv).a * 2.0 - 1.0;
  vec4 slopes = vec4(dFdx(uv) * textureSize, dFdy(uv) * textureSize);
  float pixels = span * inversesqrt(0.5 * dot(slopes, slopes));
  float letter = clamp(depth * pixels + 0.5, 0.0, 1.0);
  float grown = clamp((depth + effect) * max(pixels, 0.5 / (1.0 - effect)) + 0.5, 0.0, 1.0);
  float outline = max(grown - letter, 0.0) / max(1.0 - color.a * letter, 0.001);
  gl_FragColor = color * (effect > 0.0 ? outline : letter);
})";

// The light is full while `effect` lies within 0.15 of zero and has faded to nothing at -1 and 1.
// The picture lends only its alpha.
constexpr const char* kShineSource = R"(
void main() {
  gl_FragColor = color * texture2D(picture, uv).a * (1.0 - smoothstep(0.15, 1.0, abs(effect)));
})";

// The glyph source uses `span` without declaring it, so the constant is written in front. `kReach`
// must print as a whole number, because ".0" is added to make it a float.
std::string FragmentSource(Shading shading) {
  if (shading != Shading::Glyph) return shading == Shading::Picture ? kPictureSource : kShineSource;
  return fmt::format("const float span = {}.0;{}", GlyphQuad::kReach, kGlyphSource);
}

}  // namespace

Shader::Shader(const OpenGl& gl, Shading shading) : gl_(gl), program_(gl.CreateProgram()) {
  Attach(GL_VERTEX_SHADER, kVertexSource);
  Attach(GL_FRAGMENT_SHADER, FragmentSource(shading).c_str());
  for (GLuint index = 0; index < kAttributes.size(); ++index) {
    // Slots bound by name take effect at the next link, so this has to come before LinkProgram.
    gl_.BindAttribLocation(program_, index, kAttributes.at(index));
    gl_.EnableVertexAttribArray(index);
  }
  gl_.LinkProgram(program_);
  // The compile results are not asked for, since a stage that failed to compile makes the link
  // fail too.
  GLint isLinked = GL_FALSE;
  gl_.GetProgramiv(program_, GL_LINK_STATUS, &isLinked);
  if (!isLinked) {
    std::array<char, 200> reason{};
    gl_.GetProgramInfoLog(program_, reason.size(), nullptr, reason.data());
    const std::string_view lines = reason.data();
    // Just the first line of the log is kept; without a line break, `find` gives `npos` and
    // `substr` takes it all.
    throw std::runtime_error(
        fmt::format("The graphics driver lacks OpenGL 2.1: {}", lines.substr(0, lines.find('\n'))));
  }
  screenSize_ = gl_.GetUniformLocation(program_, "screenSize");
  // The location is -1 where the linked program does not use the uniform, as with pictures, and
  // Uniform2f silently ignores -1.
  textureSize_ = gl_.GetUniformLocation(program_, "textureSize");
}

Shader::~Shader() { gl_.DeleteProgram(program_); }

void Shader::Attach(unsigned stage, const char* source) const {
  const GLuint shader = gl_.CreateShader(stage);
  const std::array parts{kPreamble, source};
  gl_.ShaderSource(shader, parts.size(), parts.data(), nullptr);
  gl_.CompileShader(shader);
  gl_.AttachShader(program_, shader);
  // This merely marks the shader for deletion; it lives on while attached to the program.
  gl_.DeleteShader(shader);
}

void Shader::Draw(std::span<const ScreenVertex> triangles, Vec2 screenSize, Vec2 textureSize) const {
  if (triangles.empty()) return;
  const ScreenVertex& first = triangles.front();
  gl_.UseProgram(program_);
  gl_.Uniform2f(screenSize_, screenSize.x, screenSize.y);
  gl_.Uniform2f(textureSize_, textureSize.x, textureSize.y);
  // With no vertex buffer bound, these are addresses in the caller's memory, so the span must stay
  // valid until DrawArrays returns.
  gl_.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
  gl_.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.uv);
  // Normalised, so that a byte of 255 reaches the shader as 1.0.
  gl_.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.color);
  gl_.VertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof first, &first.effect);
  gl_.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
}

}  // namespace yumblet
