#!/usr/bin/env bash
# Refreshes the translation catalogs from the code: every text the code marks is added to each
# catalog, texts the code no longer has are dropped, and the developers' pseudo-language is
# filled in again. With language codes as arguments ("pt_BR"), starts their catalogs as well.
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=/usr/lib/qt6/bin/lupdate
if [ ! -x "$lupdate" ]; then
  ./scripts/setup.sh
fi

for language in "$@"; do
  catalog="translations/zandrel_${language}.ts"
  if [ ! -f "$catalog" ]; then
    printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="%s">\n</TS>\n' \
      "$language" >"$catalog"
  fi
done

# The core marks its texts with Translate and TRANSLATABLE, being free of Qt.
"$lupdate" -silent -locations relative -no-obsolete \
  -tr-function-alias translate+=Translate,QT_TRANSLATE_NOOP+=TRANSLATABLE \
  -extensions cpp,h src -ts translations/zandrel_*.ts

python3 scripts/pseudo-translate.py translations/zandrel_en_XA.ts
