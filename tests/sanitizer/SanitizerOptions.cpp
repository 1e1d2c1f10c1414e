// The sanitizers' settings for every test executable of the sanitizer
// build, wherever it is started from: ctest, its test discovery or a shell.
// Settings given in the environment still come on top of these. The leak
// check runs at every exit and needs no suppressions: neither the program
// nor the libraries under it leave a leak behind.

extern "C" {

const char* __asan_default_options()
{
    return "detect_leaks=1:halt_on_error=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1";
}

const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}

}
