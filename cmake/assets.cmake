# The target `assets` turns the text under assets/ into what the game loads: atlases, fonts and sound.
set(asset_sources ${PROJECT_SOURCE_DIR}/assets)
set(asset_folder ${PROJECT_BINARY_DIR}/assets)
set(asset_files "")

# The game takes whatever it finds in its folders, so what has lost its source must go.
function(remove_all_but folder)
  file(GLOB present ${folder}/*)
  list(REMOVE_ITEM present ${ARGN} "")
  if(present)
    file(REMOVE_RECURSE ${present})
  endif()
endfunction()

function(require_unique_names)
  foreach(picture IN LISTS ARGN)
    cmake_path(GET picture STEM name)
    if(DEFINED owner_of_${name} AND NOT name STREQUAL "_shared")
      message(FATAL_ERROR "Two sprites are named ${name}: ${owner_of_${name}} and ${picture}")
    endif()
    set(owner_of_${name} ${picture})
  endforeach()
endfunction()

# One step for each atlas. It renders only the pictures that have changed, and packs them all again.
function(add_atlases)
  file(GLOB all_pictures CONFIGURE_DEPENDS ${asset_sources}/art/*/*.svg)
  require_unique_names(${all_pictures})
  list(TRANSFORM all_pictures REPLACE "^.*/([^/]+)/[^/]+$" "\\1" OUTPUT_VARIABLE atlases)
  list(REMOVE_DUPLICATES atlases)
  set(render ${PROJECT_SOURCE_DIR}/scripts/render-art)
  foreach(atlas IN LISTS atlases)
    set(source ${asset_sources}/art/${atlas})
    set(rendered ${PROJECT_BINARY_DIR}/art/${atlas})
    set(packed ${asset_folder}/atlases/${atlas})
    file(GLOB pictures RELATIVE ${source} ${source}/*.svg)
    list(TRANSFORM pictures PREPEND ${source}/ OUTPUT_VARIABLE inputs)
    add_custom_command(
      OUTPUT ${packed}/manifest.json
      COMMAND ${render} ${rendered} ${pictures}
      COMMAND pack_atlas ${source} ${rendered} ${packed}
      DEPENDS ${inputs} ${asset_sources}/art/shared.svg ${render} pack_atlas
      WORKING_DIRECTORY ${source}
      COMMENT "Packing the atlas ${atlas}" VERBATIM)
    list(APPEND asset_files ${packed}/manifest.json)
    list(APPEND folders ${packed})
  endforeach()
  remove_all_but(${asset_folder}/atlases ${folders})
  return(PROPAGATE asset_files)
endfunction()

# The desktop wants the icon as a picture of its own, before any atlas is read.
function(add_program_icon)
  set(icon ${asset_folder}/program_icon.png)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_BINARY_DIR}/art/boot/program_icon.png ${icon}
    DEPENDS ${asset_folder}/atlases/boot/manifest.json VERBATIM)
  list(APPEND asset_files ${icon})
  return(PROPAGATE asset_files)
endfunction()

function(add_sounds kind)
  file(GLOB sources CONFIGURE_DEPENDS ${asset_sources}/sound/${kind}/*.sox ${asset_sources}/sound/${kind}/*.abc)
  set(render ${PROJECT_SOURCE_DIR}/scripts/render-sound)
  foreach(source IN LISTS sources)
    cmake_path(GET source STEM name)
    set(sound ${asset_folder}/sound/${kind}/${name}.wav)
    add_custom_command(
      OUTPUT ${sound}
      COMMAND ${render} ${source} ${sound}
      DEPENDS ${source} ${render}
      COMMENT "Rendering the sound ${name}" VERBATIM)
    list(APPEND sounds ${sound})
  endforeach()
  remove_all_but(${asset_folder}/sound/${kind} ${sounds})
  set(asset_files ${asset_files} ${sounds} PARENT_SCOPE)
endfunction()

function(add_font role file)
  find_file(YUMBLET_FONT_${role} ${file} PATHS /usr/share/fonts
            PATH_SUFFIXES opentype/dosis truetype/quicksand truetype/dejavu NO_DEFAULT_PATH REQUIRED)
  cmake_path(GET file EXTENSION extension)
  configure_file(${YUMBLET_FONT_${role}} ${asset_folder}/fonts/${role}${extension} COPYONLY)
endfunction()

add_atlases()
add_program_icon()
add_sounds(effects)
add_sounds(music)
add_font(heading Dosis-ExtraBold.otf)
add_font(body Quicksand-Bold.ttf)
add_font(fallback DejaVuSans-Bold.ttf)

add_custom_target(assets ALL DEPENDS ${asset_files})
