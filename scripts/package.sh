#!/usr/bin/env bash
# Installs what is missing, builds a release and packs it into one dremlo_<version>_<arch>.deb
# with CPack, then checks the package: its desktop entry and metainfo validate and the packaged
# program answers --version.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake --preset release -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON # CPack builds nothing more
cmake --build --preset release -j "$(nproc)" --target dremlo dremlo-script dremlo_data
rm -f build/release/dremlo_*.deb
(cd build/release && cpack -G DEB)

deb=$(ls build/release/dremlo_*.deb)
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
desktop-file-validate "$unpacked"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml
env -u DISPLAY -u WAYLAND_DISPLAY "$unpacked/usr/bin/dremlo" --version
dpkg-deb --field "$deb" Package Version Architecture Depends
echo "Built $deb"
