// LeakSanitizer looks for leaks as the process ends, after the libraries that Qt and the
// graphics stack loaded for the compositor have been unloaded again. Memory that such a
// library still held from its own variables then looks leaked, from an unknown module that
// no suppression can name, and which module that is differs from machine to machine. Kept
// loaded to the end, their memory is seen as held, and a leak of ours is still reported
// with its whole stack.
extern "C" int dlclose(void*) {
    return 0;
}
