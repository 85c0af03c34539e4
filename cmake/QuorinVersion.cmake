# The project's version as a header (quorin_version.h) for the programs, the about box and
# the package; the AppStream metainfo's newest release is held to it by a test.
configure_file(${CMAKE_CURRENT_LIST_DIR}/templates/quorin_version.h.in
               ${CMAKE_BINARY_DIR}/generated/quorin_version.h @ONLY)
add_library(quorin_version INTERFACE)
target_include_directories(quorin_version INTERFACE ${CMAKE_BINARY_DIR}/generated)
