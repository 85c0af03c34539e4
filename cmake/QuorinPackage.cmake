# What an installed Quorin holds beyond the programs and the data root — the manual pages,
# the copyright and changelog of the package — and how CPack makes the Debian package of it
# (scripts/package).

set(QUORIN_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/quorin)

# Debian keeps manual pages and changelogs compressed; -n leaves the date out, so the same
# sources give the same bytes.
find_program(GZIP_PROGRAM gzip REQUIRED)
function(quorin_gzip source output)
    add_custom_command(OUTPUT ${output}
        COMMAND ${GZIP_PROGRAM} -9 -n -c ${source} > ${output}
        DEPENDS ${source} VERBATIM)
endfunction()
set(packaged ${CMAKE_BINARY_DIR}/packaged)
file(MAKE_DIRECTORY ${packaged})
quorin_gzip(${CMAKE_SOURCE_DIR}/docs/man/quorin.1 ${packaged}/quorin.1.gz)
quorin_gzip(${CMAKE_SOURCE_DIR}/docs/man/quorin-tool.1 ${packaged}/quorin-tool.1.gz)
quorin_gzip(${CMAKE_SOURCE_DIR}/packaging/changelog ${packaged}/changelog.gz)
add_custom_target(quorin_packaged_docs ALL
    DEPENDS ${packaged}/quorin.1.gz ${packaged}/quorin-tool.1.gz ${packaged}/changelog.gz)

install(FILES ${packaged}/quorin.1.gz ${packaged}/quorin-tool.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${packaged}/changelog.gz
        DESTINATION ${QUORIN_DOC_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME quorin)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Quorin developers <developers@quorin.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "explorer of a Chinese word table whose words link into chains")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorin explores one Chinese word table of 7476 entries, for learners of
Chinese and for people who type Chinese with pinyin. Each entry pairs a head
character, in one reading, with the second character of its first word; since
that character heads an entry of its own, the words link into chains.
.
One window shows the table as a word list, a category catalogue, a tree of
chains and pages by category and by word-formation pattern. It looks words up
by characters, pinyin or pattern, colours the table's words in texts you read,
and trains the words and the initial keys of double pinyin in two exercises.
.
The package also holds quorin-tool, a command-line companion for people who
make or check word tables.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded by name at run time, so dpkg-shlibdeps cannot see them: the icons' and TIFF
# pictures' plugins and the fonts the views ask for.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, qt6-image-formats-plugins, fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-arphic-ukai, fonts-arphic-uming, qt6-speech-speechd-plugin, speech-dispatcher-espeak-ng, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_FILE_NAME quorin_${PROJECT_VERSION}_amd64)
include(CPack)
