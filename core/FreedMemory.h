// Memory a thread frees goes back to that thread's pool of the C library,
// which the other threads do not draw on: after large work on a thread,
// handing its free memory back to the system keeps the peak of the whole
// process down.
#pragma once

void ReturnFreedMemory();
