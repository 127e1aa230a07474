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
stamp="$OP_WINE_ROOT/prefix-2.ready"

make_run_folder() {
  if [ "${1:-}" = fresh ]; then rm -rf "$OP_RUN_DIR"; fi
  mkdir -p "$OP_DRIVE_E/Ftp/PrintFile" "$OP_DRIVE_E/PrinterTmp" "$OP_SPOOL_DIR"
  ln -sfn "$OP_DRIVE_E" "$WINEPREFIX/dosdevices/e:"
}

replace_font() {
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$1" /t REG_SZ /d "$2" /f >/dev/null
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

  local face family
  while IFS=$'\t' read -r face family; do
    case "$face" in '#'* | '') continue ;; esac
    replace_font "$face" "$family"
  done < "$here/../tools/wine_printer/font_replacements.tsv"

  # Every document goes to a file of its own, named so that names sort in
  # printing order; written aside first so that readers never see half a file.
  cat > "$OP_WINE_ROOT/spool-capture.sh" <<CAPTURE
#!/bin/sh
dir="\${OP_SPOOL_DIR:-$OP_SPOOL_DIR}"
mkdir -p "\$dir"
name="\$(date +%s%N)-\$\$"
cat > "\$dir/.\$name.part" && mv "\$dir/.\$name.part" "\$dir/\$name.ps"
CAPTURE
  chmod +x "$OP_WINE_ROOT/spool-capture.sh"

  local drivers="$WINEPREFIX/drive_c/windows/system32/spool/drivers/w32x86/3"
  mkdir -p "$drivers"
  cp "$here/../tools/wine_printer/op_laserjet.ppd" "$drivers/"
  wine "$OP_BIN_DIR/install_printer.exe" "$printer" op_laserjet.ppd \
    "|$OP_WINE_ROOT/spool-capture.sh"
  wineserver -w
  touch "$stamp"
}

[ -f "$stamp" ] || make_prefix
if [ "${2:-}" = --fresh-run ]; then make_run_folder fresh; else make_run_folder; fi
