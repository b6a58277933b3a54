#!/usr/bin/env bash
# Builds the Debian package with CPack and checks it as Debian's archive
# would, with lintian's pedantic profile: any error (E:) or warning (W:)
# fails; the remaining notes (I:, P:, X:) are shown.
#   lintian_deb.sh BUILD_DIR
set -euo pipefail
build=$1
command -v lintian >/dev/null || { echo "lintian not found (Debian package: lintian)"; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/*.deb)
# lintian exits non-zero on errors only, so judge by what it says.
report=$(lintian --pedantic --display-info --display-experimental "$deb" 2>"$out/lintian.err") ||
  [ -n "$report" ] || { cat "$out/lintian.err"; exit 1; }
[ -n "$report" ] && printf '%s\n' "$report"
if grep -qE '^[EW]: ' <<<"$report"; then
  echo "lintian: errors or warnings on $(basename "$deb")"
  exit 1
fi
echo "lintian: no error or warning on $(basename "$deb") ($(grep -cE '^[IPX]: ' <<<"$report" || true) notes)"
