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
  configure_file("${template}" "${entry}" @ONLY)
  file(INSTALL "${entry}" DESTINATION "${prefix}/share/applications")
  if(NOT DEFINED ENV{DESTDIR})
    execute_process(COMMAND update-desktop-database "${prefix}/share/applications")
  endif()
]])
