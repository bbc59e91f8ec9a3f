// Every fuzz target knows the component classes of the libraries it links before its first input,
// as the client does.
#include "LinkedComponentClasses.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    RegisterLinkedComponentClasses();
    return 0;
}
