#pragma once
// The small word table that chat and banner texts are built from. Filled once per process by
// the first InitLang call and never changed afterwards. Main thread only.
#include <cstdint>
#include <map>
#include <string>

namespace Zeph::Net {

enum class LangType : std::int32_t { EN = 0, CN = 1 };

class MultiLanguage {
  public:
    static void InitLang(LangType lang);
    // The word of `key`, "" when the table has none.
    static std::string Word(const std::string& key);

    static inline bool _isInit = false;
    static inline std::map<std::string, std::string> _langDict;

    // Back to the empty table of process start (tests).
    static void Reset();
};

}  // namespace Zeph::Net
