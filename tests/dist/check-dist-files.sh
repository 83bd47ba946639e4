#!/usr/bin/env bash
# check-dist-files.sh SOURCE_DIST BUILD_DIST KARVELIN_SIM
set -euo pipefail
src=$1 build=$2 sim=$3
id=org.karvelin.Karvelin
status=0

desktop-file-validate "$src/$id.desktop" || status=1
appstreamcli validate --no-net "$build/$id.metainfo.xml" || status=1

# The man page renders without a warning.
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$src/karvelin-sim.1" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
  echo "karvelin-sim.1: $warnings" >&2
  status=1
fi

# Every command of the language (as --help lists them) has its entry there.
commands=$("$sim" --help | sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z0-9_-]*\).*/\1/p')
[ -n "$commands" ] || { echo "karvelin-sim --help lists no commands" >&2; status=1; }
for c in $commands; do
  if ! grep -Eq "^\.BI? $c( |\$)" "$src/karvelin-sim.1"; then
    echo "karvelin-sim.1 does not document the command '$c'" >&2
    status=1
  fi
done
exit $status
