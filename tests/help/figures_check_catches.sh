#!/usr/bin/env bash
# The help figures' check fails on a copy of the help with one fault in it, and names
# the page: each case below is a fault a hand edit or a forgotten run leaves.
#     figures_check_catches.sh SOURCE_DIR
set -u
source_dir=$1
checker=$source_dir/scripts/help_figures.py
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# name | page | what to change (a sed expression) | what the report must name
cases=(
  "a figure edited by hand|fr/deals.html|0,/<!--figure:solve-mean-best-->[^<]*</s//<!--figure:solve-mean-best-->1\\&#160;234</|fr/deals.html: solve-mean-best"
  "a figure grouped as another language writes it|de/deals.html|0,/<!--figure:odds-deals-->\\([0-9]*\\)\\.\\([0-9]*\\)</s//<!--figure:odds-deals-->\\1,\\2</|de/deals.html: odds-deals"
  "a figure's mark dropped from one language|it/deals.html|0,/<!--figure:odds-won-->\\([^<]*\\)<!--\\/figure-->/s//\\1/|it/deals.html gives"
  "a figure the file does not have|deals.html|0,/<!--figure:odds-deals-->/s//<!--figure:odds-lost-->/|deals.html: odds-lost is not in figures.txt"
  "a command's bare range grouped|es/deals.html|0,/<!--figure:solve-deals:plain-->[^<]*</s//<!--figure:solve-deals:plain-->2.000</|es/deals.html: solve-deals"
)

failed=0
for entry in "${cases[@]}"; do
  IFS='|' read -r name page change named <<<"$entry"
  rm -rf "$work/help" && cp -r "$source_dir/help" "$work/help"
  before=$(md5sum <"$work/help/$page")
  sed -i "$change" "$work/help/$page"
  if [ "$(md5sum <"$work/help/$page")" = "$before" ]; then
    echo "FAIL: $name: the case changed nothing in $page"
    failed=1
    continue
  fi
  report=$(python3 "$checker" check "$work/help")
  status=$?
  if [ $status -ne 1 ] || ! grep -qF "$named" <<<"$report"; then
    echo "FAIL: $name: exit $status, report: $report"
    failed=1
  fi
done

# Untouched, the copy passes: the faults above are the only ones.
rm -rf "$work/help" && cp -r "$source_dir/help" "$work/help"
if ! python3 "$checker" check "$work/help"; then
  echo "FAIL: the help as it stands does not pass"
  failed=1
fi
exit $failed
