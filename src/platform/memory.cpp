#include "platform/memory.h"

#include <cstdlib> // names the C library (__GLIBC__)
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace dremlo {

void keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    // Blocks below 32 MiB come from the heap, where a freed one is reused, and up to 64 MiB
    // freed at the heap's top stays there (the defaults are 128 KiB for both, raised only as
    // the run goes).
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

} // namespace dremlo
