#!/usr/bin/env bash
# output_print.dll exports exactly the four host functions, undecorated, and
# imports nothing beyond Windows itself and the suite's glyph cache library.
set -euo pipefail
dll="$1"
dump="$(i686-w64-mingw32-objdump -p "$dll")"

exports="$(sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' <<<"$dump" | awk '/\[ *[0-9]+\]/{print $NF}' | sort)"
expected="$(printf '%s\n' KXOP_Preview KXOP_Printer KXOP_PrinterState KXOP_TestPrinter)"
if [ "$exports" != "$expected" ]; then
  echo "unexpected exports:"; echo "$exports"; exit 1
fi

allowed='^(kernel32|user32|gdi32|usp10|comdlg32|winspool\.drv|msvcrt|advapi32|shell32|glyph_depot)(\.dll)?$'
bad=0
while read -r name; do
  lower="$(tr 'A-Z' 'a-z' <<<"$name")"
  if ! grep -qE "$allowed" <<<"$lower"; then echo "unexpected import: $name"; bad=1; fi
done < <(awk '/DLL Name:/{print $3}' <<<"$dump")
exit $bad
