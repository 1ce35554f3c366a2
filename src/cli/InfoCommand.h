#pragma once

#include <QStringList>

#include <cstdio>

namespace chronoscribe {

class CommandArguments;

// `chronoscribe-cli info FILE`: the rows of the information listing of one
// photo, in order, one a line: a group header alone, or the translated
// title, a tab and the value, as the cells of the information window read.
// A backslash, tab, line feed or carriage return inside a title or value is
// written as \\, \t, \n or \r so that every row stays one line.
class InfoCommand {
public:
    static int run(const CommandArguments& arguments, FILE* out, FILE* err);
};

} // namespace chronoscribe
