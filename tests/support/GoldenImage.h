#pragma once
// Compares a rendered frame with its reference picture in tests/golden/<name>.png.
//
// A pixel differs when any channel differs by more than `channelTolerance`. The frame matches
// when at most `maxDifferingShare` of its pixels differ and no 8 x 8 block differs wholly, so
// font hinting or a driver version moves nothing, while a missing layer, a wrong order or a wrong
// colour fails. On a mismatch the actual frame and a diff picture are written beside the build
// (`<build>/golden-out/<name>.actual.png` and `.diff.png`) for a look.
//
// References are rewritten only on purpose: with MARZELLE_UPDATE_GOLDEN=1 in the environment
// (`make golden`), the frame is written as the new reference instead of being compared.
#include <SDL.h>

#include <string>

namespace TestSupport {

struct GoldenOptions {
    int channelTolerance = 40;
    double maxDifferingShare = 0.01;
    int blockSize = 8;
    std::string directory;  // empty: tests/golden
};

struct GoldenResult {
    bool matches = false;
    std::string message;  // why not, with the counts
};

GoldenResult CompareWithGolden(const std::string& name, SDL_Surface* frame,
                               const GoldenOptions& options = {});

}  // namespace TestSupport
