# The files a desktop and Debian expect besides the program: the man page and
# the bash completion, both made from the program's own --help so that they
# follow its options; the AppStream metainfo; the copyright file and the
# changelog; and the Debian package that `make deb` builds through CPack.

set(_pkg ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(DOTWISE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/dotwise)

# The man page, in English whatever the builder's language.
find_program(DOTWISE_HELP2MAN help2man REQUIRED)
find_program(DOTWISE_GZIP gzip REQUIRED)
set(_man ${CMAKE_CURRENT_BINARY_DIR}/man/dotwise.1)
add_custom_command(
  OUTPUT ${_man}.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man
  COMMAND ${CMAKE_COMMAND} -E env --unset=LANGUAGE LC_ALL=C LANG=C ASAN_OPTIONS=detect_leaks=0
          ${DOTWISE_HELP2MAN} --no-info --no-discard-stderr --section 1 --include ${_pkg}/dotwise.h2m
          --output ${_man} "'${_pkg}/help-for-man' '$<TARGET_FILE:dotwise>'"
  COMMAND ${DOTWISE_GZIP} -9nf ${_man}
  DEPENDS dotwise ${_pkg}/dotwise.h2m ${_pkg}/help-for-man
  COMMENT "Making the man page from dotwise --help"
  VERBATIM)

set(_completion ${CMAKE_CURRENT_BINARY_DIR}/completion/dotwise)
add_custom_command(
  OUTPUT ${_completion}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/completion
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          ${_pkg}/make-completion $<TARGET_FILE:dotwise> ${_pkg}/dotwise.bash-completion.in ${_completion}
  DEPENDS dotwise ${_pkg}/make-completion ${_pkg}/dotwise.bash-completion.in
  COMMENT "Making the bash completion from dotwise --help"
  VERBATIM)

# Debian wants the changelog compressed, without a time stamp in it.
set(_changelog ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(
  OUTPUT ${_changelog}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/packaging
  COMMAND ${CMAKE_COMMAND} -E copy ${_pkg}/changelog ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog
  COMMAND ${DOTWISE_GZIP} -9nf ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog
  DEPENDS ${_pkg}/changelog
  VERBATIM)
add_custom_target(dotwise_packaging_files ALL DEPENDS ${_man}.gz ${_completion} ${_changelog})

install(FILES ${_man}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${_completion} DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES desktop/org.dotwise.Dotwise.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_pkg}/copyright ${_changelog} DESTINATION ${DOTWISE_DOC_DIR})

# The Debian package: `make deb`, or cpack -G DEB in the build folder. Its
# dependencies on shared libraries come from dpkg-shlibdeps over the program
# and the tracer module (so OpenCV's libraries are among them); the ones it
# loads at run time are named here. No maintainer scripts: dpkg's triggers
# update the MIME, desktop and icon caches.
set(DOTWISE_MAINTAINER "The Dotwise developers <dotwise@users.noreply.invalid>"
    CACHE STRING "The Debian package's maintainer, as Name <address>")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dotwise)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Dotwise developers")
set(CPACK_PACKAGE_CONTACT ${DOTWISE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Liberation Sans for the window's classic faces, Comic Neue for the help
# window, WebP and TIFF pictures through Qt's plugins.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-comic-neue, qt6-image-formats-plugins")
# Export, Send to Word Processor opens a new Writer document; Qt's own dialog texts in German and French.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libreoffice-writer, qt6-translations-l10n")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "make dot-to-dot coordinate pictures and plotting worksheets")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Dotwise makes coordinate pictures: dot-to-dot pictures on an axis grid.
Set the axis range, lay a traced photo under the grid, click points that
join into numbered lines, review and edit them, and export the plotting
instruction as text, as a PDF worksheet with its answer key, or as a
picture. Teachers use such pictures as worksheets: plot the points and
join them.

The command line makes the same exports, and dots from pictures, for
whole folders at once.")
include(CPack)
