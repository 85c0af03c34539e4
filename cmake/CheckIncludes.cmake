# Holds every quoted include of a library's or program's files to what it links: run as
#   cmake -DMANIFEST=<file> -DINCLUDE_ROOT=<src> -P CheckIncludes.cmake
# with the manifest that QuorinIncludeManifest.cmake writes. A header is looked for beside the
# including file first, then below INCLUDE_ROOT, as the compiler does; one found in a folder of
# the manifest must lie in a folder the includer may use. Headers found nowhere (Qt's, the
# generated ones) are not ours to check. Fails naming every include out of bounds.

cmake_minimum_required(VERSION 3.25)

if(NOT MANIFEST OR NOT INCLUDE_ROOT)
    message(FATAL_ERROR "usage: cmake -DMANIFEST=<file> -DINCLUDE_ROOT=<dir> -P CheckIncludes.cmake")
endif()

file(STRINGS ${MANIFEST} lines)
set(known)
foreach(line IN LISTS lines)
    string(REGEX MATCH "^([^|]+)\\|(.*)$" matched "${line}")
    if(NOT matched)
        message(FATAL_ERROR "${MANIFEST}: cannot read the line \"${line}\"")
    endif()
    list(APPEND known ${CMAKE_MATCH_1})
endforeach()

set(faults)
set(checked 0)
foreach(line IN LISTS lines)
    string(REGEX MATCH "^([^|]+)\\|(.*)$" matched "${line}")
    set(folder ${CMAKE_MATCH_1})
    set(allowed ${CMAKE_MATCH_2})
    file(GLOB files ${folder}/*.h ${folder}/*.cpp)
    foreach(file IN LISTS files)
        file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
        foreach(include IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" name "${include}")
            set(found)
            foreach(candidate ${folder}/${name} ${INCLUDE_ROOT}/${name})
                if(EXISTS ${candidate})
                    set(found ${candidate})
                    break()
                endif()
            endforeach()
            if(NOT found)
                continue()
            endif()
            get_filename_component(found ${found} ABSOLUTE)
            get_filename_component(found_folder ${found} DIRECTORY)
            math(EXPR checked "${checked} + 1")
            if(found_folder IN_LIST known AND NOT found_folder IN_LIST allowed)
                list(APPEND faults "${file} includes \"${name}\", but its library does not link ${found_folder}")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    # One line each, unwrapped, so that a name can be searched for.
    foreach(fault IN LISTS faults)
        message(NOTICE "${fault}")
    endforeach()
    list(LENGTH faults count)
    message(FATAL_ERROR "${count} includes out of their library's links")
endif()
message(STATUS "${checked} includes checked, all within their library's links")
