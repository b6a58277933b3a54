# Shared by the scripts in tools/: run as root or through sudo, install
# Debian packages that are missing, and find the source tree.
# shellcheck shell=bash

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# Parallel jobs for builds and tests: every core, unless JOBS says fewer
# (on a machine shared with other builds).
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}
export DEBIAN_FRONTEND=noninteractive

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the packages listed in tools/deps/NAME.txt for each NAME given,
# skipping those already installed; apt-get runs only when one is missing.
install_deps() {
  local wanted=() missing=() pkg
  for name in "$@"; do
    while read -r pkg; do
      [ -n "$pkg" ] && wanted+=("$pkg")
    done < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' "$ROOT/tools/deps/$name.txt")
  done
  for pkg in "${wanted[@]}"; do
    if [[ $pkg == *:i386 ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
      as_root dpkg --add-architecture i386
    fi
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}"
  as_root apt-get update -q
  as_root apt-get install -y -q --no-install-recommends "${missing[@]}"
}

section() {
  printf '\n==== %s ====\n' "$*"
}
