#pragma once

// Names of parameterised cases, made from what each case is about. Without
// them gtest names a case by the bytes of its parameter, addresses included,
// so that a test's name changes from build to build. gtest takes letters,
// digits and underscores only.

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

// The letters and digits of the text, every run of anything else one "_".
inline std::string testNameOf(std::string_view text)
{
    std::string name;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name.empty() ? std::string("empty") : name;
}

// For tables whose texts differ only in what testNameOf drops: the case's
// place in the table first.
inline std::string testNameOf(std::size_t index, std::string_view text)
{
    return std::to_string(index) + '_' + testNameOf(text);
}
