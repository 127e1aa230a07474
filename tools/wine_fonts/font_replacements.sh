#!/bin/sh
# Maps the faces the sheets name to free TrueType CJK fonts in the Wine
# prefix $WINEPREFIX (Debian: fonts-arphic-uming, fonts-arphic-ukai,
# fonts-wqy-zenhei, fonts-hanazono), from font_replacements.tsv beside it.
# Without it Wine substitutes fontconfig's CJK default, often a CFF font
# such as Noto Sans CJK, whose text Wine's PostScript driver prints blank.
# usage: sh font_replacements.sh   (in a UTF-8 locale)
set -eu
key='HKCU\Software\Wine\Fonts\Replacements'
tab=$(printf '\t')
grep -v '^#' "$(dirname "$0")/font_replacements.tsv" | while IFS="$tab" read -r face family; do
  [ -n "$face" ] && wine reg add "$key" /v "$face" /t REG_SZ /d "$family" /f >/dev/null
done
