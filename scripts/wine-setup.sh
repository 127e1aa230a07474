#!/usr/bin/env bash
# Makes the Wine test environment of a Windows build directory: a private
# 32-bit prefix with the GBK code page, the sample printer and the font
# replacements. With --fresh-run it also empties the run folder (drive E:
# and the spool). Idempotent.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:?usage: wine-setup.sh BUILD_DIR [--fresh-run]}"
source "$here/wine-env.sh" "$build"

printer="HP LaserJet 700 M712 PCL 6"
# The stamp names the prefix's make-up: a change below needs a new name.
stamp="$OP_WINE_ROOT/prefix-3.ready"

make_run_folder() {
  if [ "${1:-}" = fresh ]; then rm -rf "$OP_RUN_DIR"; fi
  mkdir -p "$OP_INPUT_DIR" "$OP_TEMP_DIR" "$OP_SPOOL_DIR"
  ln -sfn "$OP_DRIVE_E" "$WINEPREFIX/dosdevices/e:"
}

# The virtual printer's port. Every document goes to a file of its own,
# named so that names sort in printing order; written aside first so that
# readers never see half a file, and kept aside as truncated when it stops
# before its end (a job that was killed). With OP_SPOOL_HOLD naming a folder,
# the port holds each document, once it has all of it, until the mark it
# puts there is removed (at most two minutes): a test stops a job at a known
# point of its printing. Written anew by every setup, in one step, since
# other runs may be printing through it.
write_capture() {
  local capture="$OP_WINE_ROOT/spool-capture.sh"
  cat > "$capture.$$" <<CAPTURE
#!/bin/sh
dir="\${OP_SPOOL_DIR:-$OP_SPOOL_DIR}"
mkdir -p "\$dir"
name="\$(date +%s%N)-\$\$"
cat > "\$dir/.\$name.part"
if [ -n "\${OP_SPOOL_HOLD:-}" ]; then
  touch "\$OP_SPOOL_HOLD/\$name"
  i=0
  while [ -e "\$OP_SPOOL_HOLD/\$name" ] && [ \$i -lt 1200 ]; do sleep 0.1; i=\$((i + 1)); done
fi
if tail -c 256 "\$dir/.\$name.part" | grep -q '%%EOF'; then
  mv "\$dir/.\$name.part" "\$dir/\$name.ps"
else
  mv "\$dir/.\$name.part" "\$dir/\$name.truncated"
fi
CAPTURE
  chmod +x "$capture.$$"
  if cmp -s "$capture.$$" "$capture"; then rm -f "$capture.$$"; else mv -f "$capture.$$" "$capture"; fi
}

make_prefix() {
  if ! locale -a 2>/dev/null | grep -qiE '^zh_CN\.utf-?8$'; then
    echo "wine-setup: the zh_CN.UTF-8 locale is missing; run scripts/install-deps.sh as root" >&2
    exit 1
  fi
  [ -x "$OP_BIN_DIR/install_printer.exe" ] || {
    echo "wine-setup: $OP_BIN_DIR/install_printer.exe missing; build the Windows tree first" >&2
    exit 1
  }
  rm -rf "$WINEPREFIX"
  mkdir -p "$OP_WINE_ROOT"
  wineboot -i >/dev/null 2>&1
  wineserver -w

  # A program that faults ends with a line on stderr; Wine's debugger would
  # write its dump to the program's stdout, among what it prints there.
  wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger \
    /t REG_SZ /d false /f >/dev/null
  wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Auto \
    /t REG_SZ /d 0 /f >/dev/null

  # The release carries the same replacements for users under Wine.
  sh "$here/../tools/wine_fonts/font_replacements.sh"


  write_capture
  local ppd
  ppd="$(cd "$here/../tools/wine_printer" && pwd)/op_laserjet.ppd"
  wine "$OP_BIN_DIR/install_printer.exe" "$printer" "Z:${ppd//\//\\}" \
    "|$OP_WINE_ROOT/spool-capture.sh"
  wineserver -w
  touch "$stamp"
}

[ -f "$stamp" ] || make_prefix
write_capture
if [ "${2:-}" = --fresh-run ]; then make_run_folder fresh; else make_run_folder; fi
