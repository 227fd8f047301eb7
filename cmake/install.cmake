# Install rules: the program, its desktop entry, the file managers' Extract Here menus, its
# icons, man page, AppStream metainfo and translations, in the folders of GNUInstallDirs.
# Included from the top-level CMakeLists.txt after cmake/program_data.cmake and
# cmake/translations.cmake.

include(GNUInstallDirs)

set(CORVANE_INSTALL_FOLDERS
  ${CMAKE_INSTALL_BINDIR}
  ${CMAKE_INSTALL_DATADIR}/applications
  ${CMAKE_INSTALL_DATADIR}/nemo/actions
  ${CMAKE_INSTALL_DATADIR}/kio/servicemenus
  ${CMAKE_INSTALL_DATADIR}/file-manager/actions
  ${CMAKE_INSTALL_DATADIR}/icons/hicolor
  ${CMAKE_INSTALL_MANDIR}/man1
  ${CMAKE_INSTALL_DATADIR}/metainfo
  ${CORVANE_TRANSLATIONS_INSTALL_DIR})

# Before any file is copied: every destination folder must exist and be writable, or be
# creatable below a writable folder. An install that would stop half-way never starts.
install(CODE "
  set(_folders \"${CORVANE_INSTALL_FOLDERS}\")
  foreach(_folder IN LISTS _folders)
    if(IS_ABSOLUTE \"\${_folder}\")
      set(_target \"\$ENV{DESTDIR}\${_folder}\")
    else()
      set(_target \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${_folder}\")
    endif()
    set(_probe \"\${_target}\")
    while(NOT EXISTS \"\${_probe}\" AND NOT IS_SYMLINK \"\${_probe}\")
      get_filename_component(_probe \"\${_probe}\" DIRECTORY)
      if(_probe STREQUAL \"\")
        set(_probe .)
      endif()
    endwhile()
    execute_process(COMMAND test -d \"\${_probe}\" -a -w \"\${_probe}\" -a -x \"\${_probe}\"
      RESULT_VARIABLE _writable)
    if(NOT _writable EQUAL 0)
      message(FATAL_ERROR \"Cannot install into \${_target}: \${_probe} is not a writable \"
        \"folder. Nothing was installed. Choose another prefix (--prefix) or run as a user \"
        \"who may write there.\")
    endif()
  endforeach()
")

install(TARGETS corvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_BINARY_DIR}/data/corvane.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# Extract Here in Nemo, in Dolphin, and in PCManFM and Caja (FileManager-Actions).
install(FILES ${CMAKE_BINARY_DIR}/data/corvane-extract-here.nemo_action
  DESTINATION ${CMAKE_INSTALL_DATADIR}/nemo/actions)
install(FILES ${CMAKE_BINARY_DIR}/data/servicemenu/corvane-extract-here.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/kio/servicemenus)
install(FILES ${CMAKE_BINARY_DIR}/data/fm-action/corvane-extract-here.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/file-manager/actions)
install(FILES ${CORVANE_ICON_SVG}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size ${CORVANE_ICON_SIZES})
  install(FILES ${CORVANE_ICON_DIR}/hicolor/${size}x${size}/apps/corvane.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/data/corvane.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/data/${CORVANE_APPSTREAM_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CORVANE_QM_FILES} DESTINATION ${CORVANE_TRANSLATIONS_INSTALL_DIR})
