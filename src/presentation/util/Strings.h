#pragma once
// The fixed UI texts and the number formatter the price and amount labels use.
#include <cstdint>
#include <map>
#include <string>

enum class StringEnum { NOT_OPEN = 0 };

class Strings {
  public:
    // "{0:n0}": "," between groups of three digits, a leading "-" kept (-1234 gives -1,234).
    static std::string getStringByInt(std::int32_t v);
    // The key's text in the current table; empty when it has none.
    static std::string getString(StringEnum key);

  private:
    // Fills the table on first use; it is kept for the process.
    static void Init();

    static inline bool inited = false;
    static inline std::map<StringEnum, std::string> en;
    static inline const std::map<StringEnum, std::string>* curDict = nullptr;
    static constexpr const char* int2string = "{0:n0}";
};
