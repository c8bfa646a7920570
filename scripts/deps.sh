#!/usr/bin/env bash
# Installs the Debian packages Dremlo needs to build, test and run, but only those missing.
# Used by start.sh and check.sh.
set -euo pipefail

packages=(
  cmake make g++          # the build
  qt6-base-dev            # Qt 6 Widgets and QTest
  qt6-svg-dev             # pictures and the report's diagrams rendered from our SVG
  qt6-translations-l10n   # Qt's own dialogs (files, printing, messages) in Chinese
  fonts-arphic-uming      # stands in for "宋体"
  fonts-arphic-ukai       # stands in for "隶书"
  fonts-wqy-microhei      # the sans face of menus, title bars, message boxes and input boxes
  fonts-dejavu-core       # Latin letters and digits in forms, pictures and reports: l, 1 and I differ
  libgtest-dev            # unit and form tests
  libbenchmark-dev        # benchmarks
  nlohmann-json3-dev      # problem files (JSON)
  libboost-dev            # sorting of the analyses (headers only)
  poppler-utils           # pdftotext: tests read the calculation report's text
  xvfb xauth              # a virtual display for machines without one
  librsvg2-bin            # renders the launcher icons from their SVG
  desktop-file-utils      # validates the desktop entry
  appstream               # validates the AppStream metainfo
  dpkg-dev file           # the .deb: dependencies of the program's libraries
  locales                 # sources of the comma-decimal locale the tests make with localedef
  clang-16 libclang-rt-16-dev  # libFuzzer and the sanitizers of the fuzz preset (C++20 captures)
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
