#!/usr/bin/env bash
# Builds the Debian package in a Release build (build-release/) and checks it:
# exactly the files it should hold, the dependencies dpkg-shlibdeps found and
# those named by hand, the desktop file and metainfo it ships through their
# validators, every media type the desktop file claims known to the shared
# MIME database, lintian without an error or a warning, the programs built
# with Debian's hardening flags, and both programs from it answering --version.
# Leaves build-release/chronoscribe_<version>_<arch>.deb.
#
# The Release build takes its compiler and linker flags from dpkg-buildflags
# with every hardening feature on, as Debian's own packages are built:
# _FORTIFY_SOURCE, -fstack-protector-strong, full RELRO (-z relro -z now) and
# PIE. With a build folder as argument (the test suite passes build/) the
# package is made from that build instead, stripped, so that checking it costs
# no third build of the whole program; its hardening is checked only when that
# build was configured with the same flags.
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
dir=${1:-build-release}
if [ $# -eq 0 ]; then
  # CMake reads no CPPFLAGS: the preprocessor's flags go with the compiler's.
  eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCHS_BUILD_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" \
    -DCMAKE_SHARED_LINKER_FLAGS="$LDFLAGS" -DCMAKE_POSITION_INDEPENDENT_CODE=ON >/dev/null
fi
cmake --build "$dir" -j"${CHS_JOBS:-$(nproc)}"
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
./usr/share/applications/org.chronoscribe.Chronoscribe.desktop
./usr/share/bash-completion/completions/chronoscribe-cli
./usr/share/dbus-1/services/org.chronoscribe.Chronoscribe.service
./usr/share/doc/chronoscribe/changelog.gz
./usr/share/doc/chronoscribe/copyright
./usr/share/fish/vendor_completions.d/chronoscribe-cli.fish
./usr/share/icons/hicolor/128x128/apps/chronoscribe.png
./usr/share/icons/hicolor/256x256/apps/chronoscribe.png
./usr/share/icons/hicolor/48x48/apps/chronoscribe.png
./usr/share/icons/hicolor/scalable/apps/chronoscribe.svg
./usr/share/man/man1/chronoscribe-cli.1.gz
./usr/share/man/man1/chronoscribe.1.gz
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
desktop="$unpacked/usr/share/applications/org.chronoscribe.Chronoscribe.desktop"
tests/scripts/desktop_files_test.sh "$desktop" "$unpacked"/usr/share/metainfo/*.metainfo.xml ||
  fail "the desktop file or the metainfo does not validate"

# The file manager offers Chronoscribe under "Open With" for every type it
# claims, and the package leaves the default to the distribution: asked as
# GLib asks, over the cache update-desktop-database writes at installation,
# beside a viewer of the same types that a data folder of lower precedence
# (the distribution's own defaults) names as the default.
apps="$unpacked/usr/share/applications"
distribution="$unpacked/distribution/applications"
mkdir -p "$distribution"
claimed=$(sed -n 's/^MimeType=//p' "$desktop")
printf '[Desktop Entry]\nType=Application\nName=Viewer\nExec=true %%U\nMimeType=%s\n' "$claimed" \
  >"$distribution/org.example.Viewer.desktop"
{
  echo "[Default Applications]"
  for type in ${claimed//;/ }; do echo "$type=org.example.Viewer.desktop"; done
} >"$distribution/mimeapps.list"
update-desktop-database "$apps"
update-desktop-database "$distribution"
for type in ${claimed//;/ }; do
  answer=$(env PATH="$unpacked/usr/bin:$PATH" XDG_DATA_DIRS="$unpacked/usr/share:$unpacked/distribution:/usr/share" \
    XDG_DATA_HOME="$unpacked/home" XDG_CONFIG_HOME="$unpacked/config" XDG_CONFIG_DIRS="$unpacked/config" \
    gio mime "$type")
  grep -q "^[[:space:]]*org.chronoscribe.Chronoscribe.desktop$" <<<"$answer" ||
    fail "Open With does not offer Chronoscribe for $type"
  grep -q "^Default application.*: org.example.Viewer.desktop$" <<<"$answer" ||
    fail "the package takes the default for $type from the distribution"
done
rm -r "$apps/mimeinfo.cache" "$unpacked/distribution"

# Errors and warnings fail; the informational tags are shown.
lintian --info --fail-on error,warning "$deb" 2> >(grep -v "root privileges" >&2) || fail "lintian found faults"

# The hardening dpkg-buildflags asked for, read off the programs as
# hardening-check reads it: PIE, full RELRO (the GOT read-only once bound:
# BIND_NOW), the stack protector's and _FORTIFY_SOURCE's checking calls.
if [ $# -eq 0 ] || grep -q "^CMAKE_CXX_FLAGS:.*_FORTIFY_SOURCE" "$dir/CMakeCache.txt"; then
  for program in "$unpacked"/usr/bin/*; do
    name=${program##*/}
    dynamic=$(readelf -dW "$program")
    grep -q "Flags:.*PIE" <<<"$dynamic" || fail "$name is not a position-independent executable"
    segments=$(readelf -lW "$program")
    grep -q GNU_RELRO <<<"$segments" || fail "$name has no RELRO segment"
    grep -Eq "\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW" <<<"$dynamic" || fail "$name is not bound now (-z now)"
    symbols=$(readelf --dyn-syms -W "$program")
    grep -q "__stack_chk_fail" <<<"$symbols" || fail "$name has no stack protector"
    grep -Eq "__[a-z]+_chk(@| )" <<<"$symbols" || fail "$name calls no fortified function"
  done
  echo "package: hardening of the programs read"
else
  echo "package: hardening not checked: $dir was not configured with dpkg-buildflags"
fi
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
[ "$failed" -eq 0 ] && echo "package: contents, dependencies, validators, media types, lintian and versions checked"
exit "$failed"
