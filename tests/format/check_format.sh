#!/usr/bin/env bash
# Fails when a C++ file of the project differs from what clang-format makes of it under the
# repository's .clang-format, and names each such file.
#     check_format.sh SOURCE_DIR
set -uo pipefail
cd "$1" || exit 1
format=$(command -v clang-format-14 || command -v clang-format) || {
    echo "clang-format is not installed: scripts/setup.sh installs it"
    exit 1
}
differing=()
while IFS= read -r -d '' file; do
    if ! "$format" --dry-run -Werror "$file" >/dev/null 2>&1; then
        differing+=("$file")
    fi
done < <(git ls-files -z -- '*.cpp' '*.h' 2>/dev/null || find src tests tools bench fuzz -name '*.cpp' -print0 -o -name '*.h' -print0)
if [ ${#differing[@]} -gt 0 ]; then
    echo "These files differ from .clang-format (run: $format -i FILE):"
    printf '  %s\n' "${differing[@]}"
    exit 1
fi
echo "every C++ file follows .clang-format"
