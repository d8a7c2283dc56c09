// Options every sanitized program of ours starts with; ASAN_OPTIONS still overrides each of them.
//
// intercept_tls_get_addr=0: the sanitizer runtime of GCC 12 takes some dynamic TLS blocks (from libraries
// loaded at run time, such as the GL driver) for an old glibc layout and records a bogus range, so the leak
// check at exit dies in its tracer ("Tracer caught signal 11") whenever a block lands on the offset it looks
// for. Without the interceptor leaks are still found; only those blocks are not scanned.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
