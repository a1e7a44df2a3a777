if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Yumblet needs clang 19 or newer: g++ 12 miscompiles coroutines. "
                      "Run scripts/setup, then configure with a preset: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_DEBUG "-g1")

# Option records are filled by name, and what is left out keeps its default.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror)
# A program loads only the libraries that it calls: the game never speaks to PostgreSQL, which only the server does.
add_link_options(-fuse-ld=mold -Wl,--as-needed)

if(YUMBLET_SANITIZE)
  add_compile_options(-fsanitize=${YUMBLET_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${YUMBLET_SANITIZE})
endif()

# Paths are made relative, so that every checkout on a machine shares one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
