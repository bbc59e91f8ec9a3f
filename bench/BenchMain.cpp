// The main of every benchmark program: the component classes of every library it links are
// known before the first benchmark runs, as they are in the client.
#include <benchmark/benchmark.h>

#include "LinkedComponentClasses.h"

int main(int argc, char** argv) {
    RegisterLinkedComponentClasses();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
