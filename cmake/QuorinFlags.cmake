# Flags every target of the project shares.
add_library(quorin_flags INTERFACE)
# Warnings that hold for our own code; Qt's and the system's headers come in as system
# includes and are not checked.
target_compile_options(quorin_flags INTERFACE -Wall -Wextra -Wshadow -Wold-style-cast -Wnon-virtual-dtor
                                              -Woverloaded-virtual -Wpedantic -Wcast-qual)
if(QUORIN_WERROR)
    target_compile_options(quorin_flags INTERFACE -Werror)
endif()
# Qt's strict string rules for every target that sees Qt. Text from the data files is GBK: a
# QString is made only through the GBK helpers or from UTF-8 literals, never by an implicit
# conversion that would read GBK bytes as UTF-8. The word data has members named like Qt's
# keyword macros (CPracticeTable::slots), so widget code spells Q_SIGNALS, Q_SLOTS and Q_EMIT.
target_compile_definitions(quorin_flags INTERFACE
    QT_NO_KEYWORDS
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_CAST_FROM_BYTEARRAY
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
if(QUORIN_SANITIZE)
    target_compile_options(quorin_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                  -fno-sanitize-recover=undefined)
    target_link_options(quorin_flags INTERFACE -fsanitize=address,undefined)
endif()
if(QUORIN_FUZZ)
    # Coverage for libFuzzer in every library; the fuzz targets link the fuzzer itself.
    target_compile_options(quorin_flags INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                                  -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(quorin_flags INTERFACE -fsanitize=address,undefined)
endif()
