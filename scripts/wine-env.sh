# Sourced with the Windows build directory as $1: the Wine environment of the
# tests and the demo. Nothing here touches the user's own Wine prefix.
op_build_dir="$(cd "$1" && pwd)"
export OP_WINE_ROOT="$op_build_dir/wine"
export WINEPREFIX="$OP_WINE_ROOT/prefix"
export WINEARCH=win32
export WINEDEBUG=-all
# The ANSI code page follows the locale: zh_CN.UTF-8 gives 936 (GBK).
export LANG=zh_CN.UTF-8
export LC_ALL=zh_CN.UTF-8
# One folder per run: drive E: (input and temporary directories) and the
# documents the virtual printer spooled.
export OP_RUN_DIR="${OP_RUN_DIR:-$OP_WINE_ROOT/run}"
export OP_SPOOL_DIR="$OP_RUN_DIR/spool"
export OP_DRIVE_E="$OP_RUN_DIR/drive_e"
# Wine maps / to Z:, so test programs reach the spool folder there.
export OP_SPOOL_DIR_WIN="Z:${OP_SPOOL_DIR//\//\\}"
export OP_BIN_DIR="$op_build_dir/bin"
# The job's fixed input and temporary folders on drive E:, as the job names
# them (src/vocabulary/default_directories.h).
op_drive_e_folder() {
  local folder
  folder="$(sed -n "s/.*$1\[\] = \"E:\(.*\)\";/\1/p" \
    "$(dirname "${BASH_SOURCE[0]}")/../src/vocabulary/default_directories.h")"
  echo "$OP_DRIVE_E${folder//\\\\//}"
}
export OP_INPUT_DIR="$(op_drive_e_folder kInputDirectory)"
export OP_TEMP_DIR="$(op_drive_e_folder kTemporaryDirectory)"
