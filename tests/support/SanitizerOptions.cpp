// Linked into every test program: a huge allocation must fail as bad_alloc (tests provoke one),
// and any sanitizer report ends the test program with a failure.
extern "C" const char* __asan_default_options() {
    return "allocator_may_return_null=1:detect_leaks=1";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}
