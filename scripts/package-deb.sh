#!/usr/bin/env bash
# Builds the Debian package of the game in ./build and shows its control data,
# dependencies included. The package lands in ./build.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
(cd build && cpack -G DEB)
package=$(ls -t build/zandrel_*.deb | head -n 1)
echo
echo "$package"
dpkg-deb --info "$package"
