# The game finds its assets from the program's own place, so it runs from any prefix.
install(TARGETS yumblet)
install(TARGETS yumblet-cloud OPTIONAL)
install(DIRECTORY ${asset_folder}/ DESTINATION share/yumblet)
install(FILES ${asset_folder}/program_icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME yumblet.png)

# The desktop entry names the program by its full path, which `cmake --install --prefix` decides only at the last
# moment. The desktop learns of the yumblet:// handler from its database, which a packager (DESTDIR) updates later.
install(CODE "set(template \"${PROJECT_SOURCE_DIR}/packaging/yumblet.desktop.in\")
              set(entry \"${PROJECT_BINARY_DIR}/yumblet.desktop\")")
install(CODE [[
  get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
  set(program "${prefix}/bin/yumblet")
  # Launchers that follow the desktop entry's rules take a quoted path, but xdg-open on a bare X session takes the
  # first word as it stands. So the path is quoted, and escaped as those rules say, only when it has to be.
  if(NOT program MATCHES "^[A-Za-z0-9_./+-]+$")
    string(REPLACE "\\" "\\\\\\\\" program "${program}")
    foreach(special "\"" "`" "$")
      string(REPLACE "${special}" "\\\\${special}" program "${program}")
    endforeach()
    set(program "\"${program}\"")
  endif()
  string(REPLACE "%" "%%" program "${program}")
  configure_file("${template}" "${entry}" @ONLY)
  file(INSTALL "${entry}" DESTINATION "${prefix}/share/applications")
  if(NOT DEFINED ENV{DESTDIR})
    execute_process(COMMAND update-desktop-database "${prefix}/share/applications")
  endif()
]])
