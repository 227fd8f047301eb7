# The program's translations: translations/corvane_<lang>.ts, made and updated by lupdate
# over src/ (the update_translations target, run by hand after texts change), and compiled
# by lrelease at every build into <build>/translations/corvane_<lang>.qm, which the program
# loads from there when it runs from the build folder and from
# share/corvane/translations once installed.

set(CORVANE_LANGUAGES de fr es ru)
set(CORVANE_QM_DIR ${CMAKE_BINARY_DIR}/translations)
set(CORVANE_TRANSLATIONS_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/corvane/translations)
# Where the installed program finds its translations, relative to its own folder.
file(RELATIVE_PATH CORVANE_TRANSLATIONS_FROM_BINDIR
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/corvane/translations)

set(CORVANE_TS_FILES)
set(CORVANE_QM_FILES)
foreach(lang ${CORVANE_LANGUAGES})
  set(ts ${CMAKE_SOURCE_DIR}/translations/corvane_${lang}.ts)
  set(qm ${CORVANE_QM_DIR}/corvane_${lang}.qm)
  add_custom_command(
    OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CORVANE_QM_DIR}
    COMMAND Qt6::lrelease -silent ${ts} -qm ${qm}
    DEPENDS ${ts}
    COMMENT "Translation ${lang}"
    VERBATIM)
  list(APPEND CORVANE_TS_FILES ${ts})
  list(APPEND CORVANE_QM_FILES ${qm})
endforeach()
add_custom_target(corvane_translations ALL DEPENDS ${CORVANE_QM_FILES})
add_dependencies(corvane corvane_translations)

# lupdate over the sources: new texts join every .ts unfinished, texts gone are dropped.
# No source locations, so a moved line changes no .ts file.
add_custom_target(update_translations
  COMMAND Qt6::lupdate -silent -locations none -no-obsolete ${CMAKE_SOURCE_DIR}/src
          -ts ${CORVANE_TS_FILES}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "lupdate over src/"
  VERBATIM)

# The start-up looks for the .qm files beside the installed program and, for a binary of
# this build folder, in the build's own folder.
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/app/languages.cpp
  TARGET_DIRECTORY corvane_app
  PROPERTIES COMPILE_DEFINITIONS
    "CORVANE_TRANSLATIONS_FROM_BINDIR=\"${CORVANE_TRANSLATIONS_FROM_BINDIR}\";CORVANE_BUILD_BINDIR=\"${CMAKE_BINARY_DIR}\";CORVANE_BUILD_TRANSLATIONS=\"${CORVANE_QM_DIR}\"")
