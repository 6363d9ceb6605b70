// FluidSynth loads a sound font's samples in OpenMP tasks; libgomp is not
// built for ThreadSanitizer, so its own hand-offs look like races. Only read
// by a ThreadSanitizer build.

extern "C" const char* __tsan_default_suppressions()
{
    return "called_from_lib:libgomp.so.1\n"
           "race:libgomp.so.1\n";
}
