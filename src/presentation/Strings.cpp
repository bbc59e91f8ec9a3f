/*
 * Looks up fixed UI texts in a built-in table and formats whole numbers with digit grouping.
 */
#include "presentation/Strings.h"

#include "platform/text/NumberFormat.h"

const std::map<StringEnum, std::string>& Strings::curDict() {
    // Filled on first use and kept for the process.
    static const std::map<StringEnum, std::string> en{{StringEnum::NOT_OPEN, "coming soon!"}};
    return en;
}

std::string Strings::getStringByInt(std::int32_t v) {
    return Text::FormatComposite("{0:n0}", {static_cast<std::int64_t>(v)});
}

std::string Strings::getString(StringEnum key) {
    const auto& dict = curDict();
    // Uses find because operator[] would insert missing keys and can't be called on a const map.
    const auto it = dict.find(key);
    return it == dict.end() ? std::string() : it->second;
}
