# Flags every target of the project shares.
add_library(quorin_flags INTERFACE)
target_compile_options(quorin_flags INTERFACE -Wall -Wextra)
if(QUORIN_SANITIZE)
    target_compile_options(quorin_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                  -fno-sanitize-recover=undefined)
    target_link_options(quorin_flags INTERFACE -fsanitize=address,undefined)
endif()
