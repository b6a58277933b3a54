#!/usr/bin/env bash
# Builds the Debian package with CPack and checks what it holds: the
# program, the desktop entry, the AppStream metadata with the project's
# version, the icons, the manual pages and the package's own documents,
# each in its standard place.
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
expect ./usr/share/applications/cn.rescalc.resistorcalc.desktop
expect ./usr/share/metainfo/cn.rescalc.resistorcalc.metainfo.xml
expect ./usr/share/man/man1/rescalc.1.gz
expect ./usr/share/man/zh_CN/man1/rescalc.1.gz
expect ./usr/share/doc/rescalc/copyright
expect ./usr/share/doc/rescalc/changelog.gz
for size in "$@"; do expect "./usr/share/icons/hicolor/$size/apps/rescalc.png"; done

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = rescalc ] || { echo "Package: $(field Package)"; fail=1; }
[ "$(field Version)" = "$version" ] || { echo "Version: $(field Version), not $version"; fail=1; }
grep -q 'libqt6widgets6' <<<"$(field Depends)" || { echo "Depends lacks Qt: $(field Depends)"; fail=1; }
grep -q 'qt6-translations-l10n' <<<"$(field Depends)" ||
  { echo "Depends lacks Qt's translations: $(field Depends)"; fail=1; }

dpkg-deb -x "$deb" "$out/root"
grep -q "<release version=\"$version\"" "$out/root/usr/share/metainfo/cn.rescalc.resistorcalc.metainfo.xml" ||
  { echo "the metainfo does not carry version $version"; fail=1; }
grep -qx 'Name=电阻计算' "$out/root/usr/share/applications/cn.rescalc.resistorcalc.desktop" ||
  { echo "the desktop entry is not named 电阻计算"; fail=1; }
# Docks match the window to its launcher by WM_CLASS, which Qt takes from
# the program's name.
grep -qx 'StartupWMClass=rescalc' "$out/root/usr/share/applications/cn.rescalc.resistorcalc.desktop" ||
  { echo "the desktop entry's StartupWMClass is not the window's class, rescalc"; fail=1; }
[ "$fail" -eq 0 ] && echo "package $(basename "$deb") holds everything it should"
exit "$fail"
