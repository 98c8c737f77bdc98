#include "core/FreedMemory.h"

// Any header of the C library says whether it is glibc.
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}
