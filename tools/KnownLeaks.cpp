/// Linked into every program of a sanitizer build. Fontconfig keeps its configuration and its fonts to the
/// end behind offsets instead of pointers, which the leak sanitizer cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}
