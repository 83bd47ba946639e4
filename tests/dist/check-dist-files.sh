#!/usr/bin/env bash
# check-dist-files.sh SOURCE_DIST BUILD_DIST KARVELIN_SIM [KARVELIN]
set -euo pipefail
src=$1 build=$2 sim=$3 program=${4:-}
id=org.karvelin.Karvelin
status=0

desktop-file-validate "$src/$id.desktop" || status=1
appstreamcli validate --no-net "$build/$id.metainfo.xml" || status=1

# The man pages render without a warning.
for page in karvelin-sim.1 karvelin.1; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$src/$page" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "$page: $warnings" >&2
    status=1
  fi
done

# The MIME type is read by the database's own tool, gives *.exercise its
# type, and the entry opens that type with the file's name.
mime=$(mktemp -d)
trap 'rm -rf "$mime"' EXIT
mkdir -p "$mime/mime/packages"
cp "$src/$id.mime.xml" "$mime/mime/packages/$id.xml"
if ! XDG_DATA_HOME="$mime" update-mime-database "$mime/mime" 2>"$mime/errors" || [ -s "$mime/errors" ]; then
  echo "$id.mime.xml: $(cat "$mime/errors")" >&2
  status=1
fi
type=$(sed -n 's/^[0-9]*:\([^:]*\):\*\.exercise$/\1/p' "$mime/mime/globs2" 2>/dev/null)
[ -n "$type" ] || { echo "no MIME type for *.exercise" >&2; status=1; }
grep -qx "MimeType=$type;" "$src/$id.desktop" || { echo "the entry does not open $type" >&2; status=1; }
grep -q '^Exec=karvelin %f$' "$src/$id.desktop" || { echo "the entry does not pass the file" >&2; status=1; }

# Every command of the language (as --help lists them) has its entry there.
commands=$("$sim" --help | sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z0-9_-]*\).*/\1/p')
[ -n "$commands" ] || { echo "karvelin-sim --help lists no commands" >&2; status=1; }
for c in $commands; do
  if ! grep -Eq "^\.BI? $c( |\$)" "$src/karvelin-sim.1"; then
    echo "karvelin-sim.1 does not document the command '$c'" >&2
    status=1
  fi
done
# Every option of karvelin --help (answered without a display) is in its page.
if [ -n "$program" ]; then
  options=$(env -u DISPLAY LANGUAGE=en LC_ALL=C "$program" --help | sed -n '/^Options:/,/^$/s/^ *\(-.*[a-z]\)  .*/\1/p' |
            grep -o -- '--[a-z][a-z-]*')
  [ -n "$options" ] || { echo "karvelin --help lists no options" >&2; status=1; }
  for o in $options; do
    grep -q -- "${o//-/\\\\-}" "$src/karvelin.1" || { echo "karvelin.1 does not document $o" >&2; status=1; }
  done
fi
exit $status
