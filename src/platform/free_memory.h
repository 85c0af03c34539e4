#pragma once

namespace platform {

// Gives the pages the heap has freed back to the system. Large blocks freed in the middle of
// the heap (a hidden view's drawing buffers) otherwise stay with the process until it ends.
// Walks the whole heap: call it seldom, not on every release.
void ReturnFreedMemory();

} // namespace platform
