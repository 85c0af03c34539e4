# What the include check (cmake/CheckIncludes.cmake) needs to know of the build: for every
# folder of a library or program below src/ and tools/, the folders whose headers its files
# may include, which are its own and those of every library it links. Written at configure
# time, after every target exists and after QuorinLinkRules.cmake (whose link walk it uses);
# the check itself runs as a test.

# Every target defined in `dir` and the folders below it.
function(quorin_targets_below dir out)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(sub IN LISTS subdirs)
        quorin_targets_below(${sub} below)
        list(APPEND targets ${below})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Writes one line per folder, "folder|allowed folder;allowed folder;…", to `path`. A folder
# with several targets may include what any of them links.
function(quorin_write_include_manifest path)
    quorin_targets_below(${CMAKE_SOURCE_DIR} targets)
    set(folders)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        get_target_property(folder ${target} SOURCE_DIR)
        if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$"
           OR NOT folder MATCHES "^${CMAKE_SOURCE_DIR}/(src|tools)(/|$)")
            continue()
        endif()
        quorin_collect_links(${target} links)
        set(allowed ${folder})
        foreach(link IN LISTS links)
            if(TARGET ${link})
                get_target_property(imported ${link} IMPORTED)
                get_target_property(linked_folder ${link} SOURCE_DIR)
                if(NOT imported AND linked_folder MATCHES "^${CMAKE_SOURCE_DIR}/(src|tools)(/|$)")
                    list(APPEND allowed ${linked_folder})
                endif()
            endif()
        endforeach()
        string(MAKE_C_IDENTIFIER "${folder}" key)
        list(APPEND folders ${key})
        set(folder_${key} ${folder})
        list(APPEND allowed_${key} ${allowed})
    endforeach()
    list(REMOVE_DUPLICATES folders)
    set(text)
    foreach(key IN LISTS folders)
        list(REMOVE_DUPLICATES allowed_${key})
        string(APPEND text "${folder_${key}}|${allowed_${key}}\n")
    endforeach()
    file(WRITE ${path} "${text}")
endfunction()
