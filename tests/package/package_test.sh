#!/usr/bin/env bash
# The Debian package: built by CPack from this build folder, its declared dependencies (the
# run-time libraries the programs link and the fonts, nothing that only the build needs), its
# files, desktop entries and manual page; unpacked into a scratch root with dpkg -x, the tkz
# found there seeds a folder and rates a shipped example with the data it finds beside itself,
# the same figures as the build's own tkz, and prints the report.
# Usage: package_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build="$(cd "$1" && pwd)"
source="$(cd "$2" && pwd)"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/tkz-package.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# gzip for speed here; ./tkz package compresses with xz, the contents are the same.
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/pkg" \
    -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log" >&2
  echo "FAIL: cpack" >&2
  exit 1
fi
deb="$(ls "$scratch"/pkg/tkz_*.deb)"

# Declared dependencies.
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
names=" $(sed -e 's/([^)]*)//g' -e 's/[|,]/ /g' <<<"$depends" | tr -s ' ') "
for p in $names; do
  case "$p" in
    *-dev|*-dev-*|build-essential|cmake|ninja-build|pkg-config|clang*|xvfb|poppler-utils|python3*|desktop-file-utils)
      fail "a build-only package is declared: $p" ;;
  esac
done
for p in fonts-liberation fonts-dejavu-core libqt6widgets6 libqt6printsupport6; do
  [[ "$names" == *" $p "* ]] || fail "$p is not declared"
done

dpkg -x "$deb" "$scratch/root"
usr="$scratch/root/usr"
for f in bin/tkz bin/tkzaut_m bin/tkzaut bin/Vuvori bin/Vidu bin/tkzdati \
    share/tkz/Dhf1 share/tkz/Dhf5 share/tkz/CODICI share/tkz/file1 share/tkz/file3 \
    share/tkz/examples/file1.toml share/doc/tkz/README.md share/doc/tkz/docs/guide.md \
    share/man/man1/tkz.1.gz share/applications/tkz-workstation.desktop \
    share/applications/tkz-editor.desktop; do
  [ -e "$usr/$f" ] || fail "missing /usr/$f"
done
# Nothing of the build or the tests in the package.
if find "$scratch/root" -name '*_tests' -o -name 'bench_*' -o -name '*.a' | grep -q .; then
  fail "test, benchmark or library files in the package"
fi

# Every shared library a program needs comes from a declared package.
cache="$(ldconfig -p)"
needed="$(for exe in "$usr"/bin/*; do
  readelf -d "$exe" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'
done | sort -u)"
for lib in $needed; do
  path="$(awk -v l="$lib" '$1 == l && /x86-64/ { print $NF }' <<<"$cache" | head -1)"
  [ -n "$path" ] || path="$(awk -v l="$lib" '$1 == l { print $NF }' <<<"$cache" | head -1)"
  real="$(readlink -f "$path")"
  owner=""
  for candidate in "$path" "/usr$path" "$real" "/usr$real"; do
    owner="$(dpkg -S "$candidate" 2>/dev/null | head -1 | cut -d: -f1)" || true
    [ -n "$owner" ] && break
  done
  if [ -z "$owner" ]; then
    fail "$lib is needed, and no package owns it"
  elif [[ "$names" != *" $owner "* ]]; then
    fail "$lib of $owner is needed, and $owner is not declared"
  fi
done

# The desktop entries: valid, in Science/Engineering, starting the installed tkz, with an
# icon of the package.
for entry in "$usr"/share/applications/*.desktop; do
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry" || fail "$(basename "$entry") is not valid"
  fi
  grep -qx 'Categories=Science;Engineering;' "$entry" || fail "$(basename "$entry"): categories"
  exe="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")"
  [ -x "$usr/bin/$exe" ] || fail "$(basename "$entry") starts $exe, not in the package"
  icon="$(sed -n 's/^Icon=//p' "$entry")"
  [ -f "$usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no icon $icon.svg"
done

# The manual page: a section for every command of tkz --help, examples naming /usr/share/tkz.
page="$(gzip -dc "$usr/share/man/man1/tkz.1.gz")"
for cmd in $("$build/bin/tkz" --help | sed -n '/^commands:/,/^$/s/^  \([a-z][-a-z]*\) .*/\1/p'); do
  grep -qx ".SS ${cmd//-/\\\\-}" <<<"$page" || fail "no section for $cmd in the manual page"
done
grep -q '/usr/share/tkz/examples/file1.toml' <<<"$page" || fail "the manual page's examples"
if grep -qF "$source" <<<"$page"; then fail "the manual page names the source tree"; fi

# From the scratch root, in a home without any TKZ setting: the data is found beside tkz.
mkdir -p "$scratch/home" "$scratch/elsewhere"
cd "$scratch/elsewhere"
installed() { env -u TKZ_DATA_DIR -u TKZ_GEOMETRY_DIR -u TKZ_WORK HOME="$scratch/home" "$usr/bin/tkz" "$@"; }
version="$(installed --version)"
grep -qx "shipped data: $usr/share/tkz" <<<"$version" || fail "tkz --version: $version"
installed init work >/dev/null || fail "tkz init from the package"
if installed rate "$usr/share/tkz/examples/file1.toml" --dir work --summary >rated.txt; then
  TKZ_DATA_DIR="$source/data" "$build/bin/tkz" init built >/dev/null
  TKZ_DATA_DIR="$source/data" "$build/bin/tkz" rate "$source/data/examples/file1.toml" \
    --dir built --summary >built.txt
  cmp -s rated.txt built.txt || fail "the packaged tkz rates otherwise than the build's"
  for f in SUPPL WXY GEOCAR RH RF; do cmp -s "work/$f" "built/$f" || fail "result file $f differs"; done
  installed report --dir work >/dev/null || fail "tkz report from the package"
  [ -s work/Vuvori-1.pdf ] || fail "no report PDF"
else
  fail "tkz rate from the package"
fi
installed geometry show 1 >/dev/null || fail "tkz geometry show 1 (the shipped sample)"
installed verify >/dev/null || fail "tkz verify from the package (its reference cases)"

# What the menu entry starts, as it starts it (its Exec line), offscreen: the workstation beside
# the packaged tkz, in ~/TKZ seeded on the way, reading the shipped sample file1.
exec_line="$(sed -n 's/^Exec=//p' "$usr/share/applications/tkz-workstation.desktop")"
printf 'wait 4000\nclick Command1\nkey Text2 1\ndump menu-entry.txt\n' >"$scratch/entry.txt"
read -r -a words <<<"$exec_line"
if installed "${words[@]:1}" -- --offscreen --events "$scratch/entry.txt" >/dev/null; then
  [ -f "$scratch/home/TKZ/Dhf1" ] || fail "the menu entry did not seed ~/TKZ"
  grep -q 'Riduttore per nastro trasportatore' "$scratch/home/TKZ/menu-entry.txt" 2>/dev/null ||
    fail "the workstation of the menu entry did not read the shipped file1"
else
  fail "the menu entry's command: $exec_line"
fi

echo "package $(basename "$deb"): $(stat -c %s "$deb") bytes (gzip)"
[ "$failures" -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo "package test passed"
