#!/usr/bin/env bash
# Refreshes a copy of the catalogs from the code as a developer would, then checks them:
# a text the code gained or lost shows as unfinished or vanished, and the pseudo-language's
# catalog must come out as it is committed.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$source_dir/src" "$source_dir/scripts" "$source_dir/translations" "$work/"
sed -i 's/ -no-obsolete//' "$work/scripts/update-translations.sh"
"$work/scripts/update-translations.sh" >/dev/null
diff -u "$source_dir/translations/zandrel_en_XA.ts" "$work/translations/zandrel_en_XA.ts" \
  || { echo "zandrel_en_XA.ts is out of date: run scripts/update-translations.sh"; exit 1; }
python3 "$source_dir/scripts/check-translations.py" "$work"/translations/zandrel_*.ts
