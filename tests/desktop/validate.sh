#!/usr/bin/env bash
# Check the desktop entry and the AppStream metainfo the way a distribution
# would before shipping them.
#
# Usage: validate.sh <file.desktop> <configured file.metainfo.xml>
#
# Fails on any issue from either validator (appstreamcli's pedantic notes
# included; desktop-file-validate prints nothing for a clean entry), and
# when the two files do not belong together.
set -uo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 <file.desktop> <file.metainfo.xml>" >&2
  exit 2
fi
desktop=$1
metainfo=$2
status=0

fail() {
  echo "FAIL: $*" >&2
  status=1
}

need() {
  command -v "$1" >/dev/null 2>&1 || {
    echo "FAIL: $1 not found (Debian package: $2)" >&2
    exit 1
  }
}
need desktop-file-validate desktop-file-utils
need appstreamcli appstream

for f in "$desktop" "$metainfo"; do
  [ -r "$f" ] || { echo "FAIL: cannot read $f" >&2; exit 1; }
done

# desktop-file-validate exits 0 even after warnings, so judge by its output.
out=$(desktop-file-validate "$desktop" 2>&1)
rc=$?
if [ $rc -ne 0 ] || [ -n "$out" ]; then
  printf '%s\n' "$out" >&2
  fail "desktop-file-validate reported problems in $desktop (exit $rc)"
fi

# appstreamcli exits non-zero on errors only: any issue it reports, down
# to its pedantic notes, fails here.
out=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1)
rc=$?
printf '%s\n' "$out"
if [ $rc -ne 0 ]; then
  fail "appstreamcli validate failed on $metainfo (exit $rc)"
elif printf '%s\n' "$out" | grep -qE '^ *[EWIP]: '; then
  fail "appstreamcli validate --pedantic reported issues in $metainfo"
fi

# The metainfo must launch this very desktop entry.
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
if [ "$launchable" != "$(basename "$desktop")" ]; then
  fail "metainfo launches '$launchable', but the desktop entry is '$(basename "$desktop")'"
fi

# The release version comes from the build; an unconfigured template or an
# empty substitution means the configure step went wrong.
version=$(sed -n 's:.*<release [^>]*version="\([^"]*\)".*:\1:p' "$metainfo")
if [ -z "$version" ] || grep -q '@[A-Z_]*@' "$metainfo"; then
  fail "release version in $metainfo is not configured (got '$version')"
fi

[ $status -eq 0 ] && echo "OK: $(basename "$desktop"), $(basename "$metainfo") (release $version)"
exit $status
