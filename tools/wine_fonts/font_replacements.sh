#!/bin/sh
# Maps the faces the sheets name to free TrueType CJK fonts in the Wine
# prefix $WINEPREFIX (Debian: fonts-arphic-uming, fonts-arphic-ukai,
# fonts-wqy-zenhei, fonts-hanazono). Without it Wine substitutes
# fontconfig's CJK default, often a CFF font such as Noto Sans CJK, whose
# text Wine's PostScript driver prints blank.
# usage: sh font_replacements.sh   (in a UTF-8 locale)
set -eu
key='HKCU\Software\Wine\Fonts\Replacements'
replace() {
  wine reg add "$key" /v "$1" /t REG_SZ /d "$2" /f >/dev/null
}
replace "墨岚砚秀_输出样张_V1.0" "AR PL UMing CN"
replace "墨岚砚秀扩展B" "HanaMinB"
replace "黑体" "WenQuanYi Zen Hei"
replace "宋体" "AR PL UMing CN"
replace "隶书" "AR PL UKai CN"
