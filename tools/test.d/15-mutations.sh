#!/usr/bin/env bash
# The mutation check: each plausible fault that tools/mutation-check names
# (in the calculations, the field grammar, the model, the messages, the
# layout and the design assistant) is applied on its own to a scratch copy
# of the tree, and some core test must then fail. A fault that no test notices fails the stage with its name.
set -euo pipefail
source "$(dirname "$0")/../lib/common.sh"
cd "$ROOT"
python3 tools/mutation-check -j "$JOBS"
