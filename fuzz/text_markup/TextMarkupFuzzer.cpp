// Chat lines, nicknames and server notices reach the label markup and the number formats from
// outside: neither may crash or loop on any input, and markup removal must agree with parsing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/text/NumberFormat.h"
#include "platform/ui/Markup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    std::string joined;
    for (const auto& run : UI::ParseMarkup(input, UI::Color::White()))
        joined += run.text;
    if (joined != UI::StripMarkup(input)) std::abort();
    // Stripping twice may remove codes that the first pass assembled, but never grows the text.
    if (UI::StripMarkup(UI::StripMarkup(input)).size() > joined.size()) std::abort();

    // The input as a format, applied to a few values, and as a composite pattern.
    const std::string_view format = input.substr(0, std::min<std::size_t>(input.size(), 64));
    (void)Text::FormatInteger(-1234567, format);
    (void)Text::FormatNumber(0.5, format);
    (void)Text::FormatNumber(-98765.4321, format);
    (void)Text::FormatComposite(input, {std::int64_t{42}, 3.25, std::string("x")});

    return 0;
}
