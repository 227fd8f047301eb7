# The program's own data: the icon (one SVG, PNG sizes made from it at build time), the
# desktop entry, the man page and the AppStream metainfo. Included from the top-level
# CMakeLists.txt; corvane_program_data() hooks the icon and version into the library that
# holds the window code.

include(GNUInstallDirs)

set(CORVANE_DATA_DIR ${CMAKE_SOURCE_DIR}/data)
set(CORVANE_ICON_SVG ${CORVANE_DATA_DIR}/corvane.svg)
set(CORVANE_ICON_SIZES 16 22 24 32 48 64 128 256)
set(CORVANE_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(CORVANE_APPSTREAM_ID io.github.corvane.Corvane)

# rsvg-convert draws the PNG sizes; without it no build can have an icon, so say so now.
find_program(CORVANE_RSVG_CONVERT rsvg-convert)
if(NOT CORVANE_RSVG_CONVERT)
  set(_rsvg_problem "rsvg-convert was not found")
else()
  execute_process(COMMAND ${CORVANE_RSVG_CONVERT} --version
    RESULT_VARIABLE _rsvg_status OUTPUT_QUIET ERROR_QUIET)
  if(NOT _rsvg_status EQUAL 0)
    set(_rsvg_problem "${CORVANE_RSVG_CONVERT} does not run")
  endif()
endif()
if(_rsvg_problem)
  message(FATAL_ERROR "${_rsvg_problem}; it makes the program's icon sizes. Install the "
    "Debian package librsvg2-bin (scripts/deps installs it).")
endif()

set(CORVANE_ICON_PNGS)
foreach(size ${CORVANE_ICON_SIZES})
  set(png ${CORVANE_ICON_DIR}/hicolor/${size}x${size}/apps/corvane.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CORVANE_ICON_DIR}/hicolor/${size}x${size}/apps
    COMMAND ${CORVANE_RSVG_CONVERT} --width ${size} --height ${size} --format png
            --output ${png} ${CORVANE_ICON_SVG}
    DEPENDS ${CORVANE_ICON_SVG}
    COMMENT "Icon ${size}x${size}"
    VERBATIM)
  list(APPEND CORVANE_ICON_PNGS ${png})
endforeach()
add_custom_target(corvane_icons ALL DEPENDS ${CORVANE_ICON_PNGS})

# Where the installed program finds its data, relative to its own folder.
file(RELATIVE_PATH CORVANE_DATADIR_FROM_BINDIR
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR})

# The desktop entry names the program by its bare name and the icon by its theme name when
# the prefix is one the desktop searches; otherwise by their full paths.
if(CMAKE_INSTALL_FULL_BINDIR MATCHES "^/usr(/local)?/bin$")
  set(CORVANE_DESKTOP_EXEC corvane)
else()
  set(CORVANE_DESKTOP_EXEC ${CMAKE_INSTALL_FULL_BINDIR}/corvane)
endif()
if(CMAKE_INSTALL_FULL_DATADIR MATCHES "^/usr(/local)?/share$")
  set(CORVANE_DESKTOP_ICON corvane)
else()
  set(CORVANE_DESKTOP_ICON ${CMAKE_INSTALL_FULL_DATADIR}/icons/hicolor/scalable/apps/corvane.svg)
endif()
# A path with blanks or quotes is quoted as desktop entries require, behind env (xdg-mime
# takes the first word of Exec as the program).
if(CORVANE_DESKTOP_EXEC MATCHES "[] \t\"'\\$`;&|<>~*?#()[]")
  string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" _quoted "${CORVANE_DESKTOP_EXEC}")
  string(REPLACE "\\" "\\\\" _quoted "${_quoted}")
  set(CORVANE_DESKTOP_EXEC "env \"${_quoted}\"")
endif()
string(REPLACE "%" "%%" CORVANE_DESKTOP_EXEC "${CORVANE_DESKTOP_EXEC}")
# The ZIP-based types, from their one list (data/zip_types.txt): the desktop entry names the
# types it opens, the file managers' Extract Here menus every type, and the program gets the
# table as a generated source fragment.
file(STRINGS ${CORVANE_DATA_DIR}/zip_types.txt _type_lines REGEX "^[^#]")
set(CORVANE_OPEN_MIME_TYPES "")
set(CORVANE_ZIP_MIME_TYPES "")
set(CORVANE_ZIP_TYPE_ROWS "")
foreach(_line IN LISTS _type_lines)
  if(NOT _line MATCHES "^([a-z0-9]+)[ \t]+([a-z0-9.+-]+/[a-z0-9.+-]+)[ \t]+(open|extract)[ \t]*$")
    message(FATAL_ERROR "data/zip_types.txt: \"${_line}\" is not \"extension type open|extract\"")
  endif()
  string(APPEND CORVANE_ZIP_MIME_TYPES "${CMAKE_MATCH_2};")
  if(CMAKE_MATCH_3 STREQUAL "open")
    string(APPEND CORVANE_OPEN_MIME_TYPES "${CMAKE_MATCH_2};")
    set(_opens true)
  else()
    set(_opens false)
  endif()
  string(APPEND CORVANE_ZIP_TYPE_ROWS "    {\"${CMAKE_MATCH_1}\", \"${CMAKE_MATCH_2}\", ${_opens}},\n")
endforeach()
set(CORVANE_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
file(CONFIGURE OUTPUT ${CORVANE_GENERATED_DIR}/zip_type_rows.inc
  CONTENT "// Made by cmake/program_data.cmake from data/zip_types.txt.\n${CORVANE_ZIP_TYPE_ROWS}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CORVANE_DATA_DIR}/zip_types.txt)
target_include_directories(corvane_engine PRIVATE ${CORVANE_GENERATED_DIR})

# The date of this version, in the man page and the metainfo.
set(CORVANE_RELEASE_DATE 2026-12-22)
configure_file(${CORVANE_DATA_DIR}/corvane.desktop.in ${CMAKE_BINARY_DIR}/data/corvane.desktop
  @ONLY)
# The file managers' own menus: Nemo's action, Dolphin's service menu and the
# FileManager-Actions file that PCManFM and Caja read.
configure_file(${CORVANE_DATA_DIR}/extract-here.nemo_action.in
  ${CMAKE_BINARY_DIR}/data/corvane-extract-here.nemo_action @ONLY)
configure_file(${CORVANE_DATA_DIR}/extract-here.servicemenu.in
  ${CMAKE_BINARY_DIR}/data/servicemenu/corvane-extract-here.desktop @ONLY)
configure_file(${CORVANE_DATA_DIR}/extract-here.fm-action.in
  ${CMAKE_BINARY_DIR}/data/fm-action/corvane-extract-here.desktop @ONLY)
configure_file(${CORVANE_DATA_DIR}/corvane.1.in ${CMAKE_BINARY_DIR}/data/corvane.1 @ONLY)
configure_file(${CORVANE_DATA_DIR}/corvane.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/data/${CORVANE_APPSTREAM_ID}.metainfo.xml @ONLY)

# The desktop library: the icon sizes as resources (the window shows the same icon), and
# the version and data folder for the few sources that report them.
function(corvane_program_data target)
  qt_add_resources(${target} corvane_icons
    PREFIX /icons
    BASE ${CORVANE_ICON_DIR}
    FILES ${CORVANE_ICON_PNGS})
  set_source_files_properties(
    ${CMAKE_SOURCE_DIR}/src/app/command_line.cpp
    ${CMAKE_SOURCE_DIR}/src/desktop/program_icon.cpp
    TARGET_DIRECTORY ${target}
    PROPERTIES COMPILE_DEFINITIONS
      "CORVANE_VERSION=\"${PROJECT_VERSION}\";CORVANE_DATADIR_FROM_BINDIR=\"${CORVANE_DATADIR_FROM_BINDIR}\"")
endfunction()
