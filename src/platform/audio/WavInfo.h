#pragma once
// Reads the format and length of a RIFF WAVE file without decoding it.
#include <optional>
#include <string>

namespace Audio {

struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    double seconds = 0;
};

// None for data that is not a PCM WAVE file (truncated chunks included).
std::optional<WavInfo> ReadWavInfo(const std::string& bytes);

}  // namespace Audio
