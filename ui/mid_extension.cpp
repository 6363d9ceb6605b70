/*
 * Compares up to three characters, so "a.midi" passes and "a.MID" fails.
 */
#include "ui/mid_extension.h"

bool HasMidExtension(std::string_view name)
{
    const std::size_t dot = name.rfind('.');
    const std::size_t start = dot == std::string_view::npos ? 0 : dot + 1;
    return name.substr(start, 3) == "mid";
}
