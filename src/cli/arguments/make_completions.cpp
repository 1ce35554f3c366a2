// Writes the shell completion scripts of chronoscribe-cli into a folder, as
// the build installs them: chronoscribe-cli (bash), _chronoscribe-cli (zsh)
// and chronoscribe-cli.fish.
#include "cli/arguments/ShellCompletion.h"

#include <QDir>
#include <QFile>

#include <cstdio>

using namespace chronoscribe;

namespace {
bool write(const QDir& folder, const QString& name, const QString& text)
{
    QFile file(folder.filePath(name));
    // Flushing here brings out an error of the buffered write, such as a full disk, while it can
    // still be reported; closing in the destructor would tell no one.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0 && file.flush())
        return true;
    std::fprintf(stderr, "make_completions: %s: %s\n", qUtf8Printable(file.fileName()),
                 qUtf8Printable(file.errorString()));
    return false;
}
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: make_completions FOLDER\n", stderr);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // Makes the folder itself with any missing parents, and succeeds when it already exists.
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "make_completions: cannot make %s\n", argv[1]);
        return 1;
    }
    // The first failure skips the scripts after it; those written before it stay in the folder.
    // The exit status is then 1, while 2 is kept for wrong usage.
    const bool written = write(folder, QStringLiteral("chronoscribe-cli"), ShellCompletion::bash())
        && write(folder, QStringLiteral("_chronoscribe-cli"), ShellCompletion::zsh())
        && write(folder, QStringLiteral("chronoscribe-cli.fish"), ShellCompletion::fish());
    return written ? 0 : 1;
}
