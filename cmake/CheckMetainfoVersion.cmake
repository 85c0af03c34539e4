# Fails unless the newest <release> of the AppStream metainfo is VERSION.
# Usage: cmake -DMETAINFO=FILE -DVERSION=X.Y -P CheckMetainfoVersion.cmake
file(READ ${METAINFO} text)
string(REGEX MATCH "<release[^>]*version=\"([^\"]+)\"" found "${text}")
if(NOT found)
    message(FATAL_ERROR "${METAINFO} lists no release")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "the newest release in ${METAINFO} is ${CMAKE_MATCH_1}, the project is ${VERSION}")
endif()
