#pragma once

// Keeps this process, and the threads it starts from now on, on the processor it runs on, which
// the system chose as the least busy: the computer player then sees one processor and relaxes
// both fields of a move on the calling thread. False where the system does not allow it.
bool PinToOneProcessor();
