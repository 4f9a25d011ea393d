// The OpenGL driver and D-Bus (reached through SDL) keep allocations until the
// process ends, and the driver is unloaded before the leak check can name it.
// Leak checking is therefore off for the window tests; address and UB checks stay on.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
#endif
