#include "system/MemoriaTrattenuta.h"

#include <cstdlib> // defines __GLIBC__ where it applies

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void Trattieni_Memoria_Liberata()
{
#if defined(__GLIBC__)
    // Up to this much free memory at the top of the heap is kept rather than trimmed; a
    // document's working set is well below it, so the process never holds more than its
    // own peak. Blocks below the second figure come from the heap too, not from a mapping
    // of their own that is unmapped (and faulted in again) at each free.
    static const bool fatto = [] {
        mallopt(M_TRIM_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
        return true;
    }();
    (void)fatto;
#endif
}
