# SPDX-License-Identifier: GPL-3.0-or-later
# Documents installed compressed, as Debian keeps them: manual pages and the
# Debian changelog (the pages compressed as they are installed, with the
# licence's path under the install's prefix). They are compressed with `gzip -9n`: at the highest
# level, and without the file's name and time stamp, so that two builds of
# the same sources make the same bytes.
#
#   include(${PROJECT_SOURCE_DIR}/packaging/compressed_docs.cmake)
#   tarvel_install_man_page(SOURCE ${PROJECT_SOURCE_DIR}/docs/man/tarvel.1 SECTION 1)
#   tarvel_install_man_page(SOURCE ${PROJECT_SOURCE_DIR}/docs/man/ru/tarvel.1 SECTION 1 LANG ru)
#   tarvel_install_compressed(SOURCE changelog.Debian DESTINATION share/doc/tarvel [COMPONENT NAME])
include_guard(GLOBAL)
include(GNUInstallDirs)
find_program(TARVEL_GZIP gzip REQUIRED)

# tarvel_install_compressed(SOURCE FILE DESTINATION DIR [COMPONENT NAME])
# The build compresses FILE (relative to the calling CMakeLists' folder) and
# the install puts it into DIR as FILE's name with .gz appended, in the
# install component given (by default CMake's, Unspecified).
function(tarvel_install_compressed)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "SOURCE;DESTINATION;COMPONENT" "")
  if(NOT arg_SOURCE OR NOT arg_DESTINATION OR arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "tarvel_install_compressed(SOURCE FILE DESTINATION DIR)")
  endif()
  cmake_path(ABSOLUTE_PATH arg_SOURCE BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  cmake_path(GET arg_SOURCE FILENAME name)
  # One target and one folder of the build tree per installed file: pages of
  # the same name in other languages or sections do not meet.
  string(MAKE_C_IDENTIFIER "compress_${arg_DESTINATION}_${name}" target)
  set(plain ${CMAKE_CURRENT_BINARY_DIR}/${target}/${name})
  add_custom_command(OUTPUT ${plain}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${arg_SOURCE} ${plain}
    COMMAND ${TARVEL_GZIP} -9nf ${plain}
    DEPENDS ${arg_SOURCE}
    COMMENT "Compressing ${name} for ${arg_DESTINATION}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${plain}.gz)
  if(NOT arg_COMPONENT)
    set(arg_COMPONENT Unspecified)
  endif()
  install(FILES ${plain}.gz DESTINATION ${arg_DESTINATION} COMPONENT ${arg_COMPONENT})
endfunction()

# tarvel_install_man_page(SOURCE FILE SECTION N [LANG LL])
# FILE is a man(7) page named PROGRAM.N; it goes to the manual's section N,
# in the folder of language LL (ru, de) if given, else among the untranslated
# pages that every locale falls back to, which Debian wants in English.
function(tarvel_install_man_page)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "SOURCE;SECTION;LANG" "")
  if(NOT arg_SOURCE OR NOT arg_SECTION OR arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "tarvel_install_man_page(SOURCE FILE SECTION N [LANG LL])")
  endif()
  if(NOT arg_SOURCE MATCHES "[^/]\\.${arg_SECTION}$")
    message(FATAL_ERROR "The manual page ${arg_SOURCE} is not named for section ${arg_SECTION}")
  endif()
  set(dir ${CMAKE_INSTALL_MANDIR})
  if(arg_LANG)
    string(APPEND dir /${arg_LANG})
  endif()
  cmake_path(ABSOLUTE_PATH arg_SOURCE BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  cmake_path(GET arg_SOURCE FILENAME name)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${arg_SOURCE})
  # The pages name the licence's file as the package installs it, under
  # /usr; an install elsewhere (scripts/install to /usr/local or ~/.local)
  # gets the path under its own prefix. So the page is written and
  # compressed when it is installed, where the prefix is known.
  set(to "${dir}/man${arg_SECTION}/${name}")
  install(CODE "
    set(page \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${to}\")
    message(STATUS \"Installing: \${page}.gz\")
    file(READ [[${arg_SOURCE}]] text)
    string(REPLACE [[/usr/share/doc/tarvel/]] \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DOCDIR}/\" text \"\${text}\")
    file(WRITE \"\${page}\" \"\${text}\")
    execute_process(COMMAND [[${TARVEL_GZIP}]] -9nf \"\${page}\" COMMAND_ERROR_IS_FATAL ANY)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${page}.gz\")
  ")
endfunction()
