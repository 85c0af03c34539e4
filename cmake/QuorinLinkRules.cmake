# The layering the folders promise, checked at configure time so that it stays true: the
# platform layer (src/platform and its folders) links nothing of ours above it, the word data,
# the command table and the practice rules link no Qt, the view rules, the skin file and the
# page documents no more than Qt Core, and the tools no widget and no browser.

# Every library `target` links, directly or through other targets, as a list in `out`. A
# library whose target is not visible here (an imported target of a subfolder's find_package)
# is listed under its name but not followed.
function(quorin_collect_links target out)
    set(seen)
    set(queue ${target})
    while(queue)
        list(POP_FRONT queue current)
        if(NOT TARGET ${current})
            list(APPEND seen ${current})
            continue()
        endif()
        get_target_property(aliased ${current} ALIASED_TARGET)
        if(aliased)
            set(current ${aliased})
        endif()
        if(current IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${current})
        set(links)
        get_target_property(type ${current} TYPE)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(direct ${current} LINK_LIBRARIES)
            if(direct)
                list(APPEND links ${direct})
            endif()
        endif()
        get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
        if(interface)
            list(APPEND links ${interface})
        endif()
        foreach(link IN LISTS links)
            # A private dependency of a static library shows as $<LINK_ONLY:name>.
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
            if(NOT link MATCHES "^\\$<")
                list(APPEND queue ${link})
            endif()
        endforeach()
    endwhile()
    list(REMOVE_DUPLICATES seen)
    list(REMOVE_ITEM seen ${target})
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Fails the configure when `target` links a library matching one of the regular expressions.
function(quorin_forbid_links target)
    if(NOT TARGET ${target})
        return()
    endif()
    quorin_collect_links(${target} links)
    foreach(pattern IN LISTS ARGN)
        foreach(link IN LISTS links)
            if(link MATCHES "${pattern}")
                message(FATAL_ERROR "${target} must not link ${link}: see CONTRIBUTING.md")
            endif()
        endforeach()
    endforeach()
endfunction()

# Fails the configure when `target` links a library of ours (quorin_…) that `allowed`, a
# regular expression, does not match.
function(quorin_limit_links target allowed)
    if(NOT TARGET ${target})
        return()
    endif()
    quorin_collect_links(${target} links)
    foreach(link IN LISTS links)
        if(link MATCHES "^quorin_" AND NOT link MATCHES "${allowed}")
            message(FATAL_ERROR "${target} must not link ${link}: see CONTRIBUTING.md")
        endif()
    endforeach()
endfunction()

# The ground floor: the platform libraries use one another and the shared flags, never the
# word data, the commands or anything built on them.
set(quorin_platform_libraries quorin_platform quorin_platform_qtcore quorin_platform_ui quorin_skin
                              quorin_speech)
foreach(target IN LISTS quorin_platform_libraries)
    quorin_limit_links(${target} "^quorin_(platform|platform_qtcore|platform_ui|skin|speech|flags)$")
endforeach()

set(quorin_any_qt "^Qt6::")
set(quorin_beyond_qt_core "^Qt6::(Gui|Widgets|OpenGL|WebEngine|WebChannel|Quick|Qml|Network)")
foreach(target quorin_platform quorin_data quorin_commands quorin_practice)
    quorin_forbid_links(${target} ${quorin_any_qt})
endforeach()
foreach(target quorin_platform_qtcore quorin_skin quorin_speech quorin_skin_menu quorin_rules
               quorin_progress quorin_pages quorin_pageweb quorin-tool quorin-make-skins)
    quorin_forbid_links(${target} ${quorin_beyond_qt_core} "^quorin_(platform_ui|ui|views|drawn|pageview)$")
endforeach()
# The end-to-end tests' probe goes into the desktop program (and its own tests) only.
foreach(target quorin_shell quorin_pageview quorin_views quorin_drawn quorin-tool)
    quorin_forbid_links(${target} "^quorin_probe$")
endforeach()
