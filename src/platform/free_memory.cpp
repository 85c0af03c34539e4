/*
 * Trims the heap through glibc's allocator.
 */
#include "platform/free_memory.h"

#include <malloc.h>

namespace platform {

void ReturnFreedMemory() {
    // Pad 0 keeps only the minimum at the heap's top.
    malloc_trim(0);
}

} // namespace platform
