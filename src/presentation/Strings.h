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
    static const std::map<StringEnum, std::string>& curDict();
};
