#pragma once

#define GL_GLEXT_PROTOTYPES
#include <SDL_opengl.h>
#include <SDL_video.h>

#include <stdexcept>
#include <string>

namespace yumblet {

// The calls of OpenGL 2.1 and its framebuffers that the renderer makes, looked up in the current context. For the
// renderer's own source files only.
struct OpenGl {
  static void* Find(const char* name) {
    void* const function = SDL_GL_GetProcAddress(name);
    if (!function) throw std::runtime_error(std::string("The graphics driver lacks ") + name);
    return function;
  }

// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is a name to paste and declare, not an expression.
#define YUMBLET_GL(name) decltype(&gl##name) name = reinterpret_cast<decltype(&gl##name)>(Find("gl" #name))
  YUMBLET_GL(AttachShader);
  YUMBLET_GL(BindAttribLocation);
  YUMBLET_GL(BindFramebuffer);
  YUMBLET_GL(BindTexture);
  YUMBLET_GL(BlendFunc);
  YUMBLET_GL(Clear);
  YUMBLET_GL(ClearColor);
  YUMBLET_GL(CompileShader);
  YUMBLET_GL(CreateProgram);
  YUMBLET_GL(CreateShader);
  YUMBLET_GL(DeleteFramebuffers);
  YUMBLET_GL(DeleteProgram);
  YUMBLET_GL(DeleteShader);
  YUMBLET_GL(DeleteTextures);
  YUMBLET_GL(Disable);
  YUMBLET_GL(DrawArrays);
  YUMBLET_GL(Enable);
  YUMBLET_GL(EnableVertexAttribArray);
  YUMBLET_GL(FramebufferTexture2D);
  YUMBLET_GL(GenFramebuffers);
  YUMBLET_GL(GenTextures);
  YUMBLET_GL(GetProgramInfoLog);
  YUMBLET_GL(GetProgramiv);
  YUMBLET_GL(GetUniformLocation);
  YUMBLET_GL(LinkProgram);
  YUMBLET_GL(ReadPixels);
  YUMBLET_GL(Scissor);
  YUMBLET_GL(ShaderSource);
  YUMBLET_GL(TexImage2D);
  YUMBLET_GL(TexParameteri);
  YUMBLET_GL(Uniform2f);
  YUMBLET_GL(UseProgram);
  YUMBLET_GL(VertexAttribPointer);
  YUMBLET_GL(Viewport);
#undef YUMBLET_GL
};

}  // namespace yumblet
