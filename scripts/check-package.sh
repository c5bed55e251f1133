#!/usr/bin/env bash
# Checks the Debian package that `make package` built: lintian finds no errors, the metadata
# validates, and the planner unpacked from it answers on its command line, finds the data beside
# itself, starts its window, and carries a driver walk through the unpacked data.
set -euo pipefail
cd "$(dirname "$0")/.."

shopt -s nullglob
debs=(build/package/projector-planner_*.deb)
if ((${#debs[@]} != 1)); then
  echo "check-package: expected one package in build/package, found ${#debs[@]}" >&2
  exit 1
fi
deb=${debs[0]}
drive=build/test/bin/planner-drive

echo "== lintian $deb"
lintian --fail-on error "$deb"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dpkg-deb -x "$deb" "$tmp"
planner="$tmp/usr/bin/projector-planner"
data="$tmp/usr/share/projector-planner"

echo "== desktop entry and metadata"
desktop-file-validate "$tmp"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$tmp"/usr/share/metainfo/*.metainfo.xml
for size in 16 22 24 32 48 64 128 256; do
  test -s "$tmp/usr/share/icons/hicolor/${size}x${size}/apps/projector-planner.png"
done
test -s "$tmp/usr/share/icons/hicolor/scalable/apps/projector-planner.svg"
test -s "$tmp/usr/share/man/man1/projector-planner.1.gz"
# The catalogue carries the date of its last change, which the about view shows.
if committed=$(git log -1 --format=%cd --date=format:%Y-%m-%d -- data/xml/projector.xml 2>/dev/null) &&
  [ -n "$committed" ]; then
  test "$(date -r "$data/xml/projector.xml" +%Y-%m-%d)" = "$committed"
fi

echo "== the unpacked planner"
# Help and version need no display: an unusable window system must not matter.
version=$(QT_QPA_PLATFORM=no-such-platform "$planner" --version)
test "$version" = "projector-planner $(dpkg-deb -f "$deb" Version)"
# The help names the data folder found, which must be the unpacked one, relative to the program.
QT_QPA_PLATFORM=no-such-platform "$planner" --help | grep -qF "$data"
rc=0
"$planner" --no-such-option 2> "$tmp/error" || rc=$?
test "$rc" -eq 2 && test "$(wc -l < "$tmp/error")" -eq 1
# The window starts and keeps running until it is stopped.
rc=0
QT_QPA_PLATFORM=offscreen timeout 3 "$planner" || rc=$?
test "$rc" -eq 124

echo "== driver walk through the unpacked data"
repo=$PWD
(cd "$tmp" && ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 LSAN_OPTIONS=suppressions="$repo/cmake/lsan.supp" \
  QT_QPA_PLATFORM=offscreen "$repo/$drive" --root "$data" "$repo/tests/package/installed_walk.drive")

echo "== the unpacked planner's report of the walk's plan"
# The planner itself, not the driver, reads the plan and the unpacked catalogue and writes the report,
# as on a machine without a display.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$planner" --report "$tmp/walk.plan.json" "$tmp/walk.pdf"
report=$(pdftotext "$tmp/walk.pdf" -)
grep -qF "page 1 of" <<< "$report"
grep -qF "ZRN-10" <<< "$report"
echo "package checked: $deb"
