/*
 * Looks fixed texts up in a table that the first lookup fills, and formats integers through the
 * platform's composite formatter.
 */
#include "presentation/util/Strings.h"

#include "platform/text/NumberFormat.h"

void Strings::Init() {
    if (inited) return;
    en = {{StringEnum::NOT_OPEN, "coming soon!"}};
    curDict = &en;
    inited = true;
}

std::string Strings::getStringByInt(std::int32_t v) {
    return Text::FormatComposite(int2string, {static_cast<std::int64_t>(v)});
}

std::string Strings::getString(StringEnum key) {
    Init();
    const auto it = curDict->find(key);
    return it == curDict->end() ? std::string() : it->second;
}
