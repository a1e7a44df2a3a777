# Builds src/<name>/ as one library; the other arguments say what it links. A layer's headers are reached through a
# folder that holds nothing else, so including a layer that is not linked fails to build.
function(add_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  set(headers ${PROJECT_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${headers})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${headers}/${name} SYMBOLIC)

  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${headers})
  target_link_libraries(${name} ${ARGN})
endfunction()

# The outside libraries' headers lie in the system's folder, where every layer would find them. For each library, a
# folder of headers by the same names, which stop the build, stands in front of the system's in the layers that must
# not use it. The engine's own internal headers are kept from the layers above it in the same way.
function(add_forbidden_headers group message)
  set(folder ${PROJECT_BINARY_DIR}/forbidden/${group})
  foreach(header IN LISTS ARGN)
    file(CONFIGURE OUTPUT ${folder}/${header} CONTENT "#error \"<${header}>: ${message}\"\n")
  endforeach()
  set_property(GLOBAL PROPERTY forbidden_${group} ${folder})
endfunction()

# Every header of the library at that place that is reached through that pattern, as a path beside that place.
function(headers_of variable place)
  find_path(root NAMES ${place} NO_CACHE REQUIRED)
  set(headers)
  foreach(pattern IN LISTS ARGN)
    file(GLOB found RELATIVE ${root} ${root}/${pattern})
    list(APPEND headers ${found})
  endforeach()
  set(${variable} ${headers} PARENT_SCOPE)
endfunction()

function(add_forbidden_libraries)
  headers_of(sdl SDL2/SDL.h SDL2/*.h)
  add_forbidden_headers(sdl "SDL belongs to the engine, and to the desktop's own calls" ${sdl})
  headers_of(box2d box2d/box2d.h box2d/*.h)
  add_forbidden_headers(box2d "Box2D belongs to the engine's physics" ${box2d})
  headers_of(stores sqlite3.h sqlite3.h sqlite3ext.h sodium.h sodium/*.h)
  headers_of(postgres postgresql/libpq-fe.h postgresql/*.h)
  # Every header of Boost reads its configuration first.
  headers_of(boost boost/config.hpp boost/*.hpp)
  add_forbidden_headers(stores "the databases, the network and the secrets belong to the cloud" ${stores} ${postgres}
                        ${boost})
  add_forbidden_headers(engine_internals "the engine's own, for its sources alone" engine/render/open_gl.h
                        engine/render/shader.h engine/render/renderer.h engine/physics/physics_world.h
                        engine/physics/box2d.h)
endfunction()

# Keeps the target's sources from those groups of headers.
function(forbid_headers target)
  foreach(group IN LISTS ARGN)
    get_property(folder GLOBAL PROPERTY forbidden_${group})
    target_include_directories(${target} BEFORE PRIVATE ${folder})
  endforeach()
endfunction()

# For scripts/check-layers: one source for each header, built as a source of that layer would be. The first header is
# one that the layer may use, and the others must stop the build. build/<preset>/include_probes lists them.
function(add_include_probes layer)
  set(list)
  set(index 0)
  foreach(header IN LISTS ARGN)
    set(probe include_probe_${layer}_${index})
    add_library(${probe} OBJECT EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/cmake/include_probe.cpp)
    target_link_libraries(${probe} PRIVATE ${layer})
    target_include_directories(${probe} BEFORE PRIVATE $<TARGET_PROPERTY:${layer},INCLUDE_DIRECTORIES>)
    target_compile_definitions(${probe} PRIVATE "YUMBLET_PROBE=${header}")
    string(APPEND list "${probe} ${header}\n")
    math(EXPR index "${index} + 1")
  endforeach()
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/include_probes CONTENT "${list}")
endfunction()
