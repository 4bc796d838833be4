#!/usr/bin/env bash
# Refreshes a copy of the catalogs from the code as a developer would, then checks them:
# a text the code gained or lost shows as unfinished or vanished, and the pseudo-language's
# catalog must come out as it is committed, wherever its texts now stand in the code.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$source_dir/src" "$source_dir/scripts" "$source_dir/translations" "$work/"
sed -i 's/ -no-obsolete//' "$work/scripts/update-translations.sh"
"$work/scripts/update-translations.sh" >/dev/null
# Where a text stands in the code may move without changing the catalog's contents.
without_locations() { grep -v '<location ' "$1"; }
diff -u <(without_locations "$source_dir/translations/zandrel_en_XA.ts") \
  <(without_locations "$work/translations/zandrel_en_XA.ts") \
  || { echo "zandrel_en_XA.ts is out of date: run scripts/update-translations.sh"; exit 1; }
python3 "$source_dir/scripts/check-translations.py" "$work"/translations/zandrel_*.ts
