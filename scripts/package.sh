#!/usr/bin/env bash
# Builds the Debian package in a Release build (build-release/) and checks it:
# exactly the files it should hold, the dependencies dpkg-shlibdeps found and
# those named by hand, the desktop file and metainfo it ships through their
# validators, and both programs from it answering --version.
# Leaves build-release/chronoscribe_<version>_<arch>.deb.
#
# With a build folder as argument (the test suite passes build/) the package
# is made from that build instead, stripped, so that checking it costs no
# third build of the whole program.
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
dir=${1:-build-release}
if [ $# -eq 0 ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCHS_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$dir" -j"$(nproc)"
(cd "$dir" && rm -f chronoscribe_*.deb && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/chronoscribe_*.deb)
echo "== $deb"
failed=0
fail() {
  echo "package: $*" >&2
  failed=1
}

expected="./usr/bin/chronoscribe
./usr/bin/chronoscribe-cli
./usr/share/applications/chronoscribe.desktop
./usr/share/bash-completion/completions/chronoscribe-cli
./usr/share/doc/chronoscribe/changelog.gz
./usr/share/doc/chronoscribe/copyright
./usr/share/fish/vendor_completions.d/chronoscribe-cli.fish
./usr/share/icons/hicolor/128x128/apps/chronoscribe.png
./usr/share/icons/hicolor/256x256/apps/chronoscribe.png
./usr/share/icons/hicolor/48x48/apps/chronoscribe.png
./usr/share/icons/hicolor/scalable/apps/chronoscribe.svg
./usr/share/man/man1/chronoscribe-cli.1.gz
./usr/share/metainfo/org.chronoscribe.Chronoscribe.metainfo.xml
./usr/share/zsh/vendor-completions/_chronoscribe-cli"
# Files only (folders are implied); a file more or less is a fault either way
# (the sample photos of the tests, among others, stay out).
held=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
if [ "$held" != "$expected" ]; then
  fail "contents differ from the expected list:"
  diff <(echo "$expected") <(echo "$held") >&2 || true
fi

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libc6 'libstdc\+\+6' 'libqt6core6' 'libqt6gui6' 'libqt6widgets6' 'libqt6network6' 'libicu[0-9]+' \
  'libtiff[0-9]+' qt6-qpa-plugins; do
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed"
done

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
desktop-file-validate "$unpacked/usr/share/applications/chronoscribe.desktop" || fail "desktop file does not validate"
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml || fail "metainfo does not validate"
version=$(dpkg-deb -f "$deb" Version)
# The copyright file in Debian's machine-readable form, every file under the
# licence the build names, whose full text Debian keeps in common-licenses.
/usr/bin/python3 - "$unpacked/usr/share/doc/chronoscribe/copyright" <<'CHECK' || fail "the copyright file is not as Debian reads it"
import sys
from debian.copyright import Copyright
with open(sys.argv[1], encoding="utf-8") as f:
    copyright = Copyright(f, strict=True)
files = copyright.find_files_paragraph("usr/bin/chronoscribe")
assert files is not None and files.license.synopsis == "GPL-3+", "the programs are not under GPL-3+"
texts = [p.license.text for p in copyright.all_license_paragraphs() if p.license.synopsis == "GPL-3+"]
assert texts and "/usr/share/common-licenses/GPL-3" in texts[0], "no GPL-3+ paragraph naming common-licenses"
assert copyright.header.known_format(), "not the machine-readable format"
CHECK
[ -f /usr/share/common-licenses/GPL-3 ] || fail "Debian's common licences lack GPL-3"
changed=$(zcat "$unpacked/usr/share/doc/chronoscribe/changelog.gz" | dpkg-parsechangelog -l - -S Version) ||
  fail "the changelog does not parse"
[ "$changed" = "$version" ] || fail "the changelog is of version '$changed', the package is $version"
for program in chronoscribe chronoscribe-cli; do
  answer=$(QT_QPA_PLATFORM=offscreen "$unpacked/usr/bin/$program" --version) || fail "$program --version failed"
  [ "$answer" = "$program $version" ] || fail "$program --version says '$answer', the package is $version"
done
zcat "$unpacked/usr/share/man/man1/chronoscribe-cli.1.gz" | grep -q "Chronoscribe $version" ||
  fail "the manual page does not name version $version"
[ "$failed" -eq 0 ] && echo "package: contents, dependencies, validators and versions checked"
exit "$failed"
