#!/usr/bin/env bash
# Builds the Debian package with CPack and checks what it holds: the
# program, the desktop entry, the AppStream metadata with the project's
# version, and the icons, each in its standard place.
#   check_deb.sh BUILD_DIR VERSION ICON_SIZE...
set -euo pipefail
build=$1 version=$2
shift 2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/*.deb)
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
fail=0
expect() {
  if ! grep -qxF "$1" <<<"$contents"; then echo "missing from the package: $1"; fail=1; fi
}
expect ./usr/bin/rescalc
expect ./usr/share/applications/cn.rescalc.ResistorCalc.desktop
expect ./usr/share/metainfo/cn.rescalc.ResistorCalc.metainfo.xml
for size in "$@"; do expect "./usr/share/icons/hicolor/$size/apps/rescalc.png"; done

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = rescalc ] || { echo "Package: $(field Package)"; fail=1; }
[ "$(field Version)" = "$version" ] || { echo "Version: $(field Version), not $version"; fail=1; }
grep -q 'libqt6widgets6' <<<"$(field Depends)" || { echo "Depends lacks Qt: $(field Depends)"; fail=1; }

dpkg-deb -x "$deb" "$out/root"
grep -q "<release version=\"$version\"" "$out/root/usr/share/metainfo/cn.rescalc.ResistorCalc.metainfo.xml" ||
  { echo "the metainfo does not carry version $version"; fail=1; }
grep -qx 'Name=电阻计算' "$out/root/usr/share/applications/cn.rescalc.ResistorCalc.desktop" ||
  { echo "the desktop entry is not named 电阻计算"; fail=1; }
[ "$fail" -eq 0 ] && echo "package $(basename "$deb") holds everything it should"
exit "$fail"
